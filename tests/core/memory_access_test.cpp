// Every access function over RAM and over a handler: byte placement in host memory, byte lanes, handler
// offsets and masks, and unmapped accesses, for each bus layout of the family.
#include "core/test_machine.h"
#include "memory.h"
#include "memory_tables.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace core_test {
namespace {

// The defaults are values no case expects, so a handler that was never called shows up as a
// mismatch instead of passing with zeros.
struct HandlerCall {
    uint32_t offset = 0xdeadbeef;
    uint32_t mem_mask = 0xdeadbeef;
    uint32_t data = 0xdeadbeef;
};
// Handlers are plain functions with nowhere to keep state, so they report through this one record.
// A test resets it before the access it wants to examine.
HandlerCall last_call;

// An 8-bit handler gets no mask, so 0 is recorded, which is also what the 8-bit rows of lane_cases
// expect.
uint8_t read8(uint32_t offset)
{
    last_call = {offset, 0, 0};
    return 0x5a;
}
// Each byte of the result is different, so the value an access returns tells which lane it was
// taken from: 0xa1 is the high byte and 0xb2 the low one. The 32-bit handler goes on with 0xc3 and
// 0xd4.
uint16_t read16(uint32_t offset, uint16_t mem_mask)
{
    last_call = {offset, mem_mask, 0};
    return 0xa1b2;
}
uint32_t read32(uint32_t offset, uint32_t mem_mask)
{
    last_call = {offset, mem_mask, 0};
    return 0xa1b2c3d4;
}
void write8(uint32_t offset, uint8_t data) { last_call = {offset, 0, data}; }
void write16(uint32_t offset, uint16_t data, uint16_t mem_mask) { last_call = {offset, mem_mask, data}; }
void write32(uint32_t offset, uint32_t data, uint32_t mem_mask) { last_call = {offset, mem_mask, data}; }

// The order is relied on: bus_bits takes everything from D16BE up to D16LE as 16 bits wide, so a
// new 16-bit class belongs between them.
enum class BusClass { D8, D16BE, D16LE, D32BE, D32LE };

// Functions for items wider than the bus are null, as is set_op_base for ports. A test has to
// check the bus width before it calls read_word, read_dword or their write counterparts.
struct Layout {
    const char* name;
    int address_bits;
    BusClass bus;
    uint32_t (*read_byte)(uint32_t);
    uint32_t (*read_word)(uint32_t);
    uint32_t (*read_dword)(uint32_t);
    // Data comes in as 32 bits whatever the item's width, so the function itself has to drop the
    // surplus high bits; run_lane_case sends some to check this.
    void (*write_byte)(uint32_t, uint32_t);
    void (*write_word)(uint32_t, uint32_t);
    void (*write_dword)(uint32_t, uint32_t);
    void (*set_op_base)(uint32_t);
    uint32_t (*row_read_byte)(uint32_t);   // names the table geometry in the CPU row (ports: any of the width)
};

int bus_bits(BusClass bus) { return bus == BusClass::D8 ? 8 : bus <= BusClass::D16LE ? 16 : 32; }

// In a memory layout the last column repeats read_byte, because the function under test also
// identifies the geometry for which the tables are built.
const Layout memory_layouts[] = {
    {"a16_d8", 16, BusClass::D8, mem_read_byte_a16_d8, nullptr, nullptr, mem_write_byte_a16_d8, nullptr, nullptr, mem_set_op_base_a16_d8, mem_read_byte_a16_d8},
    {"a20_d8", 20, BusClass::D8, mem_read_byte_a20_d8, nullptr, nullptr, mem_write_byte_a20_d8, nullptr, nullptr, mem_set_op_base_a20_d8, mem_read_byte_a20_d8},
    {"a21_d8", 21, BusClass::D8, mem_read_byte_a21_d8, nullptr, nullptr, mem_write_byte_a21_d8, nullptr, nullptr, mem_set_op_base_a21_d8, mem_read_byte_a21_d8},
    {"a24_d8", 24, BusClass::D8, mem_read_byte_a24_d8, nullptr, nullptr, mem_write_byte_a24_d8, nullptr, nullptr, mem_set_op_base_a24_d8, mem_read_byte_a24_d8},
    {"a16_d16be", 16, BusClass::D16BE, mem_read_byte_a16_d16be, mem_read_word_a16_d16be, nullptr, mem_write_byte_a16_d16be, mem_write_word_a16_d16be, nullptr, mem_set_op_base_a16_d16be, mem_read_byte_a16_d16be},
    {"a24_d16be", 24, BusClass::D16BE, mem_read_byte_a24_d16be, mem_read_word_a24_d16be, nullptr, mem_write_byte_a24_d16be, mem_write_word_a24_d16be, nullptr, mem_set_op_base_a24_d16be, mem_read_byte_a24_d16be},
    {"a32_d16be", 32, BusClass::D16BE, mem_read_byte_a32_d16be, mem_read_word_a32_d16be, nullptr, mem_write_byte_a32_d16be, mem_write_word_a32_d16be, nullptr, mem_set_op_base_a32_d16be, mem_read_byte_a32_d16be},
    {"a16_d16le", 16, BusClass::D16LE, mem_read_byte_a16_d16le, mem_read_word_a16_d16le, nullptr, mem_write_byte_a16_d16le, mem_write_word_a16_d16le, nullptr, mem_set_op_base_a16_d16le, mem_read_byte_a16_d16le},
    {"a17_d16le", 17, BusClass::D16LE, mem_read_byte_a17_d16le, mem_read_word_a17_d16le, nullptr, mem_write_byte_a17_d16le, mem_write_word_a17_d16le, nullptr, mem_set_op_base_a17_d16le, mem_read_byte_a17_d16le},
    {"a24_d16le", 24, BusClass::D16LE, mem_read_byte_a24_d16le, mem_read_word_a24_d16le, nullptr, mem_write_byte_a24_d16le, mem_write_word_a24_d16le, nullptr, mem_set_op_base_a24_d16le, mem_read_byte_a24_d16le},
    {"a29_d16le", 29, BusClass::D16LE, mem_read_byte_a29_d16le, mem_read_word_a29_d16le, nullptr, mem_write_byte_a29_d16le, mem_write_word_a29_d16le, nullptr, mem_set_op_base_a29_d16le, mem_read_byte_a29_d16le},
    {"a32_d16le", 32, BusClass::D16LE, mem_read_byte_a32_d16le, mem_read_word_a32_d16le, nullptr, mem_write_byte_a32_d16le, mem_write_word_a32_d16le, nullptr, mem_set_op_base_a32_d16le, mem_read_byte_a32_d16le},
    {"a24_d32be", 24, BusClass::D32BE, mem_read_byte_a24_d32be, mem_read_word_a24_d32be, mem_read_dword_a24_d32be, mem_write_byte_a24_d32be, mem_write_word_a24_d32be, mem_write_dword_a24_d32be, mem_set_op_base_a24_d32be, mem_read_byte_a24_d32be},
    {"a29_d32be", 29, BusClass::D32BE, mem_read_byte_a29_d32be, mem_read_word_a29_d32be, mem_read_dword_a29_d32be, mem_write_byte_a29_d32be, mem_write_word_a29_d32be, mem_write_dword_a29_d32be, mem_set_op_base_a29_d32be, mem_read_byte_a29_d32be},
    {"a32_d32be", 32, BusClass::D32BE, mem_read_byte_a32_d32be, mem_read_word_a32_d32be, mem_read_dword_a32_d32be, mem_write_byte_a32_d32be, mem_write_word_a32_d32be, mem_write_dword_a32_d32be, mem_set_op_base_a32_d32be, mem_read_byte_a32_d32be},
    {"a18_d32be", 18, BusClass::D32BE, mem_read_byte_a18_d32be, mem_read_word_a18_d32be, mem_read_dword_a18_d32be, mem_write_byte_a18_d32be, mem_write_word_a18_d32be, mem_write_dword_a18_d32be, mem_set_op_base_a18_d32be, mem_read_byte_a18_d32be},
    {"a26_d32le", 26, BusClass::D32LE, mem_read_byte_a26_d32le, mem_read_word_a26_d32le, mem_read_dword_a26_d32le, mem_write_byte_a26_d32le, mem_write_word_a26_d32le, mem_write_dword_a26_d32le, mem_set_op_base_a26_d32le, mem_read_byte_a26_d32le},
    {"a29_d32le", 29, BusClass::D32LE, mem_read_byte_a29_d32le, mem_read_word_a29_d32le, mem_read_dword_a29_d32le, mem_write_byte_a29_d32le, mem_write_word_a29_d32le, mem_write_dword_a29_d32le, mem_set_op_base_a29_d32le, mem_read_byte_a29_d32le},
    {"a32_d32le", 32, BusClass::D32LE, mem_read_byte_a32_d32le, mem_read_word_a32_d32le, mem_read_dword_a32_d32le, mem_write_byte_a32_d32le, mem_write_word_a32_d32le, mem_write_dword_a32_d32le, mem_set_op_base_a32_d32le, mem_read_byte_a32_d32le},
};

// A CPU row needs a memory layout even when only its ports are tested, so the last column names a
// memory function of the same bus width and byte order. No port function goes with an opcode base,
// hence the null before it.
const Layout port_layouts[] = {
    {"port a16_d8", 16, BusClass::D8, port_read_byte_a16_d8, nullptr, nullptr, port_write_byte_a16_d8, nullptr, nullptr, nullptr, mem_read_byte_a16_d8},
    {"port a16_d16be", 16, BusClass::D16BE, port_read_byte_a16_d16be, port_read_word_a16_d16be, nullptr, port_write_byte_a16_d16be, port_write_word_a16_d16be, nullptr, nullptr, mem_read_byte_a16_d16be},
    {"port a16_d16le", 16, BusClass::D16LE, port_read_byte_a16_d16le, port_read_word_a16_d16le, nullptr, port_write_byte_a16_d16le, port_write_word_a16_d16le, nullptr, nullptr, mem_read_byte_a16_d16le},
    {"port a24_d16le", 16, BusClass::D16LE, port_read_byte_a24_d16le, port_read_word_a24_d16le, nullptr, port_write_byte_a24_d16le, port_write_word_a24_d16le, nullptr, nullptr, mem_read_byte_a24_d16le},
    {"port a16_d32be", 16, BusClass::D32BE, port_read_byte_a16_d32be, port_read_word_a16_d32be, port_read_dword_a16_d32be, port_write_byte_a16_d32be, port_write_word_a16_d32be, port_write_dword_a16_d32be, nullptr, mem_read_byte_a32_d32be},
    {"port a16_d32le", 16, BusClass::D32LE, port_read_byte_a16_d32le, port_read_word_a16_d32le, port_read_dword_a16_d32le, port_write_byte_a16_d32le, port_write_word_a16_d32le, port_write_dword_a16_d32le, nullptr, mem_read_byte_a32_d32le},
    {"port a24_d32le", 16, BusClass::D32LE, port_read_byte_a24_d32le, port_read_word_a24_d32le, port_read_dword_a24_d32le, port_write_byte_a24_d32le, port_write_word_a24_d32le, port_write_dword_a24_d32le, nullptr, mem_read_byte_a32_d32le},
};

// Maps of one CPU: RAM 0x0000-0x7fff, a handler of the bus width at 0x8000-0x80ff, the rest unmapped.
struct LayoutMaps {
    // Sized exactly: a width marker, the ranges and an end marker, which makes two ranges for
    // memory and one for ports.
    MemoryReadRange read[4];
    MemoryWriteRange write[4];
    PortReadRange port_read[3];
    PortWriteRange port_write[3];
};

LayoutMaps make_maps(int bits)
{
    uint32_t width = bits == 8 ? MAP_WIDTH_8 : bits == 16 ? MAP_WIDTH_16 : MAP_WIDTH_32;
    // Reader, writer and the width flag are all chosen from the same bit count, so a map's marker
    // always agrees with the type of handler in it. The casts bring three function types to the
    // one type that the conditional needs.
    ReadHandlerWord reader = bits == 8 ? ReadHandlerWord(read8) : bits == 16 ? ReadHandlerWord(read16) : ReadHandlerWord(read32);
    WriteHandlerWord writer = bits == 8 ? WriteHandlerWord(write8) : bits == 16 ? WriteHandlerWord(write16) : WriteHandlerWord(write32);
    return {
        {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | width}, {0x0000, 0x7fff, MEMSLOT_RAM}, {0x8000, 0x80ff, reader}, {MAP_MARKER, MAP_END}},
        {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | width}, {0x0000, 0x7fff, MEMSLOT_RAM}, {0x8000, 0x80ff, writer}, {MAP_MARKER, MAP_END}},
        {{MAP_MARKER, MAP_FLAGS_PORT_READ | width}, {0x80, 0x8f, reader}, {MAP_MARKER, MAP_END}},
        {{MAP_MARKER, MAP_FLAGS_PORT_WRITE | width}, {0x80, 0x8f, writer}, {MAP_MARKER, MAP_END}},
    };
}

