// The memory system: per-CPU lookup tables built from a game's memory and port maps, the access functions
// the CPU cores call for every bus layout, opcode bases, banks and run-time handler installation.
//
// Memory behind RAM and banks of 16- and 32-bit big-endian buses is held as native little-endian bus words:
// byte o of a 16-bit big-endian bus is at host offset o ^ 1 (o ^ 3 on a 32-bit bus), a 16-bit item at o is a
// native uint16_t (at o ^ 2 on a 32-bit bus).
#pragma once

#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the memory layout assumes a little-endian host");

// Handler functions. Offsets count from the start of the range the slot serves: bytes for 8-bit handlers,
// bus words for 16- and 32-bit ones. mem_mask has 1-bits in the byte lanes that are NOT accessed.
using ReadHandler8 = uint8_t (*)(uint32_t offset);
using WriteHandler8 = void (*)(uint32_t offset, uint8_t data);
using ReadHandler16 = uint16_t (*)(uint32_t offset, uint16_t mem_mask);
using WriteHandler16 = void (*)(uint32_t offset, uint16_t data, uint16_t mem_mask);
using ReadHandler32 = uint32_t (*)(uint32_t offset, uint32_t mem_mask);
using WriteHandler32 = void (*)(uint32_t offset, uint32_t data, uint32_t mem_mask);
// Returns the address to look up, or 0xffffffff when it has set the opcode bases itself.
using OpBaseHandler = uint32_t (*)(uint32_t address);

// Values of the lookup tables; numbers below 32 are also accepted as a map row's handler.
enum MemorySlot : int {
    MEMSLOT_BANK1 = 1, MEMSLOT_BANK2, MEMSLOT_BANK3, MEMSLOT_BANK4, MEMSLOT_BANK5, MEMSLOT_BANK6,
    MEMSLOT_BANK7, MEMSLOT_BANK8, MEMSLOT_BANK9, MEMSLOT_BANK10, MEMSLOT_BANK11, MEMSLOT_BANK12,
    MEMSLOT_BANK13, MEMSLOT_BANK14, MEMSLOT_BANK15, MEMSLOT_BANK16, MEMSLOT_BANK17, MEMSLOT_BANK18,
    MEMSLOT_BANK19, MEMSLOT_BANK20, MEMSLOT_BANK21, MEMSLOT_BANK22, MEMSLOT_BANK23, MEMSLOT_BANK24,
    MEMSLOT_RAM = 25,
    MEMSLOT_ROM = 26,
    MEMSLOT_RAMROM = 27,
    MEMSLOT_NOP = 28,
    MEMSLOT_UNMAPPED = 31,
    MEMSLOT_DYNAMIC_FIRST = 32,
    MEMSLOT_SUBTABLE_BASE = 192,   // 192 + k: level-2 subtable k (level-1 entries only)
};
constexpr int MAX_BANKS = 24;
constexpr int HANDLER_SLOT_COUNT = 192;
constexpr int MAX_SUBTABLES = 64;

// A map row's handler: a fixed slot number or a function of one bus width.
enum class HandlerKind : uint8_t { SLOT, WIDTH8, WIDTH16, WIDTH32 };

struct ReadHandlerWord {
    HandlerKind kind;
    union {
        int slot;
        ReadHandler8 handler8;
        ReadHandler16 handler16;
        ReadHandler32 handler32;
    };
    constexpr ReadHandlerWord() : kind(HandlerKind::SLOT), slot(0) {}
    constexpr ReadHandlerWord(int slot_number) : kind(HandlerKind::SLOT), slot(slot_number) {}
    constexpr ReadHandlerWord(ReadHandler8 h) : kind(HandlerKind::WIDTH8), handler8(h) {}
    constexpr ReadHandlerWord(ReadHandler16 h) : kind(HandlerKind::WIDTH16), handler16(h) {}
    constexpr ReadHandlerWord(ReadHandler32 h) : kind(HandlerKind::WIDTH32), handler32(h) {}
    constexpr bool is_slot() const { return kind == HandlerKind::SLOT; }
};

