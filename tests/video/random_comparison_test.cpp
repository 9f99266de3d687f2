// Every drawing entry point against the per-pixel model with random arguments inside their documented
// limits: element draws at natural size and zoomed, with and without the priority bitmap, scan-line runs,
// fills, and the plain, rotate-and-zoom and scrolling copies, under every orientation, depth, storage and pen
// mode. The whole allocation of each bitmap is
// compared, spare border included, and the priority bitmap with it; through the row loops for any host and
// the 256-bit ones where the host has them. A short run stands in the default suite, a long one is slow.
#include "cpuexec.h"
#include "video/copybitmap.h"
#include "video/drawgfx.h"
#include "video/drawgfxzoom.h"
#include "video/scanline.h"
#include "video_fixture.h"

#include "draw_model.h"

#include <cstring>
#include <random>
#include <sstream>
#include <string>

namespace {

// An element's three colours take entries 16 to 63 of the pen table, 16 pens each. A colour number
// beyond two is reduced: 8 becomes 8 % 3 = 2, whose pens start at entry 16 + 32 = 48.
constexpr int GRANULARITY = 16, COLOURS = 3, TABLE_START = 16;
constexpr int ORIENTATIONS = 8;

// Every byte of a bitmap's allocation, spare border included.
std::vector<uint8_t> allocation_of(const Bitmap* b)
{
    // Line pointers address bytes, so the spare pixels to the left of a row have to be scaled by
    // the pixel size before stepping back over them.
    const int pixel_size = bitmap_pixel_size(b->depth);
    std::vector<uint8_t> bytes;
    // The spare rows are reached through negative indices and indices past the height, so the line
    // table must hold valid pointers for them too.
    for (int r = -BITMAP_SPARE_ROWS; r < b->height + BITMAP_SPARE_ROWS; r++) {
        const uint8_t* row = b->line[r] - BITMAP_SPARE_PIXELS * pixel_size;
        bytes.insert(bytes.end(), row, row + b->rowbytes);
    }
    return bytes;
}

// Both bitmaps must have the same size and depth, since the pixel size, row count and row length
// all come from the source. Copying the border as well makes the two allocations equal before a
// draw, so a stray write into the border shows up afterwards as a difference.
void copy_allocation(Bitmap* to, const Bitmap* from)
{
    const int pixel_size = bitmap_pixel_size(from->depth);
    for (int r = -BITMAP_SPARE_ROWS; r < from->height + BITMAP_SPARE_ROWS; r++)
        std::memcpy(to->line[r] - BITMAP_SPARE_PIXELS * pixel_size, from->line[r] - BITMAP_SPARE_PIXELS * pixel_size,
                    size_t(from->rowbytes));
}

struct Random {
    std::mt19937 engine;
    // Both ends are included. The standard fixes the output of the engine but not that of the
    // distribution, so a seed and case number name the same arguments only when built with the
    // same standard library.
    int in(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); }
    bool one_in(int n) { return in(0, n - 1) == 0; }
    uint32_t bits() { return uint32_t(engine()); }
    // A braced list can be passed directly, as in pick({8, 15, 16, 32}). An entry that is listed
    // twice is twice as likely.
    template <class T, size_t N>
    T pick(const T (&options)[N])
    {
        return options[size_t(in(0, int(N) - 1))];
    }
};

// Elements drawn: code 1 of two, in one storage form, the data allocated to its exact size.
struct RandomElement {
    // gfx points into data and usage, so a copied RandomElement would still refer to the buffers
    // of the first one. Keep the object in place and alive until both the model and the entry
    // point have drawn.
    GfxElement gfx{};
    std::vector<uint8_t> data;
    std::vector<uint32_t> usage;

    RandomElement(Random& rnd, int width, int height, bool packed, bool swapped)
    {
        // Swapped storage keeps each column of the element as a stored row: a 40x20 element
        // becomes 40 rows of 20 pixels.
        const int stored_rows = swapped ? width : height, row_pixels = swapped ? height : width;
        // Packed rows hold two pixels to a byte and an odd pixel still takes a whole byte, so 5
        // pixels need (5 + 1) / 2 = 3 bytes.
        const int modulo = packed ? (row_pixels + 1) / 2 : row_pixels;
        data.assign(size_t(2 * stored_rows * modulo), 0);
        // Each pixel has to stay below 16, because it indexes the 16 pens of one colour. A packed
        // byte is two 4-bit pixels, so every byte value is valid there, while an unpacked byte is
        // reduced.
        for (uint8_t& byte : data)
            byte = uint8_t(packed ? rnd.bits() : rnd.bits() % GRANULARITY);
        gfx.width = width;
        gfx.height = height;
        gfx.total_elements = 2;
        gfx.color_granularity = GRANULARITY;
        gfx.colortable = Machine->colortable_pens + TABLE_START;
        gfx.total_colors = COLOURS;
        gfx.line_modulo = modulo;
        gfx.char_modulo = stored_rows * modulo;
        gfx.flags = uint8_t((packed ? GFX_FLAG_PACKED : 0) | (swapped ? GFX_FLAG_SWAPXY : 0));
        gfx.gfxdata = data.data();
        // This comes last because calc_pen_usage works from the element, whose data, sizes and
        // flags must be filled in by then. The other half of the elements go without usage masks,
        // so draws are compared both with and without them.
        if (rnd.one_in(2)) {
            usage.assign(2, 0);
            gfx.pen_usage = usage.data();
            for (uint32_t c = 0; c < 2; c++)
                calc_pen_usage(&gfx, c);
        }
    }
};

// Destination and priority bitmaps of random content, and the expected ones as their copies.
struct Canvas {
    // These are plain pointers and a Canvas frees nothing. The bitmaps belong to the fixture and
    // run() releases them after each case, so a Canvas must not be kept beyond its case.
    Bitmap *dest, *priority, *expected, *expected_priority;
};

class RandomComparisonTest : public VideoTest {
protected:
    void SetUp() override
    {
        VideoTest::SetUp();
        // The 160 and 96 appear again in the PixelRule that element_case builds, so the two places
        // have to change together.
        load_drawing_tables(3, 160, 96);
    }
    void TearDown() override
    {
        // These globals outlive the test. They are reset here rather than at the end of run()
        // because a failed assertion leaves run() early, and the next test would otherwise inherit
        // the row loops chosen for the failing case.
        alpha_source_row = nullptr;
        alpha_dest_row = nullptr;
        blit_wide_vectors = host_wide_vectors;
        VideoTest::TearDown();
    }

    // One random call of one entry point; false with a description when it differs from the model.
    bool element_case(Random& rnd, std::string& what);
    bool scanline_case(Random& rnd, std::string& what);
    bool fill_case(Random& rnd, std::string& what);
    bool copy_case(Random& rnd, std::string& what);
    bool roz_case(Random& rnd, std::string& what);
    bool scroll_case(Random& rnd, std::string& what);
    template <class S>
    bool scanline_run(Random& rnd, std::string& what);
    Canvas canvas(Random& rnd, int width, int height, int depth);
    void run(uint32_t seed, int cases);

