// Every pen mode through the entry points (element draws at natural size and zoomed, with and without the
// priority bitmap, and the bitmap copies), each row against the per-pixel model of the blit loops after
// the entry point's own replacements of mode and arguments.
#include "cpuexec.h"
#include "time/fake_machine.h"
#include "video/copybitmap.h"
#include "video/drawgfx.h"
#include "video/drawgfxzoom.h"
#include "video_fixture.h"

#include "pixel_model.h"

#include <functional>
#include <random>

namespace {

constexpr int GRANULARITY = 16, COLOUR = 2, SX = 3, SY = 2;
// Element sizes: one narrower than a row loop's strip, one strip wide, strips and a remainder, and one whose
// zoomed width passes the zoomed path's strip of columns.
struct ElementSize {
    int width, height;
};
constexpr ElementSize ELEMENT_SIZES[] = {{7, 5}, {16, 5}, {33, 6}, {70, 5}};
constexpr int SOURCE_LEVEL = 192, DEST_LEVEL = 64;
constexpr uint32_t PRIORITY_MASK = 0x00ff00f0u;

enum class Entry { drawgfx, pdrawgfx, pdrawgfxmask, drawgfxzoom, pdrawgfxzoom, pdrawgfxmaskzoom, copybitmap,
                   copyscrolled, copyroz };
enum class Storage { bytes, packed, swapped, packed_swapped };

// One row: the call, and the rule the model applies to its pixels.
struct ModeRow {
    const char* name;
    Entry entry;
    int mode;
    int transparent_color;
    int depth;
    Storage storage;
    bool direct_colour;
    PixelRule rule;       // depth and key colours are filled in by the test
    bool base_pens;       // the pen of v is COLOUR + v, else the colour's entry; copies: v, else the pen table's
};

bool is_priority(Entry e)
{
    return e == Entry::pdrawgfx || e == Entry::pdrawgfxmask || e == Entry::pdrawgfxzoom ||
           e == Entry::pdrawgfxmaskzoom;
}
bool is_zoom(Entry e)
{
    return e == Entry::drawgfxzoom || e == Entry::pdrawgfxzoom || e == Entry::pdrawgfxmaskzoom;
}
bool is_copy(Entry e)
{
    return e == Entry::copybitmap || e == Entry::copyscrolled || e == Entry::copyroz;
}

constexpr uint32_t ALPHA_SPLIT = 0x0e0f;   // alpha pen 14, transparent pen 15

PixelRule rule(BlitStem stem, uint32_t transparent = 0, uint32_t mask = 0, uint32_t alpha_pen = 0)
{
    return PixelRule{stem, 0, transparent, mask, alpha_pen, nullptr, SOURCE_LEVEL, DEST_LEVEL, false};
}

// The table. Modes 11 and 12 without direct colour are replaced by the frame's parity (filled in by the
// test from the current frame); the copies fold the table modes into raw copies.
std::vector<ModeRow> mode_rows(bool odd_frame)
{
    const uint32_t alpha_mask = (1u << (ALPHA_SPLIT & 31)) | (1u << ((ALPHA_SPLIT >> 8) & 31));
    const PixelRule parity11 = odd_frame ? rule(BlitStem::keymask, 0, alpha_mask) : rule(BlitStem::keypen, 15);
    std::vector<ModeRow> rows;
    for (Entry entry : {Entry::drawgfx, Entry::pdrawgfx, Entry::pdrawgfxmask, Entry::drawgfxzoom,
                        Entry::pdrawgfxzoom, Entry::pdrawgfxmaskzoom}) {
        const bool zoom = is_zoom(entry);
        for (Storage storage : {Storage::bytes, Storage::packed, Storage::swapped, Storage::packed_swapped}) {
            auto add = [&](const char* name, int mode, int tc, int depth, bool direct, PixelRule r, bool base) {
                r.zoomed = zoom;
                rows.push_back(ModeRow{name, entry, mode, tc, depth, storage, direct, r, base});
            };
            if (!zoom) {
                add("solid", PEN_MODE_SOLID, 0, 16, false, rule(BlitStem::solid), false);
                add("solid base", PEN_MODE_SOLID_BASE, 0, 8, false, rule(BlitStem::solid), true);
            }
            add("key pen", PEN_MODE_KEY_PEN, 5, 16, false, rule(BlitStem::keypen, 5), false);
            add("key pen 32", PEN_MODE_KEY_PEN, 5, 32, false, rule(BlitStem::keypen, 5), false);
            add("key pen base", PEN_MODE_KEY_PEN_BASE, 9, 16, false, rule(BlitStem::keypen, 9), true);
            add("key mask", PEN_MODE_KEY_MASK, 0x8421, 16, false, rule(BlitStem::keymask, 0, 0x8421), false);
            if (!zoom)
                add("key mask base", PEN_MODE_KEY_MASK_BASE, 0x0f0f, 8, false, rule(BlitStem::keymask, 0, 0x0f0f),
                    true);
            add("colour key", PEN_MODE_KEY_COLOR, 3, 16, false, rule(BlitStem::keycolor, 3), false);
            add("draw table shadow", PEN_MODE_DRAW_TABLE, 6, 16, false, rule(BlitStem::drawmode, 6), false);
            add("draw table base", PEN_MODE_DRAW_TABLE_BASE, 1, 8, false, rule(BlitStem::drawmode, 1), true);
            add("or base", PEN_MODE_OR_BASE, 4, 16, false, rule(BlitStem::or_, 4), true);
            add("or base 32", PEN_MODE_OR_BASE, 4, 32, false, rule(BlitStem::or_, 4), true);
            add("alpha pen split", PEN_MODE_ALPHA_PEN, ALPHA_SPLIT, 16, true,
                rule(BlitStem::alpha_pen, 15, 0, 14), false);
            add("alpha pen split 32", PEN_MODE_ALPHA_PEN, ALPHA_SPLIT, 32, true,
                rule(BlitStem::alpha_pen, 15, 0, 14), false);
            add("alpha", PEN_MODE_ALPHA, 7, 32, true, rule(BlitStem::alpha, 7), false);
            // Without direct colour: zoomed draws make both alpha modes key-pen draws; the natural-size
            // draws replace mode 11 by the frame's parity.
            add("alpha pen palettized", PEN_MODE_ALPHA_PEN, ALPHA_SPLIT, 16, false,
                zoom ? rule(BlitStem::keypen, 15) : parity11, false);
            add("alpha palettized", PEN_MODE_ALPHA, 0x30f, 16, false, rule(BlitStem::keypen, 15), false);
        }
    }
    for (Entry entry : {Entry::copybitmap, Entry::copyscrolled}) {
        auto add = [&](const char* name, int mode, int tc, int depth, PixelRule r) {
            rows.push_back(ModeRow{name, entry, mode, tc, depth, Storage::bytes, false, r, true});
        };
        add("copy solid", PEN_MODE_SOLID, 0, 16, rule(BlitStem::solid));
        add("copy solid base", PEN_MODE_SOLID_BASE, 0, 32, rule(BlitStem::solid));
        add("copy key pen", PEN_MODE_KEY_PEN, 5, 8, rule(BlitStem::keypen, 5));
        add("copy key pen base", PEN_MODE_KEY_PEN_BASE, 5, 16, rule(BlitStem::keypen, 5));
        add("copy colour key", PEN_MODE_KEY_COLOR, 9, 16, rule(BlitStem::keypen, 9 ^ 0x40));
        add("copy or base", PEN_MODE_OR_BASE, 4, 16, rule(BlitStem::copy_or, 4));
        rows.push_back(ModeRow{"copy or remap", entry, PEN_MODE_OR_REMAP, 3, 8, Storage::bytes, false,
                               rule(BlitStem::copy_or, 3), false});
    }
    for (int depth : {8, 16, 32}) {
        rows.push_back(ModeRow{"roz solid", Entry::copyroz, PEN_MODE_SOLID, 0, depth, Storage::bytes, false,
                               rule(BlitStem::solid), true});
        rows.push_back(ModeRow{"roz key pen", Entry::copyroz, PEN_MODE_KEY_PEN, 5, depth, Storage::bytes, false,
                               rule(BlitStem::keypen, 5), true});
        rows.push_back(ModeRow{"roz colour key", Entry::copyroz, PEN_MODE_KEY_COLOR, 9, depth, Storage::bytes, false,
                               rule(BlitStem::keypen, 9 ^ 0x40), true});
    }
    return rows;
}

class PenModeTableTest : public VideoTest {
protected:
    void SetUp() override
    {
        VideoTest::SetUp();
        // The colour key reads the game colour table at the index of the element's pens.
        load_drawing_tables(99, SOURCE_LEVEL, DEST_LEVEL);
        // One pen of the drawn colour equals the zoomed colour key's pen (pen_table[3] is 3).
        Machine->colortable_pens[16 + COLOUR * GRANULARITY + 5] = 3;
    }
    // A random element of the given size holding the pens the rows key on.
    void make_pixels(ElementSize size)
    {
        element_w = size.width;
        element_h = size.height;
        screen_w = 2 * element_w + SX + 3;
        screen_h = (3 * element_h + 1) / 2 + SY + 2;
        std::mt19937 rng(uint32_t(element_w * 100 + element_h));
        pixels.assign(size_t(element_h), std::vector<uint8_t>(size_t(element_w)));
        for (int y = 0; y < element_h; y++)
            for (int x = 0; x < element_w; x++)
                pixels[y][x] = uint8_t(rng() % GRANULARITY);
        pixels[1][2] = 15;
        pixels[3][4] = 14;
        pixels[0][0] = 9;
        pixels[4][6] = 5;
    }
    void TearDown() override
    {
        alpha_source_row = nullptr;
        alpha_dest_row = nullptr;
        VideoTest::TearDown();
    }

