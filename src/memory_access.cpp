// The access functions of every bus layout, written once over address bits, bus width and byte order,
// the functions of the fixed slots, and the op-base updates.
#include "cpuintrf.h"
#include "memory.h"
#include "memory_direct.h"
#include "memory_tables.h"
#include "osdepend.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

// Turns one bus layout into compile-time constants and small static helpers, so that the access
// templates below can be written once and instantiated per layout. An access masks its address,
// tries a direct page, and otherwise looks up a slot number; that slot is served inline from bank
// or RAM memory, or by calling the handler function of the bus width. The lookup pointers, masks
// and bank bases are globals of the active CPU, so the same instantiation serves whichever CPU is
// active. The op-base update uses the same lookup to place the opcode pointers.
template <int AddressBits, int BusBits, bool BigEndian, bool IsPort>
struct Bus {
    // Port tables always have 16 address bits, whatever the layout's name says.
    static constexpr TableGeometry geometry = table_geometry(IsPort ? 16 : AddressBits, BusBits);
    // Used below as the log2 of the bus word's size in bytes: 0, 1 and 2 pick the 8-, 16- and
    // 32-bit handler arrays, and a byte offset shifted right by it is the bus word offset a wide
    // handler expects.
    static constexpr int shift = geometry.shift;
    static constexpr int l1 = geometry.l1_bits;
    static constexpr int l2 = geometry.l2_bits;
    // Host-offset XOR of a byte and of a 16-bit item on this bus.
    static constexpr uint32_t byte_xor = BigEndian ? (BusBits == 16 ? 1 : BusBits == 32 ? 3 : 0) : 0;
    // A 16-bit item moves only on a 32-bit big-endian bus, where the two halves of the native word
    // are swapped. On a 16-bit bus the item is the whole bus word, so its host offset equals its
    // bus offset.
    static constexpr uint32_t word_xor = BigEndian && BusBits == 32 ? 2 : 0;
    static constexpr bool is_port = IsPort;
    // Address bits below this select a byte within one level-1 block. The direct pages use the
    // same size, so a page corresponds to one level-1 entry.
    static constexpr int page_shift = shift + l2;

    // Read at call time rather than fixed in the type: the same template code follows the globals
    // when another CPU becomes active.
    static uint32_t mask() { return IsPort ? port_address_mask : memory_address_mask; }
    static const uint8_t* read_lookup() { return IsPort ? port_read_lookup : memory_read_lookup; }
    static const uint8_t* write_lookup() { return IsPort ? port_write_lookup : memory_write_lookup; }
    static SpaceHandlers& handlers() { return IsPort ? port_handlers : memory_handlers; }
    // The address must already be masked, as the table is indexed with it. Reads and writes have
    // separate tables, so one address can have different slots for the two directions.
    static uint8_t read_slot(uint32_t a) { return lookup_slot<shift, l1, l2>(read_lookup(), a); }
    static uint8_t write_slot(uint32_t a) { return lookup_slot<shift, l1, l2>(write_lookup(), a); }

    // Lane shift of a byte / 16-bit item at byte offset o within its bus word.
    static constexpr int byte_lane_shift(uint32_t o)
    {
        // On a big-endian bus the lowest address holds the highest bits: byte 0 of a 16-bit word
        // sits at shift 8, and byte 1 of a 32-bit word at shift 16. Little-endian reverses this,
        // so byte 1 of a 32-bit word sits at shift 8. The 8-bit path does not call this.
        if constexpr (BusBits == 16)
            return BigEndian ? ((o & 1) ? 0 : 8) : ((o & 1) ? 8 : 0);
        else
            return BigEndian ? 8 * (3 - (o & 3)) : 8 * (o & 3);
    }
    static constexpr int word_lane_shift(uint32_t o)
    {
        // Used on 32-bit buses only. Bit 1 alone decides, so offset 4 on a big-endian bus gives
        // shift 16 and offset 6 gives shift 0; bit 0 of an odd offset is ignored.
        return BigEndian ? ((o & 2) ? 0 : 16) : ((o & 2) ? 16 : 0);
    }
};

// Copies with memcpy, so p needs no alignment for T and the byte array may be read as a wider type
// without breaking the aliasing rules.
template <typename T>
inline T load_native(const uint8_t* p)
{
    T value;
    memcpy(&value, p, sizeof(T));
    return value;
}

// The counterpart of load_native, with the same freedom in alignment. The value goes out in host
// byte order, which is the order bus words are held in.
template <typename T>
inline void store_native(uint8_t* p, T value)
{
    memcpy(p, &value, sizeof(T));
}

// The limit matches memory_bank_base, whose last index is 25, so a slot that passes this test can
// index that array directly.
constexpr bool inline_slot(uint8_t slot) { return slot <= MEMSLOT_RAM; }   // banks and RAM on wide buses

// Declared ahead because the bytewise helpers call it while its own direct path refers back to
// them. The recursion ends at one level: for a one-byte item neither misaligned nor leaves_page
// can be true.
template <typename B>
uint32_t read_byte(uint32_t address);
template <typename B>
void write_byte(uint32_t address, uint32_t data);

// The functions do not align: an item lies at host offset o ^ lane_xor from its memory's start, its bytes in
// the host order of bus words. One that leaves the memory it starts in (its page on the direct pages, its bus
// word off them) is taken a byte at a time, each byte at the bus address its host offset stands for, so the
// bytes past a block's end come from whatever the map puts there and not from the host memory behind the
// block. Off the direct pages every unaligned item takes that path (they are rare: the general core splits
// its own, the fast 68000's programs make none), so one test of the low bits does.
template <typename T>
constexpr bool misaligned(uint32_t host_offset)
{
    // For a 32-bit item the mask is 3, so offset 6 is misaligned and offset 8 is not. For a byte
    // the mask is 0 and the result is false.
    return (host_offset & (sizeof(T) - 1)) != 0;
}
template <typename B, typename T>
constexpr bool leaves_page(uint32_t host_offset)
{
    // The last offset at which an item still fits is page_bytes - sizeof(T): a 32-bit item may
    // start 4 bytes before the page's end, but not 3. An unaligned item that fits stays on the
    // fast path, since its bytes are contiguous in host memory.
    constexpr uint32_t page_bytes = 1u << B::page_shift;
    return sizeof(T) > 1 && (host_offset & (page_bytes - 1)) > page_bytes - sizeof(T);
}
// Out of line, so that the aligned paths keep no registers for them.
template <typename B, typename T>
[[gnu::noinline, gnu::cold]] uint32_t read_bytewise(uint32_t start, uint32_t host_offset)
{
    // Byte i of the result comes from host offset host_offset + i, and the XOR turns that into a
    // bus offset. For a 16-bit read at 0x101 on a 16-bit big-endian bus with start 0, host offsets
    // 0x101 and 0x102 are bus addresses 0x100 and 0x103, which give the low and the high byte.
    // read_byte masks each address again and looks it up afresh, so the bytes may come from
    // different slots.
    uint32_t value = 0;
    for (uint32_t i = 0; i < sizeof(T); i++)
        value |= read_byte<B>(start + ((host_offset + i) ^ B::byte_xor)) << (8 * i);
    return value;
}
template <typename B, typename T>
[[gnu::noinline, gnu::cold]] void write_bytewise(uint32_t start, uint32_t host_offset, uint32_t data)
{
    // Lowest byte first, with the same offset mapping as read_bytewise. The bits above the low
    // eight may stay in the shifted data because write_byte drops them. Where a handler serves the
    // bytes, it is called once per byte, with only that byte's lane marked as accessed.
    for (uint32_t i = 0; i < sizeof(T); i++)
        write_byte<B>(start + ((host_offset + i) ^ B::byte_xor), data >> (8 * i));
}