    // Read when the fixture is constructed, before run() starts to switch the global, so it keeps
    // the host's own setting both for deciding on the second pass and for restoring it.
    const bool host_wide_vectors = blit_wide_vectors;
};

Canvas RandomComparisonTest::canvas(Random& rnd, int width, int height, int depth)
{
    // The order follows the fields of Canvas. The priority bitmaps are 8 bits deep whatever the
    // depth of the destination.
    Canvas c{bitmap(width, height, depth), bitmap(width, height, 8), bitmap(width, height, depth),
             bitmap(width, height, 8)};
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            // Depth 15 is stored like depth 16 and so follows the same truncation. The random
            // pixel stays within 15 bits at every depth.
            set_pixel(c.dest, x, y, model_truncate(depth == 15 ? 16 : depth, rnd.bits() & 0x7fff));
            set_pixel(c.priority, x, y, rnd.bits() & 0xff);
        }
    // The copies are taken only after the random content is in place. From here on the model
    // writes to the expected pair and the entry point to the other.
    copy_allocation(c.expected, c.dest);
    copy_allocation(c.expected_priority, c.priority);
    return c;
}

// Appends the kind of difference to the description already in what. The priority bitmap is
// compared after entry points that take no priority as well, so a write they should not make there
// also fails the case.
bool same_allocations(const Canvas& c, std::string& what)
{
    if (allocation_of(c.dest) != allocation_of(c.expected)) {
        what += ": destination differs";
        return false;
    }
    if (allocation_of(c.priority) != allocation_of(c.expected_priority)) {
        what += ": priority bitmap differs";
        return false;
    }
    return true;
}

// The order matters: element_case casts a number from 0 to 5 to this type and takes everything
// from drawgfxzoom on as a zoom entry.
enum class Entry { drawgfx, pdrawgfx, pdrawgfxmask, drawgfxzoom, pdrawgfxzoom, pdrawgfxmaskzoom };

// One time in eight the pen is outside the element's range of 0 to 15. A value such as 0x105 tells
// a comparison with the whole key, which matches no pixel, from one with its low byte, which
// matches pen 5.
int random_transparent_pen(Random& rnd)
{
    if (rnd.one_in(8))
        return rnd.one_in(2) ? -1 : rnd.in(16, 0x1ff);
    return rnd.in(0, GRANULARITY - 1);
}

