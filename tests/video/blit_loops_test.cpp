// Every named blit loop against a per-pixel model of placement, flips, skips, pen rule and the
// priority-byte rule, on buffers whose border must come through untouched.
#include "video/blit_loops.h"

#include "pixel_model.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The pen-mode stem and pen-base columns of a loop row, as values.
constexpr bool blit_based = false, blit_based_base = true;
// The row macro pastes its stem column onto blit_stem_, so each stem needs a constant spelled
// exactly like the column. The enumerator for "or" carries an underscore because the bare word is
// an operator in C++.
constexpr BlitStem blit_stem_solid = BlitStem::solid, blit_stem_keypen = BlitStem::keypen,
                   blit_stem_keymask = BlitStem::keymask, blit_stem_keycolor = BlitStem::keycolor,
                   blit_stem_drawmode = BlitStem::drawmode, blit_stem_or = BlitStem::or_,
                   blit_stem_alpha_pen = BlitStem::alpha_pen, blit_stem_alpha = BlitStem::alpha;

// One set of arguments for a loop. The visible rectangle of width by height must fit in the
// element once the skips are taken off: left_skip + width <= source_width, and likewise for the
// rows.
struct LoopCase {
    int source_width, source_height, left_skip, top_skip, width, height;
    int flip_x, flip_y;
    int source_align;           // byte offset of the element's first byte from a 4-byte boundary
    uint32_t transparent;       // transparent pen or colour key
    uint32_t transparent_mask;  // pen-mask modes
    uint32_t alpha_pen;
    uint32_t pen_base;
    uint32_t priority_mask;
};

// The source pointer aims into source_block. Moving the struct keeps it valid because a moved
// vector keeps its storage, but a copy would still point into the original's block.
struct LoopBuffers {
    std::vector<uint8_t> source_block;
    const uint8_t* source;
    int source_modulo;
    std::vector<uint32_t> pens;
    std::vector<uint16_t> driver_colors;
};

// A loop's traits as run-time values, which the model reads, next to a function pointer that hides
// the loop's own signature. This lets loops of every depth and mode sit in one table.
struct LoopUnderTest {
    std::string name;
    int depth;
    bool packed, swap, priority, base;
    BlitStem stem;
    // Runs the loop on a destination of 32-bit cells (converted to the loop's width around the call).
    void (*run)(const LoopUnderTest&, const LoopCase&, const LoopBuffers&, std::vector<uint32_t>& dest,
                std::vector<uint8_t>& priority, int dest_offset, int dest_modulo);
};

// Adapts the common arguments to one loop's signature. The choices are made with if constexpr
// because the loops differ in parameter count and types, and a branch that doesn't fit the loop
// must not be compiled.
template <class D, bool Pri, bool Base, BlitStem S, class Fn>
void run_loop(Fn& fn, const LoopCase& c, const LoopBuffers& b, std::vector<uint32_t>& dest,
              std::vector<uint8_t>& priority, int dest_offset, int dest_modulo)
{
    // Narrowing to the loop's pixel type loses nothing here, as the test truncates the starting
    // values to the loop's depth first.
    std::vector<D> cells(dest.begin(), dest.end());
    D* d = cells.data() + dest_offset;
    uint8_t* p = priority.data() + dest_offset;
    // Pen-base loops take a number to add to each pixel value, the others a table to look it up
    // in. The two branches return different types, which works only because the unused one is
    // discarded.
    auto pen = [&] {
        if constexpr (Base)
            return c.pen_base;
        else
            return static_cast<const uint32_t*>(b.pens.data());
    }();
    // Priority loops take the priority pointer and mask after the pen argument and before the
    // mode's own arguments.
    auto call = [&](auto... mode) {
        if constexpr (Pri)
            fn(b.source, c.source_width, c.source_height, b.source_modulo, c.left_skip, c.top_skip, c.flip_x,
               c.flip_y, d, c.width, c.height, dest_modulo, pen, p, c.priority_mask, mode...);
        else
            fn(b.source, c.source_width, c.source_height, b.source_modulo, c.left_skip, c.top_skip, c.flip_x,
               c.flip_y, d, c.width, c.height, dest_modulo, pen, mode...);
    };
    if constexpr (S == BlitStem::solid)
        call();
    else if constexpr (S == BlitStem::keymask)
        call(c.transparent_mask);
    else if constexpr (S == BlitStem::keycolor)
        call(static_cast<const uint16_t*>(b.driver_colors.data()), c.transparent);
    else if constexpr (S == BlitStem::alpha_pen)
        call(c.transparent, c.alpha_pen);
    else
        call(c.transparent);
    // The whole buffer goes back, border included, so a write outside the rectangle reaches the
    // comparison.
    dest.assign(cells.begin(), cells.end());
}