// A bank's or the RAM's item off the direct pages, at offset o from the start of the slot's range.
template <typename B, typename T>
uint32_t inline_read(uint8_t e, uint32_t start, uint32_t o, uint32_t lane_xor)
{
    // The XOR is applied to the offset within the slot's range and not to the bus address, because
    // the memory behind the slot is laid out in bus words counted from its own start.
    const uint32_t at = o ^ lane_xor;
    if (misaligned<T>(at)) [[unlikely]]
        return read_bytewise<B, T>(start, at);
    // The base is fetched from the array on each access, so a bank switch takes effect with the
    // next read.
    return load_native<T>(memory_bank_base[e] + at);
}
template <typename B, typename T>
void inline_write(uint8_t e, uint32_t start, uint32_t o, uint32_t lane_xor, uint32_t data)
{
    // Same steps as inline_read. The alignment test uses the host offset; as lane_xor is 0 or 2,
    // it leaves bit 0 alone, and an odd address stays odd.
    const uint32_t at = o ^ lane_xor;
    if (misaligned<T>(at)) [[unlikely]]
        write_bytewise<B, T>(start, at, data);
    else
        store_native<T>(memory_bank_base[e] + at, static_cast<T>(data));
}

// Pages that RAM, ROM or a bank serves whole are read and written through their direct pointer.
template <typename B, typename T>
inline bool direct_read(uint32_t a, uint32_t lane_xor, uint32_t& value)
{
    // Ports have no direct pages. The constant false lets the compiler drop this step from the
    // port functions, which go straight to the slot lookup.
    if constexpr (B::is_port) {
        return false;
    } else {
        // Zero means that the page has no direct pointer, because it is split, served by a handler
        // or unmapped; the caller then goes on to the slot lookup and value stays unset.
        const uintptr_t page = direct_read_page<B::page_shift>(a);
        if (!page)
            return false;
        // The XOR changes at most the two lowest bits, so the item stays in the page just looked
        // up. direct_address takes this whole address, not an offset within the page.
        const uint32_t at = a ^ lane_xor;
        // The start passed on is 0 because here the offset counts from bus address 0 and not from
        // the start of a slot's range.
        if (leaves_page<B, T>(at)) [[unlikely]]
            value = read_bytewise<B, T>(0, at);
        else
            value = direct_load<T>(direct_address(page, at));
        return true;
    }
}
template <typename B, typename T>
inline bool direct_write(uint32_t a, uint32_t lane_xor, uint32_t data)
{
    if constexpr (B::is_port) {
        return false;
    } else {
        // The write side asks for its own page pointer, so a page can be read directly while its
        // writes still go through the slot lookup and reach a handler.
        const uintptr_t page = direct_write_page<B::page_shift>(a);
        if (!page)
            return false;
        const uint32_t at = a ^ lane_xor;
        // Testing the page limit before storing keeps the bytes beyond the page out of the host
        // memory that happens to follow it; they are written through the map instead.
        if (leaves_page<B, T>(at)) [[unlikely]]
            write_bytewise<B, T>(0, at, data);
        else
            direct_store<T>(direct_address(page, at), static_cast<T>(data));
        return true;
    }
}

template <typename B>
uint32_t read_byte(uint32_t address)
{
    // Masking comes first because both the direct pages and the lookup tables are indexed by the
    // address; bits above the CPU's address width are simply ignored.
    uint32_t a = address & B::mask();
    if (uint32_t value; direct_read<B, uint8_t>(a, B::byte_xor, value))
        return value;
    // On an 8-bit bus there are no lanes to select, so the rest of the read is left to a shared
    // helper, which gets the table, the handlers and the masked address.
    if constexpr (B::shift == 0) {
        return read_byte_off_direct_pages_d8<B::l1, B::l2>(B::read_lookup(), B::handlers(), a);
    } else if constexpr (B::shift == 1) {
        uint8_t e = B::read_slot(a);
        auto& slots = B::handlers().read16;
        // Handlers and bank memory both count from the start of the slot's range, hence the
        // subtraction. With a range starting at 0x8000, address 0x8010 becomes offset 0x10.
        uint32_t o = a - slots.offset[e];
        if (inline_slot(e))
            return memory_bank_base[e][o ^ B::byte_xor];
        // A byte read becomes a word read with one lane marked. At offset 0x10 on a big-endian bus
        // the lane shift is 8, so the handler gets word offset 8 and mem_mask 0x00ff, and the
        // result is bits 15 to 8 of what it returns. The cast trims the complement, which is
        // computed in 32 bits, and the final mask removes whatever the handler returned in the
        // other lane.
        int lane = B::byte_lane_shift(o);
        return (slots.handler[e](o >> 1, static_cast<uint16_t>(~(0xffu << lane))) >> lane) & 0xff;
    } else {
        uint8_t e = B::read_slot(a);
        auto& slots = B::handlers().read32;
        uint32_t o = a - slots.offset[e];
        if (inline_slot(e))
            return memory_bank_base[e][o ^ B::byte_xor];
        // On a 32-bit big-endian bus offset 1 gives shift 16, so mem_mask is 0xff00ffff and the
        // byte is taken from bits 23 to 16.
        int lane = B::byte_lane_shift(o);
        return (slots.handler[e](o >> 2, ~(0xffu << lane)) >> lane) & 0xff;
    }
}

// For 16- and 32-bit buses only: any shift other than 1 takes the 32-bit branch, so an 8-bit
// layout must not be used with it. The named functions below keep to this.
template <typename B>
uint32_t read_word(uint32_t address)
{
    uint32_t a = address & B::mask();
    if (uint32_t value; direct_read<B, uint16_t>(a, B::word_xor, value))
        return value;
    uint8_t e = B::read_slot(a);
    if constexpr (B::shift == 1) {
        auto& slots = B::handlers().read16;
        uint32_t o = a - slots.offset[e];
        if (inline_slot(e))
            return inline_read<B, uint16_t>(e, slots.offset[e], o, 0);
        // A mask of 0 marks both lanes as accessed. The shift drops bit 0, so an odd address that
        // reaches a handler reads the bus word containing it; only memory-backed slots assemble an
        // unaligned word from its bytes.
        return slots.handler[e](o >> 1, 0);
    } else {
        auto& slots = B::handlers().read32;
        uint32_t o = a - slots.offset[e];
        if (inline_slot(e))
            return inline_read<B, uint16_t>(e, slots.offset[e], o, B::word_xor);
        // Half of the bus word is requested. At offset 2 on a big-endian bus the shift is 0 and
        // mem_mask is 0xffff0000; at offset 0 the shift is 16 and mem_mask is 0x0000ffff.
        int lane = B::word_lane_shift(o);
        return (slots.handler[e](o >> 2, ~(0xffffu << lane)) >> lane) & 0xffff;
    }
}

// For 32-bit buses only, since it uses the 32-bit handler array without testing the width. The
// lane XOR is 0 in either byte order, because the item is a complete native bus word.
template <typename B>
uint32_t read_dword(uint32_t address)
{
    uint32_t a = address & B::mask();
    if (uint32_t value; direct_read<B, uint32_t>(a, 0, value))
        return value;
    uint8_t e = B::read_slot(a);
    auto& slots = B::handlers().read32;
    uint32_t o = a - slots.offset[e];
    if (inline_slot(e))
        return inline_read<B, uint32_t>(e, slots.offset[e], o, 0);
    // For a handler the two low address bits are dropped, so an unaligned address reads the bus
    // word that contains it.
    return slots.handler[e](o >> 2, 0);
}