// Chooses all arguments first, describes them, lets the model draw into the expected bitmaps, then
// makes the real call and compares. Every argument comes from the one random stream, so adding,
// removing or reordering a draw changes all later cases of a seed.
bool RandomComparisonTest::element_case(Random& rnd, std::string& what)
{
    const Entry entry = Entry(rnd.in(0, 5));
    const bool zoom_entry = entry >= Entry::drawgfxzoom;
    const int depth = rnd.pick({8, 15, 16, 32});
    const int rule_depth = depth == 15 ? 16 : depth;
    const int orientation = rnd.in(0, ORIENTATIONS - 1);
    // Orientation is machine state rather than an argument of the draw calls, so it has to be set
    // before the model and the entry point run.
    Machine->orientation = orientation;
    const int width = rnd.in(1, 48), height = rnd.in(1, 32);
    int scalex = 0x10000, scaley = 0x10000;
    // Scales are 16.16 fixed point: 0x10000 is natural size, 0x18000 one and a half times and
    // 0x1000 a sixteenth. One zoom entry in ten keeps natural size on both axes.
    if (zoom_entry && !rnd.one_in(10)) {
        const int scales[] = {0x8000, 0xc000, 0x10000, 0x18000, 0x20000, 0x2345, 0x1000, 0x30000};
        scalex = rnd.one_in(4) ? rnd.in(0x800, 0x30000) : rnd.pick(scales);
        scaley = rnd.one_in(4) ? rnd.in(0x800, 0x30000) : rnd.pick(scales);
    }
    // Decided by the scales and not by the entry point. A zoom entry given 0x10000 on both axes is
    // held to the natural-size rules, including their wider choice of modes and storage forms.
    const bool zoomed = scalex != 0x10000 || scaley != 0x10000;
    direct_color_active = depth >= 15 && rnd.one_in(2);

    // Modes within each path's limits: packed elements only where the path reads them packed, zoomed
    // elements only in normal storage order.
    const int natural_modes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
    const int zoomed_modes[] = {2, 3, 4, 6, 7, 8, 10, 11, 12};
    const int mode = zoomed ? rnd.pick(zoomed_modes) : rnd.pick(natural_modes);
    // The natural-size test compares mode numbers, so it depends on every mode up to
    // PEN_MODE_KEY_PEN_BASE being one that reads packed data. Check it when modes are renumbered
    // or added.
    const bool packed_allowed = zoomed ? mode == PEN_MODE_KEY_PEN : mode <= PEN_MODE_KEY_PEN_BASE ||
                                                                        mode == PEN_MODE_KEY_COLOR;
    const bool packed = packed_allowed && rnd.one_in(3);
    const bool swapped = !zoomed && rnd.one_in(3);
    // A width or height of 16 comes up far more often than the other sizes, each chosen
    // independently of the other.
    RandomElement e(rnd, rnd.one_in(4) ? 16 : rnd.in(1, 40), rnd.one_in(4) ? 16 : rnd.in(1, 20), packed, swapped);

    // Raw modes add the pixel to the colour and write the sum without a table, so the colour may
    // be a large base: at most 0x7f00 + 15 = 0x7f0f. The other modes use it to select a row of
    // pens.
    const bool base = pen_mode_is_raw(mode);
    // Codes run past the two elements on purpose, and colours past the three available. The entry
    // points get the raw numbers and must reduce them as the model does: code 5 draws element 5 %
    // 2 = 1.
    const uint32_t code = uint32_t(rnd.in(0, 5));
    const uint32_t color = base ? uint32_t(rnd.in(0, 0x7f00)) : uint32_t(rnd.in(0, 8));
    const uint32_t* pens = e.gfx.colortable + (color % COLOURS) * GRANULARITY;
    int tc = 0;
    switch (mode) {
    // Combining two random words leaves each bit set one time in four, so about four of the 16
    // pens are masked out and most elements stay partly visible.
    case PEN_MODE_KEY_MASK:
    case PEN_MODE_KEY_MASK_BASE: tc = int(rnd.bits() & rnd.bits()); break;
    case PEN_MODE_KEY_COLOR: tc = zoomed ? 200 : rnd.in(0, 5); break;
    case PEN_MODE_ALPHA_PEN:
        // The low byte is the transparent pen and the next byte the blended one: 0x0305 skips pen
        // 5 and blends pen 3. Sometimes the upper half is filled too, which the natural and zoomed
        // paths treat differently.
        tc = rnd.in(0, 15) | rnd.in(0, 15) << 8;
        if (rnd.one_in(6))
            tc |= int(rnd.bits() & 0xffff0000u);
        break;
    default: tc = random_transparent_pen(rnd); break;
    }
    // The zoomed colour key compares pens with the pen of a palette colour: sometimes one of this colour's.
    if (zoomed && mode == PEN_MODE_KEY_COLOR)
        Machine->pen_table[200] = rnd.one_in(3) ? rnd.bits() & 0x7fff : pens[rnd.in(0, GRANULARITY - 1)];
    const bool flipx = rnd.one_in(2), flipy = rnd.one_in(2);
    // Often flush with an edge of the game's screen or one pixel past it.
    const bool swap_axes = orientation & ORIENT_SWAP_XY;
    // Positions are given on the game's screen, whose sides are exchanged when the orientation
    // swaps axes: a 48x32 bitmap is then a screen 32 wide and 48 high.
    const int game_w = swap_axes ? height : width, game_h = swap_axes ? width : height;
    const int element_w = swap_axes ? e.gfx.height : e.gfx.width, element_h = swap_axes ? e.gfx.width : e.gfx.height;
    // On a screen 30 wide with an element 16 wide, the edge choices are -1, 0, 14 and 15: 14 ends
    // exactly on the last column and 15 goes one past it. The wider range also places elements
    // wholly outside the screen.
    const int sx = rnd.one_in(3) ? rnd.pick({-1, 0, game_w - element_w, game_w - element_w + 1})
                                 : rnd.in(-e.gfx.width * 2 - 2, width + 2);
    const int sy = rnd.one_in(3) ? rnd.pick({-1, 0, game_h - element_h, game_h - element_h + 1})
                                 : rnd.in(-e.gfx.height * 2 - 2, height + 2);
    // The two ends of each range are drawn independently, so the minimum can exceed the maximum
    // and leave an empty clip, and either end can lie up to four pixels outside. Such clips must
    // give the same result in the model and the entry point.
    Rectangle clip{rnd.in(-4, width + 4), rnd.in(-4, width + 4), rnd.in(-4, height + 4), rnd.in(-4, height + 4)};
    const Rectangle* clip_given = rnd.one_in(3) ? nullptr : &clip;
    const uint32_t mask = rnd.one_in(4) ? 0 : rnd.bits();
    const bool draw_table = mode == PEN_MODE_DRAW_TABLE || mode == PEN_MODE_DRAW_TABLE_BASE;
    // The draw-table modes restore the write value to 31 inside a draw: only others start from another.
    priority_write_value = draw_table || rnd.one_in(2) ? 31 : rnd.pick({0, 0x45, 0x80, 0x9f, 0x1ff});

    // The description is complete before anything is drawn, so a mismatch can be reported with all
    // the arguments that led to it.
    std::ostringstream say;
    say << "entry " << int(entry) << " mode " << mode << " tc " << tc << " depth " << depth << " orientation "
        << orientation << " bitmap " << width << "x" << height << " element " << e.gfx.width << "x" << e.gfx.height
        << (packed ? " packed" : "") << (swapped ? " swapped" : "") << (e.gfx.pen_usage ? " usage" : "") << " code "
        << code << " colour " << color << " flips " << flipx << flipy << " at " << sx << "," << sy << " scale "
        << std::hex << scalex << "," << scaley << std::dec << " direct " << direct_color_active << " write value "
        << priority_write_value;
    if (clip_given)
        say << " clip " << clip.min_x << ".." << clip.max_x << "," << clip.min_y << ".." << clip.max_y;
    what = say.str();

    const Canvas c = canvas(rnd, width, height, depth);
    // The priority entry points find their bitmap through this global instead of an argument.
    priority_layer_bitmap = c.priority;
    const bool with_priority = entry != Entry::drawgfx && entry != Entry::drawgfxzoom;
    // Two entry points add bit 31 to the caller's mask themselves. The model receives the mask
    // with that bit set, while the call below passes the plain one, so a missing bit shows as a
    // difference.
    const bool forced_bit = entry == Entry::pdrawgfx || entry == Entry::pdrawgfxzoom;
    const uint32_t used_mask = forced_bit ? mask | 0x80000000u : mask;

    // The rule the model applies, after the entry point's replacements.
    int m = mode, t = tc;
    // Without direct colour the blending modes fall back to keyed ones. At natural size the alpha
    // pen flickers: with tc 0x0305, odd frames mask out pens 5 and 3 (mask 0x28), and even frames
    // skip only pen 5 and draw pen 3 solid. Zoomed draws and the plain alpha mode use the key on
    // every frame.
    if (!direct_color_active && (m == PEN_MODE_ALPHA_PEN || m == PEN_MODE_ALPHA)) {
        if (!zoomed && m == PEN_MODE_ALPHA_PEN && (cpu_current_frame() & 1)) {
            m = PEN_MODE_KEY_MASK;
            t = int((1u << (uint32_t(t) & 31)) | (1u << ((uint32_t(t) >> 8) & 31)));
        } else {
            m = PEN_MODE_KEY_PEN;
            t = t & 0xff;
        }
    }
    // The fields are filled by position, so the order has to follow PixelRule. The solid stem is
    // only a starting value; the switch below sets the one that applies.
    PixelRule r{BlitStem::solid, rule_depth, uint32_t(t), uint32_t(t), 0, nullptr, 160, 96, zoomed};
    // Declared outside the switch because r.key_colors may point to it until the model has
    // finished drawing.
    uint16_t zoom_keys[GRANULARITY];
    switch (m) {
    case PEN_MODE_SOLID:
    case PEN_MODE_SOLID_BASE: r.stem = BlitStem::solid; break;
    case PEN_MODE_KEY_PEN:
    case PEN_MODE_KEY_PEN_BASE: r.stem = BlitStem::keypen; break;
    case PEN_MODE_KEY_MASK:
    case PEN_MODE_KEY_MASK_BASE: r.stem = BlitStem::keymask; break;
    case PEN_MODE_KEY_COLOR:
        r.stem = BlitStem::keycolor;
        if (zoomed) {
            // The zoomed key works on the final colour, so every pen that maps to the key colour
            // disappears, not just one. Such pens are marked 0 and the rest 1, and 0 becomes the
            // transparent value: if pens 3 and 9 both map to it, both are skipped.
            for (int v = 0; v < GRANULARITY; v++)
                zoom_keys[v] = pens[v] == Machine->pen_table[t] ? 0 : 1;
            r.key_colors = zoom_keys;
            r.transparent = 0;
        } else {
            // At natural size the key is compared with the driver's colour table entry at the same
            // offset as the pen. For colour 8 the offset of the first pen is 16 + 32 = 48.
            r.key_colors = Machine->driver_colortable + (pens - Machine->colortable_pens);
        }
        break;
    case PEN_MODE_DRAW_TABLE:
    case PEN_MODE_DRAW_TABLE_BASE: r.stem = BlitStem::drawmode; break;
    case PEN_MODE_OR_BASE: r.stem = BlitStem::or_; break;
    case PEN_MODE_ALPHA_PEN:
        r.stem = BlitStem::alpha_pen;
        r.transparent = uint32_t(t) & 0xff;
        // The zoomed path keeps all bits above the low byte and the natural one only the next
        // eight. With tc 0x00120305 the natural blended pen is 3, while the zoomed one is 0x1203,
        // which no 4-bit pixel equals, so nothing is blended.
        r.alpha_pen = zoomed ? uint32_t(t >> 8) : (uint32_t(t) >> 8) & 0xff;
        break;
    case PEN_MODE_ALPHA: r.stem = BlitStem::alpha; break;
    }
    auto pen = [&](uint32_t v) { return base ? color + v : pens[v]; };
    const bool nothing = depth == 8 && (m == PEN_MODE_ALPHA_PEN || m == PEN_MODE_ALPHA);
    Bitmap* expected_priority = with_priority ? c.expected_priority : nullptr;
    if (!nothing) {
        // Both model draws take the code already reduced and the mode already replaced. They have
        // to run before the write value is put back to 31 below.
        if (zoomed)
            model_zoomed_draw(c.expected, expected_priority, r, used_mask, &e.gfx, code % 2, flipx, flipy, sx, sy,
                              clip_given, scalex, scaley, pen);
        else
            model_natural_draw(c.expected, expected_priority, r, used_mask, &e.gfx, code % 2, flipx, flipy, sx, sy,
                               clip_given, pen);
    }

    // The calls get the original mode, colour, code and mask, so the replacements and reductions
    // worked out above are left to the entry points and thereby compared.
    switch (entry) {
    case Entry::drawgfx: drawgfx(c.dest, &e.gfx, code, color, flipx, flipy, sx, sy, clip_given, mode, tc); break;
    case Entry::pdrawgfx:
        pdrawgfx(c.dest, &e.gfx, code, color, flipx, flipy, sx, sy, clip_given, mode, tc, mask);
        break;
    case Entry::pdrawgfxmask:
        pdrawgfxmask(c.dest, &e.gfx, code, color, flipx, flipy, sx, sy, clip_given, mode, tc, mask);
        break;
    case Entry::drawgfxzoom:
        drawgfxzoom(c.dest, &e.gfx, code, color, flipx, flipy, sx, sy, clip_given, mode, tc, scalex, scaley);
        break;
    case Entry::pdrawgfxzoom:
        pdrawgfxzoom(c.dest, &e.gfx, code, color, flipx, flipy, sx, sy, clip_given, mode, tc, scalex, scaley, mask);
        break;
    case Entry::pdrawgfxmaskzoom:
        pdrawgfxmaskzoom(c.dest, &e.gfx, code, color, flipx, flipy, sx, sy, clip_given, mode, tc, scalex, scaley,
                         mask);
        break;
    }
    // run() frees the bitmaps after the case, and the global must not go on pointing at one of
    // them.
    priority_layer_bitmap = nullptr;
    // Saved before the reset so it can be judged, and reset before any return so the next case
    // starts from 31 even if this one fails. A draw-table case began at 31, so any other value
    // here was left behind by the draw.
    const int write_value = priority_write_value;
    priority_write_value = 31;
    if (draw_table && write_value != 31) {
        what += ": the write value was left at " + std::to_string(write_value);
        return false;
    }
    return same_allocations(c, what);
}

