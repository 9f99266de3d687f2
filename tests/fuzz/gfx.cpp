// Graphics decoding: a layout read from the input over source bytes from the input. Whatever the layout, it is
// refused or it fits its source, and a layout that fits decodes without reading outside the source.
#include "fuzz_input.h"
#include "fuzz_target.h"
#include "machine.h"
#include "video/gfx.h"

#include <cstring>

namespace {

std::vector<uint8_t> layout_input(uint16_t width, uint16_t height, uint32_t total, uint16_t planes, uint32_t region,
                                  bool raw)
{
    std::vector<uint8_t> v;
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; i++)
            v.push_back(uint8_t(value >> (8 * i)));
    };
    put(width, 2), put(height, 2), put(total, 4), put(planes, 2), put(raw ? 1 : 0, 1), put(width * height * planes, 2);
    put(region, 4);
    for (int p = 0; p < 8; p++)
        put(raw && p == 0 ? GFX_RAW : uint32_t(p), 4);
    for (int x = 0; x < 16; x++)
        put(uint32_t(x * planes), 4);
    for (int y = 0; y < 16; y++)
        put(uint32_t(y * width * planes), 4);
    for (int i = 0; i < 64; i++)
        v.push_back(uint8_t(i * 37));
    return v;
}

RunningMachine fuzz_machine{};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzReader in{data, size};
    GfxLayout layout{};
    layout.width = uint16_t(in.take(2));
    layout.height = uint16_t(in.take(2));
    layout.total = in.take(4);
    layout.planes = uint16_t(in.take(2));
    const bool raw = in.take(1) & 1;
    layout.charincrement = uint16_t(in.take(2));
    const uint32_t region_bytes = in.take(4) & 0xfffff;
    // Offsets: the first entries from the input (a region fraction keeps its top bits), the rest repeat them.
    for (int p = 0; p < MAX_GFX_PLANES; p++)
        layout.planeoffset[p] = in.take(4);
    if (raw)
        layout.planeoffset[0] = GFX_RAW;
    for (int x = 0; x < MAX_GFX_SIZE; x++)
        layout.xoffset[x] = x < 16 ? in.take(4) : layout.xoffset[x % 16] + uint32_t(x / 16);
    for (int y = 0; y < MAX_GFX_SIZE; y++)
        layout.yoffset[y] = y < 16 ? in.take(4) : layout.yoffset[y % 16] + uint32_t(y / 16);
    Machine = &fuzz_machine;
    fuzz_machine.orientation = int(in.take(1) & 7);
    std::vector<uint8_t> source(std::min<size_t>(region_bytes, 1 << 16));
    for (uint8_t& b : source)
        b = uint8_t(in.take(1));
    if (!gfx_layout_resolve(&layout, uint32_t(source.size())) || !gfx_layout_fits(layout, source.size()))
        return 0;
    if (raw && uint64_t(layout.width) * layout.height > (1u << 16))
        return 0;   // in place and fitting, only slow: pen usage walks every pixel
    // Keep each run short: a fitting layout of many elements is cut to its first few.
    layout.total = std::min<uint32_t>(layout.total, 64);
    if (GfxElement* element = decode_gfx_element(source.data(), &layout)) {
        if (element->color_granularity > 256)
            fuzz_fail("an element of more than 8 planes");
        free_gfx_element(element);
    }
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    return {
        layout_input(8, 8, 4, 1, 64, false),
        layout_input(4, 4, 2, 4, 64, false),
        layout_input(16, 16, 2, 4, 512, true),
        layout_input(8, 8, 0x88800000, 2, 256, false),
    };
}