template <typename B>
void write_byte(uint32_t address, uint32_t data)
{
    uint32_t a = address & B::mask();
    // The data is passed on uncut; each path below reduces it to its low eight bits, so callers
    // may leave anything in the upper bits.
    if (direct_write<B, uint8_t>(a, B::byte_xor, data))
        return;
    uint8_t e = B::write_slot(a);
    if constexpr (B::shift == 0) {
        // RAM on an 8-bit bus is indexed by the masked address itself. Banks are not handled
        // inline here as they are on the wide buses: they go through the handler array, which is
        // what lets memory_set_bank_write_handler redirect a bank slot.
        if (e == MEMSLOT_RAM) {
            memory_bank_base[MEMSLOT_RAM][a] = static_cast<uint8_t>(data);
            return;
        }
        auto& slots = B::handlers().write8;
        slots.handler[e](a - slots.offset[e], static_cast<uint8_t>(data));
    } else if constexpr (B::shift == 1) {
        auto& slots = B::handlers().write16;
        uint32_t o = a - slots.offset[e];
        if (inline_slot(e)) {
            memory_bank_base[e][o ^ B::byte_xor] = static_cast<uint8_t>(data);
            return;
        }
        // The byte is moved into its lane and the other lane is marked as not accessed. Writing
        // 0x5A at offset 3 on a little-endian bus calls the handler with word offset 1, data
        // 0x5A00 and mem_mask 0x00ff. The handler has to respect the mask, as the zero bits in the
        // other lane are not data.
        int lane = B::byte_lane_shift(o);
        slots.handler[e](o >> 1, static_cast<uint16_t>((data & 0xff) << lane), static_cast<uint16_t>(~(0xffu << lane)));
    } else {
        auto& slots = B::handlers().write32;
        uint32_t o = a - slots.offset[e];
        if (inline_slot(e)) {
            memory_bank_base[e][o ^ B::byte_xor] = static_cast<uint8_t>(data);
            return;
        }
        // At offset 6 on a big-endian bus the shift is 8, so 0xA5 is passed as word offset 1, data
        // 0x0000A500 and mem_mask 0xffff00ff.
        int lane = B::byte_lane_shift(o);
        slots.handler[e](o >> 2, (data & 0xff) << lane, ~(0xffu << lane));
    }
}

// Mirrors read_word and has the same limit to 16- and 32-bit buses.
template <typename B>
void write_word(uint32_t address, uint32_t data)
{
    uint32_t a = address & B::mask();
    if (direct_write<B, uint16_t>(a, B::word_xor, data))
        return;
    uint8_t e = B::write_slot(a);
    if constexpr (B::shift == 1) {
        auto& slots = B::handlers().write16;
        uint32_t o = a - slots.offset[e];
        if (inline_slot(e)) {
            inline_write<B, uint16_t>(e, slots.offset[e], o, 0, data);
            return;
        }
        // Both lanes are written, so the mask is 0. As in read_word, an odd address loses its bit
        // 0 here and writes the bus word containing it.
        slots.handler[e](o >> 1, static_cast<uint16_t>(data), 0);
    } else {
        auto& slots = B::handlers().write32;
        uint32_t o = a - slots.offset[e];
        if (inline_slot(e)) {
            inline_write<B, uint16_t>(e, slots.offset[e], o, B::word_xor, data);
            return;
        }
        // At offset 4 on a big-endian bus the shift is 16, so 0x1234 is passed as word offset 1,
        // data 0x12340000 and mem_mask 0x0000ffff. Upper bits of data are cut off first, because
        // on the low half they would spill into the other lane.
        int lane = B::word_lane_shift(o);
        slots.handler[e](o >> 2, (data & 0xffff) << lane, ~(0xffffu << lane));
    }
}

// Mirrors read_dword: 32-bit buses only, no lane XOR, and a mask of 0 for handlers because all
// four byte lanes are written.
template <typename B>
void write_dword(uint32_t address, uint32_t data)
{
    uint32_t a = address & B::mask();
    if (direct_write<B, uint32_t>(a, 0, data))
        return;
    uint8_t e = B::write_slot(a);
    auto& slots = B::handlers().write32;
    uint32_t o = a - slots.offset[e];
    if (inline_slot(e)) {
        inline_write<B, uint32_t>(e, slots.offset[e], o, 0, data);
        return;
    }
    slots.handler[e](o >> 2, data, 0);
}

inline uint8_t* offset_pointer(uint8_t* base, intptr_t distance)
{
    // Works on integers because the result may lie outside the array base points into, where
    // pointer arithmetic is undefined. A negative distance converts to a large unsigned value and
    // wraps around to the intended address.
    return reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(base) + static_cast<uintptr_t>(distance));
}

// Opcodes come from the image only over its encrypted range when the CPU has one.
template <typename B>
void set_op_base(uint32_t address)
{
    // The hook runs first and may replace the address to look up. When it returns 0xffffffff,
    // nothing below runs, so opcode_entry and both bases stay as the hook left them.
    if (active_opbase_handler) {
        address = active_opbase_handler(address);
        if (address == 0xffffffff)
            return;
    }
    uint32_t a = address & memory_address_mask;
    uint8_t e = B::read_slot(a);
    // Stored before the kind of slot is checked, so after a jump into mapped I/O it names the new
    // block's slot while the bases keep their previous values.
    opcode_entry = e;
    uint8_t* base;
    // RAM, ROM and RAMROM differ in how writes are treated; for fetching, all three are served
    // from the CPU's RAM base.
    if (e >= MEMSLOT_RAM && e <= MEMSLOT_RAMROM) {
        base = memory_bank_base[MEMSLOT_RAM];
    } else if (e >= MEMSLOT_BANK1 && e <= MEMSLOT_BANK24) {
        base = memory_bank_base[e];
    } else {
        error_log_printf("cpu #%d (PC=%08X): warning - op-code execute on mapped I/O\n", activecpu,
                         activecpu_get_reg(CPUREG_PC));
        return;
    }
    // Each bus width keeps its own array of range starts. The read side is used, since the slot
    // was found in the read lookup table.
    const uint32_t* offsets = B::shift == 0   ? B::handlers().read8.offset
                              : B::shift == 1 ? B::handlers().read16.offset
                                              : B::handlers().read32.offset;
    // Biased by the range's start so that the core can index with the masked address. For a bank
    // whose range starts at 0x8000, the base is moved back by 0x8000, and address 0x8123 then
    // reaches byte 0x123 of the bank.
    uint8_t* arg_base = offset_pointer(base, -static_cast<intptr_t>(offsets[e]));
    intptr_t distance = active_memory.opcode_distance;
    uint32_t start = active_memory.encrypted_opcode_start, end = active_memory.encrypted_opcode_end;
    // A distance of 0 leaves opcodes and arguments in the same memory. With a distance but an
    // empty range this part is skipped, and the image serves opcodes at every address.
    if (distance != 0 && end > start) {
        constexpr uint32_t block_bytes = 1u << (B::shift + B::l2);
        // The bounds of the PC's block. block_last is inclusive because an exclusive end would
        // wrap to 0 for the topmost block of a 32-bit address space.
        uint32_t block_first = a & ~(block_bytes - 1);
        uint32_t block_last = block_first + (block_bytes - 1);
        // The end is exclusive. Outside the range the distance is dropped, so opcodes come from
        // the same memory as their arguments.
        if (a < start || a >= end)
            distance = 0;
        // If neither flag holds, the range's edge runs through this block, and the right base
        // depends on the exact PC instead of on the block.
        bool all_inside = block_first >= start && block_last < end;
        bool all_outside = block_last < start || block_first >= end;
        // Cores skip the update while the new PC's block has the lookup value of the current one. Blocks on
        // both sides of the range can share one value (RAM the range covers only in part, or a bank it
        // reaches into), and so can't be told apart that way: they, like a block the range only partly
        // covers, are looked at on every jump.
        bool value_shared_across_range = e >= MEMSLOT_RAM ? start > 0 || end < active_memory.ram_length
                                                          : end > bank_records[e].read_start;
        // With a range of 0 to 0x8000 and 0x10000 bytes of RAM, RAM blocks on both sides have the
        // same slot, so the test is true. MEMSLOT_ROM then replaces the RAM or bank slot, which
        // makes the comparison with the lookup value fail and brings the core back here. For the
        // same reason opcode_range_a16_d8_follow reports no served range for such a block.
        if ((!all_inside && !all_outside) || value_shared_across_range)
            opcode_entry = MEMSLOT_ROM;
    }
    // Arguments come from the plain memory even inside the encrypted range; only opcode_base is
    // moved to the image.
    opcode_arg_base = arg_base;
    opcode_base = offset_pointer(arg_base, distance);
}