// The three scan-line routines of one run element width.
template <class S>
struct ScanlineCalls {
    void (*draw)(Bitmap*, int, int, unsigned, const S*, const uint32_t*, int);
    void (*pdraw)(Bitmap*, int, int, unsigned, const S*, const uint32_t*, int, int, uint8_t);
    void (*read)(Bitmap*, int, int, unsigned, S*);
};

// The branches not taken are discarded when the template is instantiated. That is necessary
// because their routines take pointers to another element type and would not convert to the fields
// of this struct.
template <class S>
ScanlineCalls<S> scanline_calls()
{
    if constexpr (sizeof(S) == 1)
        return {scanline_draw_from8, scanline_pdraw_from8, scanline_read_to8};
    else if constexpr (sizeof(S) == 2)
        return {scanline_draw_from16, scanline_pdraw_from16, scanline_read_to16};
    else
        return {scanline_draw_from32, scanline_pdraw_from32, scanline_read_to32};
}

// A run of the given element width, drawn, drawn claiming priority, or read back, wholly inside the bitmap.
template <class S>
bool RandomComparisonTest::scanline_run(Random& rnd, std::string& what)
{
    const int depth = rnd.pick({8, 15, 16, 32});
    // The given orientation only matters to the priority draw. It is often made equal to the
    // machine's because that case uses the bitmap's own coordinates.
    const int machine = rnd.in(0, ORIENTATIONS - 1), given = rnd.one_in(3) ? machine : rnd.in(0, ORIENTATIONS - 1);
    Machine->orientation = machine;
    const int width = rnd.in(1, 40), height = rnd.in(1, 40);
    const bool swapped = machine & ORIENT_SWAP_XY;
    const int game_w = swapped ? height : width, game_h = swapped ? width : height;
    const int operation = rnd.in(0, 2);   // draw, draw claiming priority, read
    // The frame the coordinates are given in: the game's; for a priority run the given orientation's, whose
    // extents are the game's swapped when it swaps axes, or the bitmap's own when it is the machine's.
    const bool bitmap_frame = operation == 1 && given == machine;
    const bool given_swapped = operation == 1 && (given & ORIENT_SWAP_XY) != 0;
    // With a 30x20 bitmap and a machine orientation that swaps axes, the game's screen is 20x30. A
    // priority run has a 30x20 frame if its orientation equals the machine's or also swaps axes,
    // and a 20x30 frame otherwise.
    const int frame_w = bitmap_frame ? width : given_swapped ? game_h : game_w;
    const int frame_h = bitmap_frame ? height : given_swapped ? game_w : game_h;
    const unsigned length = unsigned(rnd.in(1, frame_w));
    // Keeps the run inside the frame: with a frame 10 wide and a length of 7, x is 0 to 3 and the
    // last pixel is at most column 9.
    const int x = rnd.in(0, frame_w - int(length)), y = rnd.in(0, frame_h - 1);
    std::vector<S> values(length);
    for (S& v : values)
        v = S(rnd.one_in(2) ? rnd.bits() : rnd.bits() % 64);
    std::vector<uint32_t> pens(64);
    for (uint32_t& p : pens)
        p = rnd.bits();
    const bool with_pens = rnd.one_in(2);
    // The pen table has 64 entries, so values that are to be looked up must be reduced to that
    // range.
    if (with_pens)
        for (S& v : values)
            v = S(v % 64);
    // The key is taken from the run itself, so at least one pixel is skipped whenever it is not
    // -1. A 32-bit value of 0xffffffff turns into -1 here and so means no key, both in the model
    // and in the call.
    const int transparent = rnd.one_in(3) ? -1 : int(values[size_t(rnd.in(0, int(length) - 1))]);
    const uint8_t claim = uint8_t(rnd.bits());

    std::ostringstream say;
    say << "scanline " << sizeof(S) * 8 << " operation " << operation << " depth " << depth << " machine " << machine
        << " given " << given << " bitmap " << width << "x" << height << " at " << x << "," << y << " length "
        << length << " pens " << with_pens << " transparent " << transparent;
    what = say.str();

    const Canvas c = canvas(rnd, width, height, depth);
    priority_layer_bitmap = c.priority;
    const uint32_t cut = depth == 8 ? 0xffu : depth == 32 ? 0xffffffffu : 0xffffu;
    // Both vectors start with the same filler. They stay equal when the operation is a draw, and
    // an element that a read fails to store keeps the filler and normally shows up as a
    // difference.
    std::vector<S> read(length, S(0x5a));
    std::vector<S> expected_read = read;
    for (unsigned i = 0; i < length; i++) {
        int gx = x + int(i), gy = y;
        if (operation == 1 && !bitmap_frame) {
            // The flips use the extents of the given frame, so they must come before the swap. In
            // a 10x6 frame with all three flags, point (2, 1) is first mirrored to (7, 4) and then
            // swapped to (4, 7).
            if (given & ORIENT_FLIP_Y)
                gy = frame_h - 1 - gy;
            if (given & ORIENT_FLIP_X)
                gx = frame_w - 1 - gx;
            if (given & ORIENT_SWAP_XY)
                std::swap(gx, gy);
        }
        const auto [bx, by] = bitmap_frame ? std::pair{gx, gy}
                                                                 : oriented_point(machine, c.dest, gx, gy);
        if (operation == 2) {
            // The cast keeps the low bits when the pixel is wider than the run element, so an
            // 8-bit read of a 32-bit pixel expects its lowest byte.
            expected_read[i] = S(pixel_at(c.dest, bx, by));
            continue;
        }
        // The key is compared with the run's own value, before the pen lookup and before the cut
        // to the bitmap's depth. A skipped pixel leaves both the destination and the priority
        // bitmap as they were.
        const uint32_t v = uint32_t(values[i]);
        if (transparent != -1 && v == uint32_t(transparent))
            continue;
        set_pixel(c.expected, bx, by, (with_pens ? pens[v] : v) & cut);
        if (operation == 1)
            set_pixel(c.expected_priority, bx, by, claim);
    }
    const uint32_t* pen_table = with_pens ? pens.data() : nullptr;
    const ScanlineCalls<S> calls = scanline_calls<S>();
    if (operation == 0)
        calls.draw(c.dest, x, y, length, values.data(), pen_table, transparent);
    else if (operation == 1)
        calls.pdraw(c.dest, x, y, length, values.data(), pen_table, transparent, given, claim);
    else
        calls.read(c.dest, x, y, length, read.data());
    priority_layer_bitmap = nullptr;
    // A read that matches still goes on to the bitmap comparison, which confirms that reading
    // changed neither bitmap.
    if (read != expected_read) {
        what += ": read differs";
        return false;
    }
    return same_allocations(c, what);
}

