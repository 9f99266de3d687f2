// The named blit loops. One row per loop: source kind, pen-mode stem, pen base, priority use, storage
// order and destination depth. The rows declare the loops and tell the drawing cores which combinations
// have a loop of their own; the cores draw the others with the same walker.
#pragma once

#include "video/blit.h"

#include <type_traits>

// X(source, stem, base, priority, swap, depth)
#define BLIT_LOOP_ROWS(X) \
    X(8bpp, solid, , _pri, , 8) \
    X(4bpp, solid, , _pri, , 8) \
    X(4bpp, solid, , , , 8) \
    X(8bpp, solid, , _pri, _swap, 8) \
    X(4bpp, solid, , _pri, _swap, 8) \
    X(4bpp, solid, , , _swap, 8) \
    X(8bpp, solid, , _pri, , 16) \
    X(4bpp, solid, , _pri, , 16) \
    X(4bpp, solid, , , , 16) \
    X(8bpp, solid, , _pri, _swap, 16) \
    X(8bpp, solid, , , _swap, 16) \
    X(4bpp, solid, , _pri, _swap, 16) \
    X(4bpp, solid, , , _swap, 16) \
    X(8bpp, solid, , _pri, , 32) \
    X(4bpp, solid, , _pri, , 32) \
    X(4bpp, solid, , , , 32) \
    X(8bpp, solid, , _pri, _swap, 32) \
    X(8bpp, solid, , , _swap, 32) \
    X(4bpp, solid, , _pri, _swap, 32) \
    X(4bpp, solid, , , _swap, 32) \
    X(8bpp, solid, _base, _pri, , 8) \
    X(4bpp, solid, _base, _pri, , 8) \
    X(4bpp, solid, _base, , , 8) \
    X(8bpp, solid, _base, _pri, _swap, 8) \
    X(4bpp, solid, _base, _pri, _swap, 8) \
    X(4bpp, solid, _base, , _swap, 8) \
    X(8bpp, solid, _base, _pri, , 16) \
    X(4bpp, solid, _base, _pri, , 16) \
    X(4bpp, solid, _base, , , 16) \
    X(8bpp, solid, _base, _pri, _swap, 16) \
    X(8bpp, solid, _base, , _swap, 16) \
    X(4bpp, solid, _base, _pri, _swap, 16) \
    X(4bpp, solid, _base, , _swap, 16) \
    X(8bpp, solid, _base, _pri, , 32) \
    X(4bpp, solid, _base, _pri, , 32) \
    X(4bpp, solid, _base, , , 32) \
    X(8bpp, solid, _base, _pri, _swap, 32) \
    X(8bpp, solid, _base, , _swap, 32) \
    X(4bpp, solid, _base, _pri, _swap, 32) \
    X(4bpp, solid, _base, , _swap, 32) \
    X(8bpp, keypen, , _pri, , 8) \
    X(8bpp, keypen, , , , 8) \
    X(4bpp, keypen, , _pri, , 8) \
    X(8bpp, keypen, , _pri, _swap, 8) \
    X(8bpp, keypen, , , _swap, 8) \
    X(4bpp, keypen, , _pri, _swap, 8) \
    X(8bpp, keypen, , _pri, , 16) \
    X(8bpp, keypen, , , , 16) \
    X(4bpp, keypen, , _pri, , 16) \
    X(8bpp, keypen, , _pri, _swap, 16) \
    X(8bpp, keypen, , , _swap, 16) \
    X(4bpp, keypen, , _pri, _swap, 16) \
    X(8bpp, keypen, , _pri, , 32) \
    X(8bpp, keypen, , , , 32) \
    X(4bpp, keypen, , _pri, , 32) \
    X(8bpp, keypen, , _pri, _swap, 32) \
    X(8bpp, keypen, , , _swap, 32) \
    X(4bpp, keypen, , _pri, _swap, 32) \
    X(8bpp, keypen, _base, _pri, , 8) \
    X(8bpp, keypen, _base, , , 8) \
    X(4bpp, keypen, _base, _pri, , 8) \
    X(8bpp, keypen, _base, _pri, _swap, 8) \
    X(8bpp, keypen, _base, , _swap, 8) \
    X(4bpp, keypen, _base, _pri, _swap, 8) \
    X(8bpp, keypen, _base, _pri, , 16) \
    X(8bpp, keypen, _base, , , 16) \
    X(4bpp, keypen, _base, _pri, , 16) \
    X(8bpp, keypen, _base, _pri, _swap, 16) \
    X(8bpp, keypen, _base, , _swap, 16) \
    X(4bpp, keypen, _base, _pri, _swap, 16) \
    X(8bpp, keypen, _base, _pri, , 32) \
    X(8bpp, keypen, _base, , , 32) \
    X(4bpp, keypen, _base, _pri, , 32) \
    X(8bpp, keypen, _base, _pri, _swap, 32) \
    X(8bpp, keypen, _base, , _swap, 32) \
    X(4bpp, keypen, _base, _pri, _swap, 32) \
    X(8bpp, keymask, , _pri, , 8) \
    X(8bpp, keymask, , , , 8) \
    X(8bpp, keymask, , _pri, _swap, 8) \
    X(8bpp, keymask, , , _swap, 8) \
    X(8bpp, keymask, , _pri, , 16) \
    X(8bpp, keymask, , , , 16) \
    X(8bpp, keymask, , _pri, _swap, 16) \
    X(8bpp, keymask, , , _swap, 16) \
    X(8bpp, keymask, , _pri, , 32) \
    X(8bpp, keymask, , , , 32) \
    X(8bpp, keymask, , _pri, _swap, 32) \
    X(8bpp, keymask, , , _swap, 32) \
    X(8bpp, keymask, _base, _pri, , 8) \
    X(8bpp, keymask, _base, , , 8) \
    X(8bpp, keymask, _base, _pri, _swap, 8) \
    X(8bpp, keymask, _base, , _swap, 8) \
    X(8bpp, keymask, _base, _pri, , 16) \
    X(8bpp, keymask, _base, , , 16) \
    X(8bpp, keymask, _base, _pri, _swap, 16) \
    X(8bpp, keymask, _base, , _swap, 16) \
    X(8bpp, keymask, _base, _pri, , 32) \
    X(8bpp, keymask, _base, , , 32) \
    X(8bpp, keymask, _base, _pri, _swap, 32) \
    X(8bpp, keymask, _base, , _swap, 32) \
    X(4bpp, keycolor, , _pri, , 8) \
    X(4bpp, keycolor, , _pri, _swap, 8) \
    X(4bpp, keycolor, , _pri, , 16) \
    X(4bpp, keycolor, , _pri, _swap, 16) \
    X(4bpp, keycolor, , _pri, , 32) \
    X(4bpp, keycolor, , _pri, _swap, 32) \
    X(4bpp, keycolor, _base, _pri, , 8) \
    X(4bpp, keycolor, _base, _pri, _swap, 8) \
    X(4bpp, keycolor, _base, _pri, , 16) \
    X(4bpp, keycolor, _base, _pri, _swap, 16) \
    X(4bpp, keycolor, _base, _pri, , 32) \
    X(4bpp, keycolor, _base, _pri, _swap, 32) \
    X(8bpp, drawmode, , _pri, , 8) \
    X(8bpp, drawmode, , _pri, _swap, 8) \
    X(8bpp, drawmode, , _pri, , 16) \
    X(8bpp, drawmode, , _pri, _swap, 16) \
    X(8bpp, drawmode, , _pri, , 32) \
    X(8bpp, drawmode, , _pri, _swap, 32) \
    X(8bpp, drawmode, _base, _pri, , 8) \
    X(8bpp, drawmode, _base, _pri, _swap, 8) \
    X(8bpp, drawmode, _base, _pri, , 16) \
    X(8bpp, drawmode, _base, _pri, _swap, 16) \
    X(8bpp, drawmode, _base, _pri, , 32) \
    X(8bpp, drawmode, _base, _pri, _swap, 32) \
    X(8bpp, or, , _pri, , 8) \
    X(8bpp, or, , , , 8) \
    X(8bpp, or, , _pri, _swap, 8) \
    X(8bpp, or, , , _swap, 8) \
    X(8bpp, or, , _pri, , 16) \
    X(8bpp, or, , , , 16) \
    X(8bpp, or, , _pri, _swap, 16) \
    X(8bpp, or, , , _swap, 16) \
    X(8bpp, or, , _pri, , 32) \
    X(8bpp, or, , , , 32) \
    X(8bpp, or, , _pri, _swap, 32) \
    X(8bpp, or, , , _swap, 32) \
    X(8bpp, or, _base, _pri, , 8) \
    X(8bpp, or, _base, , , 8) \
    X(8bpp, or, _base, _pri, _swap, 8) \
    X(8bpp, or, _base, , _swap, 8) \
    X(8bpp, or, _base, _pri, , 16) \
    X(8bpp, or, _base, , , 16) \
    X(8bpp, or, _base, _pri, _swap, 16) \
    X(8bpp, or, _base, , _swap, 16) \
    X(8bpp, or, _base, _pri, , 32) \
    X(8bpp, or, _base, , , 32) \
    X(8bpp, or, _base, _pri, _swap, 32) \
    X(8bpp, or, _base, , _swap, 32) \
    X(8bpp, alpha_pen, , _pri, , 16) \
    X(8bpp, alpha_pen, , , , 16) \
    X(8bpp, alpha_pen, , _pri, _swap, 16) \
    X(8bpp, alpha_pen, , , _swap, 16) \
    X(8bpp, alpha_pen, , _pri, , 32) \
    X(8bpp, alpha_pen, , , , 32) \
    X(8bpp, alpha_pen, , _pri, _swap, 32) \
    X(8bpp, alpha_pen, , , _swap, 32) \
    X(8bpp, alpha_pen, _base, _pri, , 16) \
    X(8bpp, alpha_pen, _base, , , 16) \
    X(8bpp, alpha_pen, _base, _pri, _swap, 16) \
    X(8bpp, alpha_pen, _base, , _swap, 16) \
    X(8bpp, alpha_pen, _base, _pri, , 32) \
    X(8bpp, alpha_pen, _base, , , 32) \
    X(8bpp, alpha_pen, _base, _pri, _swap, 32) \
    X(8bpp, alpha_pen, _base, , _swap, 32) \
    X(8bpp, alpha, , _pri, , 16) \
    X(8bpp, alpha, , , , 16) \
    X(8bpp, alpha, , _pri, _swap, 16) \
    X(8bpp, alpha, , , _swap, 16) \
    X(8bpp, alpha, , _pri, , 32) \
    X(8bpp, alpha, , , , 32) \
    X(8bpp, alpha, , _pri, _swap, 32) \
    X(8bpp, alpha, , , _swap, 32) \
    X(8bpp, alpha, _base, _pri, , 16) \
    X(8bpp, alpha, _base, , , 16) \
    X(8bpp, alpha, _base, _pri, _swap, 16) \
    X(8bpp, alpha, _base, , _swap, 16) \
    X(8bpp, alpha, _base, _pri, , 32) \
    X(8bpp, alpha, _base, , , 32) \
    X(8bpp, alpha, _base, _pri, _swap, 32) \
    X(8bpp, alpha, _base, , _swap, 32)