using Mem16D8 = Bus<16, 8, false, false>;
using Mem20D8 = Bus<20, 8, false, false>;
using Mem21D8 = Bus<21, 8, false, false>;
using Mem24D8 = Bus<24, 8, false, false>;
using Mem16D16be = Bus<16, 16, true, false>;
using Mem24D16be = Bus<24, 16, true, false>;
using Mem32D16be = Bus<32, 16, true, false>;
using Mem16D16le = Bus<16, 16, false, false>;
using Mem17D16le = Bus<17, 16, false, false>;
using Mem24D16le = Bus<24, 16, false, false>;
using Mem29D16le = Bus<29, 16, false, false>;
using Mem32D16le = Bus<32, 16, false, false>;
using Mem24D32be = Bus<24, 32, true, false>;
using Mem29D32be = Bus<29, 32, true, false>;
using Mem32D32be = Bus<32, 32, true, false>;
using Mem18D32be = Bus<18, 32, true, false>;
using Mem26D32le = Bus<26, 32, false, false>;
using Mem29D32le = Bus<29, 32, false, false>;
using Mem32D32le = Bus<32, 32, false, false>;
using Port16D8 = Bus<16, 8, false, true>;
using Port16D16be = Bus<16, 16, true, true>;
using Port16D16le = Bus<16, 16, false, true>;
using Port24D16le = Bus<24, 16, false, true>;
using Port16D32be = Bus<16, 32, true, true>;
using Port16D32le = Bus<16, 32, false, true>;
using Port24D32le = Bus<24, 32, false, true>;

// ---- fixed slots ----

template <int Bank>
uint8_t bank_read(uint32_t offset)
{
    // Reads the base at call time, so the function installed in the handler arrays stays valid
    // across bank switches.
    return memory_bank_base[Bank][offset];
}

template <int Bank>
void bank_write(uint32_t offset, uint8_t data)
{
    memory_bank_base[Bank][offset] = data;
}

uint8_t* ram_base() { return memory_bank_base[MEMSLOT_RAM]; }
// The opcode image is found by its distance from the RAM base; with a distance of 0 it is the RAM
// itself.
uint8_t* opcode_image_base() { return offset_pointer(ram_base(), active_memory.opcode_distance); }
unsigned active_pc() { return activecpu_get_reg(CPUREG_PC); }

// Unmapped accesses of CPUs with at most 20 address bits reach their RAM (when it has memory there).
bool unmapped_reaches_ram(uint32_t byte_address, uint32_t size)
{
    // The order of the tests matters: the address is compared with ram_length before it is
    // subtracted from it, so the difference can't wrap. With 0x10000 bytes of RAM, a 2-byte access
    // at 0xFFFF leaves 1 byte and is refused.
    return active_memory.address_bits <= 20 && ram_base() && byte_address <= active_memory.ram_length &&
           size <= active_memory.ram_length - byte_address;
}

template <typename T>
T merge_lanes(T old_value, T data, T mem_mask)
{
    // Bits set in mem_mask keep the old value. Old 0x1234, data 0xAB00 and mask 0x00ff give
    // 0xAB34. The cast is needed because 16-bit operands are promoted to int and the complement
    // then has its upper bits set.
    return static_cast<T>((old_value & mem_mask) | (data & ~mem_mask));
}

template <typename T>
void merge_native(uint8_t* p, T data, T mem_mask)
{
    // Reads, merges and writes back the whole bus word, so a write to a single lane leaves its
    // neighbours as they were.
    store_native<T>(p, merge_lanes<T>(load_native<T>(p), data, mem_mask));
}

// A handler receives just an offset and can't tell which bank it serves, so the bank number is
// compiled into one function per bank. The arrays are in bank order starting at 0, which puts bank
// n at index n - 1.
template <int... Banks>
struct BankFunctions {
    static constexpr ReadHandler8 reads[] = {bank_read<Banks>...};
    static constexpr WriteHandler8 writes[] = {bank_write<Banks>...};
};
using AllBanks = BankFunctions<1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24>;

} // namespace

uint8_t mem_ram_read_byte(uint32_t offset) { return ram_base()[offset]; }
void mem_ram_write_byte(uint32_t offset, uint8_t data) { ram_base()[offset] = data; }

void mem_rom_write_byte(uint32_t offset, uint8_t data)
{
    // The write is logged and dropped. The offset is printed as it arrives, which on an 8-bit bus
    // is already a byte offset.
    error_log_printf("cpu #%d (PC=%08X): byte write to ROM %08X = %02X\n", activecpu, active_pc(), offset, data);
}

void mem_rom_write_word(uint32_t offset, uint16_t data, uint16_t mem_mask)
{
    // Logs a byte address, so the word offset is doubled. The mask is inverted to show the lanes
    // that were written, and the cast keeps it at four digits: without it 0x00ff would print as
    // FFFFFF00.
    error_log_printf("cpu #%d (PC=%08X): word write to %08X = %04X & %04X\n", activecpu, active_pc(), offset * 2,
                     data, static_cast<uint16_t>(~mem_mask));
}

void mem_rom_write_dword(uint32_t offset, uint32_t data, uint32_t mem_mask)
{
    error_log_printf("cpu #%d (PC=%08X): dword write to %08X = %08X & %08X\n", activecpu, active_pc(), offset * 4,
                     data, ~mem_mask);
}

void mem_ramrom_write_byte(uint32_t offset, uint8_t data)
{
    // Both copies are updated, so data reads and opcode fetches see the same new byte. If the CPU
    // has no separate image, the two stores hit the same location.
    ram_base()[offset] = data;
    opcode_image_base()[offset] = data;
}

void mem_ramrom_write_word(uint32_t offset, uint16_t data, uint16_t mem_mask)
{
    // The masked merge is done on each copy separately, because the RAM and the opcode image may
    // hold different values in the lane that is not written.
    merge_native<uint16_t>(ram_base() + offset * 2, data, mem_mask);
    merge_native<uint16_t>(opcode_image_base() + offset * 2, data, mem_mask);
}

