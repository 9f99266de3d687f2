// The element blit loops, written once: a walker over destination pixel type, source kind (8-bit or
// packed 4-bit), storage order and priority use, applying one pixel rule. The named loops (blit_loops.h)
// and every combination the drawing cores draw are instances of it.
#pragma once

#include "video/video_globals.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "source words are read as little-endian lanes");

using BlitBytes16 = uint8_t __attribute__((vector_size(16)));
using BlitMask16 = int8_t __attribute__((vector_size(16)));
// Sixteen destination pixels in one vector (two or four registers on a host with narrower ones), and a
// mask of as many lanes.
template <class D>
struct BlitLanesOf;
template <>
struct BlitLanesOf<uint8_t> {
    using type = uint8_t __attribute__((vector_size(16)));
    using mask = int8_t __attribute__((vector_size(16)));
    using half = uint8_t __attribute__((vector_size(8)));
};
template <>
struct BlitLanesOf<uint16_t> {
    using type = uint16_t __attribute__((vector_size(32)));
    using mask = int16_t __attribute__((vector_size(32)));
    using half = uint16_t __attribute__((vector_size(16)));
};
template <>
struct BlitLanesOf<uint32_t> {
    using type = uint32_t __attribute__((vector_size(64)));
    using mask = int32_t __attribute__((vector_size(64)));
    using half = uint32_t __attribute__((vector_size(32)));
};
template <class D>
using BlitLanes16 = typename BlitLanesOf<D>::type;