struct WriteHandlerWord {
    HandlerKind kind;
    union {
        int slot;
        WriteHandler8 handler8;
        WriteHandler16 handler16;
        WriteHandler32 handler32;
    };
    constexpr WriteHandlerWord() : kind(HandlerKind::SLOT), slot(0) {}
    constexpr WriteHandlerWord(int slot_number) : kind(HandlerKind::SLOT), slot(slot_number) {}
    constexpr WriteHandlerWord(WriteHandler8 h) : kind(HandlerKind::WIDTH8), handler8(h) {}
    constexpr WriteHandlerWord(WriteHandler16 h) : kind(HandlerKind::WIDTH16), handler16(h) {}
    constexpr WriteHandlerWord(WriteHandler32 h) : kind(HandlerKind::WIDTH32), handler32(h) {}
    constexpr bool is_slot() const { return kind == HandlerKind::SLOT; }
};

// Map rows. A row whose start is MAP_MARKER is a marker: its end word is MAP_END (end of the map), a MapFlags
// word, or MAP_MARKER again (then it is the ordinary one-address range 0xffffffff).
struct MemoryReadRange {
    uint32_t start, end;   // inclusive
    ReadHandlerWord handler = {};
};
struct MemoryWriteRange {
    uint32_t start, end;
    WriteHandlerWord handler = {};
    uint8_t** base = nullptr;   // may be null: receives the memory behind start
    uint32_t* size = nullptr;   // may be null: receives end - start + 1
};
struct PortReadRange {
    uint32_t start, end;
    ReadHandlerWord handler = {};
};
struct PortWriteRange {
    uint32_t start, end;
    WriteHandlerWord handler = {};
};

constexpr uint32_t MAP_MARKER = 0xffffffff;
constexpr uint32_t MAP_END = 0;
// MapFlags.
constexpr uint32_t MAP_WIDTH_MASK = 0x3;
constexpr uint32_t MAP_WIDTH_8 = 1;
constexpr uint32_t MAP_WIDTH_16 = 2;
constexpr uint32_t MAP_WIDTH_32 = 3;
constexpr uint32_t MAP_FLAG_ADDRESS_BITS = 0x08000000;   // the low byte is a number of address bits
constexpr uint32_t MAP_FLAG_MEMORY = 0x10000000;
constexpr uint32_t MAP_FLAG_PORT = 0x20000000;
constexpr uint32_t MAP_FLAG_READ = 0x40000000;
constexpr uint32_t MAP_FLAG_WRITE = 0x80000000;
constexpr uint32_t MAP_FLAGS_MEMORY_READ = MAP_FLAG_MEMORY | MAP_FLAG_READ;
constexpr uint32_t MAP_FLAGS_MEMORY_WRITE = MAP_FLAG_MEMORY | MAP_FLAG_WRITE;
constexpr uint32_t MAP_FLAGS_PORT_READ = MAP_FLAG_PORT | MAP_FLAG_READ;
constexpr uint32_t MAP_FLAGS_PORT_WRITE = MAP_FLAG_PORT | MAP_FLAG_WRITE;
constexpr uint32_t map_address_bits(uint32_t bits) { return MAP_FLAG_ADDRESS_BITS | (bits & 0xff); }

// Globals of the active CPU, read by the cores directly.
extern uint8_t* opcode_base;
extern uint8_t* opcode_arg_base;
extern uint8_t opcode_entry;
// The 8-bit bus with 16 address bits: the masked addresses opcode_range_first_a16_d8 to first + span whose bytes
// the opcode bases serve whole (whole blocks of the area they serve, next to each other, around the PC), or none
// (first OPCODE_RANGE_NONE and span 0: another area, a split block, I/O, unmapped space, or bases not yet set
// for the PC). Kept by that layout's op-base update and by memory_set_context.
constexpr uint32_t OPCODE_RANGE_NONE = 0xFFFFFFFF;
extern uint32_t opcode_range_first_a16_d8, opcode_range_span_a16_d8;
// Makes the blocks around masked address a, up to reach blocks either side, the served range when the current
// bases serve a's block.
void opcode_range_a16_d8_follow(uint32_t a, uint32_t reach);
extern uint8_t* memory_bank_base[26];   // 1-24 banks, 25 the active CPU's RAM base
extern uint32_t memory_address_mask;
extern uint8_t* memory_read_lookup;
extern uint8_t* memory_write_lookup;
extern uint32_t port_address_mask;
extern uint8_t* port_read_lookup;
extern uint8_t* port_write_lookup;
extern OpBaseHandler active_opbase_handler;

