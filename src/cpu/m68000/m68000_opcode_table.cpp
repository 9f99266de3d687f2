// The one table of opcode rows of the fast 68000 core, and the 65,536-entry jump table built from it.
#include "cpu/m68000/m68000_dispatch.h"
#include "cpu/m68000/m68000_ops_arith.h"
#include "cpu/m68000/m68000_ops_bit.h"
#include "cpu/m68000/m68000_ops_branch.h"
#include "cpu/m68000/m68000_ops_illegal.h"
#include "cpu/m68000/m68000_ops_immediate.h"
#include "cpu/m68000/m68000_ops_misc.h"
#include "cpu/m68000/m68000_ops_move.h"
#include "cpu/m68000/m68000_ops_movem.h"
#include "cpu/m68000/m68000_ops_muldiv.h"
#include "cpu/m68000/m68000_ops_quick.h"
#include "cpu/m68000/m68000_ops_shift.h"
#include "cpu/m68000/m68000_ops_status.h"
#include "osdepend.h"

#include <algorithm>
#include <iterator>

using namespace m68000;

namespace {

// Joins the row lists of the instruction groups into one compile-time table and spreads it over
// the jump table, which is indexed by the whole opcode word. Row lookup reads the compact table
// directly, but dispatch needs m68000_build_jump_table to have run first. A word that no row
// matches goes to the illegal handler in the jump table and gives nullptr in the lookup.
constexpr OpcodeRows build_opcode_rows()
{
    OpcodeRows rows;
    add_immediate_rows(rows);
    add_bit_rows(rows);
    add_move_rows(rows);
    add_status_rows(rows);
    add_miscellaneous_rows(rows);
    add_movem_rows(rows);
    add_quick_rows(rows);
    add_branch_rows(rows);
    add_arithmetic_rows(rows);
    add_multiply_divide_rows(rows);
    add_shift_rows(rows);
    add_line_trap_rows(rows);
    return rows;
}

// The compact form of the jump table, unpacked into it at every reset: rows, not runs of opcode words.
constexpr OpcodeRows m68000_packed_opcode_table = build_opcode_rows();

} // namespace

const M68000Handler m68000_illegal_handler = &fixed_handler<IllegalInstruction, 0>;

const M68000OpcodeRow* m68000_opcode_rows(size_t* count)
{
    *count = m68000_packed_opcode_table.count;
    return m68000_packed_opcode_table.rows;
}

const M68000OpcodeRow* m68000_find_opcode_row(uint16_t opcode)
{
    // The first match is returned, while the jump table keeps the last row written; the two agree
    // as long as no word is claimed twice.
    for (size_t i = 0; i < m68000_packed_opcode_table.count; ++i)
        if ((opcode & m68000_packed_opcode_table.rows[i].mask) == m68000_packed_opcode_table.rows[i].match)
            return &m68000_packed_opcode_table.rows[i];
    return nullptr;
}

int m68000_build_jump_table()
{
    // Static storage outlives the call, so the marks of an earlier build must be cleared below.
    static uint8_t claimed[65536];
    std::fill(std::begin(m68000_jump_table), std::end(m68000_jump_table), m68000_illegal_handler);
    std::fill(std::begin(claimed), std::end(claimed), 0);
    int conflicts = 0;
    for (size_t i = 0; i < m68000_packed_opcode_table.count; ++i) {
        const M68000OpcodeRow& row = m68000_packed_opcode_table.rows[i];
        // Mask 0xF1F8 leaves free bits 0x0E07: sub runs from 0 to 7, then (7 - 0x0E07) & 0x0E07
        // gives 0x0200, and so on through 64 words. Mask 0xFFFF yields one word.
        const uint32_t free_bits = ~row.mask & 0xFFFFu;
        // Every opcode word the row matches: the subsets of its free bits.
        for (uint32_t sub = 0;; sub = (sub - free_bits) & free_bits) {
            const uint32_t opcode = (row.match & row.mask) | sub;
            // A word matched by three rows adds 2.
            conflicts += claimed[opcode];
            claimed[opcode] = 1;
            m68000_jump_table[opcode] = row.handler;
            if (sub == free_bits)
                break;
        }
    }
    if (conflicts)
        error_log_printf("68000 opcode table: %d opcode words claimed twice\n", conflicts);
    return conflicts;
}