// One machine whose single CPU has the layout; it is made active.
class LayoutMachine {
public:
    // The maps are built in the initialiser list, and the definition below only points into them,
    // so maps_ has to live as long as the machine.
    explicit LayoutMachine(const Layout& layout) : maps_(make_maps(bus_bits(layout.bus)))
    {
        // The 68020's slot is borrowed for every layout. Fields not set here keep the fake 68020's
        // values.
        CpuInterface row = fake_row(CPU_68020, *cputype_interface(CPU_68020));
        row.databus_width = bus_bits(layout.bus);
        row.address_bits = layout.address_bits;
        row.read_byte = layout.row_read_byte;
        // Port layouts have no opcode base function, and the row gets the a16_d8 one so that the
        // pointer is never null.
        row.set_op_base = layout.set_op_base ? layout.set_op_base : mem_set_op_base_a16_d8;
        // Must precede the TestMachine, whose constructor sets up the CPU and its memory from the
        // installed row.
        rows_.install(CPU_68020, row);
        definition_.cpu[0] = {.cpu_type = CPU_68020, .memory_read = maps_.read, .memory_write = maps_.write,
                              .port_read = maps_.port_read, .port_write = maps_.port_write};
        // The region covers 0x0000-0xffff, twice the RAM range. The bytes behind the handler and
        // the unmapped addresses therefore exist in host memory, and tests can plant values there
        // to see whether an access touches them.
        machine_ = std::make_unique<TestMachine>(definition_, std::vector<uint32_t>{0x10000});
        // The access functions take an address but no CPU number, so they work on whichever CPU is
        // active.
        activecpu_push(0);
    }
    // The body runs before any member is destroyed, so the CPU is popped while its machine still
    // exists.
    ~LayoutMachine() { activecpu_pop(); }
    int init_result() const { return machine_->memory_init_result(); }
    uint8_t* ram() const { return machine_->region(0); }

private:
    // Members are destroyed in reverse order: the machine first, then the definition and maps it
    // points to, and the rows last.
    FakeRows rows_;
    LayoutMaps maps_;
    MachineDefinition definition_;
    std::unique_ptr<TestMachine> machine_;
};