// Start-up, context and shutdown. memory_init returns 1 when every table is built, 0 on a reported failure.
int memory_init();
void memory_set_context(int cpu);
void memory_shutdown();
// The memory behind an address of a CPU: an external block of the CPU when one holds it, else RAM base + address.
uint8_t* memory_get_pointer(int cpu, uint32_t address);

// Opcode base, encrypted range, op-base hook.
void memory_set_opcode_base(int cpu, uint8_t* base);
void memory_set_encrypted_opcode_range(int cpu, uint32_t start, uint32_t end);   // end exclusive
// The CPU's opcode image (its RAM base when none is installed) and whether address lies in its encrypted range.
const uint8_t* memory_get_opcode_image(int cpu);
bool memory_in_encrypted_opcode_range(int cpu, uint32_t address);
OpBaseHandler memory_set_opbase_handler(int cpu, OpBaseHandler handler);

// Bank switching: stores the new base and, when the bank lies under the active CPU's PC, moves the opcode bases.
void memory_set_bank_base(int bank, uint8_t* base);
// Redirect a bank slot of the 8-bit memory handler arrays.
void memory_set_bank_read_handler(int bank, uint32_t offset, ReadHandlerWord handler);
void memory_set_bank_write_handler(int bank, uint32_t offset, WriteHandlerWord handler);

// Handler installation after start-up; the memory forms return the memory behind start.
uint8_t* install_mem_read_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler);
uint8_t* install_mem_read16_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler);
uint8_t* install_mem_read32_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler);
uint8_t* install_mem_write_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler);
uint8_t* install_mem_write16_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler);
uint8_t* install_mem_write32_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler);
void install_port_read_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler);
void install_port_read16_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler);
void install_port_read32_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler);
void install_port_write_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler);
void install_port_write16_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler);
void install_port_write32_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler);

