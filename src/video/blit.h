// The element blit loops, written once: a walker over destination pixel type, source kind (8-bit or
// packed 4-bit), storage order and priority use, applying one pixel rule. The named loops (blit_loops.h)
// and every combination the drawing cores draw are instances of it.
#pragma once

#include "video/video_globals.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "source words are read as little-endian lanes");

// Where the visible rectangle lies in the element, as the cores hand it over.
struct BlitGeometry {
    const uint8_t* source;
    int source_width, source_height, source_modulo;
    int left_skip, top_skip;
    int flip_x, flip_y;
    int width, height, dest_modulo;
};

// How a rule walks a run of 8-bit source pixels; packed sources always go a byte (two pixels) a step.
enum class BlitStep {
    Pixel,      // one pixel a step
    Eight,      // eight pixels a step, then the tail
    WordSkip,   // aligned source words of four; a word of four transparent pixels is passed over at once
    WordLanes,  // aligned source words of four, every lane tested on its own
};

// Pen of a pixel value: from the colour's pens, or a pen base plus the value.
struct PenTable {
    using Arg = const uint32_t*;
    const uint32_t* pens;
    uint32_t operator()(uint32_t v) const { return pens[v]; }
};
struct PenBase {
    using Arg = uint32_t;
    uint32_t pen_base;
    uint32_t operator()(uint32_t v) const { return pen_base + v; }
};

template <class... Args>
struct BlitModeArgs {};

// Stores a value formed from the destination's present value, by the priority-row protocol when Pri.
template <bool Pri, class D, class Form>
inline void blit_store(D* d, uint8_t* p, uint32_t priority_mask, Form form)
{
    if constexpr (Pri) {
        const uint8_t pb = *p;
        if (!((priority_mask >> (pb & 0x1f)) & 1)) {
            const uint32_t value = form(uint32_t(*d));
            *d = D(pb & 0x80 ? palette_shadow_of(value) : value);
        }
        *p = uint8_t((pb & 0x7f) | (priority_write_value & 0xff));
    } else {
        *d = D(form(uint32_t(*d)));
    }
}

template <class D>
inline uint32_t blit_blend(uint32_t colour, uint32_t dest)
{
    if constexpr (sizeof(D) == 2)
        return alpha_blend16(colour, uint16_t(dest));
    else
        return alpha_blend32(colour, dest);
}

// Word value of a transparent pen repeated in four lanes; a pen outside 0-255 gets a value no 32-bit
// word equals, so nothing is passed over.
inline uint64_t blit_skip_word(uint32_t transparent_pen)
{
    return transparent_pen <= 0xff ? uint64_t(transparent_pen) * 0x01010101u : uint64_t(1) << 32;
}

// --- Pixel rules -------------------------------------------------------------------------------------

template <class Pen>
struct SolidRule {
    using ModeArgs = BlitModeArgs<>;
    static constexpr BlitStep step = BlitStep::Eight;
    Pen pen;
    explicit SolidRule(typename Pen::Arg a) : pen{a} {}
    template <bool Pri, class D>
    void draw(D* d, uint8_t* p, uint32_t mask, uint32_t v) const
    {
        blit_store<Pri>(d, p, mask, [&](uint32_t) { return pen(v); });
    }
};

// What a pixel of a pen-keyed rule stores: its pen, its pen ORed into the destination, or its pen's colour
// blended over the destination.
enum class KeyedStore { Pen, Or, Blend };

// Every pixel but the transparent pen is stored, the way S says.
template <class Pen, KeyedStore S>
struct KeyedRule {
    using ModeArgs = BlitModeArgs<uint32_t>;
    static constexpr BlitStep step = BlitStep::WordSkip;
    Pen pen;
    uint32_t transparent_pen;
    uint64_t skip_word;
    KeyedRule(typename Pen::Arg a, uint32_t tp) : pen{a}, transparent_pen(tp), skip_word(blit_skip_word(tp)) {}
    template <bool Pri, class D>
    void draw(D* d, uint8_t* p, uint32_t mask, uint32_t v) const
    {
        if (v == transparent_pen)
            return;
        blit_store<Pri>(d, p, mask, [&](uint32_t old) {
            if constexpr (S == KeyedStore::Pen)
                return pen(v);
            else if constexpr (S == KeyedStore::Or)
                return old | pen(v);
            else
                return blit_blend<D>(pen(v), old);
        });
    }
};

template <class Pen>
using KeyPenRule = KeyedRule<Pen, KeyedStore::Pen>;
template <class Pen>
using OrRule = KeyedRule<Pen, KeyedStore::Or>;
template <class Pen>
using AlphaRule = KeyedRule<Pen, KeyedStore::Blend>;

