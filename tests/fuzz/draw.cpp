// Every drawing entry point with arguments from the input, inside the limits callers keep: any orientation,
// depth, clip, position, pen mode, key, scale, scroll and step, on small bitmaps. A draw leaves every spare
// border byte of its bitmaps alone, changes no pixel outside its clip (the whole bitmap for the scanline
// runs) and no byte of a copy's source; the sanitizers catch reads outside the buffers.
#include "bitmap.h"
#include "fuzz_input.h"
#include "fuzz_target.h"
#include "machine.h"
#include "ui_popup.h"
#include "video/copybitmap.h"
#include "video/drawgfx.h"
#include "video/drawgfxzoom.h"
#include "video/gfx.h"
#include "video/palette.h"
#include "video/scanline.h"
#include "video/video_globals.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The check compares with a copy taken before the draw, not with this value, so the border only
// has to hold something fixed.
constexpr uint8_t SENTINEL = 0xa5;


// Frees the bitmap on every way out of the target, early returns included. Copying is deleted
// because two owners would free the same bitmap twice. The pointer is null when the allocation
// failed.
struct OwnedBitmap {
    Bitmap* b;
    explicit OwnedBitmap(Bitmap* bitmap) : b(bitmap) {}
    OwnedBitmap(const OwnedBitmap&) = delete;
    OwnedBitmap& operator=(const OwnedBitmap&) = delete;
    ~OwnedBitmap() { bitmap_free(b); }
};

// In bytes. Rows are walked byte by byte, so widths are multiplied by it and byte offsets divided
// by it.
int pixel_size(const Bitmap* b) { return bitmap_pixel_size(b->depth); }

// The whole allocation, spare rows and columns included, to the sentinel; then the picture from the input.
void fill(Bitmap* b, FuzzReader& in)
{
    // line[r] points at the row's first picture pixel and is valid for the spare rows too, so
    // negative indices are meant. Stepping back over the left spare pixels reaches the start of
    // the row's rowbytes bytes.
    for (int r = -BITMAP_SPARE_ROWS; r < b->height + BITMAP_SPARE_ROWS; r++)
        std::memset(b->line[r] - BITMAP_SPARE_PIXELS * pixel_size(b), SENTINEL, size_t(b->rowbytes));
    // One input byte sets the whole picture, which leaves the rest of the input for the arguments.
    // Values wrap at 256: seed 10, row 2, byte 3 gives 10 + 58 + 21 = 89.
    const uint8_t seed = uint8_t(in.take(1));
    for (int y = 0; y < b->height; y++)
        for (int i = 0; i < b->width * pixel_size(b); i++)
            b->line[y][i] = uint8_t(seed + y * 29 + i * 7);
}

// The allocation's bytes row by row, for comparing a bitmap before and after a draw.
std::vector<uint8_t> allocation(const Bitmap* b)
{
    // The rows are joined from the top spare row down; check_untouched_outside counts through the
    // result in this same order, so the two loops must change together.
    std::vector<uint8_t> bytes;
    for (int r = -BITMAP_SPARE_ROWS; r < b->height + BITMAP_SPARE_ROWS; r++) {
        const uint8_t* row = b->line[r] - BITMAP_SPARE_PIXELS * pixel_size(b);
        bytes.insert(bytes.end(), row, row + b->rowbytes);
    }
    return bytes;
}

// Every byte of the allocation outside `area` (bitmap coordinates, inclusive) is as it was.
void check_untouched_outside(const Bitmap* b, const std::vector<uint8_t>& before, const Rectangle& area,
                             const char* what)
{
    const std::vector<uint8_t> after = allocation(b);
    size_t at = 0;
    for (int r = -BITMAP_SPARE_ROWS; r < b->height + BITMAP_SPARE_ROWS; r++)
        for (int i = 0; i < b->rowbytes; i++, at++) {
            // Bytes in the left border come out negative. With 2-byte pixels and S spare ones,
            // byte 2S + 5 belongs to pixel 2.
            const int x = i / pixel_size(b) - BITMAP_SPARE_PIXELS;
            // bitmap_area keeps the area within the picture, so a border byte never counts as
            // inside. An empty area (0 to -1) has nothing inside, and then the whole bitmap must
            // be unchanged.
            const bool inside = r >= area.min_y && r <= area.max_y && x >= area.min_x && x <= area.max_x;
            if (!inside && after[at] != before[at])
                fuzz_fail(what);
        }
}