void mem_ramrom_write_dword(uint32_t offset, uint32_t data, uint32_t mem_mask)
{
    merge_native<uint32_t>(ram_base() + offset * 4, data, mem_mask);
    merge_native<uint32_t>(opcode_image_base() + offset * 4, data, mem_mask);
}

// The NOP functions return 0 or discard the write without logging, unlike the unmapped ones below.
uint8_t mem_nop_read_byte(uint32_t) { return 0; }
uint16_t mem_nop_read_word(uint32_t, uint16_t) { return 0; }
uint32_t mem_nop_read_dword(uint32_t, uint32_t) { return 0; }
void mem_nop_write_byte(uint32_t, uint8_t) {}
void mem_nop_write_word(uint32_t, uint16_t, uint16_t) {}
void mem_nop_write_dword(uint32_t, uint32_t, uint32_t) {}

uint8_t mem_unmapped_read_byte(uint32_t offset)
{
    error_log_printf("cpu #%d (PC=%08X): unmapped memory byte read from %08X\n", activecpu, active_pc(), offset);
    // The access is logged in either case; the RAM byte is returned only if the address lies
    // within the RAM, and 0 otherwise.
    return unmapped_reaches_ram(offset, 1) ? ram_base()[offset] : 0;
}

uint16_t mem_unmapped_read_word(uint32_t offset, uint16_t mem_mask)
{
    uint32_t address = offset * 2;
    error_log_printf("cpu #%d (PC=%08X): unmapped memory word read from %08X & %04X\n", activecpu, active_pc(),
                     address, static_cast<uint16_t>(~mem_mask));
    // Returns the whole native word and uses mem_mask for the log alone. For a byte access,
    // read_byte picks out the lane it asked for.
    return unmapped_reaches_ram(address, 2) ? load_native<uint16_t>(ram_base() + address) : 0;
}

uint32_t mem_unmapped_read_dword(uint32_t offset, uint32_t mem_mask)
{
    uint32_t address = offset * 4;
    error_log_printf("cpu #%d (PC=%08X): unmapped memory dword read from %08X & %08X\n", activecpu, active_pc(),
                     address, ~mem_mask);
    return unmapped_reaches_ram(address, 4) ? load_native<uint32_t>(ram_base() + address) : 0;
}

void mem_unmapped_write_byte(uint32_t offset, uint8_t data)
{
    error_log_printf("cpu #%d (PC=%08X): unmapped memory byte write to %08X = %02X\n", activecpu, active_pc(), offset,
                     data);
    if (unmapped_reaches_ram(offset, 1))
        ram_base()[offset] = data;
}

void mem_unmapped_write_word(uint32_t offset, uint16_t data, uint16_t mem_mask)
{
    uint32_t address = offset * 2;
    error_log_printf("cpu #%d (PC=%08X): unmapped memory word write to %08X = %04X & %04X\n", activecpu, active_pc(),
                     address, data, static_cast<uint16_t>(~mem_mask));
    // Here the mask does matter: a byte write arrives as a word with one lane marked, and storing
    // it whole would clear the other byte.
    if (unmapped_reaches_ram(address, 2))
        merge_native<uint16_t>(ram_base() + address, data, mem_mask);
}

void mem_unmapped_write_dword(uint32_t offset, uint32_t data, uint32_t mem_mask)
{
    uint32_t address = offset * 4;
    error_log_printf("cpu #%d (PC=%08X): unmapped memory dword write to %08X = %08X & %08X\n", activecpu, active_pc(),
                     address, data, ~mem_mask);
    // The range test covers all four bytes even when the mask selects fewer, because the merge
    // reads and rewrites the complete word.
    if (unmapped_reaches_ram(address, 4))
        merge_native<uint32_t>(ram_base() + address, data, mem_mask);
}

uint8_t port_unmapped_read_byte(uint32_t offset)
{
    error_log_printf("cpu #%d (PC=%08X): unmapped port byte read from %08X\n", activecpu, active_pc(), offset);
    // Ports have no memory behind them to fall back on, so all unmapped port reads give 0 and
    // unmapped port writes are only logged.
    return 0;
}

uint16_t port_unmapped_read_word(uint32_t offset, uint16_t mem_mask)
{
    error_log_printf("cpu #%d (PC=%08X): unmapped port word read from %08X & %04X\n", activecpu, active_pc(),
                     offset * 2, static_cast<uint16_t>(~mem_mask));
    return 0;
}

uint32_t port_unmapped_read_dword(uint32_t offset, uint32_t mem_mask)
{
    error_log_printf("cpu #%d (PC=%08X): unmapped port dword read from %08X & %08X\n", activecpu, active_pc(),
                     offset * 4, ~mem_mask);
    return 0;
}

void port_unmapped_write_byte(uint32_t offset, uint8_t data)
{
    error_log_printf("cpu #%d (PC=%08X): unmapped port byte write to %08X = %02X\n", activecpu, active_pc(), offset,
                     data);
}

void port_unmapped_write_word(uint32_t offset, uint16_t data, uint16_t mem_mask)
{
    error_log_printf("cpu #%d (PC=%08X): unmapped port word write to %08X = %04X & %04X\n", activecpu, active_pc(),
                     offset * 2, data, static_cast<uint16_t>(~mem_mask));
}

void port_unmapped_write_dword(uint32_t offset, uint32_t data, uint32_t mem_mask)
{
    error_log_printf("cpu #%d (PC=%08X): unmapped port dword write to %08X = %08X & %08X\n", activecpu, active_pc(),
                     offset * 4, data, ~mem_mask);
}

