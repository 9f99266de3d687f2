// Programs for running one Z80 sliced and stepped: a seeded mix of random code and the paths where slicing could
// show (delay and idle loops, jumps to themselves, EI then HALT, index prefix chains, block repeats, RETN and RETI,
// the stack in a handler page, handler actions, code at the edges of the bank), reached from a dispatcher that
// runs the next of 32 blocks; the NMI handler sends every fourth NMI back to the dispatcher, so loops that only an
// interrupt ends are left too.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace z80_sliced {

// Memory of the board (every CPU alike).
constexpr uint32_t ROM_SIZE = 0x4000;
constexpr uint16_t BANK_START = 0x4000;
constexpr uint32_t BANK_SIZE = 0x4000;
constexpr int BANK_PAGES = 2;
constexpr uint16_t RAM_START = 0x8000;
constexpr uint16_t HANDLER_PAGE = 0xC000, NOP_PAGE = 0xC100, UNMAPPED_START = 0xE000, UNMAPPED_END = 0xEFFF;
constexpr int LATCHES = 16;   // handler page offsets 0x00-0x0F hold bytes; 0x10 + action acts
constexpr uint16_t DISPATCH = 0x0100;
constexpr uint16_t STACK_TOP = 0xFF00;

// What handler offset 0x10 + action and port 0x10 + action do with the byte written (or the read's count).
enum Action : uint8_t {
    RAISE_IRQ, CLEAR_IRQ, PULSE_NMI, ASSERT_NMI, CLEAR_NMI, SWITCH_TABLES, SWITCH_BANK, WAIT,
    RAISE_OTHER_IRQ, CLEAR_OTHER_IRQ, PULSE_OTHER_NMI, HOLD_IRQ, ACTION_COUNT
};

// Kinds of block a program is made of, as bits of a mix.
enum BlockKind : uint32_t {
    DELAY_LOOP = 1u << 0,
    IDLE_LOOP = 1u << 1,
    JUMP_TO_SELF = 1u << 2,
    EI_HALT = 1u << 3,
    INDEX_CHAIN = 1u << 4,
    BLOCK_REPEAT = 1u << 5,
    INTERRUPT_RETURN = 1u << 6,
    HANDLER_STACK = 1u << 7,
    HANDLER_ACTIONS = 1u << 8,
    RANDOM_CODE = 1u << 9,
    BANK_EDGES = 1u << 10,   // running off the ROM or the bank, into unmapped space or the handler page, past 0xFFFF
    WILD_BYTES = 1u << 11,
    OUTSIDE_ROM = 1u << 12,   // blocks may lie in the bank (another in each page) and in RAM too
    ALL_BLOCKS = (1u << 13) - 1,
};

struct Z80SlicedProgram {
    std::vector<uint8_t> memory;   // 64 KB as the CPU's region holds it (ROM, the bytes under the bank, RAM)
    std::vector<uint8_t> pages;    // BANK_PAGES pages of BANK_SIZE bytes behind the bank
    uint8_t acknowledge_vector = 0xFF;
};

// A program for one CPU from the seed, made of the blocks the mix allows (and the random code that ties them).
Z80SlicedProgram make_program(uint64_t seed, uint32_t mix);

// A cycle table set derived from the default one: entries moved by a few cycles, HALT's among them, and some
// of them to 0.
void make_cycle_tables(std::mt19937_64& random, uint8_t (&tables)[6][256]);

} // namespace z80_sliced