bool RandomComparisonTest::scanline_case(Random& rnd, std::string& what)
{
    switch (rnd.in(0, 2)) {
    case 0: return scanline_run<uint8_t>(rnd, what);
    case 1: return scanline_run<uint16_t>(rnd, what);
    default: return scanline_run<uint32_t>(rnd, what);
    }
}

bool RandomComparisonTest::fill_case(Random& rnd, std::string& what)
{
    const int depth = rnd.pick({8, 15, 16, 32});
    const int orientation = rnd.in(0, ORIENTATIONS - 1);
    Machine->orientation = orientation;
    const int width = rnd.in(1, 40), height = rnd.in(1, 40);
    const int pens[] = {0, 0x4242, 0x1234, -1, 0x12345678, 0x77};
    // Pens may be wider than the bitmap's pixels, so the fill also has to cut them to the depth in
    // the way model_truncate does.
    const int pen = rnd.one_in(3) ? int(rnd.bits()) : rnd.pick(pens);
    Rectangle clip{rnd.in(-4, width + 4), rnd.in(-4, width + 4), rnd.in(-4, height + 4), rnd.in(-4, height + 4)};
    const Rectangle* clip_given = rnd.one_in(3) ? nullptr : &clip;
    std::ostringstream say;
    say << "fill depth " << depth << " orientation " << orientation << " bitmap " << width << "x" << height
        << " pen " << pen;
    if (clip_given)
        say << " clip " << clip.min_x << ".." << clip.max_x << "," << clip.min_y << ".." << clip.max_y;
    what = say.str();
    const Canvas c = canvas(rnd, width, height, depth);
    const bool swapped = orientation & ORIENT_SWAP_XY;
    const int game_w = swapped ? height : width, game_h = swapped ? width : height;
    // The loop runs in game coordinates because the clip is given in them, and turns each point
    // into a bitmap position afterwards. Both clip ends are included, so 3..5 fills three columns,
    // and the loop bounds drop whatever part lies outside.
    for (int gy = 0; gy < game_h; gy++)
        for (int gx = 0; gx < game_w; gx++) {
            if (clip_given && (gx < clip.min_x || gx > clip.max_x || gy < clip.min_y || gy > clip.max_y))
                continue;
            const auto [bx, by] = oriented_point(orientation, c.dest, gx, gy);
            set_pixel(c.expected, bx, by, model_truncate(depth == 15 ? 16 : depth, uint32_t(pen)));
        }
    bitmap_fill_rect(c.dest, pen, clip_given);
    return same_allocations(c, what);
}

// One pixel of a copy by its pen rule, after the entry point's fold (modes 0, 2 and 6 become raw copies, the
// colour key that of the key colour's pen).
void model_copy_pixel(Bitmap* expected, int x, int y, int mode, int tc, uint32_t v)
{
    const bool keyed = mode == PEN_MODE_KEY_PEN || mode == PEN_MODE_KEY_PEN_BASE || mode == PEN_MODE_KEY_COLOR;
    // For the colour key, tc is a palette index and the source already holds pens, so the
    // comparison is with the pen of that colour. The other keyed modes compare with tc itself.
    const uint32_t key = mode == PEN_MODE_KEY_COLOR ? Machine->pen_table[tc] : uint32_t(tc);
    if (keyed && v == key)
        return;
    // An index past the palette gives pen 0 instead of reading beyond the table.
    auto lookup = [](uint32_t i) { return i < palette_total_entries ? Machine->pen_table[i] : 0; };
    // Only the low five bits of the shift count, so 33 shifts by 1. With 1 in the destination, 2
    // in the source and a shift of 2, the combined value is 1 | 8 = 9: the raw mode writes 9 and
    // the remapping one writes the pen at index 9.
    const uint32_t d = pixel_at(expected, x, y), shift = uint32_t(tc) & 31;
    const uint32_t out = mode == PEN_MODE_OR_REMAP ? lookup(d | (v << shift))
                         : mode == PEN_MODE_OR_BASE ? d | (v << shift)
                                                    : v;
    set_pixel(expected, x, y, model_truncate(expected->depth == 8 ? 8 : expected->depth == 32 ? 32 : 16, out));
}

