// Decoding graphics sets into elements, raw sets used in place, and per-element pen usage.
#include "video/gfx.h"
#include "video/palette.h"

#include "machine.h"
#include "osdepend.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Without a running machine the axes stay unswapped, so layouts can be decoded before Machine is
// set.
bool swaps_axes()
{
    return Machine != nullptr && (Machine->orientation & ORIENT_SWAP_XY);
}

// Bits count from the top of each byte: bit 10 is in byte 1, shifted down by 7 - 2 = 5, so mask
// 0x20.
bool source_bit(const uint8_t* source, uint32_t bit)
{
    return (source[bit >> 3] >> (7 - (bit & 7))) & 1;
}

// For a raw layout the first plane offset is a marker. xoffset[0], yoffset[0] and charincrement
// then give the start, row step and element step, in bits.
bool is_raw(const GfxLayout& layout)
{
    return layout.planeoffset[0] == GFX_RAW;
}

// 1 to 8 planes; a decoded layout is at most 64 pixels each way (its offset tables). Checked before
// anything is derived from them: 1 << planes and width * height.
bool layout_shape_ok(const GfxLayout& layout)
{
    if (layout.planes < 1 || layout.planes > MAX_GFX_PLANES)
        return false;
    // Raw layouts may be larger because they use just the first entry of each offset table.
    return is_raw(layout) || (layout.width <= MAX_GFX_SIZE && layout.height <= MAX_GFX_SIZE);
}

}  // namespace

// Builds a mask with bit n set when pen n occurs in the element. Sets without a pen_usage table,
// such as those of more than 32 pens, are skipped.
void calc_pen_usage(GfxElement* element, uint32_t code)
{
    if (element->pen_usage == nullptr)
        return;
    uint32_t usage = 0;
    // Stored rows follow the storage order: with swapped axes a stored row is a destination column.
    const bool swapped = element->flags & GFX_FLAG_SWAPXY;
    const int rows = swapped ? element->width : element->height;
    const int pixels = swapped ? element->height : element->width;
    if (rows <= 0 || pixels <= 0) {
        element->pen_usage[code] = 0;   // no pixels, and no bytes of its own to point at
        return;
    }
    const uint8_t* row = element->gfxdata + size_t(code) * size_t(element->char_modulo);
    for (int r = 0; r < rows; r++, row += element->line_modulo) {
        if (element->flags & GFX_FLAG_PACKED) {
            // Two pixels share a byte, the first in the low half: 0x31 holds pens 1 and 3 and adds
            // 0x0a to the mask.
            for (int i = 0; i < pixels / 2; i++)
                usage |= (1u << (row[i] & 15)) | (1u << (row[i] >> 4));
            // A row of odd length ends in the low half of one more byte.
            if (pixels & 1)
                usage |= 1u << (row[pixels / 2] & 15);
        } else {
            // The mask keeps the shift below 32, since a longer shift of a 32-bit value is
            // undefined.
            for (int i = 0; i < pixels; i++)
                usage |= 1u << (row[i] & 31);
        }
    }
    element->pen_usage[code] = usage;
}