// Turns a bus byte offset into a host offset, where bus words are stored in little-endian order.
// On a 32-bit big-endian bus, byte 0x0101 lies at 0x0101 ^ 3 = 0x0102; on a 16-bit one it lies at
// 0x0100.
uint32_t byte_xor(BusClass bus) { return bus == BusClass::D16BE ? 1 : bus == BusClass::D32BE ? 3 : 0; }

// Copies instead of dereferencing because the bank and RAM-end tests use odd addresses, where a
// cast pointer would be misaligned.
template <typename T>
T native_at(const uint8_t* p)
{
    T value;
    memcpy(&value, p, sizeof(T));
    return value;
}

TEST(MemoryAccess, RamBytesWordsAndDwordsLandInHostBusWordOrder)
{
    for (const Layout& layout : memory_layouts) {
        SCOPED_TRACE(layout.name);
        // A new machine for each layout gives zeroed RAM, so nothing written through the previous
        // layout can satisfy a check.
        LayoutMachine machine(layout);
        ASSERT_EQ(machine.init_result(), 1);
        uint8_t* ram = machine.ram();
        layout.write_byte(0x0101, 0x5a);
        EXPECT_EQ(ram[0x0101 ^ byte_xor(layout.bus)], 0x5a);
        EXPECT_EQ(layout.read_byte(0x0101), 0x5au);
        // The word functions are null on an 8-bit bus.
        if (layout.bus == BusClass::D8)
            continue;
        bool big = layout.bus == BusClass::D16BE || layout.bus == BusClass::D32BE;
        layout.write_word(0x0202, 0x1234);
        // On a 32-bit big-endian bus the word at 0x0202 is the low half of its dword, and the host
        // keeps the low half first, so it lands at 0x0200. On the other buses the word stays at
        // its own address.
        uint32_t word_at = layout.bus == BusClass::D32BE ? 0x0200 : 0x0202;
        EXPECT_EQ(native_at<uint16_t>(ram + word_at), 0x1234);
        EXPECT_EQ(layout.read_word(0x0202), 0x1234u);
        layout.write_word(0x0400, 0xaabb);
        // Reading a word back as bytes shows the bus order: 0xaabb has 0xaa at the lower address
        // on a big-endian bus and 0xbb there on a little-endian one.
        EXPECT_EQ(layout.read_byte(0x0400), big ? 0xaau : 0xbbu);
        EXPECT_EQ(layout.read_byte(0x0401), big ? 0xbbu : 0xaau);
        if (bus_bits(layout.bus) != 32)
            continue;
        layout.write_dword(0x0500, 0x11223344);
        EXPECT_EQ(native_at<uint32_t>(ram + 0x0500), 0x11223344u);
        EXPECT_EQ(layout.read_dword(0x0500), 0x11223344u);
        EXPECT_EQ(layout.read_byte(0x0500), big ? 0x11u : 0x44u);
        EXPECT_EQ(layout.read_byte(0x0503), big ? 0x44u : 0x11u);
        EXPECT_EQ(layout.read_word(0x0502), big ? 0x3344u : 0x1122u);
    }
}

