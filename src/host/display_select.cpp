#include "host/display.h"
#include "host/display_headless.h"

std::unique_ptr<Display> make_display()
{
    return std::make_unique<HeadlessDisplay>();
}
