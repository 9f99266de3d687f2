// Host colours of the palette's pens: the palette sets them, snapshots and displays read them.
#include "osdepend.h"

#include <array>
#include <cstddef>

namespace {
struct Rgb {
    unsigned char r, g, b;
};
std::array<Rgb, 65536> host_pens;
}

void osd_modify_pen(int pen, unsigned char red, unsigned char green, unsigned char blue)
{
    if (pen >= 0 && pen < int(host_pens.size()))
        host_pens[size_t(pen)] = {red, green, blue};
}

void osd_get_pen(int pen, unsigned char* red, unsigned char* green, unsigned char* blue)
{
    Rgb c = pen >= 0 && pen < int(host_pens.size()) ? host_pens[size_t(pen)] : Rgb{0, 0, 0};
    *red = c.r;
    *green = c.g;
    *blue = c.b;
}