// A random copy mode and its transparent colour: a pen, a palette colour or a shift.
std::pair<int, int> random_copy_mode(Random& rnd)
{
    const int mode = rnd.pick({PEN_MODE_SOLID, PEN_MODE_SOLID_BASE, PEN_MODE_KEY_PEN, PEN_MODE_KEY_PEN_BASE,
                               PEN_MODE_KEY_COLOR, PEN_MODE_OR_REMAP, PEN_MODE_OR_BASE});
    switch (mode) {
    case PEN_MODE_KEY_PEN:
    // Keys stay within 0 to 3 because fill_source makes about a quarter of its pixels that small,
    // so keyed copies regularly skip some.
    case PEN_MODE_KEY_PEN_BASE: return {mode, rnd.in(0, 3)};
    case PEN_MODE_KEY_COLOR: return {mode, rnd.in(0, 5)};
    case PEN_MODE_OR_REMAP: return {mode, rnd.in(0, 4)};
    // Goes above 31 so that the reduction of the shift to five bits is compared as well.
    case PEN_MODE_OR_BASE: return {mode, rnd.in(0, 40)};
    default: return {mode, 0};
    }
}

// A source of random pixels; small values where the mode looks them up in the pen table.
Bitmap* fill_source(Random& rnd, Bitmap* src, int mode)
{
    const uint32_t cut = src->depth == 8 ? 0xffu : src->depth == 32 ? 0xffffffffu : 0xffffu;
    const bool remapped = mode == PEN_MODE_SOLID || mode == PEN_MODE_OR_REMAP;
    // Looked-up values stay below 16. In the other modes one pixel in four is below 4, to meet the
    // small keys, and the rest use the whole range of the depth.
    for (int y = 0; y < src->height; y++)
        for (int x = 0; x < src->width; x++)
            set_pixel(src, x, y, (remapped ? rnd.bits() % 16 : rnd.one_in(4) ? rnd.bits() % 4 : rnd.bits()) & cut);
    return src;
}

// A plain copy: placed under the orientation (the source is stored oriented already, so a mirror moves it
// without flipping it), clipped, each pixel by the copy's pen rule after the entry point's fold.
bool RandomComparisonTest::copy_case(Random& rnd, std::string& what)
{
    const int depth = rnd.pick({8, 15, 16, 32});
    const int orientation = rnd.in(0, ORIENTATIONS - 1);
    Machine->orientation = orientation;
    const int width = rnd.in(1, 40), height = rnd.in(1, 40);
    const int src_w = rnd.in(1, 40), src_h = rnd.in(1, 40);
    const auto [mode, tc] = random_copy_mode(rnd);
    Bitmap* src = fill_source(rnd, bitmap(src_w, src_h, depth), mode);
    const bool flipx = rnd.one_in(2), flipy = rnd.one_in(2);
    const bool swap_axes = orientation & ORIENT_SWAP_XY;
    const int game_w = swap_axes ? height : width, game_h = swap_axes ? width : height;
    const int sx = rnd.in(-src_w - 2, game_w + 2), sy = rnd.in(-src_h - 2, game_h + 2);
    Rectangle clip{rnd.in(-4, game_w + 4), rnd.in(-4, game_w + 4), rnd.in(-4, game_h + 4), rnd.in(-4, game_h + 4)};
    const Rectangle* clip_given = rnd.one_in(3) ? nullptr : &clip;
    std::ostringstream say;
    say << "copy mode " << mode << " tc " << tc << " depth " << depth << " orientation " << orientation << " bitmap "
        << width << "x" << height << " source " << src_w << "x" << src_h << " flips " << flipx << flipy << " at "
        << sx << "," << sy;
    if (clip_given)
        say << " clip " << clip.min_x << ".." << clip.max_x << "," << clip.min_y << ".." << clip.max_y;
    what = say.str();
    const Canvas c = canvas(rnd, width, height, depth);

    const Bitmap* source = src;
    // Gives the position, flips and clip in bitmap coordinates, so the loop below needs no
    // orientation beyond undoing its mirrors. It is given the expected bitmap, which has the same
    // size as the real destination.
    const ModelPlace m = model_orient(orientation, c.expected, sx, sy, flipx, flipy, clip_given, source->width,
                                      source->height);
    for (int ey = 0; ey < source->height; ey++)
        for (int ex = 0; ex < source->width; ex++) {
            // Added in 64 bits so the sum cannot overflow. Pixels outside the clip or the bitmap
            // are dropped before the position is narrowed to int.
            const int64_t x = m.x + ex, y = m.y + ey;
            if (!model_inside(m, c.expected, x, y))
                continue;
            // The source is stored oriented already: the orientation's mirrors move its place but do not
            // flip it; the swap exchanges the copy's own flips.
            const bool fx = m.flipx != ((orientation & ORIENT_FLIP_X) != 0);
            const bool fy = m.flipy != ((orientation & ORIENT_FLIP_Y) != 0);
            // A flipped axis is read from its far end: in a source 10 wide, column 2 takes its
            // pixel from column 7.
            const uint32_t v = pixel_at(source, fx ? source->width - 1 - ex : ex, fy ? source->height - 1 - ey : ey);
            model_copy_pixel(c.expected, int(x), int(y), mode, tc, v);
        }
    copybitmap(c.dest, source, flipx, flipy, sx, sy, clip_given, mode, tc);
    return same_allocations(c, what);
}