enum class Op { ReadByte, ReadWord, ReadDword, WriteByte, WriteWord, WriteDword };

// What the handler sees and what the access returns, for an access at handler range start + at.
struct LaneCase {
    BusClass bus;
    Op op;
    uint32_t at;
    // Counts bus words from the start of the range, not bytes: a byte at +5 is offset 5 on an
    // 8-bit bus but offset 1 on a 32-bit one.
    uint32_t offset;
    // Set bits mark the lanes that the access does not touch, so a full-width access has the mask
    // 0.
    uint32_t mem_mask;
    uint32_t value;   // the read's result, or the data the handler receives for a write
};

// Take the 32-bit big-endian byte read at +5: 5 / 4 gives word 1, byte 1 of it is bits 16-23, so
// the mask is 0xff00ffff and the result is the 0xb2 of 0xa1b2c3d4. Writes go the other way: 0x12
// written to byte 0 of a 16-bit big-endian word reaches the handler as 0x1200.
const LaneCase lane_cases[] = {
    {BusClass::D8, Op::ReadByte, 5, 5, 0, 0x5a},
    {BusClass::D8, Op::WriteByte, 7, 7, 0, 0x12},
    {BusClass::D16BE, Op::ReadByte, 0, 0, 0x00ff, 0xa1},
    {BusClass::D16BE, Op::ReadByte, 3, 1, 0xff00, 0xb2},
    {BusClass::D16BE, Op::ReadWord, 2, 1, 0, 0xa1b2},
    {BusClass::D16BE, Op::WriteByte, 0, 0, 0x00ff, 0x1200},
    {BusClass::D16BE, Op::WriteByte, 1, 0, 0xff00, 0x0012},
    {BusClass::D16BE, Op::WriteWord, 2, 1, 0, 0x3456},
    {BusClass::D16LE, Op::ReadByte, 0, 0, 0xff00, 0xb2},
    {BusClass::D16LE, Op::ReadByte, 1, 0, 0x00ff, 0xa1},
    {BusClass::D16LE, Op::WriteByte, 0, 0, 0xff00, 0x0012},
    {BusClass::D16LE, Op::WriteByte, 1, 0, 0x00ff, 0x1200},
    {BusClass::D16LE, Op::WriteWord, 4, 2, 0, 0x3456},
    {BusClass::D32BE, Op::ReadByte, 0, 0, 0x00ffffff, 0xa1},
    {BusClass::D32BE, Op::ReadByte, 5, 1, 0xff00ffff, 0xb2},
    {BusClass::D32BE, Op::ReadByte, 3, 0, 0xffffff00, 0xd4},
    {BusClass::D32BE, Op::ReadWord, 0, 0, 0x0000ffff, 0xa1b2},
    {BusClass::D32BE, Op::ReadWord, 2, 0, 0xffff0000, 0xc3d4},
    {BusClass::D32BE, Op::ReadDword, 4, 1, 0, 0xa1b2c3d4},
    {BusClass::D32BE, Op::WriteByte, 1, 0, 0xff00ffff, 0x00120000},
    {BusClass::D32BE, Op::WriteWord, 2, 0, 0xffff0000, 0x00003456},
    {BusClass::D32BE, Op::WriteDword, 8, 2, 0, 0x12345678},
    {BusClass::D32LE, Op::ReadByte, 0, 0, 0xffffff00, 0xd4},
    {BusClass::D32LE, Op::ReadByte, 3, 0, 0x00ffffff, 0xa1},
    {BusClass::D32LE, Op::ReadWord, 0, 0, 0xffff0000, 0xc3d4},
    {BusClass::D32LE, Op::ReadWord, 6, 1, 0x0000ffff, 0xa1b2},
    {BusClass::D32LE, Op::ReadDword, 0, 0, 0, 0xa1b2c3d4},
    {BusClass::D32LE, Op::WriteByte, 1, 0, 0xffff00ff, 0x00001200},
    {BusClass::D32LE, Op::WriteWord, 2, 0, 0x0000ffff, 0x34560000},
    {BusClass::D32LE, Op::WriteDword, 4, 1, 0, 0x12345678},
};

