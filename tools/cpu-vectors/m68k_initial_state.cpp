/*
 * Works out, from a test's recorded initial state alone, which bytes a 68000 decimal instruction
 * reads and where its result goes. One decoder, decimal_operands, does the opcode and address
 * work; the public decimal functions each call it afresh and keep the part they need. Nothing is
 * stored between calls.
 */
#include "m68k_initial_state.h"

#include <string>
#include <vector>

uint32_t initial_byte(const JsonValue& test, uint32_t address)
{
    // Only the requested address is masked, so 0xFF001000 finds an entry listed as 0x001000. The
    // first matching entry wins.
    for (const JsonValue& pair : test["initial"]["ram"].items())
        if (pair[0].as_u32() == (address & 0xFFFFFF))
            return pair[1].as_u32();
    return 0;
}

uint32_t initial_register(const JsonValue& test, bool address, uint32_t n)
{
    const JsonValue& state = test["initial"];
    // SR bit 13 is the supervisor bit: set, A7 is ssp; clear, it is usp.
    if (address && n == 7)
        return state[(state["sr"].as_u32() & 0x2000) ? "ssp" : "usp"].as_u32();
    return state[std::string(address ? "a" : "d") + char('0' + n)].as_u32();
}

namespace {

// The operand bytes of ABCD, SBCD or NBCD and where the result goes.
std::vector<uint32_t> decimal_operands(const JsonValue& test, DecimalDestination& destination_out)
{
    const uint32_t opcode = test["initial"]["prefetch"][0].as_u32();
    const uint32_t extension = test["initial"]["prefetch"][1].as_u32();
    const uint32_t x = (opcode >> 9) & 7, y = opcode & 7;
    auto step = [](uint32_t n) { return n == 7 ? 2u : 1u; };   // A7 stays even
    std::vector<uint32_t> operands;
    // Tested before bit 3, which in NBCD belongs to the addressing mode: 0x4828 has it set but is
    // not a -(Ay),-(Ax) form.
    if ((opcode & 0xFFC0) == 0x4800) {   // NBCD <ea>
        const uint32_t mode = (opcode >> 3) & 7;
        const uint32_t an = initial_register(test, true, y);
        const uint32_t pc = test["initial"]["pc"].as_u32();
        uint32_t address = an;
        switch (mode) {
        case 0: operands.push_back(initial_register(test, false, y) & 0xFF); break;
        case 4: address = an - step(y); break;
        case 5: address = an + static_cast<uint32_t>(static_cast<int16_t>(extension)); break;
        case 6: {
            // Bit 15 of the extension word picks An over Dn, and bit 11 the whole index register
            // over its sign-extended low word.
            const uint32_t index = initial_register(test, extension & 0x8000, (extension >> 12) & 7);
            address = an + ((extension & 0x800) ? index : static_cast<uint32_t>(static_cast<int16_t>(index))) +
                      static_cast<uint32_t>(static_cast<int8_t>(extension));
            break;
        }
        case 7:
            // The prefetch holds the opcode and one extension word, so the low half of a long
            // absolute address is read from RAM at pc + 4.
            address = y == 0 ? static_cast<uint32_t>(static_cast<int16_t>(extension))
                             : (extension << 16) | (initial_byte(test, pc + 4) << 8) | initial_byte(test, pc + 5);
            break;
        default: break;
        }
        if (mode != 0)
            operands.push_back(initial_byte(test, address));
        destination_out = mode == 0 ? DecimalDestination{true, y} : DecimalDestination{false, address & 0xFFFFFF};
    } else if (opcode & 8) {   // -(Ay),-(Ax)
        const uint32_t source = initial_register(test, true, y) - step(y);
        // With x == y one register is decremented twice: A0 = 0x1000 gives source 0xFFF and
        // destination 0xFFE, A7 gives 0xFFE and 0xFFC.
        const uint32_t destination = initial_register(test, true, x) - step(x) - (x == y ? step(y) : 0);
        operands.push_back(initial_byte(test, source));
        operands.push_back(initial_byte(test, destination));
        destination_out = {false, destination & 0xFFFFFF};
    } else {
        operands.push_back(initial_register(test, false, y) & 0xFF);
        operands.push_back(initial_register(test, false, x) & 0xFF);
        destination_out = {true, x};
    }
    return operands;
}

} // namespace

DecimalDestination decimal_destination(const JsonValue& test)
{
    DecimalDestination destination{};
    decimal_operands(test, destination);
    return destination;
}

bool decimal_operand_invalid(const JsonValue& test)
{
    DecimalDestination destination{};
    // Each nibble is checked: 0x3A is invalid through its low digit, 0x99 is valid.
    for (uint32_t byte : decimal_operands(test, destination))
        if ((byte & 0xF) > 9 || (byte >> 4) > 9)
            return true;
    return false;
}

DecimalOperation decimal_operation(const JsonValue& test)
{
    DecimalOperation operation{};
    const std::vector<uint32_t> operands = decimal_operands(test, operation.where);
    // A single operand means NBCD, whose source stays 0 from the initialisation; otherwise the
    // source comes first.
    if (operands.size() == 1) {
        operation.destination = operands[0];
    } else {
        operation.source = operands[0];
        operation.destination = operands[1];
    }
    return operation;
}