enum class BlitStem { solid, keypen, keymask, keycolor, drawmode, or_, alpha_pen, alpha };

template <class Pen> using BlitRule_solid = SolidRule<Pen>;
template <class Pen> using BlitRule_keypen = KeyPenRule<Pen>;
template <class Pen> using BlitRule_keymask = KeyMaskRule<Pen>;
template <class Pen> using BlitRule_keycolor = KeyColorRule<Pen>;
template <class Pen> using BlitRule_drawmode = DrawTableRule<Pen>;
template <class Pen> using BlitRule_or = OrRule<Pen>;
template <class Pen> using BlitRule_alpha_pen = AlphaPenRule<Pen>;
template <class Pen> using BlitRule_alpha = AlphaRule<Pen>;

template <template <class> class Rule> struct BlitStemOf;
template <> struct BlitStemOf<SolidRule> { static constexpr BlitStem value = BlitStem::solid; };
template <> struct BlitStemOf<KeyPenRule> { static constexpr BlitStem value = BlitStem::keypen; };
template <> struct BlitStemOf<KeyMaskRule> { static constexpr BlitStem value = BlitStem::keymask; };
template <> struct BlitStemOf<KeyColorRule> { static constexpr BlitStem value = BlitStem::keycolor; };
template <> struct BlitStemOf<DrawTableRule> { static constexpr BlitStem value = BlitStem::drawmode; };
template <> struct BlitStemOf<OrRule> { static constexpr BlitStem value = BlitStem::or_; };
template <> struct BlitStemOf<AlphaPenRule> { static constexpr BlitStem value = BlitStem::alpha_pen; };
template <> struct BlitStemOf<AlphaRule> { static constexpr BlitStem value = BlitStem::alpha; };