// Decodes one element into its slot of gfxdata, one plane at a time, and refreshes its pen mask.
// The element must have room for `code`, and the source must already be known to cover the layout,
// as no bounds are checked here.
void decode_gfx_tile(GfxElement* element, uint32_t code, const uint8_t* source, const GfxLayout* layout)
{
    const uint32_t* xo = layout->xoffset;
    const uint32_t* yo = layout->yoffset;
    // The element's width and height were exchanged when it was created, so its columns must now
    // step through the layout's y offsets, and its rows through the x offsets.
    if (swaps_axes())
        std::swap(xo, yo);
    if (element->flags & GFX_FLAG_SWAPXY)
        std::swap(xo, yo);

    uint8_t* pixels = element->gfxdata + size_t(code) * size_t(element->char_modulo);
    // Planes are ORed in below, so pixels left from an earlier decode of this code would otherwise
    // mix with the new ones.
    std::memset(pixels, 0, size_t(element->char_modulo));
    const bool packed = element->flags & GFX_FLAG_PACKED;
    const int width = element->width, height = element->height;
    for (int p = 0; p < layout->planes; p++) {
        // Plane 0 supplies the highest bit of the pen: with 4 planes, plane 0 adds 8 and plane 3
        // adds 1.
        const uint8_t plane_bit = uint8_t(1u << (layout->planes - 1 - p));
        // Everything here is in bits: with a charincrement of 256, code 2 starts at bit 512, plus
        // the plane's offset.
        const uint32_t base = code * uint32_t(layout->charincrement) + layout->planeoffset[p];
        for (int y = 0; y < height; y++) {
            uint8_t* row = pixels + size_t(y) * size_t(element->line_modulo);
            const uint32_t row_base = base + yo[y];
            if (packed) {
                for (int k = 0; k < width / 2; k++) {
                    if (source_bit(source, row_base + xo[2 * k]))
                        row[k] |= plane_bit;
                    if (source_bit(source, row_base + xo[2 * k + 1]))
                        row[k] |= uint8_t(plane_bit << 4);
                }
            } else {
                for (int x = 0; x < width; x++)
                    if (source_bit(source, row_base + xo[x]))
                        row[x] |= plane_bit;
            }
        }
    }
    // The mask must follow the pixels, or it would still describe what the slot held before.
    calc_pen_usage(element, code);
}

// Returns a new element to be released with free_gfx_element, or null for an unusable shape or
// lack of memory. A raw element points into `source`, which must therefore outlive it; a decoded
// one owns its pixels.
GfxElement* decode_gfx_element(const uint8_t* source, const GfxLayout* layout)
{
    if (!layout_shape_ok(*layout)) {
        error_log_printf("gfx layout: %d planes of %dx%d cannot be decoded\n", layout->planes, layout->width,
                         layout->height);
        return nullptr;
    }
    // Zeroed memory matters: flags are ORed in below, and colortable stays null until
    // gfx_decode_machine assigns it.
    GfxElement* element = static_cast<GfxElement*>(std::calloc(1, sizeof(GfxElement)));
    if (element == nullptr)
        return nullptr;
    const bool swap = swaps_axes();
    element->width = swap ? layout->height : layout->width;
    element->height = swap ? layout->width : layout->height;
    element->total_elements = layout->total;
    element->color_granularity = 1 << layout->planes;
    // A 32-bit mask can describe at most 5 planes. If this allocation fails the pointer stays
    // null, which calc_pen_usage accepts, so the decode goes on.
    if (element->color_granularity <= 32 && element->total_elements > 0)
        element->pen_usage = static_cast<uint32_t*>(std::malloc(size_t(element->total_elements) * sizeof(uint32_t)));

    if (is_raw(*layout)) {
        if (layout->planes <= 4)
            element->flags |= GFX_FLAG_PACKED;
        // Raw pixels are not rearranged, so the swap is recorded as a flag and calc_pen_usage
        // exchanges rows and columns by it.
        if (swap)
            element->flags |= GFX_FLAG_SWAPXY;
        element->flags |= GFX_FLAG_RAW;
        // The layout counts in bits and the modulos in bytes: a row step of 64 bits becomes 8.
        element->line_modulo = int(layout->yoffset[0] / 8);
        element->char_modulo = layout->charincrement / 8;
        element->gfxdata = const_cast<uint8_t*>(source) + layout->xoffset[0] / 8;
        for (uint32_t code = 0; code < element->total_elements; code++)
            calc_pen_usage(element, code);
        return element;
    }

    // Decoded pixels take one byte each without padding, so a 16x16 element has a line step of 16
    // and an element step of 256.
    element->line_modulo = element->width;
    element->char_modulo = element->width * element->height;
    const size_t bytes = size_t(element->total_elements) * size_t(element->char_modulo);
    // malloc(0) may return null, which would look like a failure, so an empty set asks for one
    // byte.
    element->gfxdata = static_cast<uint8_t*>(std::malloc(bytes > 0 ? bytes : 1));
    if (element->gfxdata == nullptr) {
        std::free(element->pen_usage);
        std::free(element);
        return nullptr;
    }
    for (uint32_t code = 0; code < element->total_elements; code++)
        decode_gfx_tile(element, code, source, layout);
    return element;
}