// Runs one case; writes send 0x12, 0x3456 or 0x12345678.
void run_lane_case(const Layout& layout, const LaneCase& c, uint32_t range_start)
{
    SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(c.op) << " at +" << c.at);
    last_call = {};
    uint32_t address = range_start + c.at;
    uint32_t result = 0;
    switch (c.op) {
    case Op::ReadByte: result = layout.read_byte(address); break;
    case Op::ReadWord: result = layout.read_word(address); break;
    case Op::ReadDword: result = layout.read_dword(address); break;
    // The extra 0xff above the byte, and above the word in the next case, must not reach the
    // handler; the expected data has no trace of it.
    case Op::WriteByte: layout.write_byte(address, 0xff12); break;
    case Op::WriteWord: layout.write_word(address, 0xff3456); break;
    case Op::WriteDword: layout.write_dword(address, 0x12345678); break;
    }
    EXPECT_EQ(last_call.offset, c.offset);
    EXPECT_EQ(last_call.mem_mask, c.mem_mask);
    bool is_read = c.op == Op::ReadByte || c.op == Op::ReadWord || c.op == Op::ReadDword;
    // For a read the value is what came back to the caller, for a write what the handler received.
    EXPECT_EQ(is_read ? result : last_call.data, c.value);
}

TEST(MemoryAccess, MemoryAndPortHandlersGetOffsetLaneDataAndMask)
{
    struct Space {
        std::span<const Layout> layouts;
        uint32_t range_start;
    };
    // The starts are those of the handler ranges in make_maps, 0x8000 for memory and 0x80 for
    // ports; the same lane cases must hold in both spaces.
    for (const Space& space : {Space{memory_layouts, 0x8000}, Space{port_layouts, 0x80}}) {
        for (const Layout& layout : space.layouts) {
            SCOPED_TRACE(layout.name);
            LayoutMachine machine(layout);
            ASSERT_EQ(machine.init_result(), 1);
            // Matching on the bus class also keeps null functions from being called: the 8-bit
            // cases use only bytes, and the 16-bit ones have no dwords.
            for (const LaneCase& c : lane_cases)
                if (c.bus == layout.bus)
                    run_lane_case(layout, c, space.range_start);
        }
    }
}