// The bitmap rectangle a game-coordinate clip covers under the orientation, cut to the bitmap.
Rectangle bitmap_area(int orientation, const Bitmap* b, const Rectangle* clip)
{
    const bool swap = orientation & ORIENT_SWAP_XY;
    // With the axes swapped, the game's x runs along the bitmap's height, so the limits for the
    // cut swap as well.
    const int game_width = swap ? b->height : b->width, game_height = swap ? b->width : b->height;
    Rectangle r = clip ? *clip : Rectangle{0, game_width - 1, 0, game_height - 1};
    // The cut is made in game coordinates, before any turning, so the steps below start from
    // values within the bitmap.
    r = {std::max(r.min_x, 0), std::min(r.max_x, game_width - 1), std::max(r.min_y, 0),
         std::min(r.max_y, game_height - 1)};
    // A clip whose minimum exceeds its maximum, or that misses the bitmap altogether, allows no
    // pixel to change.
    if (r.min_x > r.max_x || r.min_y > r.max_y)
        return {0, -1, 0, -1};
    // The swap comes first because the flips mirror in bitmap coordinates. On a 40 by 30 bitmap
    // with swap and flip x, a clip of x 2 to 5, y 10 to 12 becomes x 10 to 12, y 2 to 5, then x 27
    // to 29.
    if (swap)
        r = {r.min_y, r.max_y, r.min_x, r.max_x};
    // Mirroring reverses the order, so the old maximum yields the new minimum.
    if (orientation & ORIENT_FLIP_X)
        r = {b->width - 1 - r.max_x, b->width - 1 - r.min_x, r.min_y, r.max_y};
    if (orientation & ORIENT_FLIP_Y)
        r = {r.min_x, r.max_x, b->height - 1 - r.max_y, b->height - 1 - r.min_y};
    return r;
}

// Static because Machine keeps a pointer to it after start_video returns.
MachineDefinition definition{};

void start_video()
{
    // The target is called many times in one process; the tables are set up for the first input
    // and reused by the later ones.
    static bool started = false;
    if (started)
        return;
    started = true;
    definition.total_colors = 256;
    definition.screen_width = 64;
    definition.screen_height = 64;
    Machine->machine_definition = &definition;
    Machine->orientation = ROT0;
    Machine->screen_depth = 16;
    select_pixel_functions();
    alpha_table_init();
    if (palette_alloc_tables() != 0 || palette_load_initial() != 0)
        fuzz_fail("the palette does not start");
}

// The input's first byte selects by position here, so reordering changes what stored inputs do.
// OP_COUNT must stay last: it is the modulus of that choice and the bound of the seed loop.
enum Op { DRAW, PDRAW, PDRAWMASK, ZOOM, PZOOM, PZOOMMASK, COPY, COPY_ORIENTED, SCROLLED, ROZ, FILL, SCANLINE, OP_COUNT };

} // namespace