    // The element set of one storage form, holding the element as code 1 of two; the data is allocated to
    // its exact size, so a read past the last element is a bad access.
    struct StoredElements {
        GfxElement gfx{};
        std::vector<uint8_t> data;
    };
    StoredElements store(Storage storage) const
    {
        StoredElements s;
        const bool packed = storage == Storage::packed || storage == Storage::packed_swapped;
        const bool swapped = storage == Storage::swapped || storage == Storage::packed_swapped;
        const int stored_rows = swapped ? element_w : element_h;
        const int row_pixels = swapped ? element_h : element_w;
        const int modulo = packed ? (row_pixels + 1) / 2 : row_pixels;
        s.data.assign(size_t(2 * stored_rows * modulo), 0);
        uint8_t* element = s.data.data() + stored_rows * modulo;
        for (int y = 0; y < element_h; y++)
            for (int x = 0; x < element_w; x++) {
                const int r = swapped ? x : y, u = swapped ? y : x;
                if (packed)
                    element[r * modulo + u / 2] |= uint8_t(pixels[y][x] << (u & 1 ? 4 : 0));
                else
                    element[r * modulo + u] = pixels[y][x];
            }
        s.gfx.width = element_w;
        s.gfx.height = element_h;
        s.gfx.total_elements = 2;
        s.gfx.color_granularity = GRANULARITY;
        s.gfx.colortable = Machine->colortable_pens + 16;
        s.gfx.total_colors = 3;
        s.gfx.line_modulo = modulo;
        s.gfx.char_modulo = stored_rows * modulo;
        s.gfx.flags = uint8_t((packed ? GFX_FLAG_PACKED : 0) | (swapped ? GFX_FLAG_SWAPXY : 0));
        return s;
    }