// Raw pixels belong to the source and are left alone. The colortable is not freed either, as
// gfx_decode_machine points it into the machine's shared table.
void free_gfx_element(GfxElement* element)
{
    if (element == nullptr)
        return;
    std::free(element->pen_usage);
    if (!(element->flags & GFX_FLAG_RAW))
        std::free(element->gfxdata);
    std::free(element);
}

// Replaces region fractions by plain numbers, in place, so a layout used for several regions must
// be passed as a copy. Bit 31 marks a fraction, bits 27-30 hold the numerator, bits 23-26 the
// denominator and the low 23 bits an added offset.
bool gfx_layout_resolve(GfxLayout* layout, uint32_t region_bytes)
{
    const uint32_t bits = region_bytes * 8u;
    auto is_fraction = [](uint32_t v) { return (v & 0x80000000u) != 0; };
    auto numerator = [](uint32_t v) { return (v >> 27) & 0xf; };
    auto denominator = [](uint32_t v) { return (v >> 23) & 0xf; };
    auto resolve_offset = [&](uint32_t& v) -> bool {
        if (!is_fraction(v))
            return true;
        if (denominator(v) == 0)
            return false;
        // In a region of 0x20000 bytes (1048576 bits), 1/2 plus 4 gives 524288 + 4 = 524292.
        v = bits * numerator(v) / denominator(v) + (v & 0x7fffff);
        return true;
    };
    if (is_fraction(layout->total)) {
        if (layout->charincrement == 0 || denominator(layout->total) == 0) {
            error_log_printf("gfx layout: fractional total needs a charincrement and a denominator\n");
            return false;
        }
        // Dividing by charincrement first counts whole elements: 1048576 bits at 256 each make
        // 4096, and 1/2 of them is 2048.
        layout->total = bits / layout->charincrement * numerator(layout->total) / denominator(layout->total);
    }
    bool ok = true;
    // In a raw layout planeoffset[0] is the marker, which must survive for later is_raw checks.
    if (!is_raw(*layout))
        for (uint32_t& v : layout->planeoffset)
            ok = resolve_offset(v) && ok;
    for (uint32_t& v : layout->xoffset)
        ok = resolve_offset(v) && ok;
    for (uint32_t& v : layout->yoffset)
        ok = resolve_offset(v) && ok;
    if (!ok)
        error_log_printf("gfx layout: region fraction with a zero denominator\n");
    return ok;
}

// Tells whether the last element ends inside the source. It expects a layout already resolved by
// gfx_layout_resolve, and works in 64 bits so that a huge layout cannot wrap round to a small end
// and pass.
bool gfx_layout_fits(const GfxLayout& layout, uint64_t available_bytes)
{
    if (!layout_shape_ok(layout))
        return false;
    // A raw element set points into its source: at a place inside it, even with no elements or pixels.
    if (is_raw(layout) && layout.xoffset[0] / 8 > available_bytes)
        return false;
    if (layout.total == 0)
        return true;
    const uint64_t last = layout.total - 1;
    if (is_raw(layout)) {
        // Four raw 8x8 elements of 32 bytes with 4-byte rows: the last starts at 96, its last row
        // 28 further on, and 4 bytes more end it at 128.
        uint64_t end = layout.xoffset[0] / 8 + last * (layout.charincrement / 8);
        if (layout.width > 0 && layout.height > 0) {
            const uint64_t row_bytes = layout.planes <= 4 ? (layout.width + 1u) / 2u : layout.width;
            end += uint64_t(layout.height - 1) * (layout.yoffset[0] / 8) + row_bytes;
        }
        return end <= available_bytes;
    }
    if (layout.width == 0 || layout.height == 0)
        return true;
    // Plane, column and row vary independently, so the farthest bit read lies at the sum of the
    // three maxima.
    uint64_t max_plane = 0, max_x = 0, max_y = 0;
    for (int p = 0; p < layout.planes; p++)
        max_plane = std::max<uint64_t>(max_plane, layout.planeoffset[p]);
    for (int x = 0; x < layout.width; x++)
        max_x = std::max<uint64_t>(max_x, layout.xoffset[x]);
    for (int y = 0; y < layout.height; y++)
        max_y = std::max<uint64_t>(max_y, layout.yoffset[y]);
    const uint64_t last_bit = last * layout.charincrement + max_plane + max_x + max_y;
    return last_bit < available_bytes * 8;
}