// The first Width (8 or 16) of sixteen lanes from memory, the rest zero, formed in registers (a narrow store
// reloaded wide stalls).
template <int Width, class D>
[[gnu::always_inline]] inline void blit_load_first(const D* from, BlitLanes16<D>& lanes)
{
    if constexpr (Width == 16) {
        std::memcpy(&lanes, from, sizeof(lanes));
    } else {
        static_assert(Width == 8, "no such load");
        using Half = typename BlitLanesOf<D>::half;
        Half half;
        std::memcpy(&half, from, sizeof(half));
        lanes = __builtin_shufflevector(half, Half{}, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    }
}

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
// narrow<D> gives the pen already cut to the destination's width, so a vectorised row keeps narrow lanes.
struct PenTable {
    using Arg = const uint32_t*;
    const uint32_t* pens;
    uint32_t operator()(uint32_t v) const { return pens[v]; }
    template <class D>
    D narrow(uint32_t v) const
    {
        return D(pens[v]);
    }
};
struct PenBase {
    using Arg = uint32_t;
    uint32_t pen_base;
    uint32_t operator()(uint32_t v) const { return pen_base + v; }
    template <class D>
    D narrow(uint32_t v) const
    {
        return D(D(pen_base) + D(v));
    }
    // The same for sixteen values widened to the destination's lanes, in place (a wide vector is passed by
    // reference: no ABI depends on the host's vector width).
    template <class D>
    void lanes(BlitLanes16<D>& v) const
    {
        v += D(pen_base);
    }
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
    template <class D>
    D value(uint32_t v, D) const
    {
        return pen.template narrow<D>(v);
    }
    bool transparent(uint8_t) const { return false; }
    BlitMask16 transparent_lanes(BlitBytes16) const { return BlitMask16{}; }
    template <class D>
    void stored_lanes(BlitLanes16<D>& v, const BlitLanes16<D>&) const
        requires std::is_same_v<Pen, PenBase>
    {
        pen.template lanes<D>(v);
    }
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
    uint32_t key_lane;  // the pen, or 0x100 (no pixel's value) for a pen beyond 255
    uint8_t key;        // the pen's 8 bits
    uint8_t key_never;  // 1 for a pen beyond 255: ORed into every 8-bit comparison, so that none matches
    [[gnu::always_inline]] KeyedRule(typename Pen::Arg a, uint32_t tp)
        : pen{a}, transparent_pen(tp), skip_word(blit_skip_word(tp)), key_lane(tp <= 0xff ? tp : 0x100),
          key(uint8_t(tp)), key_never(tp > 0xff)
    {
    }
    template <class D>
    uint32_t stored(uint32_t v, uint32_t old) const
    {
        if constexpr (S == KeyedStore::Pen)
            return pen(v);
        else if constexpr (S == KeyedStore::Or)
            return old | pen(v);
        else
            return blit_blend<D>(pen(v), old);
    }
    // Compared branch-free in the destination's lanes (an 8-bit one in the pixel's 8 bits), so that a
    // vectorised row keeps narrow lanes; a pen beyond 255 matches none.
    template <class D>
    D value(uint32_t v, D old) const
    {
        bool transparent;
        if constexpr (sizeof(D) == 1)
            transparent = uint8_t((uint8_t(v) ^ key) | key_never) == 0;
        else
            transparent = D(v) == D(key_lane);
        if constexpr (S == KeyedStore::Pen)
            return transparent ? old : pen.template narrow<D>(v);
        else if constexpr (S == KeyedStore::Or)
            return transparent ? old : D(old | pen.template narrow<D>(v));
        else
            return transparent ? old : D(blit_blend<D>(pen(v), old));
    }
    // In the priority byte's 8-bit lanes.
    bool transparent(uint8_t v) const { return uint8_t((v ^ key) | key_never) == 0; }
    BlitMask16 transparent_lanes(BlitBytes16 v) const { return ((v ^ key) | key_never) == 0; }
    // What sixteen drawn pixels store, made in place from their values widened to the destination's lanes,
    // where their pens need no look-up.
    template <class D>
    void stored_lanes(BlitLanes16<D>& v, const BlitLanes16<D>& old) const
        requires(std::is_same_v<Pen, PenBase> && S != KeyedStore::Blend)
    {
        pen.template lanes<D>(v);
        if constexpr (S == KeyedStore::Or)
            v |= old;
    }
    template <bool Pri, class D>
    void draw(D* d, uint8_t* p, uint32_t mask, uint32_t v) const
    {
        if (v == transparent_pen)
            return;
        blit_store<Pri>(d, p, mask, [&](uint32_t old) { return stored<D>(v, old); });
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
    template <class D>
    D value(uint32_t v, D old) const
    {
        return (transparent_mask >> (v & 31)) & 1 ? old : pen.template narrow<D>(v);
    }
    bool transparent(uint8_t v) const { return (transparent_mask >> (v & 31)) & 1; }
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
    template <class D>
    D value(uint32_t v, D old) const
    {
        return uint32_t(driver_colors[v]) != transparent_color ? pen.template narrow<D>(v) : old;
    }
    bool transparent(uint8_t v) const { return uint32_t(driver_colors[v]) == transparent_color; }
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
    template <class D>
    D value(uint32_t v, D old) const
    {
        if (v == transparent_pen)
            return old;
        const uint8_t m = pen_draw_modes[v];
        if (m == PEN_DRAW_NORMAL)
            return pen.template narrow<D>(v);
        return m == PEN_DRAW_SHADOW ? D(palette_shadow_of(old)) : old;
    }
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

// The alpha pen's colour is looked up only where a pixel holds it: a pen no pixel holds may lie outside
// the colour's pens.
template <class Pen>
struct AlphaPenRule {
    using ModeArgs = BlitModeArgs<uint32_t, uint32_t>;
    static constexpr BlitStep step = BlitStep::WordSkip;
    Pen pen;
    uint32_t transparent_pen, alpha_pen;
    uint64_t skip_word;
    uint8_t key, key_never;
    AlphaPenRule(typename Pen::Arg a, uint32_t tp, uint32_t ap)
        : pen{a}, transparent_pen(tp), alpha_pen(ap), skip_word(blit_skip_word(tp)), key(uint8_t(tp)),
          key_never(tp > 0xff)
    {
    }
    template <class D>
    D value(uint32_t v, D old) const
    {
        if (v == transparent_pen)
            return old;
        return v == alpha_pen ? D(blit_blend<D>(pen(v), old)) : pen.template narrow<D>(v);
    }
    bool transparent(uint8_t v) const { return uint8_t((v ^ key) | key_never) == 0; }
    template <bool Pri, class D>
    void draw(D* d, uint8_t* p, uint32_t mask, uint32_t v) const
    {
        if (v == transparent_pen)
            return;
        if (v == alpha_pen)
            blit_store<Pri>(d, p, mask, [&](uint32_t old) { return blit_blend<D>(pen(v), old); });
        else
            blit_store<Pri>(d, p, mask, [&](uint32_t) { return pen(v); });
    }
};

// The zoomed draws' colour key: a pixel whose pen is the key colour's pen is transparent.
template <class Pen>
struct PenKeyRule {
    using ModeArgs = BlitModeArgs<uint32_t>;
    static constexpr BlitStep step = BlitStep::Pixel;
    Pen pen;
    uint32_t key_pen;
    PenKeyRule(typename Pen::Arg a, uint32_t key) : pen{a}, key_pen(key) {}
    template <class D>
    D value(uint32_t v, D old) const
    {
        return pen(v) == key_pen ? old : D(pen(v));
    }
    bool transparent(uint8_t v) const { return pen(v) == key_pen; }
    template <bool Pri, class D>
    void draw(D* d, uint8_t* p, uint32_t mask, uint32_t v) const
    {
        if (pen(v) != key_pen)
            blit_store<Pri>(d, p, mask, [&](uint32_t) { return pen(v); });
    }
};

template <class Rule>
constexpr bool blit_is_draw_table = false;
template <class Pen>
constexpr bool blit_is_draw_table<DrawTableRule<Pen>> = true;

// --- The walk ----------------------------------------------------------------------------------------

// One run of n pixels read forwards from a stored row, starting at inner index u0, stored with `step`
// pixels between destination pixels (the priority pointer moves alike). Inlined always, so that the step
// of a row is the constant its caller has.
template <bool Packed, bool Pri, class D, class Rule>
[[gnu::always_inline]] inline void blit_run(const uint8_t* row, int u0, int n, D* d, uint8_t* p, ptrdiff_t step,
                                            uint32_t mask, const Rule& rule)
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

// Sixteen bytes in the opposite order, in steps every vector unit has (a lane shuffle of 32-bit words,
// then shifts), for a vectorised row turned round.
inline void blit_turn_round16(const uint8_t* from, uint8_t* to)
{
    using Words32 = uint32_t __attribute__((vector_size(16)));
    using Words16 = uint16_t __attribute__((vector_size(16)));
    Words32 q;
    std::memcpy(&q, from, 16);
    q = __builtin_shufflevector(q, q, 3, 2, 1, 0);
    q = (q << 16) | (q >> 16);
    Words16 w = std::bit_cast<Words16>(q);
    w = Words16((w << 8) | (w >> 8));
    std::memcpy(to, &w, 16);
}

// The same, widened to 16-bit lanes for a wider destination: 32-bit words turned round first, then the
// four lanes within each word once widened, which takes fewer steps than turning the bytes.
inline void blit_turn_round16_wide(const uint8_t* from, uint16_t* to)
{
    using Bytes = uint8_t __attribute__((vector_size(16)));
    using Words16 = uint16_t __attribute__((vector_size(16)));
    Bytes b;
    std::memcpy(&b, from, 16);
    const Bytes zero{};
    b = __builtin_shufflevector(b, b, 12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
    Words16 low = std::bit_cast<Words16>(
        __builtin_shufflevector(b, zero, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
    Words16 high = std::bit_cast<Words16>(
        __builtin_shufflevector(b, zero, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
    low = __builtin_shufflevector(low, low, 3, 2, 1, 0, 7, 6, 5, 4);
    high = __builtin_shufflevector(high, high, 3, 2, 1, 0, 7, 6, 5, 4);
    std::memcpy(to, &low, 16);
    std::memcpy(to + 8, &high, 16);
}

// One destination row of n pixels without priority, read forwards from a stored row from inner index u0
// and stored from its left end, or from its right end when Reverse. Every pixel is written (a transparent
// one with the value it had), so the loop has no branch and the compiler can vectorise it. A Width above 0
// fixes n at compile time (any width forwards, 8, 16 or 32 when Reverse), so that the row is unrolled whole.
// Wide: compiled for 256-bit vectors, whose lane shuffles turn a row round without the steps below.
template <bool Packed, bool Reverse, int Width, bool Wide, class D, class Rule>
inline void blit_plain_row(const uint8_t* __restrict row, int u0, int n_given, D* __restrict d, const Rule& rule)
{
    static_assert(Width == 0 || Packed || !Reverse || Width == 8 || Width == 16 || Width == 32, "no such turned row");
    const int n = Width > 0 ? Width : n_given;
    if constexpr (Packed) {
        for (int i = 0; i < n; i++) {
            const int u = u0 + (Reverse ? n - 1 - i : i);
            const uint32_t v = uint32_t(row[u >> 1] >> ((u & 1) * 4)) & 15;
            d[i] = rule.template value<D>(v, d[i]);
        }
    } else if constexpr (Width >= 32 && !Reverse) {
        // Read in place: a copy of this size is left stored to the stack beside the vectors formed from it.
        const uint8_t* __restrict s = row + u0;
        for (int i = 0; i < Width; i++)
            d[i] = rule.template value<D>(s[i], d[i]);
    } else if constexpr (Width > 0 && !Reverse) {
        // Read whole into a local first, so that no store can alias a later read and the row is formed in
        // vector registers.
        uint8_t pixels[Width];
        std::memcpy(pixels, row + u0, Width);
        for (int i = 0; i < Width; i++)
            d[i] = rule.template value<D>(pixels[i], d[i]);
    } else if constexpr (Wide && Width == 16) {
        uint8_t pixels[Width];
        std::memcpy(pixels, row + u0, Width);
        for (int i = 0; i < Width; i++)
            d[Width - 1 - i] = rule.template value<D>(pixels[i], d[Width - 1 - i]);
    } else if constexpr (Width == 16 || Width == 32) {
        // Each 16 source pixels turned round, the last 16 landing first; widened as they turn for a wider
        // destination.
        using Turned = std::conditional_t<(sizeof(D) > 1), uint16_t, uint8_t>;
        Turned turned[Width];
#pragma GCC unroll 2
        for (int h = 0; h < Width; h += 16) {
            if constexpr (sizeof(D) > 1)
                blit_turn_round16_wide(row + u0 + Width - 16 - h, turned + h);
            else
                blit_turn_round16(row + u0 + Width - 16 - h, turned + h);
        }
        for (int i = 0; i < Width; i++)
            d[i] = rule.template value<D>(turned[i], d[i]);
    } else if constexpr (Width == 8) {
        // Eight source pixels turned round in one word land forwards on the destination.
        uint64_t word;
        std::memcpy(&word, row + u0, 8);
        word = __builtin_bswap64(word);
        uint8_t turned[8];
        std::memcpy(turned, &word, 8);
        for (int i = 0; i < 8; i++)
            d[i] = rule.template value<D>(turned[i], d[i]);
    } else {
        const uint8_t* __restrict s = row + u0;
        for (int i = 0; i < n; i++) {
            const int at = Reverse ? n - 1 - i : i;
            d[at] = rule.template value<D>(s[i], d[at]);
        }
    }
}

// The rows of a rectangle without priority, each Width pixels wide (0: width pixels). Kept out of line with
// a local copy of the rule, so that the vectoriser sees one small loop nest whatever the caller around it
// holds (a rule passed by value, or a large caller, leaves the rows unvectorised).
template <bool Packed, bool Reverse, int Width, bool Wide, class D, class Rule>
[[gnu::always_inline]] inline void blit_plain_rows_body(const uint8_t* row, int u0, int source_modulo, int width,
                                                        int height, D* d, ptrdiff_t row_step, const Rule& given_rule)
{
    const Rule rule = given_rule;
    // Four rows a step where a row is a few vectors, so that the loop's own count costs a quarter.
#pragma GCC unroll 4
    for (int k = 0; k < height; k++, row += source_modulo, d += row_step)
        blit_plain_row<Packed, Reverse, Width, Wide>(row, u0, width, d, rule);
}

// The 16 rows of a 16 x 16 tile, unrolled whole: the commonest element pays for no row count at all.
template <bool Reverse, bool Wide, class D, class Rule>
[[gnu::always_inline]] inline void blit_plain_tile16_body(const uint8_t* row, int u0, int source_modulo, D* d,
                                                          ptrdiff_t row_step, const Rule& given_rule)
{
    const Rule rule = given_rule;
#pragma GCC unroll 16
    for (int k = 0; k < 16; k++, row += source_modulo, d += row_step)
        blit_plain_row<false, Reverse, 16, Wide>(row, u0, 16, d, rule);
}

// The row loops start on a cache line, so that their speed does not change with where the linker puts them.
template <bool Packed, bool Reverse, int Width, class D, class Rule>
[[gnu::noinline, gnu::aligned(64)]] void blit_plain_rows(const uint8_t* row, int u0, int source_modulo, int width,
                                                         int height, D* d, ptrdiff_t row_step, const Rule& rule)
{
    blit_plain_rows_body<Packed, Reverse, Width, false>(row, u0, source_modulo, width, height, d, row_step, rule);
}
template <bool Reverse, class D, class Rule>
[[gnu::noinline, gnu::aligned(64)]] void blit_plain_tile16(const uint8_t* row, int u0, int source_modulo, D* d,
                                                           ptrdiff_t row_step, const Rule& rule)
{
    blit_plain_tile16_body<Reverse, false>(row, u0, source_modulo, d, row_step, rule);
}

// Rows at most 16 pixels wide again from the same bodies, for a host with 256-bit vectors: a row of 16-bit
// pixels is one vector, its pixels widened as they load. (Wider rows measured slower so: they stay as above.)
#if defined(__x86_64__)
constexpr bool blit_wide_built = true;
template <bool Reverse, int Width, class D, class Rule>
[[gnu::noinline, gnu::aligned(64), gnu::target("avx2")]] void blit_plain_rows_wide(const uint8_t* row, int u0,
                                                                                   int source_modulo, int width,
                                                                                   int height, D* d,
                                                                                   ptrdiff_t row_step,
                                                                                   const Rule& rule)
{
    static_assert(Width <= 16, "wider rows stay in the narrower vectors");
    blit_plain_rows_body<false, Reverse, Width, true>(row, u0, source_modulo, width, height, d, row_step, rule);
}
template <bool Reverse, class D, class Rule>
[[gnu::noinline, gnu::aligned(64), gnu::target("avx2")]] void blit_plain_tile16_wide(
    const uint8_t* row, int u0, int source_modulo, D* d, ptrdiff_t row_step, const Rule& rule)
{
    blit_plain_tile16_body<Reverse, true>(row, u0, source_modulo, d, row_step, rule);
}
#else
constexpr bool blit_wide_built = false;
template <bool Reverse, int Width, class D, class Rule>
void blit_plain_rows_wide(const uint8_t* row, int u0, int source_modulo, int width, int height, D* d,
                          ptrdiff_t row_step, const Rule& rule)
{
    blit_plain_rows<false, Reverse, Width>(row, u0, source_modulo, width, height, d, row_step, rule);
}
template <bool Reverse, class D, class Rule>
void blit_plain_tile16_wide(const uint8_t* row, int u0, int source_modulo, D* d, ptrdiff_t row_step,
                            const Rule& rule)
{
    blit_plain_tile16<Reverse>(row, u0, source_modulo, d, row_step, rule);
}
#endif

// A rectangle of an 8-bit source without priority, its first destination row at d: in strips of columns 32
// (a cache line of a 16-bit row), 16 and 8 wide, each a fixed-width row loop, then the columns left over.
// Strip j..j+w-1 of the source columns lands on destination columns j.. (w.. from the right end when
// Reverse). Wide: the strips narrower than 32 in 256-bit vectors.
template <bool Reverse, bool Wide, class D, class Rule>
[[gnu::noinline]] void blit_plain_strips(const uint8_t* row, int u0, int source_modulo, int width, int height, D* d,
                                         ptrdiff_t row_step, const Rule& rule)
{
    auto strip = [&]<int Width>(int j, int w) {
        D* at = d + (Reverse ? width - j - w : j);
        if constexpr (Wide && Width < 32)
            blit_plain_rows_wide<Reverse, Width>(row, u0 + j, source_modulo, w, height, at, row_step, rule);
        else
            blit_plain_rows<false, Reverse, Width>(row, u0 + j, source_modulo, w, height, at, row_step, rule);
    };
    int j = 0;
    for (; j + 32 <= width; j += 32)
        strip.template operator()<32>(j, 32);
    if (j + 16 <= width) {
        strip.template operator()<16>(j, 16);
        j += 16;
    }
    if (j + 8 <= width) {
        strip.template operator()<8>(j, 8);
        j += 8;
    }
    if (j < width)
        strip.template operator()<0>(j, width - j);
}

// The same, an element of one strip's width going straight to its row loop (a 16 x 16 one to its own), in
// 256-bit vectors where the host has them.
template <bool Reverse, class D, class Rule>
[[gnu::always_inline]] inline void blit_plain_rect(const uint8_t* row, int u0, int source_modulo, int width,
                                                   int height, D* d, ptrdiff_t row_step, const Rule& rule)
{
    // 16-bit pixels only: other widths measured no faster, the 32-bit transparent rows slower.
    const bool wide = sizeof(D) == 2 && blit_wide_built && blit_wide_vectors;
    if (width != 16) {
        if (wide)
            blit_plain_strips<Reverse, true>(row, u0, source_modulo, width, height, d, row_step, rule);
        else
            blit_plain_strips<Reverse, false>(row, u0, source_modulo, width, height, d, row_step, rule);
        return;
    }
    // Only the opaque rules unrolled whole: a rule that reads the destination is vectorised a row at a time.
    if constexpr (Rule::step == BlitStep::Eight) {
        if (height == 16) {
            if (wide)
                blit_plain_tile16_wide<Reverse>(row, u0, source_modulo, d, row_step, rule);
            else
                blit_plain_tile16<Reverse>(row, u0, source_modulo, d, row_step, rule);
            return;
        }
    }
    if (wide)
        blit_plain_rows_wide<Reverse, 16>(row, u0, source_modulo, 16, height, d, row_step, rule);
    else
        blit_plain_rows<false, Reverse, 16>(row, u0, source_modulo, 16, height, d, row_step, rule);
}

// --- Rows against the priority bitmap -----------------------------------------------------------------

// Byte n is 0xff where bit n of the priority mask refuses a draw: each mask byte spread over eight lanes and
// tested against that lane's bit, in steps every vector unit has.
struct PriorityRefusals {
    alignas(16) uint8_t lane[32];
    explicit PriorityRefusals(uint32_t mask)
    {
        BlitBytes16 bytes{};
        std::memcpy(&bytes, &mask, 4);
        const BlitBytes16 bits{1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
        const BlitBytes16 low = __builtin_shufflevector(bytes, bytes, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1);
        const BlitBytes16 high = __builtin_shufflevector(bytes, bytes, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
        const BlitBytes16 refused_low = BlitBytes16((low & bits) != 0), refused_high = BlitBytes16((high & bits) != 0);
        std::memcpy(lane, &refused_low, 16);
        std::memcpy(lane + 16, &refused_high, 16);
    }
};

// What a drawn pixel leaves in its priority byte. At natural size the protocol's rewrite with the write
// value read at the draw's start (only the draw-table rules change it while drawing, and they keep the
// per-pixel walk); a pixel stored under a byte with bit 7 set is shadowed, which the rows leave to the
// per-pixel walk. The zoomed draws' fixed index 31, never shadowed.
struct ProtocolPriority {
    static constexpr bool shadows = true;
    uint8_t write;
    static ProtocolPriority at_draw_start() { return {uint8_t(priority_write_value)}; }
    uint8_t rewritten(uint8_t pb) const { return uint8_t((pb & 0x7f) | write); }
    BlitBytes16 rewritten_lanes(BlitBytes16 pb) const { return (pb & 0x7f) | write; }
};
struct ZoomedPriority {
    static constexpr bool shadows = false;
    static ZoomedPriority at_draw_start() { return {}; }
    uint8_t rewritten(uint8_t) const { return 0x1f; }
    BlitBytes16 rewritten_lanes(BlitBytes16) const { return BlitBytes16{} + 0x1f; }
};

// Sixteen bytes of a table picked by index (the low four bits): GCC's byte shuffle; a loop elsewhere (clang
// builds only the fuzz programs, which need the same bytes, not the speed).
[[gnu::always_inline]] inline BlitBytes16 blit_pick_bytes(BlitBytes16 table, BlitBytes16 at)
{
#if defined(__clang__)
    BlitBytes16 got;
    for (int i = 0; i < 16; i++)
        got[i] = table[at[i] & 15];
    return got;
#else
    return __builtin_shuffle(table, at);
#endif
}

// The same from a table of 32 bytes, low then high (the low five bits).
[[gnu::always_inline]] inline BlitBytes16 blit_pick_bytes(BlitBytes16 low, BlitBytes16 high, BlitBytes16 at)
{
#if defined(__clang__)
    BlitBytes16 got;
    for (int i = 0; i < 16; i++)
        got[i] = (at[i] & 16) ? high[at[i] & 15] : low[at[i] & 15];
    return got;
#else
    return __builtin_shuffle(low, high, at);
#endif
}

// Whether any of the 16 bytes has bit 7 set: one mask move where the host has it.
inline bool blit_any_bit7(BlitBytes16 bytes)
{
#if defined(__SSE2__)
    return __builtin_ia32_pmovmskb128(std::bit_cast<char __attribute__((vector_size(16)))>(bytes)) != 0;
#else
    using Words64 = uint64_t __attribute__((vector_size(16)));
    const Words64 words = std::bit_cast<Words64>(bytes);
    return ((words[0] | words[1]) & 0x8080808080808080u) != 0;
#endif
}

// The refusals of sixteen priority bytes whose bit 7 is clear, on a host with 256-bit vectors: a byte shuffle
// of each half of the table (which reads the low four bits), the half picked by bit 4.
[[gnu::always_inline]] inline BlitMask16 blit_refusals_wide(const PriorityRefusals& refusals, BlitBytes16 pb)
{
#if defined(__x86_64__) && !defined(__clang__)
    using Chars = char __attribute__((vector_size(16)));
    using Words16 = short __attribute__((vector_size(16)));
    Chars low, high;
    std::memcpy(&low, refusals.lane, 16);
    std::memcpy(&high, refusals.lane + 16, 16);
    const Chars at = std::bit_cast<Chars>(pb & 0x7f);
    const Chars bit4_high = std::bit_cast<Chars>(__builtin_ia32_psllwi128(std::bit_cast<Words16>(pb), 3));
    return BlitMask16(__builtin_ia32_pblendvb128(__builtin_ia32_pshufb128(low, at), __builtin_ia32_pshufb128(high, at),
                                                 bit4_high));
#else
    BlitBytes16 low, high;
    std::memcpy(&low, refusals.lane, 16);
    std::memcpy(&high, refusals.lane + 16, 16);
    return BlitMask16(blit_pick_bytes(low, high, BlitBytes16(pb & 31)));
#endif
}

// Whether a rule stores sixteen pixels in vector lanes at the destination's depth (its pens need no look-up).
template <class Rule, class D>
constexpr bool blit_has_lanes = requires(const Rule& rule, BlitLanes16<D>& v) { rule.template stored_lanes<D>(v, v); };

// Width (8 or 16) destination pixels against their priority bytes in the lanes of one vector, the pixel
// values v in destination order: a pixel is kept where the mask refuses its priority byte or it is
// transparent, every pixel stored. The first `held` pixels (a chunk overlapping the one before it) are
// left as they are, as transparent ones. A chunk under a shadow mark goes pixel by pixel.
template <int Width, bool Wide, class D, class Rule, class Bytes>
[[gnu::always_inline]] inline void blit_priority_lanes(BlitBytes16 v, int held, D* __restrict d,
                                                       uint8_t* __restrict p, uint32_t mask,
                                                       const PriorityRefusals& refusals, const Bytes& bytes,
                                                       const Rule& rule)
{
    static_assert(Width == 8 || Width == 16, "no such priority chunk");
    using Lanes = BlitLanes16<D>;
    using SignedLanes = typename BlitLanesOf<D>::mask;
    BlitBytes16 pb;
    blit_load_first<Width>(p, pb);
    if constexpr (Bytes::shadows) {
        if (blit_any_bit7(pb)) {
            alignas(16) uint8_t values[16];
            std::memcpy(values, &v, 16);
            for (int i = held; i < Width; i++)
                rule.template draw<true>(d + i, p + i, mask, values[i]);
            return;
        }
    }
    BlitMask16 refused;
    if constexpr (Wide)
        refused = blit_refusals_wide(refusals, pb);
    else
        for (int i = 0; i < 16; i++)
            refused[i] = i < Width ? int8_t(refusals.lane[pb[i] & 31]) : 0;
    constexpr BlitMask16 lane{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const BlitMask16 transparent = rule.transparent_lanes(v) | (lane < int8_t(held));
    const BlitBytes16 rewritten = bytes.rewritten_lanes(pb);
    const BlitBytes16 written = transparent < 0 ? pb : rewritten;
    std::memcpy(p, &written, Width);
    Lanes old;
    blit_load_first<Width>(d, old);
    Lanes stored;
    SignedLanes keep;
#if defined(__x86_64__) && !defined(__clang__)
    if constexpr (Wide && sizeof(D) == 2) {
        // One widening move each (the generic conversion takes the halves apart). Only the 256-bit row
        // loops come here, so no call's ABI depends on the vector width.
        using Chars = char __attribute__((vector_size(16)));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
        stored = Lanes(__builtin_ia32_pmovzxbw256(std::bit_cast<Chars>(v)));
        keep = SignedLanes(__builtin_ia32_pmovsxbw256(std::bit_cast<Chars>(refused | transparent)));
#pragma GCC diagnostic pop
    } else
#endif
    {
        stored = __builtin_convertvector(v, Lanes);
        keep = __builtin_convertvector(refused | transparent, SignedLanes);
    }
    rule.template stored_lanes<D>(stored, old);
    const Lanes result = keep < 0 ? old : stored;
    std::memcpy(d, &result, Width * sizeof(D));
}

// Up to 16 destination pixels against their priority bytes, the pixel values v already in destination
// order: each priority byte read, tested against the mask, and rewritten in the same pass, every pixel
// stored (a refused or transparent one with the value it had) so that the compiler can vectorise it. A
// Width above 0 fixes n; Wide looks the refusals up sixteen lanes at once, in one byte shuffle.
template <int Width, bool Wide, class D, class Rule, class Bytes>
[[gnu::always_inline]] inline void blit_priority_chunk(const uint8_t* __restrict v, int n_given, D* __restrict d,
                                                       uint8_t* __restrict p, uint32_t mask,
                                                       const PriorityRefusals& refusals, const Bytes& bytes,
                                                       const Rule& rule)
{
    static_assert(Width == 0 || Width == 8 || Width == 16, "no such priority chunk");
    const int n = Width > 0 ? Width : n_given;
    BlitBytes16 pb{};
    if constexpr (Width > 0)
        std::memcpy(&pb, p, Width);
    if constexpr (Bytes::shadows) {
        bool marked = false;
        if constexpr (Width > 0) {
            using Words64 = uint64_t __attribute__((vector_size(16)));
            const Words64 words = std::bit_cast<Words64>(pb);
            marked = ((words[0] | words[1]) & 0x8080808080808080u) != 0;
        } else {
            for (int i = 0; i < n; i++)
                marked |= (p[i] & 0x80) != 0;
        }
        if (marked) {
            for (int i = 0; i < n; i++)
                rule.template draw<true>(d + i, p + i, mask, v[i]);
            return;
        }
    }
    uint8_t refused[16];
    if constexpr (Wide && Width > 0) {
        BlitBytes16 low, high;
        std::memcpy(&low, refusals.lane, 16);
        std::memcpy(&high, refusals.lane + 16, 16);
        const BlitBytes16 got = blit_pick_bytes(low, high, BlitBytes16(pb & 31));
        std::memcpy(refused, &got, Width);
    } else {
        for (int i = 0; i < n; i++)
            refused[i] = refusals.lane[p[i] & 31];
    }
    for (int i = 0; i < n; i++) {
        const uint8_t pb = p[i];
        const D old = d[i];
        const D value = rule.template value<D>(v[i], old);
        d[i] = refused[i] ? old : value;
        p[i] = rule.transparent(v[i]) ? pb : bytes.rewritten(pb);
    }
}

// A row of `width` pixels taken in chunks: Widths[0] wide while they fit, then each narrower width once,
// then the rest (fn's Width 0).
template <int First, int... Narrower, class Fn>
[[gnu::always_inline]] inline void blit_in_chunks(int width, Fn fn)
{
    int j = 0;
    for (; j + First <= width; j += First)
        fn.template operator()<First>(j, First);
    auto narrower = [&]<int W>() __attribute__((always_inline)) {
        if (j + W <= width) {
            fn.template operator()<W>(j, W);
            j += W;
        }
    };
    (narrower.template operator()<Narrower>(), ...);
    if (j < width)
        fn.template operator()<0>(j, width - j);
}

// n pixels of a stored row from inner index u, into v in destination order (turned round when Reverse).
// A Width above 0 fixes n: a packed run is then read as one word.
template <bool Packed, bool Reverse, int Width>
[[gnu::always_inline]] inline BlitBytes16 blit_load_lanes(const uint8_t* row, int u)
{
    static_assert(Width == 8 || Width == 16, "no such load");
        BlitBytes16 read{};
        if constexpr (Packed) {
            // The run's bytes as one word, moved down a nibble for an odd start; then the low and high
            // nibbles of each byte interleaved.
            using Word = std::conditional_t<Width == 16, uint64_t, uint32_t>;
            const uint8_t* s = row + (u >> 1);
            Word w;
            std::memcpy(&w, s, sizeof(Word));
            if (u & 1)
                w = Word((w >> 4) | (Word(s[sizeof(Word)]) << (8 * sizeof(Word) - 4)));
            // Put in a vector register straight, not through memory: a wide load of a narrow store stalls.
            using Words64 = uint64_t __attribute__((vector_size(16)));
            using Words32 = uint32_t __attribute__((vector_size(16)));
            using Words = std::conditional_t<Width == 16, Words64, Words32>;
            const BlitBytes16 bytes = std::bit_cast<BlitBytes16>(Words{w});
            read = __builtin_shufflevector(BlitBytes16(bytes & 15), BlitBytes16(bytes >> 4), 0, 16, 1, 17, 2, 18, 3,
                                           19, 4, 20, 5, 21, 6, 22, 7, 23);
        } else {
            blit_load_first<Width>(row + u, read);
        }
        if constexpr (Reverse && Width == 16)
            read = __builtin_shufflevector(read, read, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
        else if constexpr (Reverse)
            read = __builtin_shufflevector(read, read, 7, 6, 5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13, 14, 15);
        return read;
}

// The same into v; any n_given when Width is 0.
template <bool Packed, bool Reverse, int Width>
[[gnu::always_inline]] inline void blit_load_pixels(const uint8_t* row, int u, int n_given, uint8_t* __restrict v)
{
    if constexpr (Width > 0) {
        const BlitBytes16 read = blit_load_lanes<Packed, Reverse, Width>(row, u);
        std::memcpy(v, &read, Width);
    } else {
        for (int i = 0; i < n_given; i++) {
            const int at = u + (Reverse ? n_given - 1 - i : i);
            v[i] = Packed ? uint8_t((row[at >> 1] >> ((at & 1) * 4)) & 15) : row[at];
        }
    }
}

// The rows of a rectangle against the priority bitmap, normal storage order, the refusals of the mask
// worked out once; the destination and the priority bitmap each stepped by its own pitch.
template <bool Packed, bool Reverse, bool Wide, class Bytes, class D, class Rule>
[[gnu::always_inline]] inline void blit_priority_rows_body(const uint8_t* row, int u0, int source_modulo, int width,
                                                           int height, D* d, uint8_t* p, ptrdiff_t row_step,
                                                           ptrdiff_t priority_step, uint32_t mask,
                                                           const Rule& given_rule)
{
    const Rule rule = given_rule;
    const PriorityRefusals refusals(mask);
    const Bytes bytes = Bytes::at_draw_start();
    constexpr bool lanes = blit_has_lanes<Rule, D>;
    // In strips of columns, each strip's rows in one tight loop; in lanes, the columns left over as the last
    // eight, those drawn already held.
    // Inlined always, into the 256-bit loop too, whose instructions the lanes may use.
    auto strip = [&]<int W>(int j, int n, int held) __attribute__((always_inline)) {
        const uint8_t* r = row + (Reverse ? u0 + width - j - n : u0 + j) / (Packed ? 2 : 1);
        const int u = Packed ? (Reverse ? u0 + width - j - n : u0 + j) & 1 : 0;
        D* dd = d + j;
        uint8_t* pp = p + j;
        for (int k = 0; k < height; k++, r += source_modulo, dd += row_step, pp += priority_step) {
            if constexpr (W > 0 && lanes) {
                blit_priority_lanes<W, Wide>(blit_load_lanes<Packed, Reverse, W>(r, u), held, dd, pp, mask, refusals,
                                             bytes, rule);
            } else {
                uint8_t v[16];
                blit_load_pixels<Packed, Reverse, W>(r, u, n, v);
                blit_priority_chunk<W, Wide>(v, n, dd, pp, mask, refusals, bytes, rule);
            }
        }
    };
    blit_in_chunks<16, 8>(width, [&]<int W>(int j, int n) __attribute__((always_inline)) {
        if constexpr (W == 0 && lanes) {
            if (width >= 8) {
                strip.template operator()<8>(width - 8, 8, 8 - n);
                return;
            }
        }
        strip.template operator()<W>(j, n, 0);
    });
}

template <bool Packed, bool Reverse, class Bytes, class D, class Rule>
[[gnu::noinline]] void blit_priority_rows(const uint8_t* row, int u0, int source_modulo, int width, int height, D* d,
                                          uint8_t* p, ptrdiff_t row_step, ptrdiff_t priority_step, uint32_t mask,
                                          const Rule& rule)
{
    blit_priority_rows_body<Packed, Reverse, false, Bytes>(row, u0, source_modulo, width, height, d, p, row_step,
                                                           priority_step, mask, rule);
}
#if defined(__x86_64__)
template <bool Packed, bool Reverse, class Bytes, class D, class Rule>
[[gnu::noinline, gnu::target("avx2")]] void blit_priority_rows_wide(const uint8_t* row, int u0, int source_modulo,
                                                                    int width, int height, D* d, uint8_t* p,
                                                                    ptrdiff_t row_step, ptrdiff_t priority_step,
                                                                    uint32_t mask, const Rule& rule)
{
    blit_priority_rows_body<Packed, Reverse, true, Bytes>(row, u0, source_modulo, width, height, d, p, row_step,
                                                          priority_step, mask, rule);
}
#else
template <bool Packed, bool Reverse, class Bytes, class D, class Rule>
void blit_priority_rows_wide(const uint8_t* row, int u0, int source_modulo, int width, int height, D* d, uint8_t* p,
                             ptrdiff_t row_step, ptrdiff_t priority_step, uint32_t mask, const Rule& rule)
{
    blit_priority_rows<Packed, Reverse, Bytes>(row, u0, source_modulo, width, height, d, p, row_step, priority_step,
                                               mask, rule);
}
#endif

// The same, the 256-bit form where the host has it.
template <bool Packed, bool Reverse, class Bytes, class D, class Rule>
[[gnu::always_inline]] inline void blit_priority_rect(const uint8_t* row, int u0, int source_modulo, int width,
                                                      int height, D* d, uint8_t* p, ptrdiff_t row_step,
                                                      ptrdiff_t priority_step, uint32_t mask, const Rule& rule)
{
    if (blit_wide_built && blit_wide_vectors)
        blit_priority_rows_wide<Packed, Reverse, Bytes>(row, u0, source_modulo, width, height, d, p, row_step,
                                                        priority_step, mask, rule);
    else
        blit_priority_rows<Packed, Reverse, Bytes>(row, u0, source_modulo, width, height, d, p, row_step,
                                                   priority_step, mask, rule);
}

// Normal storage order: each stored row is a destination row, walked right to left under flip_x (its own
// loop), the rows bottom to top under flip_y. Without priority an 8-bit source is drawn by
// blit_plain_rect.
template <class D, bool Packed, bool Pri, bool Reverse, class Rule>
void blit_rows(const BlitGeometry& g, int xs, int ys, D* dest, uint8_t* priority_row, uint32_t priority_mask,
               const Rule& rule)
{
    const ptrdiff_t row_step = g.flip_y ? -ptrdiff_t(g.dest_modulo) : ptrdiff_t(g.dest_modulo);
    const ptrdiff_t first_row = g.flip_y ? ptrdiff_t(g.height - 1) * g.dest_modulo : 0;
    D* d = dest + first_row;
    const uint8_t* row = g.source + ptrdiff_t(ys) * g.source_modulo;
    if constexpr (Pri && !blit_is_draw_table<Rule>) {
        blit_priority_rect<Packed, Reverse, ProtocolPriority>(row, xs, g.source_modulo, g.width, g.height, d,
                                                              priority_row + first_row, row_step, row_step,
                                                              priority_mask, rule);
    } else if constexpr (Pri) {
        // The draw-table rules change the write value between pixels: one pixel at a time.
        uint8_t* p = priority_row + first_row;
        constexpr ptrdiff_t step = Reverse ? -1 : 1;
        const ptrdiff_t start = Reverse ? g.width - 1 : 0;
        for (int k = 0; k < g.height; k++, row += g.source_modulo, d += row_step, p += row_step)
            blit_run<Packed, true>(row, xs, g.width, d + start, p + start, step, priority_mask, rule);
    } else if constexpr (Packed) {
        blit_plain_rows<true, Reverse, 0>(row, xs, g.source_modulo, g.width, g.height, d, row_step, rule);
    } else {
        blit_plain_rect<Reverse>(row, xs, g.source_modulo, g.width, g.height, d, row_step, rule);
    }
}

// Swapped axes: each stored row is a destination column, walked up under flip_y, the columns right to
// left under flip_x.
template <class D, bool Packed, bool Pri, class Rule>
void blit_columns(const BlitGeometry& g, int xs, int ys, D* dest, uint8_t* priority_row, uint32_t priority_mask,
                  const Rule& rule)
{
    const ptrdiff_t column_step = g.flip_x ? -1 : 1;
    const ptrdiff_t inner_step = g.flip_y ? -ptrdiff_t(g.dest_modulo) : ptrdiff_t(g.dest_modulo);
    const ptrdiff_t start = (g.flip_x ? g.width - 1 : 0) + (g.flip_y ? ptrdiff_t(g.height - 1) * g.dest_modulo : 0);
    D* d = dest + start;
    uint8_t* p = Pri ? priority_row + start : nullptr;
    const uint8_t* row = g.source + ptrdiff_t(xs) * g.source_modulo;
    for (int k = 0; k < g.width; k++, row += g.source_modulo, d += column_step) {
        blit_run<Packed, Pri>(row, ys, g.height, d, p, inner_step, priority_mask, rule);
        if constexpr (Pri)
            p += column_step;
    }
}

// Walks the visible rectangle: stored rows are destination rows (normal order) or destination columns
// (swapped axes); a flip reverses the walk over the destination, never the source read.
template <class D, bool Packed, bool Swap, bool Pri, class Rule>
void blit_walk(const BlitGeometry& g, D* dest, uint8_t* priority_row, uint32_t priority_mask, const Rule& rule)
{
    const int xs = g.flip_x ? g.source_width - g.width - g.left_skip : g.left_skip;
    const int ys = g.flip_y ? g.source_height - g.height - g.top_skip : g.top_skip;
    if constexpr (Swap)
        blit_columns<D, Packed, Pri>(g, xs, ys, dest, priority_row, priority_mask, rule);
    else if (g.flip_x)
        blit_rows<D, Packed, Pri, true>(g, xs, ys, dest, priority_row, priority_mask, rule);
    else
        blit_rows<D, Packed, Pri, false>(g, xs, ys, dest, priority_row, priority_mask, rule);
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