// Turns one row of the loop list into a table entry. The stringized name and the pasted function
// name are built from the same columns, so a failure message names the very function that ran. An
// empty base column pastes to plain blit_based, which is false. The lambda captures nothing, as it
// must to convert to a function pointer, and the trailing comma joins the rows into one
// initializer list.
#define LOOP_UNDER_TEST(src, stem, base, pri, swap, depth)                                                      \
    LoopUnderTest{"blit_" #src "_" #stem #base #pri #swap "_to" #depth,                                         \
                  depth,                                                                                        \
                  blit_packed_##src,                                                                            \
                  blit_swapped##swap,                                                                           \
                  blit_priority##pri,                                                                           \
                  blit_based##base,                                                                             \
                  blit_stem_##stem,                                                                             \
                  [](const LoopUnderTest&, const LoopCase& c, const LoopBuffers& b, std::vector<uint32_t>& dest,   \
                     std::vector<uint8_t>& priority, int offset, int modulo) {                                  \
                      run_loop<BlitPixel##depth, blit_priority##pri, blit_based##base, blit_stem_##stem>(        \
                          blit_##src##_##stem##base##pri##swap##_to##depth, c, b, dest, priority, offset, modulo); \
                  }},

const std::vector<LoopUnderTest>& all_loops()
{
    static const std::vector<LoopUnderTest> loops = {BLIT_LOOP_ROWS(LOOP_UNDER_TEST)};
    return loops;
}

// Used twice, by the fixture to select the alpha table rows and by the model to blend, so both
// sides work with the same levels.
constexpr int SOURCE_LEVEL = 192, DEST_LEVEL = 64;

// The element pixel that lands on visible-rectangle pixel (i, j).
uint32_t model_source_pixel(const LoopUnderTest& loop, const LoopCase& c, const LoopBuffers& b, int i, int j)
{
    // Under a flip the skip counts from the far edge. With source_width 10, width 4 and left_skip
    // 1, xs is 10 - 4 - 1 = 5, so i = 0 reads column 5 + 3 = 8 and i = 3 reads column 5; column 9
    // is the one skipped.
    const int xs = c.flip_x ? c.source_width - c.width - c.left_skip : c.left_skip;
    const int ys = c.flip_y ? c.source_height - c.height - c.top_skip : c.top_skip;
    const int x = xs + (c.flip_x ? c.width - 1 - i : i);
    const int y = ys + (c.flip_y ? c.height - 1 - j : j);
    // A swapped element is stored column by column, so its x picks the stored row and its y the
    // pixel within that row.
    const int stored = loop.swap ? x : y;
    const int inner = loop.swap ? y : x;
    const uint8_t* row = b.source + stored * b.source_modulo;
    // Two pixels share a byte, the even one in the low four bits.
    if (loop.packed)
        return (inner & 1) ? row[inner / 2] >> 4 : row[inner / 2] & 15;
    return row[inner];
}

void model_loop(const LoopUnderTest& loop, const LoopCase& c, const LoopBuffers& b, std::vector<uint32_t>& dest,
                std::vector<uint8_t>& priority, int offset, int modulo)
{
    const PixelRule rule{loop.stem,          loop.depth, c.transparent, c.transparent_mask, c.alpha_pen,
                         b.driver_colors.data(), SOURCE_LEVEL, DEST_LEVEL, false};
    // The sum wraps at 32 bits: base 0xfffffff8 with pixel value 9 gives pen 1.
    auto pen = [&](uint32_t value) { return loop.base ? c.pen_base + value : b.pens[value]; };
    for (int j = 0; j < c.height; j++)
        for (int i = 0; i < c.width; i++)
            model_pixel(rule, loop.priority, c.priority_mask, model_source_pixel(loop, c, b, i, j), pen,
                        dest[size_t(offset + j * modulo + i)], priority[size_t(offset + j * modulo + i)]);
}

class BlitLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The multiplier 7 is odd, so neighbouring entries differ and a look-up at a wrong index
        // shows up as a wrong colour.
        shadow_table.resize(PALETTE_SHADOW_TABLE_SIZE);
        for (size_t i = 0; i < shadow_table.size(); i++)
            shadow_table[i] = uint16_t((i * 7 + 3) & 0xffff);
        palette_shadow_table = shadow_table.data();
        alpha_table_init();
        alpha_source_row = alpha_table[SOURCE_LEVEL];
        alpha_dest_row = alpha_table[DEST_LEVEL];
        priority_write_value = 31;
        const uint8_t modes[] = {0, 1, 2, 3, 255};
        // The term v * 5 is a multiple of 5 and drops out, so v / 7 alone picks the mode. Pens 0-6
        // get mode 0, 7-13 mode 1, and so on to 28-34 with 255, after which the cycle repeats.
        for (int v = 0; v < 256; v++)
            pen_draw_modes[v] = modes[(v * 5 + v / 7) % 5];
    }
    void TearDown() override
    {
        // The table belongs to the fixture and dies with it, so the global pointer must not
        // outlive this call.
        palette_shadow_table = nullptr;
        for (uint8_t& m : pen_draw_modes)
            m = 0;
    }
    std::vector<uint16_t> shadow_table;
};

// Draws the arguments for one case, with the index steering shape, flips and key. The number of
// draws varies with the index, so a change here shifts every later case of the run.
LoopCase random_case(std::mt19937& rng, const LoopUnderTest& loop, int index)
{
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    LoopCase c{};
    // Small shapes first (one pixel, one row), then rows as wide as the fixed-width row loops and their
    // strips (with and without columns left over), then whole 16 x 16 tiles under each flip, then sizes
    // around the unrolled steps.
    constexpr int strip_widths[] = {8, 16, 24, 32, 40, 15, 23, 33};
    const bool strip_case = index >= 4 && index < 12;
    const bool tile_case = index >= 12 && index < 16;
    // Strip cases leave up to two element columns beyond the drawn width, so left_skip can be
    // other than zero there too.
    c.source_width = index < 4 ? 1 : strip_case ? strip_widths[index - 4] + pick(0, 2) : tile_case ? 16 : pick(1, 21);
    c.source_height = index < 4 ? 1 : tile_case ? 16 : pick(1, 21);
    c.width = strip_case ? strip_widths[index - 4] : tile_case ? 16 : pick(1, c.source_width);
    c.height = tile_case ? 16 : pick(1, c.source_height);
    c.left_skip = pick(0, c.source_width - c.width);
    c.top_skip = pick(0, c.source_height - c.height);
    // The two low bits of the index give the flips, so any four consecutive cases starting at a
    // multiple of 4, such as tile cases 12-15, go through all four combinations.
    c.flip_x = index & 1;
    c.flip_y = (index >> 1) & 1;
    c.source_align = pick(0, 3);
    const uint32_t pixel_limit = loop.packed ? 16 : 256;
    // Cases 10, 21, 32 and 43 get a key no pixel can hold, 16-19 for packed and 256-259 for byte
    // pixels.
    c.transparent = (index % 11 == 10) ? pixel_limit + uint32_t(pick(0, 3)) : uint32_t(pick(0, int(pixel_limit) - 1));
    const uint32_t masks[] = {0u, 0xffffffffu, uint32_t(rng()), 1u << pick(0, 31)};
    c.transparent_mask = masks[pick(0, 3)];
    c.alpha_pen = uint32_t(pick(0, int(pixel_limit) - 1));
    // The fixed bases include sums that overflow: 65535 + 1 leaves 16 bits and 0xfffffff8 + 8
    // leaves 32.
    const uint32_t bases[] = {0u, 0x1f8u, 0xfffffff8u, 65535u, uint32_t(pick(0, 0x3ffff))};
    c.pen_base = bases[pick(0, 4)];
    const uint32_t priority_masks[] = {0u, 0xffffffffu, uint32_t(rng()), 0x80000000u | uint32_t(rng())};
    c.priority_mask = priority_masks[pick(0, 3)];
    return c;
}