// A rotate-and-zoom copy, walked in game coordinates: each game pixel of the clip takes the source pixel its
// 16.16 position falls in (the source's game extents bound it, or wrap it), both pixels then found in their
// bitmaps through the orientation.
bool RandomComparisonTest::roz_case(Random& rnd, std::string& what)
{
    const int depth = rnd.pick({8, 15, 16, 32});
    const int orientation = rnd.in(0, ORIENTATIONS - 1);
    Machine->orientation = orientation;
    const bool swap_axes = orientation & ORIENT_SWAP_XY;
    const int width = rnd.in(1, 32), height = rnd.in(1, 32);
    const bool wrap = rnd.one_in(3);
    // Wrapping sources have power-of-two sides from 1 to 32, because the wrap below is a mask of
    // size minus one and works for no other size.
    const int src_w = wrap ? 1 << rnd.in(0, 5) : rnd.in(1, 32), src_h = wrap ? 1 << rnd.in(0, 5) : rnd.in(1, 32);
    const uint32_t cut = depth == 8 ? 0xffu : depth == 32 ? 0xffffffffu : 0xffffu;
    Bitmap* src = bitmap(src_w, src_h, depth);
    for (int y = 0; y < src_h; y++)
        for (int x = 0; x < src_w; x++)
            set_pixel(src, x, y, (rnd.one_in(3) ? rnd.bits() % 4 : rnd.bits()) & cut);
    const int steps[] = {0x10000, 0x8000, 0x18000, -0x10000, -0x6000, 0x2345, 0, int(0x80000000u)};
    // A random step lies between -2 and just under 2 source pixels for each game pixel, in 16.16.
    // The listed steps add zero, which repeats one source position, and the most negative int,
    // which makes positions overflow.
    auto step = [&] { return rnd.one_in(4) ? int(rnd.bits() % 0x40000) - 0x20000 : rnd.pick(steps); };
    const bool rotating = rnd.one_in(3);
    const int col_x = step(), row_y = step();
    // Without rotation the cross steps are zero, so the source column depends only on the game
    // column and the source row only on the game row.
    const int col_y = rotating ? step() : 0, row_x = rotating ? step() : 0;
    // The origin lies between -16 and just under 32 source pixels, so a copy can start before,
    // inside or beyond a source of at most 32.
    const int origin_x = int(rnd.bits() % 0x300000) - 0x100000, origin_y = int(rnd.bits() % 0x300000) - 0x100000;
    const int mode = rnd.pick({PEN_MODE_SOLID, PEN_MODE_KEY_PEN, PEN_MODE_KEY_COLOR});
    const int tc = mode == PEN_MODE_SOLID ? 0 : rnd.in(0, 3);
    const int priority_value = rnd.one_in(2) ? 0 : int(rnd.bits() & 0x1ff);
    const int game_w = swap_axes ? height : width, game_h = swap_axes ? width : height;
    Rectangle clip{rnd.in(-2, game_w + 2), rnd.in(-2, game_w + 2), rnd.in(-2, game_h + 2), rnd.in(-2, game_h + 2)};
    const Rectangle* clip_given = rnd.one_in(3) ? nullptr : &clip;
    std::ostringstream say;
    say << "roz mode " << mode << " tc " << tc << " depth " << depth << " orientation " << orientation << " bitmap "
        << width << "x" << height << " source " << src_w << "x" << src_h << std::hex << " origin " << origin_x << ","
        << origin_y << " steps " << col_x << "," << col_y << "," << row_x << "," << row_y << std::dec << " wrap "
        << wrap << " priority " << priority_value;
    if (clip_given)
        say << " clip " << clip.min_x << ".." << clip.max_x << "," << clip.min_y << ".." << clip.max_y;
    what = say.str();
    const Canvas c = canvas(rnd, width, height, depth);
    priority_layer_bitmap = c.priority;

    const uint32_t key = mode == PEN_MODE_SOLID ? UINT32_MAX : mode == PEN_MODE_KEY_COLOR ? Machine->pen_table[tc]
                                                                                         : uint32_t(tc);
    const int src_game_w = swap_axes ? src_h : src_w, src_game_h = swap_axes ? src_w : src_h;
    // The extents in the same 16.16 form as the positions, which lets one comparison test a
    // position with its fraction.
    const uint32_t U = uint32_t(src_game_w) << 16, V = uint32_t(src_game_h) << 16;
    const int x1 = clip_given ? std::max(clip.min_x, 0) : 0, x2 = clip_given ? std::min(clip.max_x, game_w - 1)
                                                                            : game_w - 1;
    const int y1 = clip_given ? std::max(clip.min_y, 0) : 0, y2 = clip_given ? std::min(clip.max_y, game_h - 1)
                                                                            : game_h - 1;
    for (int gy = y1; gy <= y2; gy++)
        for (int gx = x1; gx <= x2; gx++) {
            // Unsigned arithmetic wraps round by definition, where the same sums on int would be
            // undefined once they overflow, as they can with the extreme step.
            const uint32_t px = uint32_t(origin_x) + uint32_t(gx) * uint32_t(col_x) + uint32_t(gy) * uint32_t(row_x);
            const uint32_t py = uint32_t(origin_y) + uint32_t(gx) * uint32_t(col_y) + uint32_t(gy) * uint32_t(row_y);
            int column = int(px >> 16), row = int(py >> 16);
            if (wrap) {
                // A position of -2 has 0xfffe as its upper half; with a source 8 wide, 0xfffe & 7
                // = 6, the second column from the right. Without wrapping, the unsigned comparison
                // below turns away negative positions too, since they become very large numbers.
                column &= src_game_w - 1;
                row &= src_game_h - 1;
            } else if (px >= U || py >= V) {
                continue;
            }
            const auto [sx, sy] = oriented_point(orientation, src, column, row);
            const uint32_t v = pixel_at(src, sx, sy);
            if (v == key)
                continue;
            const auto [bx, by] = oriented_point(orientation, c.dest, gx, gy);
            set_pixel(c.expected, bx, by, v);
            // The priority is added to the bits already there, and only where a pixel was copied.
            // Only the low eight bits count, so a value of 0x100 leaves the bitmap unchanged.
            if (priority_value != 0)
                set_pixel(c.expected_priority, bx, by, pixel_at(c.expected_priority, bx, by) | (priority_value & 0xff));
        }
    copyrozbitmap(c.dest, src, origin_x, origin_y, col_x, col_y, row_x, row_y, wrap, clip_given, mode, tc,
                  priority_value);
    priority_layer_bitmap = nullptr;
    return same_allocations(c, what);
}

// A scroll value's offset against a size: in 1 .. n for a negative value, 0 .. n - 1 otherwise.
int model_wrapped(int v, int n)
{
    // With size 5, a scroll of -3 gives 5 - 3 = 2, and -5 gives 5 rather than 0. Negating in 64
    // bits avoids overflow for the most negative int.
    return v >= 0 ? v % n : n - int((-int64_t(v)) % n);
}