template <class Pen>
struct KeyMaskRule {
    using ModeArgs = BlitModeArgs<uint32_t>;
    static constexpr BlitStep step = BlitStep::WordLanes;
    Pen pen;
    uint32_t transparent_mask;
    KeyMaskRule(typename Pen::Arg a, uint32_t m) : pen{a}, transparent_mask(m) {}
    template <bool Pri, class D>
    void draw(D* d, uint8_t* p, uint32_t mask, uint32_t v) const
    {
        if (!((transparent_mask >> (v & 31)) & 1))
            blit_store<Pri>(d, p, mask, [&](uint32_t) { return pen(v); });
    }
};

template <class Pen>
struct KeyColorRule {
    using ModeArgs = BlitModeArgs<const uint16_t*, uint32_t>;
    static constexpr BlitStep step = BlitStep::Pixel;
    Pen pen;
    const uint16_t* driver_colors;
    uint32_t transparent_color;
    KeyColorRule(typename Pen::Arg a, const uint16_t* colors, uint32_t key)
        : pen{a}, driver_colors(colors), transparent_color(key) {}
    template <bool Pri, class D>
    void draw(D* d, uint8_t* p, uint32_t mask, uint32_t v) const
    {
        if (uint32_t(driver_colors[v]) != transparent_color)
            blit_store<Pri>(d, p, mask, [&](uint32_t) { return pen(v); });
    }
};

template <class Pen>
struct DrawTableRule {
    using ModeArgs = BlitModeArgs<uint32_t>;
    static constexpr BlitStep step = BlitStep::Pixel;
    Pen pen;
    uint32_t transparent_pen;
    DrawTableRule(typename Pen::Arg a, uint32_t tp) : pen{a}, transparent_pen(tp) {}
    template <bool Pri, class D>
    void draw(D* d, uint8_t* p, uint32_t mask, uint32_t v) const
    {
        if (v == transparent_pen)
            return;
        const uint8_t m = pen_draw_modes[v];
        if (m == PEN_DRAW_NORMAL) {
            blit_store<Pri>(d, p, mask, [&](uint32_t) { return pen(v); });
        } else if (m == PEN_DRAW_SHADOW) {
            if constexpr (Pri) {
                priority_write_value = shadow_priority_flag == 0 ? 0x80 : 0;
                const uint8_t pb = *p;
                if (!((mask >> (pb & 0x1f)) & 1)) {
                    uint32_t s = palette_shadow_of(uint32_t(*d));
                    if (pb & 0x80)
                        s = palette_shadow_of(s);
                    *d = D(s);
                }
                *p = uint8_t((pb & 0x7f) | (priority_write_value & 0xff));
                priority_write_value = 31;
            } else {
                *d = D(palette_shadow_of(uint32_t(*d)));
            }
        }
    }
};

// An alpha pen no pixel value equals: its colour is not looked up.
constexpr uint32_t ALPHA_PEN_NONE = 0x100;

template <class Pen>
struct AlphaPenRule {
    using ModeArgs = BlitModeArgs<uint32_t, uint32_t>;
    static constexpr BlitStep step = BlitStep::WordSkip;
    Pen pen;
    uint32_t transparent_pen, alpha_pen, alpha_colour;
    uint64_t skip_word;
    AlphaPenRule(typename Pen::Arg a, uint32_t tp, uint32_t ap)
        : pen{a}, transparent_pen(tp), alpha_pen(ap), alpha_colour(ap < ALPHA_PEN_NONE ? pen(ap) : 0),
          skip_word(blit_skip_word(tp))
    {
    }
    template <bool Pri, class D>
    void draw(D* d, uint8_t* p, uint32_t mask, uint32_t v) const
    {
        if (v == transparent_pen)
            return;
        if (v == alpha_pen)
            blit_store<Pri>(d, p, mask, [&](uint32_t old) { return blit_blend<D>(alpha_colour, old); });
        else
            blit_store<Pri>(d, p, mask, [&](uint32_t) { return pen(v); });
    }
};

// --- The walk ----------------------------------------------------------------------------------------