// A bank whose range starts off a bus word: every item is at its offset from the range start (with the lane
// XOR applied to that offset), which no page entry of the form base - start can serve.
TEST(MemoryAccess, BankStartingOffABusWordServesItemsAtTheirOffsetFromTheStart)
{
    std::vector<uint8_t> bank(0x100);
    for (const Layout& layout : memory_layouts) {
        // 0 is the aligned case for comparison. 1 to 3 put the range start inside a bus word,
        // except that 2 is a word boundary on a 16-bit bus and all are boundaries on an 8-bit one.
        for (uint32_t misalignment : {0u, 1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << layout.name << " bank at +" << misalignment);
            LayoutMachine machine(layout);
            ASSERT_EQ(machine.init_result(), 1);
            // This range is unmapped in make_maps, so the bank installed here is the only thing
            // that can answer.
            const uint32_t start = 0xa000 + misalignment;
            const int bits = bus_bits(layout.bus);
            // The install function has to have the width of the CPU's data bus.
            if (bits == 8) {
                install_mem_read_handler(0, start, 0xafff, MEMSLOT_BANK1);
                install_mem_write_handler(0, start, 0xafff, MEMSLOT_BANK1);
            } else if (bits == 16) {
                install_mem_read16_handler(0, start, 0xafff, MEMSLOT_BANK1);
                install_mem_write16_handler(0, start, 0xafff, MEMSLOT_BANK1);
            } else {
                install_mem_read32_handler(0, start, 0xafff, MEMSLOT_BANK1);
                install_mem_write32_handler(0, start, 0xafff, MEMSLOT_BANK1);
            }
            // Refilled every round because the writes at the end of the round change it. As 7 is
            // odd, the 256 bytes are all different, and an item taken from the wrong place cannot
            // match by chance.
            for (size_t i = 0; i < bank.size(); i++)
                bank[i] = static_cast<uint8_t>(i * 7 + 3);
            uint8_t* base = bank.data() + 0x40;   // room on both sides for a wrongly placed item
            memory_set_bank_base(1, base);
            const uint32_t x = byte_xor(layout.bus);
            for (uint32_t o = 0; o < 8; o++) {
                SCOPED_TRACE(testing::Message() << "offset " << o);
                // The XOR applies to the offset, not the address. With a 16-bit big-endian bus and
                // the bank at 0xa001, offset 0 is base[1]; applying it to the address would give
                // 0xa000, one byte before the bank.
                EXPECT_EQ(layout.read_byte(start + o), base[o ^ x]);
                if (bits == 8)
                    continue;
                // Only bit 1 of the XOR moves a word, so words are displaced on a 32-bit
                // big-endian bus (3 & 2 = 2) and stay put on a 16-bit one (1 & 2 = 0). A dword
                // fills the bus width and needs no XOR. Odd offsets are included, so items also
                // straddle bus words.
                EXPECT_EQ(layout.read_word(start + o), native_at<uint16_t>(base + (o ^ (x & 2))));
                if (bits == 32)
                    EXPECT_EQ(layout.read_dword(start + o), native_at<uint32_t>(base + o));
            }
            // Byte 5 goes to base[6] on a 32-bit big-endian bus, to base[4] on a 16-bit one, and
            // to base[5] otherwise.
            layout.write_byte(start + 5, 0xee);
            EXPECT_EQ(base[5 ^ x], 0xee);
            if (bits == 8)
                continue;
            layout.write_word(start + 2, 0xabcd);
            EXPECT_EQ(native_at<uint16_t>(base + (2 ^ (x & 2))), 0xabcd);
        }
    }
}