using BlitPixel8 = uint8_t;
using BlitPixel16 = uint16_t;
using BlitPixel32 = uint32_t;
using BlitPen = PenTable;
using BlitPen_base = PenBase;
inline constexpr bool blit_packed_8bpp = false, blit_packed_4bpp = true;
inline constexpr bool blit_swapped = false, blit_swapped_swap = true;
inline constexpr bool blit_priority = false, blit_priority_pri = true;
inline constexpr bool blit_based = false, blit_based_base = true;
inline constexpr BlitStem blit_stem_solid = BlitStem::solid, blit_stem_keypen = BlitStem::keypen,
                          blit_stem_keymask = BlitStem::keymask, blit_stem_keycolor = BlitStem::keycolor,
                          blit_stem_drawmode = BlitStem::drawmode, blit_stem_or = BlitStem::or_,
                          blit_stem_alpha_pen = BlitStem::alpha_pen, blit_stem_alpha = BlitStem::alpha;

#define BLIT_LOOP_TYPE(src, stem, base, pri, swap, depth)                                                  \
    BlitLoop<BlitPixel##depth, blit_packed_##src, blit_swapped##swap, blit_priority##pri,                   \
             BlitRule_##stem<BlitPen##base>, BlitPen##base>

#define BLIT_LOOP_DECLARE(src, stem, base, pri, swap, depth)                                               \
    inline constexpr auto& blit_##src##_##stem##base##pri##swap##_to##depth =                               \
        BLIT_LOOP_TYPE(src, stem, base, pri, swap, depth)::run;