    int element_w = 0, element_h = 0, screen_w = 0, screen_h = 0;
    std::vector<std::vector<uint8_t>> pixels;
};

// Runs a one-CPU board for `frames` frames, leaving the frame counter at their whole number.
void run_frames(double frames)
{
    FakeMachine::BoardLayout board;
    board.cpus.push_back(FakeMachine::CpuLayout{});
    board.frames_per_second = 64;
    FakeMachine machine(board);
    ASSERT_TRUE(machine.init());
    quit_at(frames / 64);
    cpu_run_loop();
}

TEST_F(PenModeTableTest, EveryModeThroughEveryEntryPointMatchesThePerPixelModel)
{
    struct WideVectorsRestored {
        bool host = blit_wide_vectors;
        ~WideVectorsRestored() { blit_wide_vectors = host; }
    } restored;
    // Through the row loops for any host, and the 256-bit ones where this host has them; every element size;
    // an even and an odd frame.
    struct Pass {
        bool wide;
        ElementSize size;
        double frames;
    };
    std::vector<Pass> passes;
    for (const bool wide : {false, true})
        for (const ElementSize size : ELEMENT_SIZES)
            for (const double frames : {0.5, 1.5})
                if (!wide || restored.host)
                    passes.push_back(Pass{wide, size, frames});
    for (const auto& [wide, size, frames] : passes) {
        blit_wide_vectors = wide;
        make_pixels(size);
        run_frames(frames);
        const bool odd_frame = cpu_current_frame() & 1;
        ASSERT_EQ(odd_frame, frames > 1);
        for (const ModeRow& row : mode_rows(odd_frame)) {
            const std::string where = std::string(wide ? "256-bit rows, " : "rows for any host, ") +
                                      std::to_string(element_w) + "x" + std::to_string(element_h) + " element, " +
                                      std::string(odd_frame ? "odd frame " : "even frame ") + row.name +
                                      " entry " + std::to_string(int(row.entry)) + " storage " +
                                      std::to_string(int(row.storage));
            std::mt19937 rng(7);
            ui_popup_clear();
            direct_color_active = row.direct_colour;
            Machine->screen_depth = row.depth == 16 && row.direct_colour ? 15 : row.depth;
            // Copies of a colour key look the key up in the pen table: an entry that is not its own index
            // shows whether it was.
            for (uint32_t i = 0; i < palette_total_entries; i++)
                Machine->pen_table[i] = is_copy(row.entry) ? i ^ 0x40 : i;
            Bitmap* dest = bitmap(screen_w, screen_h, row.depth);
            Bitmap* priority = bitmap(screen_w, screen_h, 8);
            for (int y = 0; y < screen_h; y++)
                for (int x = 0; x < screen_w; x++) {
                    set_pixel(dest, x, y, model_truncate(row.depth, rng() & 0x7fff));
                    set_pixel(priority, x, y, rng() & 0xff);
                }
            priority_layer_bitmap = priority;
            std::vector<uint32_t> expected = pixels_of(dest);
            std::vector<uint32_t> expected_priority = pixels_of(priority);

            PixelRule r = row.rule;
            r.depth = row.depth;
            const uint32_t* pens = Machine->colortable_pens + 16 + COLOUR * GRANULARITY;
            r.key_colors = Machine->driver_colortable + 16 + COLOUR * GRANULARITY;
            // The zoomed colour key compares pens with the key colour's pen: as key colours, a pen equal to
            // it keys the pixel.
            uint16_t zoom_keys[GRANULARITY];
            if (is_zoom(row.entry) && r.stem == BlitStem::keycolor) {
                for (int v = 0; v < GRANULARITY; v++)
                    zoom_keys[v] =
                        uint16_t(pens[v] == Machine->pen_table[r.transparent] ? r.transparent : r.transparent + 1);
                r.key_colors = zoom_keys;
            }
            const bool priority_draw = is_priority(row.entry);
            const uint32_t mask = row.entry == Entry::pdrawgfx || row.entry == Entry::pdrawgfxzoom
                                      ? PRIORITY_MASK | 0x80000000u
                                      : PRIORITY_MASK;
            auto model_at = [&](int x, int y, uint32_t v, auto pen) {
                uint32_t d = expected[size_t(y * screen_w + x)];
                uint8_t p = uint8_t(expected_priority[size_t(y * screen_w + x)]);
                model_pixel(r, priority_draw, mask, v, pen, d, p);
                expected[size_t(y * screen_w + x)] = d;
                expected_priority[size_t(y * screen_w + x)] = p;
            };

            if (is_copy(row.entry)) {
                Bitmap* src = bitmap(element_w, element_h, row.depth);
                for (int y = 0; y < element_h; y++)
                    for (int x = 0; x < element_w; x++)
                        set_pixel(src, x, y, pixels[y][x]);
                const Rectangle clip{SX, SX + element_w - 1, SY, SY + element_h - 1};
                const int scroll_x[] = {SX}, scroll_y[] = {SY};
                switch (row.entry) {
                case Entry::copybitmap:
                    copybitmap(dest, src, 1, 0, SX, SY, nullptr, row.mode, row.transparent_color);
                    break;
                case Entry::copyscrolled:
                    copyscrolledbitmap(dest, src, 1, scroll_x, 1, scroll_y, &clip, row.mode, row.transparent_color);
                    break;
                default:
                    copyrozbitmap(dest, src, -SX << 16, -SY << 16, 0x10000, 0, 0, 0x10000, 0, nullptr, row.mode,
                                  row.transparent_color, 0);
                    break;
                }
                const bool flipped = row.entry == Entry::copybitmap;
                for (int y = 0; y < element_h; y++)
                    for (int x = 0; x < element_w; x++)
                        model_at(SX + (flipped ? element_w - 1 - x : x), SY + y, pixels[y][x], [&](uint32_t v) {
                            // The copies' own pens: raw values, or the pen table's (0 beyond it) for OR remap.
                            return row.base_pens ? v : v < palette_total_entries ? Machine->pen_table[v] : 0;
                        });
            } else {
                StoredElements s = store(row.storage);
                s.gfx.gfxdata = s.data.data();
                // A 32-bit pen base with high bits shows a value cut to 16 bits.
                const int color = row.base_pens ? (row.depth == 32 ? 0x12340 : 40) : COLOUR;
                auto pen = [&](uint32_t v) { return row.base_pens ? uint32_t(color) + v : pens[v]; };
                const int tc = row.transparent_color;
                switch (row.entry) {
                case Entry::drawgfx:
                    drawgfx(dest, &s.gfx, 1, uint32_t(color), 1, 0, SX, SY, nullptr, row.mode, tc);
                    break;
                case Entry::pdrawgfx:
                    pdrawgfx(dest, &s.gfx, 1, uint32_t(color), 1, 0, SX, SY, nullptr, row.mode, tc, PRIORITY_MASK);
                    break;
                case Entry::pdrawgfxmask:
                    pdrawgfxmask(dest, &s.gfx, 1, uint32_t(color), 1, 0, SX, SY, nullptr, row.mode, tc, PRIORITY_MASK);
                    break;
                case Entry::drawgfxzoom:
                    drawgfxzoom(dest, &s.gfx, 1, uint32_t(color), 1, 0, SX, SY, nullptr, row.mode, tc, 0x20000,
                                0x18000);
                    break;
                case Entry::pdrawgfxzoom:
                    pdrawgfxzoom(dest, &s.gfx, 1, uint32_t(color), 1, 0, SX, SY, nullptr, row.mode, tc, 0x20000,
                                 0x18000, PRIORITY_MASK);
                    break;
                default:
                    pdrawgfxmaskzoom(dest, &s.gfx, 1, uint32_t(color), 1, 0, SX, SY, nullptr, row.mode, tc, 0x20000,
                                     0x18000, PRIORITY_MASK);
                    break;
                }
                if (is_zoom(row.entry)) {
                    // 16.16 sampling: w = 14 columns of step 0.5, h = 8 rows of step 5/8 (rounded down).
                    const int w = 2 * element_w, h = (element_h * 3 + 1) / 2;
                    const int dx = (element_w << 16) / w, dy = (element_h << 16) / h;
                    for (int j = 0; j < h; j++)
                        for (int i = 0; i < w; i++)
                            model_at(SX + i, SY + j, pixels[(j * dy) >> 16][((w - 1 - i) * dx) >> 16], pen);
                } else {
                    for (int y = 0; y < element_h; y++)
                        for (int x = 0; x < element_w; x++)
                            model_at(SX + element_w - 1 - x, SY + y, pixels[y][x], pen);
                }
            }
            EXPECT_EQ(pixels_of(dest), expected) << where;
            if (priority_draw)
                EXPECT_EQ(pixels_of(priority), expected_priority) << where;
            else
                EXPECT_EQ(pixels_of(priority), expected_priority) << where << " (priority bitmap untouched)";
            EXPECT_TRUE(border_intact(dest)) << where;
            EXPECT_TRUE(border_intact(priority)) << where;
            EXPECT_EQ(popup(), "") << where;
            priority_layer_bitmap = nullptr;
        }
    }
}

}  // namespace