// Access functions of every bus layout: reads return the value in the low 8/16/32 bits, writes use the low
// 8/16/32 bits of data. Named <mem|port>_<read|write>_<byte|word|dword>_a<address bits>_d<bus><be|le>.
uint32_t mem_read_byte_a16_d8(uint32_t address);
void mem_write_byte_a16_d8(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a20_d8(uint32_t address);
void mem_write_byte_a20_d8(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a21_d8(uint32_t address);
void mem_write_byte_a21_d8(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a24_d8(uint32_t address);
void mem_write_byte_a24_d8(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a16_d16be(uint32_t address);
uint32_t mem_read_word_a16_d16be(uint32_t address);
void mem_write_byte_a16_d16be(uint32_t address, uint32_t data);
void mem_write_word_a16_d16be(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a24_d16be(uint32_t address);
uint32_t mem_read_word_a24_d16be(uint32_t address);
void mem_write_byte_a24_d16be(uint32_t address, uint32_t data);
void mem_write_word_a24_d16be(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a32_d16be(uint32_t address);
uint32_t mem_read_word_a32_d16be(uint32_t address);
void mem_write_byte_a32_d16be(uint32_t address, uint32_t data);
void mem_write_word_a32_d16be(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a16_d16le(uint32_t address);
uint32_t mem_read_word_a16_d16le(uint32_t address);
void mem_write_byte_a16_d16le(uint32_t address, uint32_t data);
void mem_write_word_a16_d16le(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a17_d16le(uint32_t address);
uint32_t mem_read_word_a17_d16le(uint32_t address);
void mem_write_byte_a17_d16le(uint32_t address, uint32_t data);
void mem_write_word_a17_d16le(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a24_d16le(uint32_t address);
uint32_t mem_read_word_a24_d16le(uint32_t address);
void mem_write_byte_a24_d16le(uint32_t address, uint32_t data);
void mem_write_word_a24_d16le(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a29_d16le(uint32_t address);
uint32_t mem_read_word_a29_d16le(uint32_t address);
void mem_write_byte_a29_d16le(uint32_t address, uint32_t data);
void mem_write_word_a29_d16le(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a32_d16le(uint32_t address);
uint32_t mem_read_word_a32_d16le(uint32_t address);
void mem_write_byte_a32_d16le(uint32_t address, uint32_t data);
void mem_write_word_a32_d16le(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a24_d32be(uint32_t address);
uint32_t mem_read_word_a24_d32be(uint32_t address);
uint32_t mem_read_dword_a24_d32be(uint32_t address);
void mem_write_byte_a24_d32be(uint32_t address, uint32_t data);
void mem_write_word_a24_d32be(uint32_t address, uint32_t data);
void mem_write_dword_a24_d32be(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a29_d32be(uint32_t address);
uint32_t mem_read_word_a29_d32be(uint32_t address);
uint32_t mem_read_dword_a29_d32be(uint32_t address);
void mem_write_byte_a29_d32be(uint32_t address, uint32_t data);
void mem_write_word_a29_d32be(uint32_t address, uint32_t data);
void mem_write_dword_a29_d32be(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a32_d32be(uint32_t address);
uint32_t mem_read_word_a32_d32be(uint32_t address);
uint32_t mem_read_dword_a32_d32be(uint32_t address);
void mem_write_byte_a32_d32be(uint32_t address, uint32_t data);
void mem_write_word_a32_d32be(uint32_t address, uint32_t data);
void mem_write_dword_a32_d32be(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a18_d32be(uint32_t address);
uint32_t mem_read_word_a18_d32be(uint32_t address);
uint32_t mem_read_dword_a18_d32be(uint32_t address);
void mem_write_byte_a18_d32be(uint32_t address, uint32_t data);
void mem_write_word_a18_d32be(uint32_t address, uint32_t data);
void mem_write_dword_a18_d32be(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a26_d32le(uint32_t address);
uint32_t mem_read_word_a26_d32le(uint32_t address);
uint32_t mem_read_dword_a26_d32le(uint32_t address);
void mem_write_byte_a26_d32le(uint32_t address, uint32_t data);
void mem_write_word_a26_d32le(uint32_t address, uint32_t data);
void mem_write_dword_a26_d32le(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a29_d32le(uint32_t address);
uint32_t mem_read_word_a29_d32le(uint32_t address);
uint32_t mem_read_dword_a29_d32le(uint32_t address);
void mem_write_byte_a29_d32le(uint32_t address, uint32_t data);
void mem_write_word_a29_d32le(uint32_t address, uint32_t data);
void mem_write_dword_a29_d32le(uint32_t address, uint32_t data);
uint32_t mem_read_byte_a32_d32le(uint32_t address);
uint32_t mem_read_word_a32_d32le(uint32_t address);
uint32_t mem_read_dword_a32_d32le(uint32_t address);
void mem_write_byte_a32_d32le(uint32_t address, uint32_t data);
void mem_write_word_a32_d32le(uint32_t address, uint32_t data);
void mem_write_dword_a32_d32le(uint32_t address, uint32_t data);
uint32_t port_read_byte_a16_d8(uint32_t address);
void port_write_byte_a16_d8(uint32_t address, uint32_t data);
uint32_t port_read_byte_a16_d16be(uint32_t address);
uint32_t port_read_word_a16_d16be(uint32_t address);
void port_write_byte_a16_d16be(uint32_t address, uint32_t data);
void port_write_word_a16_d16be(uint32_t address, uint32_t data);
uint32_t port_read_byte_a16_d16le(uint32_t address);
uint32_t port_read_word_a16_d16le(uint32_t address);
void port_write_byte_a16_d16le(uint32_t address, uint32_t data);
void port_write_word_a16_d16le(uint32_t address, uint32_t data);
uint32_t port_read_byte_a24_d16le(uint32_t address);
uint32_t port_read_word_a24_d16le(uint32_t address);
void port_write_byte_a24_d16le(uint32_t address, uint32_t data);
void port_write_word_a24_d16le(uint32_t address, uint32_t data);
uint32_t port_read_byte_a16_d32be(uint32_t address);
uint32_t port_read_word_a16_d32be(uint32_t address);
uint32_t port_read_dword_a16_d32be(uint32_t address);
void port_write_byte_a16_d32be(uint32_t address, uint32_t data);
void port_write_word_a16_d32be(uint32_t address, uint32_t data);
void port_write_dword_a16_d32be(uint32_t address, uint32_t data);
uint32_t port_read_byte_a16_d32le(uint32_t address);
uint32_t port_read_word_a16_d32le(uint32_t address);
uint32_t port_read_dword_a16_d32le(uint32_t address);
void port_write_byte_a16_d32le(uint32_t address, uint32_t data);
void port_write_word_a16_d32le(uint32_t address, uint32_t data);
void port_write_dword_a16_d32le(uint32_t address, uint32_t data);
uint32_t port_read_byte_a24_d32le(uint32_t address);
uint32_t port_read_word_a24_d32le(uint32_t address);
uint32_t port_read_dword_a24_d32le(uint32_t address);
void port_write_byte_a24_d32le(uint32_t address, uint32_t data);
void port_write_word_a24_d32le(uint32_t address, uint32_t data);
void port_write_dword_a24_d32le(uint32_t address, uint32_t data);

// Op-base updates for a new PC, one per memory layout.
void mem_set_op_base_a16_d8(uint32_t pc);
void mem_set_op_base_a20_d8(uint32_t pc);
void mem_set_op_base_a21_d8(uint32_t pc);
void mem_set_op_base_a24_d8(uint32_t pc);
void mem_set_op_base_a16_d16be(uint32_t pc);
void mem_set_op_base_a24_d16be(uint32_t pc);
void mem_set_op_base_a32_d16be(uint32_t pc);
void mem_set_op_base_a16_d16le(uint32_t pc);
void mem_set_op_base_a17_d16le(uint32_t pc);
void mem_set_op_base_a24_d16le(uint32_t pc);
void mem_set_op_base_a29_d16le(uint32_t pc);
void mem_set_op_base_a32_d16le(uint32_t pc);
void mem_set_op_base_a24_d32be(uint32_t pc);
void mem_set_op_base_a29_d32be(uint32_t pc);
void mem_set_op_base_a32_d32be(uint32_t pc);
void mem_set_op_base_a26_d32le(uint32_t pc);
void mem_set_op_base_a29_d32le(uint32_t pc);
void mem_set_op_base_a32_d32le(uint32_t pc);
void mem_set_op_base_a18_d32be(uint32_t pc);

// Functions of the fixed slots.
uint8_t mem_ram_read_byte(uint32_t offset);
void mem_ram_write_byte(uint32_t offset, uint8_t data);
void mem_rom_write_byte(uint32_t offset, uint8_t data);
void mem_rom_write_word(uint32_t offset, uint16_t data, uint16_t mem_mask);
void mem_rom_write_dword(uint32_t offset, uint32_t data, uint32_t mem_mask);
void mem_ramrom_write_byte(uint32_t offset, uint8_t data);
void mem_ramrom_write_word(uint32_t offset, uint16_t data, uint16_t mem_mask);
void mem_ramrom_write_dword(uint32_t offset, uint32_t data, uint32_t mem_mask);
uint8_t mem_nop_read_byte(uint32_t offset);
uint16_t mem_nop_read_word(uint32_t offset, uint16_t mem_mask);
uint32_t mem_nop_read_dword(uint32_t offset, uint32_t mem_mask);
void mem_nop_write_byte(uint32_t offset, uint8_t data);
void mem_nop_write_word(uint32_t offset, uint16_t data, uint16_t mem_mask);
void mem_nop_write_dword(uint32_t offset, uint32_t data, uint32_t mem_mask);
uint8_t mem_unmapped_read_byte(uint32_t offset);
uint16_t mem_unmapped_read_word(uint32_t offset, uint16_t mem_mask);
uint32_t mem_unmapped_read_dword(uint32_t offset, uint32_t mem_mask);
void mem_unmapped_write_byte(uint32_t offset, uint8_t data);
void mem_unmapped_write_word(uint32_t offset, uint16_t data, uint16_t mem_mask);
void mem_unmapped_write_dword(uint32_t offset, uint32_t data, uint32_t mem_mask);
uint8_t port_unmapped_read_byte(uint32_t offset);
uint16_t port_unmapped_read_word(uint32_t offset, uint16_t mem_mask);
uint32_t port_unmapped_read_dword(uint32_t offset, uint32_t mem_mask);
void port_unmapped_write_byte(uint32_t offset, uint8_t data);
void port_unmapped_write_word(uint32_t offset, uint16_t data, uint16_t mem_mask);
void port_unmapped_write_dword(uint32_t offset, uint32_t data, uint32_t mem_mask);