// An item whose host bytes reach past the RAM's last byte: each byte beyond it is the one the handler behind
// the RAM gives for the bus address that byte stands for (its lane of 0xa1b2 or 0xa1b2c3d4), never the
// region's bytes behind the RAM row. RAM bus byte x holds x & 0xff.
struct EndItemCase {
    BusClass bus;
    Op op;
    uint32_t address;
    uint32_t value;
    int ram_bytes;   // of the item's host bytes, those in the RAM (the low ones)
};
// The last case in full: host bytes 0x7ffd to 0x7fff hold fd, fe and ff, and the fourth is bus
// byte 0x8000, the low lane 0xd4 of the handler's word. Put together with the lowest address in
// the low byte, that is 0xd4fffefd.
const EndItemCase end_item_cases[] = {
    {BusClass::D16BE, Op::ReadWord, 0x7fff, 0xb2fe, 1},       // bus 0x7ffe, then 0x8001: the low lane
    {BusClass::D16LE, Op::ReadWord, 0x7fff, 0xb2ff, 1},       // bus 0x7fff, then 0x8000: the low lane
    {BusClass::D32BE, Op::ReadWord, 0x7ffd, 0xd4fc, 1},       // host 0x7fff: bus 0x7ffc, then 0x8003
    {BusClass::D32BE, Op::ReadDword, 0x7ffe, 0xc3d4fcfd, 2},  // bus 0x7ffd, 0x7ffc, 0x8003, 0x8002
    {BusClass::D32LE, Op::ReadWord, 0x7fff, 0xd4ff, 1},
    {BusClass::D32LE, Op::ReadDword, 0x7ffd, 0xd4fffefd, 3},
};