BLIT_LOOP_ROWS(BLIT_LOOP_DECLARE)
#undef BLIT_LOOP_DECLARE

struct BlitLoopKey {
    int depth;
    bool packed, swap, priority, base;
    BlitStem stem;
};

#define BLIT_LOOP_KEY(src, stem, base, pri, swap, depth)                                                   \
    BlitLoopKey{depth, blit_packed_##src, blit_swapped##swap, blit_priority##pri, blit_based##base, blit_stem_##stem},
inline constexpr BlitLoopKey blit_loop_keys[] = {BLIT_LOOP_ROWS(BLIT_LOOP_KEY)};
#undef BLIT_LOOP_KEY

constexpr bool blit_has_loop(int depth, bool packed, bool swap, bool priority, bool base, BlitStem stem)
{
    for (const BlitLoopKey& k : blit_loop_keys)
        if (k.depth == depth && k.packed == packed && k.swap == swap && k.priority == priority && k.base == base &&
            k.stem == stem)
            return true;
    return false;
}

template <class D>
constexpr int blit_depth_of()
{
    return int(sizeof(D) * 8);
}

// Draws one visible rectangle: through the named loop where the table has one, else as the core's own
// variant of the same rule.
template <class D, bool Packed, bool Swap, bool Pri, template <class> class RuleT, class Pen, class... M>
inline void blit_select(const BlitGeometry& g, D* dest, typename Pen::Arg pen, uint8_t* priority_row,
                        uint32_t priority_mask, M... mode)
{
    using Rule = RuleT<Pen>;
    constexpr bool named = blit_has_loop(blit_depth_of<D>(), Packed, Swap, Pri, std::is_same_v<Pen, PenBase>,
                                         BlitStemOf<RuleT>::value);
    if constexpr (named && Pri) {
        BlitLoop<D, Packed, Swap, true, Rule, Pen>::run(g.source, g.source_width, g.source_height, g.source_modulo,
                                                        g.left_skip, g.top_skip, g.flip_x, g.flip_y, dest, g.width,
                                                        g.height, g.dest_modulo, pen, priority_row, priority_mask,
                                                        mode...);
    } else if constexpr (named) {
        BlitLoop<D, Packed, Swap, false, Rule, Pen>::run(g.source, g.source_width, g.source_height, g.source_modulo,
                                                         g.left_skip, g.top_skip, g.flip_x, g.flip_y, dest, g.width,
                                                         g.height, g.dest_modulo, pen, mode...);
    } else {
        blit_walk<D, Packed, Swap, Pri>(g, dest, priority_row, priority_mask, Rule(pen, mode...));
    }
}