// One run of n pixels read forwards from a stored row, starting at inner index u0, stored with `step`
// pixels between destination pixels (the priority pointer moves alike).
template <bool Packed, bool Pri, class D, class Rule>
inline void blit_run(const uint8_t* row, int u0, int n, D* d, uint8_t* p, ptrdiff_t step, uint32_t mask,
                     const Rule& rule)
{
    auto pixel = [&](uint32_t v) {
        rule.template draw<Pri>(d, p, mask, v);
        d += step;
        if constexpr (Pri)
            p += step;
    };
    if constexpr (Packed) {
        const uint8_t* s = row + (u0 >> 1);
        if (u0 & 1) {
            pixel(uint32_t(*s++ >> 4));
            n--;
        }
        for (; n >= 2; n -= 2, s++) {
            pixel(uint32_t(*s & 15));
            pixel(uint32_t(*s >> 4));
        }
        if (n > 0)
            pixel(uint32_t(*s & 15));
    } else {
        const uint8_t* s = row + u0;
        if constexpr (Rule::step == BlitStep::Eight) {
            for (; n >= 8; n -= 8, s += 8)
                for (int i = 0; i < 8; i++)
                    pixel(s[i]);
        } else if constexpr (Rule::step == BlitStep::WordSkip || Rule::step == BlitStep::WordLanes) {
            for (; n > 0 && (reinterpret_cast<uintptr_t>(s) & 3); n--)
                pixel(*s++);
            for (; n >= 4; n -= 4, s += 4) {
                uint32_t word;
                std::memcpy(&word, s, 4);
                if constexpr (Rule::step == BlitStep::WordSkip) {
                    if (uint64_t(word) == rule.skip_word) {
                        d += 4 * step;
                        if constexpr (Pri)
                            p += 4 * step;
                        continue;
                    }
                }
                for (int lane = 0; lane < 4; lane++)
                    pixel((word >> (8 * lane)) & 0xff);
            }
        }
        for (; n > 0; n--)
            pixel(*s++);
    }
}

// Walks the visible rectangle: stored rows are destination rows (normal order) or destination columns
// (swapped axes); a flip reverses the walk over the destination, never the source read.
template <class D, bool Packed, bool Swap, bool Pri, class Rule>
void blit_walk(const BlitGeometry& g, D* dest, uint8_t* priority_row, uint32_t priority_mask, const Rule& rule)
{
    const int xs = g.flip_x ? g.source_width - g.width - g.left_skip : g.left_skip;
    const int ys = g.flip_y ? g.source_height - g.height - g.top_skip : g.top_skip;
    const ptrdiff_t column_step = g.flip_x ? -1 : 1;
    const ptrdiff_t row_step = g.flip_y ? -ptrdiff_t(g.dest_modulo) : ptrdiff_t(g.dest_modulo);
    const ptrdiff_t start = (g.flip_x ? g.width - 1 : 0) + (g.flip_y ? ptrdiff_t(g.height - 1) * g.dest_modulo : 0);
    D* d = dest + start;
    uint8_t* p = Pri ? priority_row + start : nullptr;

    const int stored_first = Swap ? xs : ys;
    const int stored_count = Swap ? g.width : g.height;
    const int inner_first = Swap ? ys : xs;
    const int inner_count = Swap ? g.height : g.width;
    const ptrdiff_t inner_step = Swap ? row_step : column_step;
    const ptrdiff_t outer_step = Swap ? column_step : row_step;
    const uint8_t* row = g.source + ptrdiff_t(stored_first) * g.source_modulo;
    for (int k = 0; k < stored_count; k++, row += g.source_modulo, d += outer_step) {
        blit_run<Packed, Pri>(row, inner_first, inner_count, d, p, inner_step, priority_mask, rule);
        if constexpr (Pri)
            p += outer_step;
    }
}

// A named loop: the argument list every loop shares, the pen argument, the priority pair in the
// priority variants, then the mode's own arguments.
template <class D, bool Packed, bool Swap, bool Pri, class Rule, class Pen, class Args = typename Rule::ModeArgs>
struct BlitLoop;

template <class D, bool Packed, bool Swap, class Rule, class Pen, class... M>
struct BlitLoop<D, Packed, Swap, false, Rule, Pen, BlitModeArgs<M...>> {
    static void run(const uint8_t* source, int source_width, int source_height, int source_modulo, int left_skip,
                    int top_skip, int flip_x, int flip_y, D* dest, int width, int height, int dest_modulo,
                    typename Pen::Arg pen, M... mode)
    {
        const BlitGeometry g{source, source_width, source_height, source_modulo, left_skip, top_skip,
                             flip_x, flip_y, width, height, dest_modulo};
        blit_walk<D, Packed, Swap, false>(g, dest, nullptr, 0, Rule(pen, mode...));
    }
};

template <class D, bool Packed, bool Swap, class Rule, class Pen, class... M>
struct BlitLoop<D, Packed, Swap, true, Rule, Pen, BlitModeArgs<M...>> {
    static void run(const uint8_t* source, int source_width, int source_height, int source_modulo, int left_skip,
                    int top_skip, int flip_x, int flip_y, D* dest, int width, int height, int dest_modulo,
                    typename Pen::Arg pen, uint8_t* priority_row, uint32_t priority_mask, M... mode)
    {
        const BlitGeometry g{source, source_width, source_height, source_modulo, left_skip, top_skip,
                             flip_x, flip_y, width, height, dest_modulo};
        blit_walk<D, Packed, Swap, true>(g, dest, priority_row, priority_mask, Rule(pen, mode...));
    }
};