TEST(MemoryAccess, ItemsReachingPastTheRamTakeTheBytesBeyondFromTheHandler)
{
    for (const Layout& layout : memory_layouts) {
        for (const EndItemCase& c : end_item_cases) {
            if (c.bus != layout.bus)
                continue;
            SCOPED_TRACE(testing::Message() << layout.name << " at " << std::hex << c.address);
            LayoutMachine machine(layout);
            ASSERT_EQ(machine.init_result(), 1);
            // Filled through the layout's own byte writes, so that bus byte 0x7ffe holds 0xfe
            // wherever the lane order puts it in host memory.
            for (uint32_t a = 0x7ff8; a < 0x8000; a++)
                layout.write_byte(a, a & 0xff);
            // A read that simply ran on past the RAM would pick up 0xee, and a write that did so
            // would overwrite it, which the loop at the end checks.
            std::memset(machine.ram() + 0x8000, 0xee, 8);
            auto read = [&] { return c.op == Op::ReadWord ? layout.read_word(c.address) : layout.read_dword(c.address); };
            EXPECT_EQ(read(), c.value);
            // A write puts its RAM bytes where the read takes them and hands the rest to the handler's first word.
            last_call = {};
            if (c.op == Op::ReadWord)
                layout.write_word(c.address, c.value ^ 0x0101);
            else
                layout.write_dword(c.address, c.value ^ 0x01010101);
            // The part of the write beyond the RAM must reach the handler at the first word of its
            // range; without the call the offset would still be 0xdeadbeef.
            EXPECT_EQ(last_call.offset, 0u);
            // The handler returns a constant whatever was written, so only the RAM bytes show the
            // change. With two of them the mask is 0xffff, and 0xc3d4fcfd becomes 0xc3d4fdfc.
            EXPECT_EQ(read(), c.value ^ (0x01010101u & ((1ull << (8 * c.ram_bytes)) - 1)));
            for (int i = 0; i < 8; i++)
                EXPECT_EQ(machine.ram()[0x8000 + i], 0xee) << i;
        }
    }
}

TEST(MemoryAccess, UnmappedAccessIsLoggedAndReachesRamOnlyOnNarrowCpus)
{
    for (const Layout& layout : memory_layouts) {
        SCOPED_TRACE(layout.name);
        LayoutMachine machine(layout);
        ASSERT_EQ(machine.init_result(), 1);
        // Planted directly in the region, at an address no map range covers, so that a read
        // falling through to the region can be told from one that returns 0.
        machine.ram()[0x9000 ^ byte_xor(layout.bus)] = 0x77;
        LogCapture log;
        uint32_t value = layout.read_byte(0x9000);
        layout.write_byte(0x9002, 0x66);
        // The limit lies between the a20 and a21 layouts. Up to 20 address bits an unmapped access
        // still reaches the region; above that a read gives 0 and a write is dropped, leaving the
        // zero the region was filled with.
        bool narrow = layout.address_bits <= 20;
        EXPECT_EQ(value, narrow ? 0x77u : 0u);
        EXPECT_EQ(machine.ram()[0x9002 ^ byte_xor(layout.bus)], narrow ? 0x66 : 0);
        std::string text = log.text();
        EXPECT_NE(text.find("unmapped memory"), std::string::npos) << text;
        EXPECT_NE(text.find("read from 00009000"), std::string::npos) << text;
    }
}

TEST(MemoryAccess, UnmappedPortReadsZeroAndIsLogged)
{
    for (const Layout& layout : port_layouts) {
        SCOPED_TRACE(layout.name);
        LayoutMachine machine(layout);
        ASSERT_EQ(machine.init_result(), 1);
        LogCapture log;
        // 0x40 lies below the only port range, 0x80-0x8f. Unlike unmapped memory on a narrow CPU,
        // a port has no region behind it, so the result is 0 for every layout.
        EXPECT_EQ(layout.read_byte(0x40), 0u);
        EXPECT_NE(log.text().find("unmapped port"), std::string::npos);
    }
}

} // namespace
} // namespace core_test