// Clearing each slot makes a second call harmless. Slots that were never filled are null, which
// free_gfx_element accepts.
void gfx_free_machine()
{
    for (GfxElement*& element : Machine->gfx_elements) {
        free_gfx_element(element);
        element = nullptr;
    }
}

namespace {

char decode_failure[128];

// Logs why the decode failed and keeps the line for the start-up report.
void gfx_decode_failed(const char* format, ...) __attribute__((format(printf, 1, 2)));
void gfx_decode_failed(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(decode_failure, sizeof decode_failure, format, args);
    va_end(args);
    error_log_printf("%s", decode_failure);
    gfx_free_machine();
}

}  // namespace

// Points at a static buffer that the next gfx_decode_machine call rewrites; the caller must not
// free it.
const char* gfx_decode_failure()
{
    return decode_failure;
}

// Returns 0 on success and 1 on failure, with the sets decoded so far freed again.
// palette_alloc_tables must run first, since without colortable_pens the sets get no colours.
int gfx_decode_machine()
{
    decode_failure[0] = 0;
    const GfxDecodeInfo* rows = Machine->machine_definition->gfxdecodeinfo;
    if (rows == nullptr)
        return 0;
    for (int i = 0; i < MAX_GFX_ELEMENTS && rows[i].region != -1; i++) {
        const GfxDecodeInfo& row = rows[i];
        const uint8_t* region = memory_region(row.region);
        const uint32_t length = memory_region_length(row.region);
        if (region == nullptr || row.start > length) {
            gfx_decode_failed("gfx decode row %d: region %d missing or shorter than its start\n", i, row.region);
            return 1;
        }
        // Resolving rewrites the layout, so each row works on a copy and the shared definition
        // keeps its fractions.
        GfxLayout layout = *row.gfxlayout;
        // Fractions are taken of the whole region, but the fit is measured from the row's start.
        // With start 0x800 in a 0x1000-byte region, an offset of 1/2 lands 0x800 past the start,
        // where nothing is left, and is refused.
        if (!gfx_layout_resolve(&layout, length) || !gfx_layout_fits(layout, length - row.start)) {
            gfx_decode_failed("gfx decode row %d: layout reaches beyond region %d\n", i, row.region);
            return 1;
        }
        GfxElement* element = decode_gfx_element(region + row.start, &layout);
        // gfx_layout_fits has already accepted the shape, so null here means a failed allocation.
        if (element == nullptr) {
            gfx_decode_failed("gfx decode row %d: out of memory\n", i);
            return 1;
        }
        Machine->gfx_elements[i] = element;
        // Colours that start outside the remapped colour table leave the set without colours (nothing is
        // drawn through them); codes that run past its end are dropped at each draw.
        const int64_t table_length = colortable_pens_length();
        if (Machine->colortable_pens != nullptr && row.color_codes_start >= 0 &&
            row.color_codes_start < table_length) {
            element->colortable = Machine->colortable_pens + row.color_codes_start;
            element->total_colors = uint32_t(row.total_color_codes);
        } else if (Machine->colortable_pens != nullptr && row.total_color_codes > 0) {
            error_log_printf("gfx decode row %d: colour codes start at %d, outside the colour table of %lld\n", i,
                             row.color_codes_start, static_cast<long long>(table_length));
        }
        // With 256 entries, start 240 and two codes of 16 pens, the end is 272: code 0 still fits,
        // code 1 does not.
        if (element->colortable != nullptr &&
            uint64_t(row.color_codes_start) + uint64_t(element->total_colors) * uint64_t(element->color_granularity) >
                uint64_t(table_length))
            error_log_printf("gfx decode row %d: colour codes run past the colour table of %lld; those are not drawn\n",
                             i, static_cast<long long>(table_length));
    }
    return 0;
}