// Reads the arguments in a fixed order, copies the bitmaps, makes one draw and compares. Each read
// moves on through the input, so adding or moving one shifts the meaning of every field after it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    start_video();
    FuzzReader in{data, size};
    const int op = int(in.take(1) % OP_COUNT);
    const int orientation = int(in.take(1) & 7);
    const int depth = (const int[]){8, 16, 32}[in.take(1) % 3];
    // These globals still hold the previous input's values, so each run sets them anew. The pixel
    // functions are selected again once orientation and depth have changed.
    Machine->orientation = orientation;
    Machine->screen_depth = depth;
    select_pixel_functions();
    direct_color_active = 0;
    priority_write_value = 31;
    shadow_priority_flag = int(in.take(1) & 1);

    OwnedBitmap dest(osd_alloc_bitmap(in.between(1, 48), in.between(1, 48), -depth));
    // The same size as the destination, so a single area serves for checking both.
    OwnedBitmap priority(osd_alloc_bitmap(dest.b->width, dest.b->height, -8));
    OwnedBitmap source(osd_alloc_bitmap(in.between(1, 48), in.between(1, 48), -depth));
    if (!dest.b || !priority.b || !source.b)
        return 0;
    fill(dest.b, in);
    fill(priority.b, in);
    fill(source.b, in);
    // Borrowed from a local owner, so it is reset at the end before that owner frees the bitmap.
    priority_layer_bitmap = priority.b;

    // The bounds are drawn independently over a range wider than the largest side of 48, which
    // yields clips that are partly outside, wholly outside or inverted.
    Rectangle clip_rect{in.between(-80, 80), in.between(-80, 80), in.between(-80, 80), in.between(-80, 80)};
    // The four bounds are read even when no clip is passed, so the later fields keep their place
    // in the input.
    const Rectangle* clip = in.take(1) & 1 ? &clip_rect : nullptr;

    const int element_width = in.between(1, 32), element_height = in.between(1, 32);
    const uint32_t element_count = uint32_t(in.between(1, 4));
    std::vector<uint8_t> pixels(size_t(element_width * element_height) * element_count);
    // Pens stay within 0 to 15, matching the granularity of 16 and the sixteen draw modes set
    // below.
    for (uint8_t& p : pixels)
        p = uint8_t(in.take(1) & 15);
    GfxElement gfx{};
    gfx.width = element_width;
    gfx.height = element_height;
    gfx.total_elements = element_count;
    gfx.color_granularity = 16;
    gfx.colortable = Machine->colortable_pens;
    gfx.total_colors = 16;
    // Elements are packed without gaps: at 8 by 4 pixels, element 3 starts at byte 96.
    gfx.line_modulo = element_width;
    gfx.char_modulo = element_width * element_height;
    gfx.gfxdata = pixels.data();
    std::vector<uint32_t> usage(element_count);
    // Half the choices leave pen_usage null, so draws run both with and without it. The vector is
    // declared outside the branch because gfx points into it during the draw.
    if (in.take(1) & 1) {
        gfx.pen_usage = usage.data();
        for (uint32_t c = 0; c < element_count; c++)
            calc_pen_usage(&gfx, c);
    }
    for (int v = 0; v < 16; v++)
        pen_draw_modes[v] = uint8_t(in.take(1) % 3);
    alpha_source_row = alpha_table[in.take(1) % ALPHA_LEVELS];
    alpha_dest_row = alpha_table[in.take(1) % ALPHA_LEVELS];

    // Full 32-bit values, mostly far above the element and colour counts; the draw receives them
    // unreduced.
    const uint32_t code = in.take(4), color = in.take(4);
    const int flipx = int(in.take(1) & 1), flipy = int(in.take(1) & 1);
    const int sx = in.between(-64, 96), sy = in.between(-64, 96);
    const int mode = int(in.take(1) % PEN_MODE_COUNT);
    const int key = int(in.take(4));
    const int scalex = in.between(0x400, 0x40000), scaley = in.between(0x400, 0x40000);
    const uint32_t priority_mask = in.take(4);

    // Taken after all the filling and just before the draw, so any difference comes from the draw.
    const std::vector<uint8_t> dest_before = allocation(dest.b), priority_before = allocation(priority.b);
    const std::vector<uint8_t> source_before = allocation(source.b);
    Rectangle area = bitmap_area(orientation, dest.b, clip);
    switch (op) {
    case DRAW: drawgfx(dest.b, &gfx, code, color, flipx, flipy, sx, sy, clip, mode, key); break;
    case PDRAW: pdrawgfx(dest.b, &gfx, code, color, flipx, flipy, sx, sy, clip, mode, key, priority_mask); break;
    case PDRAWMASK:
        pdrawgfxmask(dest.b, &gfx, code, color, flipx, flipy, sx, sy, clip, mode, key, priority_mask);
        break;
    case ZOOM: drawgfxzoom(dest.b, &gfx, code, color, flipx, flipy, sx, sy, clip, mode, key, scalex, scaley); break;
    case PZOOM:
        pdrawgfxzoom(dest.b, &gfx, code, color, flipx, flipy, sx, sy, clip, mode, key, scalex, scaley, priority_mask);
        break;
    case PZOOMMASK:
        pdrawgfxmaskzoom(dest.b, &gfx, code, color, flipx, flipy, sx, sy, clip, mode, key, scalex, scaley,
                         priority_mask);
        break;
    case COPY: copybitmap(dest.b, source.b, flipx, flipy, sx, sy, clip, mode, key); break;
    case COPY_ORIENTED: copybitmap_oriented(dest.b, source.b, flipx, flipy, sx, sy, clip, mode, key); break;
    case SCROLLED: {
        const bool swap = orientation & ORIENT_SWAP_XY;
        const int rows = in.between(0, std::max(1, swap ? source.b->width : source.b->height));
        const int cols = in.between(0, std::max(1, swap ? source.b->height : source.b->width));
        // At least one entry each, so data() points at a real element even when the count is 0.
        std::vector<int> row_scroll(size_t(std::max(rows, 1))), col_scroll(size_t(std::max(cols, 1)));
        for (int& s : row_scroll)
            s = in.between(-200, 200);
        for (int& s : col_scroll)
            s = in.between(-200, 200);
        copyscrolledbitmap(dest.b, source.b, rows, row_scroll.data(), cols, col_scroll.data(), clip, mode, key);
        break;
    }
    case ROZ: {
        const int origin_x = int(in.take(4)), origin_y = int(in.take(4));
        const int steps[4] = {int(in.take(4)), int(in.take(4)), int(in.take(4)), int(in.take(4))};
        copyrozbitmap(dest.b, source.b, origin_x, origin_y, steps[0], steps[1], steps[2], steps[3],
                      int(in.take(1) & 1), clip, mode, key, int(in.take(1)));
        break;
    }
    case FILL: bitmap_fill_rect(dest.b, int(in.take(4)), clip); break;
    case SCANLINE: {
        // A run inside the game extents, drawn, drawn with priority, or read back.
        const bool swap = orientation & ORIENT_SWAP_XY;
        const int game_width = swap ? dest.b->height : dest.b->width;
        const int game_height = swap ? dest.b->width : dest.b->height;
        const int x = in.between(0, game_width - 1), y = in.between(0, game_height - 1);
        // The run ends within the game's width: at width 48 and x 40 the length is 1 to 8.
        const unsigned length = unsigned(in.between(1, game_width - x));
        std::vector<uint32_t> run(length);
        for (uint32_t& v : run)
            v = in.take(1);
        // The same one-byte values in narrower types, so all three source widths carry identical
        // pens from 0 to 255.
        std::vector<uint8_t> run8(run.begin(), run.end());
        std::vector<uint16_t> run16(run.begin(), run.end());
        const uint32_t* pens = in.take(1) & 1 ? Machine->pen_table : nullptr;
        // Ranges from -1 to 65534; -1 matches no value in the run.
        const int transparent_pen = int(in.take(2)) - 1;
        const uint8_t priority_value = uint8_t(in.take(1));
        // The scanline calls take no clip, so the whole picture may change and only the border is
        // held fixed.
        area = {0, dest.b->width - 1, 0, dest.b->height - 1};
        switch (in.take(1) % 9) {
        case 0: scanline_draw_from8(dest.b, x, y, length, run8.data(), pens, transparent_pen); break;
        case 1: scanline_draw_from16(dest.b, x, y, length, run16.data(), pens, transparent_pen); break;
        case 2: scanline_draw_from32(dest.b, x, y, length, run.data(), pens, transparent_pen); break;
        case 3:
            scanline_pdraw_from8(dest.b, x, y, length, run8.data(), pens, transparent_pen, orientation, priority_value);
            break;
        case 4:
            scanline_pdraw_from16(dest.b, x, y, length, run16.data(), pens, transparent_pen, orientation,
                                  priority_value);
            break;
        case 5:
            scanline_pdraw_from32(dest.b, x, y, length, run.data(), pens, transparent_pen, orientation,
                                  priority_value);
            break;
        // The reads write into vectors sized to the run's length.
        case 6: scanline_read_to8(dest.b, x, y, length, run8.data()); break;
        case 7: scanline_read_to16(dest.b, x, y, length, run16.data()); break;
        default: scanline_read_to32(dest.b, x, y, length, run.data()); break;
        }
        break;
    }
    }
    check_untouched_outside(dest.b, dest_before, area, "a draw changed a pixel outside its clip or the bitmap");
    check_untouched_outside(priority.b, priority_before, area,
                            "a draw changed a priority byte outside its clip or the bitmap");
    // Compared whole, border included, and after every operation, even those not given the source.
    if (allocation(source.b) != source_before)
        fuzz_fail("a copy changed its source");
    priority_layer_bitmap = nullptr;
    for (int i = 0; i < 200; i++)
        ui_popup_message_frame();
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    // Each entry point once, plainly: op, orientation, depth, then a middle value for every other field.
    std::vector<std::vector<uint8_t>> seeds;
    for (uint8_t op = 0; op < OP_COUNT; op++)
        for (uint8_t orientation : {0, 5})
            for (uint8_t depth = 0; depth < 3; depth++) {
                // The operation and depth are below their moduli and so select themselves; the
                // fourth byte clears the shadow flag.
                std::vector<uint8_t> seed = {op, orientation, depth, 0};
                // The bytes wrap at 256, and as 37 is odd, none repeats within the 160: operation
                // 3 at i = 7 gives 262, stored as 6.
                for (int i = 0; i < 160; i++)
                    seed.push_back(uint8_t(i * 37 + op));
                seeds.push_back(seed);
            }
    return seeds;
}
