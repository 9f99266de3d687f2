// Flag lookup tables (built once by init) and the DAA table.
#include "cpu/z80/z80_internal.h"

#include <bit>

using namespace z80;

// Builds the tables that give the flag results of Z80 arithmetic by lookup instead of calculation.
// z80_build_flag_tables fills them and has to run before anything reads them. Its order matters:
// decimal_adjust reads the sign, zero and parity table, the add and subtract tables read the sign
// and zero table, and the compare table is derived from the subtract entry just written.
uint8_t z80_sign_zero_flags[256];
uint8_t z80_bit_test_flags[256];
uint8_t z80_sign_zero_parity_flags[256];
uint8_t z80_inc_flags[256];
uint8_t z80_dec_flags[256];
uint16_t z80_daa_table[2048];
uint8_t z80_add_flags[2 << 16];
uint8_t z80_sub_flags[2 << 16];
uint8_t z80_compare_flags[1 << 16];

namespace {

// Decimal adjust of A from the flags C, H and N before it: new A in the high byte, new F in the low byte.
uint16_t decimal_adjust(unsigned a, bool carry_in, bool half_in, bool subtract)
{
    unsigned correction = 0;
    bool carry = carry_in;
    if (half_in || (a & 0x0F) > 9)
        correction |= 0x06;
    // With A = 0x9A and no flags set, both digits are corrected: 0x9A + 0x66 = 0x100, so A becomes
    // 0 with carry and half carry set.
    if (carry_in || a > 0x99) {
        correction |= 0x60;
        carry = true;
    }
    unsigned result;
    bool half;
    if (subtract) {
        result = a - correction;
        half = half_in && (a & 0x0F) < 6;
    } else {
        result = a + correction;
        half = (a & 0x0F) > 9;
    }
    result &= 0xFF;
    const unsigned flags = z80_sign_zero_parity_flags[result] | (half ? FLAG_H : 0) | (subtract ? FLAG_N : 0) |
                           (carry ? FLAG_C : 0);
    return static_cast<uint16_t>(result << 8 | flags);
}

} // namespace

void z80_build_flag_tables()
{
    for (unsigned v = 0; v < 256; ++v) {
        const uint8_t sign_zero = static_cast<uint8_t>((v & 0x80) | (v == 0 ? FLAG_Z : 0) | (v & (FLAG_5 | FLAG_3)));
        z80_sign_zero_flags[v] = sign_zero;
        z80_bit_test_flags[v] = static_cast<uint8_t>((v & 0x80) | (v == 0 ? FLAG_Z | FLAG_PV : 0) | (v & 0x28));
        z80_sign_zero_parity_flags[v] = static_cast<uint8_t>(sign_zero | (std::popcount(v) % 2 == 0 ? FLAG_PV : 0));
        z80_inc_flags[v] = static_cast<uint8_t>(sign_zero | (v == 0x80 ? FLAG_PV : 0) | ((v & 0x0F) == 0 ? FLAG_H : 0));
        z80_dec_flags[v] = static_cast<uint8_t>(sign_zero | FLAG_N | (v == 0x7F ? FLAG_PV : 0) |
                                                ((v & 0x0F) == 0x0F ? FLAG_H : 0));
    }
    // Index bits 0-7 are A, bit 8 is C, bit 9 is H and bit 10 is N.
    for (unsigned index = 0; index < 2048; ++index)
        z80_daa_table[index] = decimal_adjust(index & 0xFF, index & 0x100, index & 0x200, index & 0x400);
    for (unsigned index = 0; index < (2u << 16); ++index) {
        const unsigned carry = index >> 16, a = (index >> 8) & 0xFF, x = index & 0xFF;
        // The unsigned difference wraps below zero, so bit 8 is set exactly when there was a
        // borrow.
        const unsigned sum = a + x + carry, difference = a - x - carry;
        // Overflow is found in bit 7 and shifted down to bit 2: 0x7F + 0x01 = 0x80 sets it, as two
        // positives gave a negative.
        z80_add_flags[index] = static_cast<uint8_t>(z80_sign_zero_flags[sum & 0xFF] | ((a ^ x ^ sum) & FLAG_H) |
                                                    (((a ^ ~x) & (a ^ sum) & 0x80) >> 5) | ((sum >> 8) & FLAG_C));
        z80_sub_flags[index] = static_cast<uint8_t>(z80_sign_zero_flags[difference & 0xFF] |
                                                    ((a ^ x ^ difference) & FLAG_H) |
                                                    (((a ^ x) & (a ^ difference) & 0x80) >> 5) | FLAG_N |
                                                    ((difference >> 8) & FLAG_C));
        // A compare takes bits 5 and 3 from the operand, not from the difference.
        if (!carry)
            z80_compare_flags[index] = static_cast<uint8_t>((z80_sub_flags[index] & ~(FLAG_5 | FLAG_3)) |
                                                            (x & (FLAG_5 | FLAG_3)));
    }
}