// Fills the fixed slots of the handler arrays and the two 8-bit fixed tables.
void memory_fill_fixed_slots()
{
    // Replaces the complete handler arrays of both spaces, dynamic slots and range starts
    // included. This therefore has to run before map or run-time handlers are entered, which would
    // otherwise be lost.
    for (SpaceHandlers* space : {&memory_handlers, &port_handlers})
        *space = SpaceHandlers{};
    // Covers the fixed slots, those below MEMSLOT_DYNAMIC_FIRST. Entries not filled further down
    // stay null.
    for (int i = 0; i < 32; i++) {
        fixed_read8_handlers[i] = nullptr;
        fixed_write8_handlers[i] = nullptr;
    }
    // Banks get 8-bit functions only, as the access templates serve bank slots of the wider buses
    // inline. Bank numbers start at 1, hence the index bank - 1.
    for (int bank = 1; bank <= MAX_BANKS; bank++) {
        ReadHandler8 read = AllBanks::reads[bank - 1];
        WriteHandler8 write = AllBanks::writes[bank - 1];
        for (SpaceHandlers* space : {&memory_handlers, &port_handlers}) {
            space->read8.handler[bank] = read;
            space->write8.handler[bank] = write;
        }
        fixed_read8_handlers[bank] = read;
        fixed_write8_handlers[bank] = write;
    }
    // RAM likewise needs no 16- or 32-bit functions. ROM and RAMROM get write functions alone, so
    // their read entries stay null; a read table must not send an access to those two slots.
    for (SpaceHandlers* space : {&memory_handlers, &port_handlers}) {
        space->read8.handler[MEMSLOT_RAM] = mem_ram_read_byte;
        space->write8.handler[MEMSLOT_RAM] = mem_ram_write_byte;
        space->write8.handler[MEMSLOT_ROM] = mem_rom_write_byte;
        space->write16.handler[MEMSLOT_ROM] = mem_rom_write_word;
        space->write32.handler[MEMSLOT_ROM] = mem_rom_write_dword;
        space->write8.handler[MEMSLOT_RAMROM] = mem_ramrom_write_byte;
        space->write16.handler[MEMSLOT_RAMROM] = mem_ramrom_write_word;
        space->write32.handler[MEMSLOT_RAMROM] = mem_ramrom_write_dword;
        space->read8.handler[MEMSLOT_NOP] = mem_nop_read_byte;
        space->read16.handler[MEMSLOT_NOP] = mem_nop_read_word;
        space->read32.handler[MEMSLOT_NOP] = mem_nop_read_dword;
        space->write8.handler[MEMSLOT_NOP] = mem_nop_write_byte;
        space->write16.handler[MEMSLOT_NOP] = mem_nop_write_word;
        space->write32.handler[MEMSLOT_NOP] = mem_nop_write_dword;
    }
    // Unmapped slots are the one fixed kind that differs between the spaces: the memory versions
    // may fall back on RAM, the port versions do not.
    memory_handlers.read8.handler[MEMSLOT_UNMAPPED] = mem_unmapped_read_byte;
    memory_handlers.read16.handler[MEMSLOT_UNMAPPED] = mem_unmapped_read_word;
    memory_handlers.read32.handler[MEMSLOT_UNMAPPED] = mem_unmapped_read_dword;
    memory_handlers.write8.handler[MEMSLOT_UNMAPPED] = mem_unmapped_write_byte;
    memory_handlers.write16.handler[MEMSLOT_UNMAPPED] = mem_unmapped_write_word;
    memory_handlers.write32.handler[MEMSLOT_UNMAPPED] = mem_unmapped_write_dword;
    port_handlers.read8.handler[MEMSLOT_UNMAPPED] = port_unmapped_read_byte;
    port_handlers.read16.handler[MEMSLOT_UNMAPPED] = port_unmapped_read_word;
    port_handlers.read32.handler[MEMSLOT_UNMAPPED] = port_unmapped_read_dword;
    port_handlers.write8.handler[MEMSLOT_UNMAPPED] = port_unmapped_write_byte;
    port_handlers.write16.handler[MEMSLOT_UNMAPPED] = port_unmapped_write_word;
    port_handlers.write32.handler[MEMSLOT_UNMAPPED] = port_unmapped_write_dword;
    // The separate 8-bit tables take the memory versions, so they describe the memory space and
    // not the ports. ROM and RAMROM again have no read entry.
    fixed_read8_handlers[MEMSLOT_RAM] = mem_ram_read_byte;
    fixed_read8_handlers[MEMSLOT_NOP] = mem_nop_read_byte;
    fixed_read8_handlers[MEMSLOT_UNMAPPED] = mem_unmapped_read_byte;
    fixed_write8_handlers[MEMSLOT_RAM] = mem_ram_write_byte;
    fixed_write8_handlers[MEMSLOT_ROM] = mem_rom_write_byte;
    fixed_write8_handlers[MEMSLOT_RAMROM] = mem_ramrom_write_byte;
    fixed_write8_handlers[MEMSLOT_NOP] = mem_nop_write_byte;
    fixed_write8_handlers[MEMSLOT_UNMAPPED] = mem_unmapped_write_byte;
}

