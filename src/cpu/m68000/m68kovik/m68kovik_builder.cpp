// Builds the handler table and the three cycle tables from the row table, checking the rows' order and counts.
#include "cpu/m68000/m68kovik/m68kovik_state.h"

#include <cstdio>
#include <cstdlib>

// Indexed by the whole 16-bit opcode word, so dispatch needs no decoding. The cycle tables below
// are indexed the same way.
M68kOpcodeHandler m68k_opcode_handlers[0x10000];
uint8_t m68k_cycles_68000[0x10000];
uint8_t m68k_cycles_68010[0x10000];
uint8_t m68k_cycles_68020[0x10000];

namespace {

// A run of consecutive rows with one mask, whose count must match exactly.
struct MaskGroup {
    uint32_t mask;
    size_t rows;
};

// The groups after the first, in build order, with the number of rows each must hold.
constexpr MaskGroup mask_groups[] = {
    {0xff00, 16}, {0xf1f8, 533}, {0xfff0, 2}, {0xf1ff, 343}, {0xfff8, 592}, {0xffff, 470},
};
constexpr size_t first_group_rows = 6;
// The sum of all groups: 6 + 16 + 533 + 2 + 343 + 592 + 470.
constexpr size_t total_rows = 1962;

// Overwrites what an earlier row stored. Later groups fix as many or more opcode bits, so a
// specific row replaces a general one; this is why row order matters.
void set_entry(uint32_t op, const M68kOpcodeHandlerEntry& row)
{
    m68k_opcode_handlers[op] = row.handler;
    m68k_cycles_68000[op] = row.cycles[0];
    m68k_cycles_68010[op] = row.cycles[1];
    m68k_cycles_68020[op] = row.cycles[2];
}

bool fail(const char** error, const char* text)
{
    // The error pointer may be null, in which case only the false result tells of the failure.
    if (error) *error = text;
    return false;
}

} // namespace

// Walks the rows once with a single pointer up to a row of mask 0. On failure the tables stay
// partly filled. A formatted message lives in a static buffer that a later failure overwrites.
bool m68k_build_opcode_table(const M68kOpcodeHandlerEntry* rows, const char** error)
{
    static char message[128];
    // Words that no row claims keep the illegal handler and a cost of 0.
    for (uint32_t op = 0; op < 0x10000; ++op) {
        m68k_opcode_handlers[op] = m68k_op_illegal;
        m68k_cycles_68000[op] = m68k_cycles_68010[op] = m68k_cycles_68020[op] = 0;
    }
    const M68kOpcodeHandlerEntry* row = rows;
    size_t count = 0;
    for (; row->mask != 0 && row->mask != 0xff00; ++row, ++count) {
        if (row->mask != 0xf000 && row->mask != 0xf100 && row->mask != 0xf180 && row->mask != 0xf1c0)
            return fail(error, "opcode row out of order: unexpected mask before the 8-bit branch rows");
        for (uint32_t op = 0; op < 0x10000; ++op)
            if ((op & row->mask) == row->match)
                set_entry(op, *row);
    }
    if (count != first_group_rows)
        return fail(error, "opcode rows: wrong number of rows in the first group");
    for (const MaskGroup& group : mask_groups) {
        size_t in_group = 0;
        for (; row->mask == group.mask; ++row, ++in_group, ++count) {
            if ((row->match & ~group.mask) != 0) {
                std::snprintf(message, sizeof message, "opcode row %zu: match 0x%04x has bits outside mask 0x%04x", count,
                              unsigned(row->match), unsigned(group.mask));
                return fail(error, message);
            }
            // Every opcode word of the row: its match with each combination of the bits outside the mask.
            const uint32_t free_bits = ~group.mask & 0xffff;
            // Zero is both the first combination and the sign that all are done, hence the do
            // loop; a mask of 0xffff gives one pass.
            uint32_t bits = 0;
            do {
                const uint32_t op = row->match | bits;
                set_entry(op, *row);
                // The count field holds 1 to 7 as itself and 0 for 8: 0 gives ((0 - 1) & 7) + 1 =
                // 8, adding 16 cycles. The 68020 cost stays as the row states it.
                if (group.mask == 0xf1f8 && (op & 0xf020) == 0xe000) {
                    // Immediate-count shifts: 2 cycles per bit on the 68000 and 68010.
                    uint32_t shift_count = (((op >> 9) - 1) & 7) + 1;
                    m68k_cycles_68000[op] = uint8_t(row->cycles[0] + 2 * shift_count);
                    m68k_cycles_68010[op] = uint8_t(row->cycles[1] + 2 * shift_count);
                }
                // Steps through the free bits only, as the borrow passes over the fixed ones. For
                // mask 0xf1f8 the free bits are 0x0e07, and bits goes 0, 1, up to 7, then 0x200.
                bits = (bits - free_bits) & free_bits;
            } while (bits != 0);
        }
        // A row out of place ends its group early, so this also catches wrong order.
        if (in_group != group.rows) {
            std::snprintf(message, sizeof message, "opcode rows: group of mask 0x%04x holds %zu rows, expected %zu",
                          unsigned(group.mask), in_group, group.rows);
            return fail(error, message);
        }
    }
    if (row->mask != 0)
        return fail(error, "opcode row out of order: a row follows the last group");
    if (count != total_rows) {
        std::snprintf(message, sizeof message, "opcode rows: %zu rows, expected %zu", count, total_rows);
        return fail(error, message);
    }
    return true;
}

void m68k_core_init()
{
    static bool built = false;
    if (!built) {
        const char* error = nullptr;
        // Dispatch jumps through the table unchecked, so a faulty row table ends the program
        // before any opcode runs.
        if (!m68k_build_opcode_table(m68k_opcode_rows, &error)) {
            std::fprintf(stderr, "m68020: %s\n", error);
            std::abort();
        }
        built = true;
    }
    // Runs on each call, not just the first, so hooks must be set after initialisation.
    m68k_install_default_hooks();
}