// A scrolling copy, in game coordinates: the source repeated, each band of rows (or columns) shifted by its
// scroll value, over the reach of the two copies each band is made of (the tiling case over the whole
// destination), inside the working clip.
bool RandomComparisonTest::scroll_case(Random& rnd, std::string& what)
{
    const int depth = rnd.pick({8, 15, 16, 32});
    const int orientation = rnd.in(0, ORIENTATIONS - 1);
    Machine->orientation = orientation;
    const bool swap_axes = orientation & ORIENT_SWAP_XY;
    const int width = rnd.in(1, 40), height = rnd.in(1, 40);
    const int src_stored_w = rnd.in(1, 16), src_stored_h = rnd.in(1, 16);
    const int srcw = swap_axes ? src_stored_h : src_stored_w, srch = swap_axes ? src_stored_w : src_stored_h;
    const int dstw = swap_axes ? height : width, dsth = swap_axes ? width : height;
    const auto [mode, tc] = random_copy_mode(rnd);
    Bitmap* src = fill_source(rnd, bitmap(src_stored_w, src_stored_h, depth), mode);
    const int counts[] = {0, 1, 1, 2, 3, 5, -1};
    const int rows = rnd.pick(counts), cols = rnd.pick(counts);
    auto scrolls = [&](int n, int size) {
        // At least one entry exists even for a count of 0 or -1, so the pointer handed to the copy
        // always refers to a real value.
        std::vector<int> v(size_t(std::max(n, 1)));
        // Often repeats the value before it, so that neighbouring bands share a scroll. Values
        // reach three source sizes in either direction and so have to be wrapped.
        for (size_t i = 0; i < v.size(); i++)
            v[i] = i > 0 && rnd.one_in(3) ? v[i - 1] : rnd.in(-3 * size, 3 * size);
        return v;
    };
    const std::vector<int> row_scroll = scrolls(rows, srcw), col_scroll = scrolls(cols, srch);
    Rectangle clip{rnd.in(-4, dstw + 4), rnd.in(-4, dstw + 4), rnd.in(-4, dsth + 4), rnd.in(-4, dsth + 4)};
    const Rectangle* clip_given = rnd.one_in(3) ? nullptr : &clip;
    std::ostringstream say;
    say << "scroll mode " << mode << " tc " << tc << " depth " << depth << " orientation " << orientation
        << " bitmap " << width << "x" << height << " source " << src_stored_w << "x" << src_stored_h << " rows "
        << rows << " cols " << cols << " row scroll";
    for (int v : row_scroll)
        say << " " << v;
    say << " col scroll";
    for (int v : col_scroll)
        say << " " << v;
    if (clip_given)
        say << " clip " << clip.min_x << ".." << clip.max_x << "," << clip.min_y << ".." << clip.max_y;
    what = say.str();
    const Canvas c = canvas(rnd, width, height, depth);

    // The source column and row a game pixel shows, or none.
    auto shown = [&](int gx, int gy, int& column, int& row) {
        // Two copies lie side by side, covering offset - size up to offset + size. With size 8 and
        // offset 3 that is -5 to 10: position 1 falls in the first copy and shows 1 - 3 + 8 = 6,
        // position 5 shows 2, and position 11 shows nothing, so a large destination is not filled.
        auto within_two = [](int g, int offset, int size, int& at) {
            if (g < offset - size || g >= offset + size)
                return false;
            at = g >= offset ? g - offset : g - offset + size;
            return true;
        };
        // A negative count, or several bands in both directions at once, draws nothing at all.
        if (rows < 0 || cols < 0 || (rows > 1 && cols > 1))
            return false;
        // Without any scroll the source is placed once at the origin and not repeated.
        if (rows == 0 && cols == 0) {
            column = gx, row = gy;
            return gx < srcw && gy < srch;
        }
        if (rows == 1 && cols == 1) {
            // The offset can be as large as the source size itself, so the size is added before
            // the remainder to keep the dividend from going negative.
            column = (gx - model_wrapped(row_scroll[0], srcw) + srcw) % srcw;
            row = (gy - model_wrapped(col_scroll[0], srch) + srch) % srch;
            return true;
        }
        if (rows == 0 || (rows == 1 && cols > 1)) {
            // Bands of columns, each scrolled vertically; with one row scroll, all moved across by it.
            const int colwidth = srcw / cols;
            const int x = rows == 1 ? model_wrapped(row_scroll[0], srcw) : 0;
            // With a row scroll the whole set of bands appears twice, the second time one source
            // width further left. The two sets cannot overlap, since the bands together are never
            // wider than the source.
            for (int band_shift : {0, -srcw}) {
                if (rows == 0 && band_shift != 0)
                    break;
                const int lo = x + band_shift;
                if (colwidth == 0 || gx < lo || gx >= lo + cols * colwidth)
                    continue;
                column = gx - lo;
                return within_two(gy, model_wrapped(col_scroll[size_t(column / colwidth)], srch), srch, row);
            }
            return false;
        }
        // The same scheme with the axes exchanged: bands of rows, each scrolled sideways, and all
        // moved down by the column scroll if there is one. At least one row band exists here, so
        // the division is valid.
        const int rowheight = srch / rows;
        const int y = cols == 1 ? model_wrapped(col_scroll[0], srch) : 0;
        for (int band_shift : {0, -srch}) {
            if (cols == 0 && band_shift != 0)
                break;
            const int lo = y + band_shift;
            if (rowheight == 0 || gy < lo || gy >= lo + rows * rowheight)
                continue;
            row = gy - lo;
            return within_two(gx, model_wrapped(row_scroll[size_t(row / rowheight)], srcw), srcw, column);
        }
        return false;
    };
    for (int gy = 0; gy < dsth; gy++)
        for (int gx = 0; gx < dstw; gx++) {
            if (clip_given && (gx < clip.min_x || gx > clip.max_x || gy < clip.min_y || gy > clip.max_y))
                continue;
            int column = 0, row = 0;
            if (!shown(gx, gy, column, row))
                continue;
            const auto [sx, sy] = oriented_point(orientation, src, column, row);
            const auto [bx, by] = oriented_point(orientation, c.dest, gx, gy);
            // Each destination pixel is visited at most once. That matters for the OR modes, which
            // combine the source with what is already there.
            model_copy_pixel(c.expected, bx, by, mode, tc, pixel_at(src, sx, sy));
        }
    copyscrolledbitmap(c.dest, src, rows, row_scroll.data(), cols, col_scroll.data(), clip_given, mode, tc);
    return same_allocations(c, what);
}

void RandomComparisonTest::run(uint32_t seed, int cases)
{
    for (const bool wide : {false, true}) {
        if (wide && !host_wide_vectors)
            continue;
        blit_wide_vectors = wide;
        // Seeded afresh for each pass, so both sets of row loops meet the same sequence of cases.
        Random rnd{std::mt19937(seed)};
        for (int n = 0; n < cases; n++) {
            std::string what;
            // Of the 13 kinds, seven are element draws and two plain copies, with one each for
            // scan lines, fills, rotate-and-zoom and scrolling.
            const int kind = rnd.in(0, 12);   // mostly element draws
            const bool same = kind < 7    ? element_case(rnd, what)
                              : kind == 7 ? scanline_case(rnd, what)
                              : kind == 8 ? fill_case(rnd, what)
                              : kind < 11 ? copy_case(rnd, what)
                              : kind == 11 ? roz_case(rnd, what)
                                           : scroll_case(rnd, what);
            // Stops at the first mismatch. The engine runs on from case to case, so getting back
            // to case n means running all the cases before it with the same seed.
            ASSERT_TRUE(same) << (wide ? "256-bit rows, " : "rows for any host, ") << "seed " << seed << " case "
                              << n << ": " << what;
            // Freed after every case, since a long run would otherwise hold every bitmap it ever
            // made. The list must be emptied as well, or the next case would free the same bitmaps
            // again.
            for (Bitmap* b : bitmaps)
                bitmap_free(b);
            bitmaps.clear();
        }
    }
}

TEST_F(RandomComparisonTest, EveryEntryPointMatchesThePerPixelModel)
{
    // The count applies to each pass, so a host with 256-bit vectors draws 40000 cases.
    run(1, 20000);
}

// The long run, labelled slow (tests/video_random_comparison.cmake).
TEST_F(RandomComparisonTest, DISABLED_LongRunMatchesThePerPixelModel)
{
    // GoogleTest skips tests whose name starts with DISABLED_ unless told to run them. The seed
    // differs from the short run's, so this does not begin by repeating the same cases.
    run(2, 2000000);
}

}  // namespace