// ---- the named members of the family ----
uint32_t mem_read_byte_a16_d8(uint32_t address) { return read_byte<Mem16D8>(address); }
// In this family the name selects the Bus type, and the template does the rest. Byte functions
// exist for all layouts, word functions for 16- and 32-bit buses and dword functions for 32-bit
// buses, which keeps the templates within the widths they support.
void mem_write_byte_a16_d8(uint32_t address, uint32_t data) { write_byte<Mem16D8>(address, data); }
uint32_t mem_read_byte_a20_d8(uint32_t address) { return read_byte<Mem20D8>(address); }
void mem_write_byte_a20_d8(uint32_t address, uint32_t data) { write_byte<Mem20D8>(address, data); }
uint32_t mem_read_byte_a21_d8(uint32_t address) { return read_byte<Mem21D8>(address); }
void mem_write_byte_a21_d8(uint32_t address, uint32_t data) { write_byte<Mem21D8>(address, data); }
uint32_t mem_read_byte_a24_d8(uint32_t address) { return read_byte<Mem24D8>(address); }
void mem_write_byte_a24_d8(uint32_t address, uint32_t data) { write_byte<Mem24D8>(address, data); }
uint32_t mem_read_byte_a16_d16be(uint32_t address) { return read_byte<Mem16D16be>(address); }
uint32_t mem_read_word_a16_d16be(uint32_t address) { return read_word<Mem16D16be>(address); }
void mem_write_byte_a16_d16be(uint32_t address, uint32_t data) { write_byte<Mem16D16be>(address, data); }
void mem_write_word_a16_d16be(uint32_t address, uint32_t data) { write_word<Mem16D16be>(address, data); }
uint32_t mem_read_byte_a24_d16be(uint32_t address) { return read_byte<Mem24D16be>(address); }
uint32_t mem_read_word_a24_d16be(uint32_t address) { return read_word<Mem24D16be>(address); }
void mem_write_byte_a24_d16be(uint32_t address, uint32_t data) { write_byte<Mem24D16be>(address, data); }
void mem_write_word_a24_d16be(uint32_t address, uint32_t data) { write_word<Mem24D16be>(address, data); }
uint32_t mem_read_byte_a32_d16be(uint32_t address) { return read_byte<Mem32D16be>(address); }
uint32_t mem_read_word_a32_d16be(uint32_t address) { return read_word<Mem32D16be>(address); }
void mem_write_byte_a32_d16be(uint32_t address, uint32_t data) { write_byte<Mem32D16be>(address, data); }
void mem_write_word_a32_d16be(uint32_t address, uint32_t data) { write_word<Mem32D16be>(address, data); }
uint32_t mem_read_byte_a16_d16le(uint32_t address) { return read_byte<Mem16D16le>(address); }
uint32_t mem_read_word_a16_d16le(uint32_t address) { return read_word<Mem16D16le>(address); }
void mem_write_byte_a16_d16le(uint32_t address, uint32_t data) { write_byte<Mem16D16le>(address, data); }
void mem_write_word_a16_d16le(uint32_t address, uint32_t data) { write_word<Mem16D16le>(address, data); }
uint32_t mem_read_byte_a17_d16le(uint32_t address) { return read_byte<Mem17D16le>(address); }
uint32_t mem_read_word_a17_d16le(uint32_t address) { return read_word<Mem17D16le>(address); }
void mem_write_byte_a17_d16le(uint32_t address, uint32_t data) { write_byte<Mem17D16le>(address, data); }
void mem_write_word_a17_d16le(uint32_t address, uint32_t data) { write_word<Mem17D16le>(address, data); }
uint32_t mem_read_byte_a24_d16le(uint32_t address) { return read_byte<Mem24D16le>(address); }
uint32_t mem_read_word_a24_d16le(uint32_t address) { return read_word<Mem24D16le>(address); }
void mem_write_byte_a24_d16le(uint32_t address, uint32_t data) { write_byte<Mem24D16le>(address, data); }
void mem_write_word_a24_d16le(uint32_t address, uint32_t data) { write_word<Mem24D16le>(address, data); }
uint32_t mem_read_byte_a29_d16le(uint32_t address) { return read_byte<Mem29D16le>(address); }
uint32_t mem_read_word_a29_d16le(uint32_t address) { return read_word<Mem29D16le>(address); }
void mem_write_byte_a29_d16le(uint32_t address, uint32_t data) { write_byte<Mem29D16le>(address, data); }
void mem_write_word_a29_d16le(uint32_t address, uint32_t data) { write_word<Mem29D16le>(address, data); }
uint32_t mem_read_byte_a32_d16le(uint32_t address) { return read_byte<Mem32D16le>(address); }
uint32_t mem_read_word_a32_d16le(uint32_t address) { return read_word<Mem32D16le>(address); }
void mem_write_byte_a32_d16le(uint32_t address, uint32_t data) { write_byte<Mem32D16le>(address, data); }
void mem_write_word_a32_d16le(uint32_t address, uint32_t data) { write_word<Mem32D16le>(address, data); }
uint32_t mem_read_byte_a24_d32be(uint32_t address) { return read_byte<Mem24D32be>(address); }
uint32_t mem_read_word_a24_d32be(uint32_t address) { return read_word<Mem24D32be>(address); }
uint32_t mem_read_dword_a24_d32be(uint32_t address) { return read_dword<Mem24D32be>(address); }
void mem_write_byte_a24_d32be(uint32_t address, uint32_t data) { write_byte<Mem24D32be>(address, data); }
void mem_write_word_a24_d32be(uint32_t address, uint32_t data) { write_word<Mem24D32be>(address, data); }
void mem_write_dword_a24_d32be(uint32_t address, uint32_t data) { write_dword<Mem24D32be>(address, data); }
uint32_t mem_read_byte_a29_d32be(uint32_t address) { return read_byte<Mem29D32be>(address); }
uint32_t mem_read_word_a29_d32be(uint32_t address) { return read_word<Mem29D32be>(address); }
uint32_t mem_read_dword_a29_d32be(uint32_t address) { return read_dword<Mem29D32be>(address); }
void mem_write_byte_a29_d32be(uint32_t address, uint32_t data) { write_byte<Mem29D32be>(address, data); }
void mem_write_word_a29_d32be(uint32_t address, uint32_t data) { write_word<Mem29D32be>(address, data); }
void mem_write_dword_a29_d32be(uint32_t address, uint32_t data) { write_dword<Mem29D32be>(address, data); }
uint32_t mem_read_byte_a32_d32be(uint32_t address) { return read_byte<Mem32D32be>(address); }
uint32_t mem_read_word_a32_d32be(uint32_t address) { return read_word<Mem32D32be>(address); }
uint32_t mem_read_dword_a32_d32be(uint32_t address) { return read_dword<Mem32D32be>(address); }
void mem_write_byte_a32_d32be(uint32_t address, uint32_t data) { write_byte<Mem32D32be>(address, data); }
void mem_write_word_a32_d32be(uint32_t address, uint32_t data) { write_word<Mem32D32be>(address, data); }
void mem_write_dword_a32_d32be(uint32_t address, uint32_t data) { write_dword<Mem32D32be>(address, data); }
uint32_t mem_read_byte_a18_d32be(uint32_t address) { return read_byte<Mem18D32be>(address); }
uint32_t mem_read_word_a18_d32be(uint32_t address) { return read_word<Mem18D32be>(address); }
uint32_t mem_read_dword_a18_d32be(uint32_t address) { return read_dword<Mem18D32be>(address); }
void mem_write_byte_a18_d32be(uint32_t address, uint32_t data) { write_byte<Mem18D32be>(address, data); }
void mem_write_word_a18_d32be(uint32_t address, uint32_t data) { write_word<Mem18D32be>(address, data); }
void mem_write_dword_a18_d32be(uint32_t address, uint32_t data) { write_dword<Mem18D32be>(address, data); }
uint32_t mem_read_byte_a26_d32le(uint32_t address) { return read_byte<Mem26D32le>(address); }
uint32_t mem_read_word_a26_d32le(uint32_t address) { return read_word<Mem26D32le>(address); }
uint32_t mem_read_dword_a26_d32le(uint32_t address) { return read_dword<Mem26D32le>(address); }
void mem_write_byte_a26_d32le(uint32_t address, uint32_t data) { write_byte<Mem26D32le>(address, data); }
void mem_write_word_a26_d32le(uint32_t address, uint32_t data) { write_word<Mem26D32le>(address, data); }
void mem_write_dword_a26_d32le(uint32_t address, uint32_t data) { write_dword<Mem26D32le>(address, data); }
uint32_t mem_read_byte_a29_d32le(uint32_t address) { return read_byte<Mem29D32le>(address); }
uint32_t mem_read_word_a29_d32le(uint32_t address) { return read_word<Mem29D32le>(address); }
uint32_t mem_read_dword_a29_d32le(uint32_t address) { return read_dword<Mem29D32le>(address); }
void mem_write_byte_a29_d32le(uint32_t address, uint32_t data) { write_byte<Mem29D32le>(address, data); }
void mem_write_word_a29_d32le(uint32_t address, uint32_t data) { write_word<Mem29D32le>(address, data); }
void mem_write_dword_a29_d32le(uint32_t address, uint32_t data) { write_dword<Mem29D32le>(address, data); }
uint32_t mem_read_byte_a32_d32le(uint32_t address) { return read_byte<Mem32D32le>(address); }
uint32_t mem_read_word_a32_d32le(uint32_t address) { return read_word<Mem32D32le>(address); }
uint32_t mem_read_dword_a32_d32le(uint32_t address) { return read_dword<Mem32D32le>(address); }
void mem_write_byte_a32_d32le(uint32_t address, uint32_t data) { write_byte<Mem32D32le>(address, data); }
void mem_write_word_a32_d32le(uint32_t address, uint32_t data) { write_word<Mem32D32le>(address, data); }
void mem_write_dword_a32_d32le(uint32_t address, uint32_t data) { write_dword<Mem32D32le>(address, data); }
// The port functions run through the same templates as memory, with the port tables, mask and
// handlers, and with the direct-page step compiled out.
uint32_t port_read_byte_a16_d8(uint32_t address) { return read_byte<Port16D8>(address); }
void port_write_byte_a16_d8(uint32_t address, uint32_t data) { write_byte<Port16D8>(address, data); }
uint32_t port_read_byte_a16_d16be(uint32_t address) { return read_byte<Port16D16be>(address); }
uint32_t port_read_word_a16_d16be(uint32_t address) { return read_word<Port16D16be>(address); }
void port_write_byte_a16_d16be(uint32_t address, uint32_t data) { write_byte<Port16D16be>(address, data); }
void port_write_word_a16_d16be(uint32_t address, uint32_t data) { write_word<Port16D16be>(address, data); }
uint32_t port_read_byte_a16_d16le(uint32_t address) { return read_byte<Port16D16le>(address); }
uint32_t port_read_word_a16_d16le(uint32_t address) { return read_word<Port16D16le>(address); }
void port_write_byte_a16_d16le(uint32_t address, uint32_t data) { write_byte<Port16D16le>(address, data); }
void port_write_word_a16_d16le(uint32_t address, uint32_t data) { write_word<Port16D16le>(address, data); }
// Despite the a24 in the name, Bus gives ports the 16-bit table geometry, so this uses the same
// table shape as port_read_byte_a16_d16le. port_address_mask decides which address bits take part.
uint32_t port_read_byte_a24_d16le(uint32_t address) { return read_byte<Port24D16le>(address); }
uint32_t port_read_word_a24_d16le(uint32_t address) { return read_word<Port24D16le>(address); }
void port_write_byte_a24_d16le(uint32_t address, uint32_t data) { write_byte<Port24D16le>(address, data); }
void port_write_word_a24_d16le(uint32_t address, uint32_t data) { write_word<Port24D16le>(address, data); }
uint32_t port_read_byte_a16_d32be(uint32_t address) { return read_byte<Port16D32be>(address); }
uint32_t port_read_word_a16_d32be(uint32_t address) { return read_word<Port16D32be>(address); }
uint32_t port_read_dword_a16_d32be(uint32_t address) { return read_dword<Port16D32be>(address); }
void port_write_byte_a16_d32be(uint32_t address, uint32_t data) { write_byte<Port16D32be>(address, data); }
void port_write_word_a16_d32be(uint32_t address, uint32_t data) { write_word<Port16D32be>(address, data); }
void port_write_dword_a16_d32be(uint32_t address, uint32_t data) { write_dword<Port16D32be>(address, data); }
uint32_t port_read_byte_a16_d32le(uint32_t address) { return read_byte<Port16D32le>(address); }
uint32_t port_read_word_a16_d32le(uint32_t address) { return read_word<Port16D32le>(address); }
uint32_t port_read_dword_a16_d32le(uint32_t address) { return read_dword<Port16D32le>(address); }
void port_write_byte_a16_d32le(uint32_t address, uint32_t data) { write_byte<Port16D32le>(address, data); }
void port_write_word_a16_d32le(uint32_t address, uint32_t data) { write_word<Port16D32le>(address, data); }
void port_write_dword_a16_d32le(uint32_t address, uint32_t data) { write_dword<Port16D32le>(address, data); }
uint32_t port_read_byte_a24_d32le(uint32_t address) { return read_byte<Port24D32le>(address); }
uint32_t port_read_word_a24_d32le(uint32_t address) { return read_word<Port24D32le>(address); }
uint32_t port_read_dword_a24_d32le(uint32_t address) { return read_dword<Port24D32le>(address); }
void port_write_byte_a24_d32le(uint32_t address, uint32_t data) { write_byte<Port24D32le>(address, data); }
void port_write_word_a24_d32le(uint32_t address, uint32_t data) { write_word<Port24D32le>(address, data); }
void port_write_dword_a24_d32le(uint32_t address, uint32_t data) { write_dword<Port24D32le>(address, data); }

