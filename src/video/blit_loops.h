// The named blit loops. One row per loop: source kind, pen-mode stem, pen base, priority use, storage
// order and destination depth. Each is the walker (blit_walk) over its row's axes, which the drawing
// cores call directly for every combination, named or not.
#pragma once

#include "video/blit.h"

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

// The macros below paste a row's stem onto BlitRule_, so each alias suffix has to match its stem
// in BLIT_LOOP_ROWS letter for letter. Pen stays open because rows use the same stem with and
// without _base. A row with a new stem needs an alias here first, or its declaration does not
// compile.
template <class Pen> using BlitRule_solid = SolidRule<Pen>;
// Both source kinds have rows for this stem, but the 4bpp ones exist only with _pri; the 8bpp ones
// come with and without it.
template <class Pen> using BlitRule_keypen = KeyPenRule<Pen>;
// Named for 8bpp sources only, at all three depths, with and without _pri.
template <class Pen> using BlitRule_keymask = KeyMaskRule<Pen>;
// The counterpart for 4bpp sources: its rows are all 4bpp and all carry _pri, so no
// blit_8bpp_keycolor name exists.
template <class Pen> using BlitRule_keycolor = KeyColorRule<Pen>;
// The stem and the rule's own name differ here. Loop names follow the stem, as in
// blit_8bpp_drawmode_pri_to8, so the class can be renamed by changing this line alone, while
// changing the stem renames the loops.
template <class Pen> using BlitRule_drawmode = DrawTableRule<Pen>;
// On its own, or is an operator token in C++, so it could not name anything. It works as a stem
// because it is pasted by its spelling into longer identifiers, BlitRule_or here and
// blit_8bpp_or_to16 in the declarations.
template <class Pen> using BlitRule_or = OrRule<Pen>;
// The underscore belongs to the stem, not to a suffix. Since the base column holds only nothing or
// _base, no alpha row can paste to the same name as an alpha_pen row.
template <class Pen> using BlitRule_alpha_pen = AlphaPenRule<Pen>;
// Like alpha_pen, this stem has rows for 16 and 32 bit destinations only, so no name ending in
// _to8 is declared for either.
template <class Pen> using BlitRule_alpha = AlphaRule<Pen>;

using BlitPixel8 = uint8_t;
using BlitPixel16 = uint16_t;
using BlitPixel32 = uint32_t;
using BlitPen = PenTable;
using BlitPen_base = PenBase;
// The source column always holds a word, so both constants have a suffix: 4bpp selects the packed
// walk and 8bpp the unpacked one. Being a bool, this axis has room for two source kinds; a third
// would need a change to the BlitLoop parameter as well.
inline constexpr bool blit_packed_8bpp = false, blit_packed_4bpp = true;
// An empty column pastes nothing, which leaves the bare name. The bare constant must therefore be
// the false case and the suffixed one the true case; exchanging the values would give every loop
// the opposite storage order from its name.
inline constexpr bool blit_swapped = false, blit_swapped_swap = true;
// Same scheme as the swap pair: a row with an empty priority column reads blit_priority, which is
// false, and a row with _pri reads blit_priority_pri, which is true.
inline constexpr bool blit_priority = false, blit_priority_pri = true;

// Turns one row into its BlitLoop type by pasting each column onto a prefix defined above. The row
// (8bpp, alpha_pen, _base, , _swap, 32) becomes BlitLoop of BlitPixel32, false, true, false,
// AlphaPenRule of PenBase, and PenBase. The base column is pasted twice, once inside the rule and
// once as the last argument, so the rule and the walker get the same pen type. The argument order
// has to follow the BlitLoop template's parameters; three of them are bools, so a mix-up there
// would still compile.
#define BLIT_LOOP_TYPE(src, stem, base, pri, swap, depth)                                                  \
    BlitLoop<BlitPixel##depth, blit_packed_##src, blit_swapped##swap, blit_priority##pri,                   \
             BlitRule_##stem<BlitPen##base>, BlitPen##base>

// Declares one name for a row, bound to the run member of its type: the row (4bpp, keypen, , _pri,
// _swap, 16) gives blit_4bpp_keypen_pri_swap_to16. The name is a reference, so calling it calls
// run itself, with no wrapper whose parameters would need to be kept in step. auto& takes the
// signature from run, which must be a static member without overloads. inline lets several source
// files include this header and share one definition.
#define BLIT_LOOP_DECLARE(src, stem, base, pri, swap, depth)                                               \
    inline constexpr auto& blit_##src##_##stem##base##pri##swap##_to##depth =                               \
        BLIT_LOOP_TYPE(src, stem, base, pri, swap, depth)::run;
// Expands to one declaration per row; the semicolon is in the macro, so none follows here. Two
// identical rows would declare the same name twice and fail to compile. BLIT_LOOP_ROWS and
// BLIT_LOOP_TYPE stay defined for files that include this header, which can run their own macro
// over the same rows.
BLIT_LOOP_ROWS(BLIT_LOOP_DECLARE)
#undef BLIT_LOOP_DECLARE