LoopBuffers make_buffers(std::mt19937& rng, const LoopUnderTest& loop, const LoopCase& c)
{
    LoopBuffers b;
    const int stored_rows = loop.swap ? c.source_width : c.source_height;
    const int pixels = loop.swap ? c.source_height : c.source_width;
    // An odd pixel count still needs its last half-used byte: 5 packed pixels take 3 bytes.
    const int row_bytes = loop.packed ? (pixels + 1) / 2 : pixels;
    b.source_modulo = row_bytes + int(rng() % 6);
    // The start moves by up to 3 bytes to reach a 4-byte boundary and by up to 3 more for
    // source_align, which the 8 extra bytes cover.
    b.source_block.resize(size_t(stored_rows * b.source_modulo + 8));
    // Runs of the transparent value, so that whole words of it occur at every alignment.
    const uint8_t transparent_byte =
        loop.packed ? uint8_t((c.transparent & 15) * 0x11) : uint8_t(c.transparent & 0xff);
    for (uint8_t& byte : b.source_block)
        byte = rng() % 8 < 4 ? transparent_byte : uint8_t(rng());
    const uintptr_t base = reinterpret_cast<uintptr_t>(b.source_block.data());
    b.source = b.source_block.data() + ((4 - (base & 3)) & 3) + c.source_align;
    b.pens.resize(256);
    // Most pens reach 17 bits and a quarter use all 32, so the narrower destinations have
    // something to truncate.
    for (uint32_t& pen : b.pens)
        pen = rng() % 4 == 0 ? rng() : rng() & 0x1ffff;
    b.driver_colors.resize(16);
    for (uint16_t& colour : b.driver_colors)
        colour = uint16_t(rng() % 3 == 0 ? c.transparent : rng() % 8);
    return b;
}

// One seeded generator feeds all loops in turn, so the data of a case depends on every case before
// it, and adding or reordering loops changes what later ones see.
TEST_F(BlitLoopTest, EveryNamedLoopMatchesThePerPixelModel)
{
    std::mt19937 rng(1234);
    constexpr int BORDER = 5;
    for (const LoopUnderTest& loop : all_loops()) {
        for (int index = 0; index < 48; index++) {
            const LoopCase c = random_case(rng, loop, index);
            const LoopBuffers b = make_buffers(rng, loop, c);
            const int modulo = c.width + 2 * BORDER + int(rng() % 3);
            const int rows = c.height + 2 * BORDER;
            // Index of the rectangle's first pixel, 5 rows down and 5 columns in. With a modulo of
            // 26 that is 5 * 26 + 5 = 135.
            const int offset = BORDER * modulo + BORDER;
            std::vector<uint32_t> dest(size_t(rows * modulo));
            std::vector<uint8_t> priority(dest.size());
            for (size_t k = 0; k < dest.size(); k++) {
                dest[k] = model_truncate(loop.depth, rng());
                priority[k] = uint8_t(rng());
            }
            std::vector<uint32_t> expected_dest = dest;
            std::vector<uint8_t> expected_priority = priority;
            // The model works on copies taken before the loop runs, so both start from the same
            // pixels and priorities.
            model_loop(loop, c, b, expected_dest, expected_priority, offset, modulo);
            loop.run(loop, c, b, dest, priority, offset, modulo);
            const std::string where = loop.name + " case " + std::to_string(index) + " size " +
                                      std::to_string(c.width) + "x" + std::to_string(c.height) + " flips " +
                                      std::to_string(c.flip_x) + std::to_string(c.flip_y);
            ASSERT_EQ(dest, expected_dest) << where;
            ASSERT_EQ(priority, expected_priority) << where;
            // The loops may read this global but must leave it as the fixture set it.
            ASSERT_EQ(priority_write_value, 31) << where;
        }
    }
}

}  // namespace