void opcode_range_a16_d8_follow(uint32_t a, uint32_t reach)
{
    // Block numbers index the level-1 table. The mask is cut to 16 bits, so last is the highest
    // block this layout can have, even if the active CPU's mask is wider.
    const uint32_t block = a >> Mem16D8::page_shift, last = (memory_address_mask & 0xFFFF) >> Mem16D8::page_shift;
    const bool memory = opcode_entry >= MEMSLOT_BANK1 && opcode_entry <= MEMSLOT_RAMROM;
    // The bound is tested before the table is read. Comparing with opcode_entry also excludes
    // split blocks, whose entries are 192 or more, and blocks for which set_op_base put
    // MEMSLOT_ROM in place of the real slot. The range is then emptied, so that no 16-bit address
    // falls in it.
    if (!memory || block > last || memory_read_lookup[block] != opcode_entry) {
        opcode_range_first_a16_d8 = OPCODE_RANGE_NONE;
        opcode_range_span_a16_d8 = 0;
        return;
    }
    // Eight entries a step while they all match, then one at a time.
    const uint64_t eight = opcode_entry * 0x0101010101010101u;
    // Compares eight one-byte entries at once: for RAM, slot 25, each byte of the pattern is 0x19.
    // The load may start at any entry, aligned or not.
    auto all_match = [&](uint32_t first) { return direct_load<uint64_t>(memory_read_lookup + first) == eight; };
    // Testing block > reach first prevents the subtraction from wrapping below 0, and the minimum
    // keeps the upward search inside the table.
    const uint32_t lowest = block > reach ? block - reach : 0, highest = std::min(last, block + reach);
    uint32_t low = block, high = block;
    // The condition guarantees that all eight entries from low - 8 to low - 1 lie within the
    // reach. With block 40 and reach 8, lowest is 32 and a single step checks entries 32 to 39.
    while (low >= lowest + 8 && all_match(low - 8))
        low -= 8;
    // Finishes the last few entries, fewer than eight or with a mismatch among them, and stops
    // next to the first block that has another slot.
    while (low > lowest && memory_read_lookup[low - 1] == opcode_entry)
        --low;
    // Looks at entries high + 1 to high + 8, since the entry at high is already known to match.
    while (high + 8 <= highest && all_match(high + 1))
        high += 8;
    while (high < highest && memory_read_lookup[high + 1] == opcode_entry)
        ++high;
    opcode_range_first_a16_d8 = low << Mem16D8::page_shift;
    // The span is the last address minus the first, not a length. If blocks were 16 bytes, low 2
    // and high 4 would give first 0x20, last 0x4F and span 0x2F.
    opcode_range_span_a16_d8 = ((high + 1) << Mem16D8::page_shift) - 1 - opcode_range_first_a16_d8;
}

void mem_set_op_base_a16_d8(uint32_t pc)
{
    // Has to come first: the range search compares table entries with the opcode_entry that this
    // call sets.
    set_op_base<Mem16D8>(pc);
    // Each context switch comes here: a short look around the PC, which the core widens as the PC leaves it.
    opcode_range_a16_d8_follow(pc & memory_address_mask, 8);
}
// The remaining layouts keep no served range, so updating the opcode bases is all they do.
void mem_set_op_base_a20_d8(uint32_t pc) { set_op_base<Mem20D8>(pc); }
void mem_set_op_base_a21_d8(uint32_t pc) { set_op_base<Mem21D8>(pc); }
void mem_set_op_base_a24_d8(uint32_t pc) { set_op_base<Mem24D8>(pc); }
void mem_set_op_base_a16_d16be(uint32_t pc) { set_op_base<Mem16D16be>(pc); }
void mem_set_op_base_a24_d16be(uint32_t pc) { set_op_base<Mem24D16be>(pc); }
void mem_set_op_base_a32_d16be(uint32_t pc) { set_op_base<Mem32D16be>(pc); }
void mem_set_op_base_a16_d16le(uint32_t pc) { set_op_base<Mem16D16le>(pc); }
void mem_set_op_base_a17_d16le(uint32_t pc) { set_op_base<Mem17D16le>(pc); }
void mem_set_op_base_a24_d16le(uint32_t pc) { set_op_base<Mem24D16le>(pc); }
void mem_set_op_base_a29_d16le(uint32_t pc) { set_op_base<Mem29D16le>(pc); }
void mem_set_op_base_a32_d16le(uint32_t pc) { set_op_base<Mem32D16le>(pc); }
void mem_set_op_base_a24_d32be(uint32_t pc) { set_op_base<Mem24D32be>(pc); }
void mem_set_op_base_a29_d32be(uint32_t pc) { set_op_base<Mem29D32be>(pc); }
void mem_set_op_base_a32_d32be(uint32_t pc) { set_op_base<Mem32D32be>(pc); }
void mem_set_op_base_a18_d32be(uint32_t pc) { set_op_base<Mem18D32be>(pc); }
void mem_set_op_base_a26_d32le(uint32_t pc) { set_op_base<Mem26D32le>(pc); }
void mem_set_op_base_a29_d32le(uint32_t pc) { set_op_base<Mem29D32le>(pc); }
void mem_set_op_base_a32_d32le(uint32_t pc) { set_op_base<Mem32D32le>(pc); }
