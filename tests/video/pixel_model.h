// The per-pixel model of the pen rules and the priority-byte rules, written plainly, one pixel at a time:
// what the blit loops, the element draws and the zoomed draws must give.
#pragma once

#include "video/video_globals.h"

#include <cstdint>

// The pen-mode stems of the blit loops, and the bitmap copies' OR (copy_or), which draws every pixel.
enum class BlitStem { solid, keypen, keymask, keycolor, drawmode, or_, alpha_pen, alpha, copy_or };

// What a rule reads besides the pixel value and its pen.
struct PixelRule {
    BlitStem stem;
    int depth;                       // 8, 16 or 32
    uint32_t transparent;            // transparent pen, or the colour key (copy_or: the shift)
    uint32_t transparent_mask;       // pen-mask modes
    uint32_t alpha_pen;
    const uint16_t* key_colors;      // colour-key modes: the game colour of each pixel value
    int source_level, dest_level;    // alpha rows
    bool zoomed;                     // the zoomed path's priority-byte rules
};

inline uint32_t model_truncate(int depth, uint32_t v)
{
    return depth == 8 ? (v & 0xff) : depth == 16 ? (v & 0xffff) : v;
}

inline uint32_t model_shadow(uint32_t v)
{
    return palette_shadow_table != nullptr && v < 65536 ? palette_shadow_table[v] : v;
}

inline uint32_t model_blend(int depth, uint32_t c, uint32_t d, int source_level, int dest_level)
{
    const int bits = depth == 16 ? 5 : 8;
    const uint32_t channel_mask = (1u << bits) - 1;
    uint32_t s = 0, t = 0;
    for (int ch = 0; ch < 3; ch++) {
        s |= ((((c >> (ch * bits)) & channel_mask) * uint32_t(source_level)) >> 8) << (ch * bits);
        t |= ((((d >> (ch * bits)) & channel_mask) * uint32_t(dest_level)) >> 8) << (ch * bits);
    }
    return s + t;
}

// One destination pixel d (and its priority byte p when `priority`) under pixel value v; pen(value) gives
// a value's pen.
template <class Pen>
void model_pixel(const PixelRule& r, bool priority, uint32_t priority_mask, uint32_t v, Pen pen, uint32_t& d,
                 uint8_t& p)
{
    bool drawn = true;
    bool shadow_pixel = false;
    uint32_t value = 0;
    switch (r.stem) {
    case BlitStem::solid: value = pen(v); break;
    case BlitStem::keypen: drawn = v != r.transparent; value = drawn ? pen(v) : 0; break;
    case BlitStem::keymask:
        drawn = !((r.transparent_mask >> (v & 31)) & 1);
        value = drawn ? pen(v) : 0;
        break;
    case BlitStem::keycolor:
        drawn = r.key_colors[v] != r.transparent;
        value = drawn ? pen(v) : 0;
        break;
    case BlitStem::or_: drawn = v != r.transparent; value = drawn ? (d | pen(v)) : 0; break;
    case BlitStem::copy_or: value = pen(d | (v << (r.transparent & 31))); break;
    case BlitStem::alpha_pen:
        drawn = v != r.transparent;
        if (drawn)
            value = v == r.alpha_pen ? model_blend(r.depth, pen(r.alpha_pen), d, r.source_level, r.dest_level) : pen(v);
        break;
    case BlitStem::alpha:
        drawn = v != r.transparent;
        if (drawn)
            value = model_blend(r.depth, pen(v), d, r.source_level, r.dest_level);
        break;
    case BlitStem::drawmode:
        drawn = v != r.transparent && (pen_draw_modes[v] == 1 || pen_draw_modes[v] == 2);
        shadow_pixel = drawn && pen_draw_modes[v] == 2;
        value = drawn && !shadow_pixel ? pen(v) : 0;
        break;
    }
    if (!drawn)
        return;
    if (!priority) {
        d = model_truncate(r.depth, shadow_pixel ? model_shadow(d) : value);
        return;
    }
    const bool allowed = !((priority_mask >> (p & 31)) & 1);
    if (r.zoomed) {
        // The zoomed path: a shadow marks bit 7 (by the flag) and never shadows twice; other draw-table
        // pixels shadow under bit 7; the other modes store unshadowed and claim the byte whole.
        if (shadow_pixel) {
            if (allowed)
                d = model_truncate(r.depth, model_shadow(d));
            if (shadow_priority_flag == 0)
                p = uint8_t(p | 0x80);
        } else if (r.stem == BlitStem::drawmode) {
            if (allowed)
                d = model_truncate(r.depth, (p & 0x80) ? model_shadow(value) : value);
            p = uint8_t((p & 0x7f) | 0x1f);
        } else {
            if (allowed)
                d = model_truncate(r.depth, value);
            p = 0x1f;
        }
        return;
    }
    if (shadow_pixel) {
        if (allowed) {
            uint32_t s = model_shadow(d);
            if (p & 0x80)
                s = model_shadow(s);
            d = model_truncate(r.depth, s);
        }
        p = uint8_t((p & 0x7f) | (shadow_priority_flag == 0 ? 0x80 : 0));
    } else {
        if (allowed)
            d = model_truncate(r.depth, (p & 0x80) ? model_shadow(value) : value);
        p = uint8_t((p & 0x7f) | (priority_write_value & 0xff));
    }
}
