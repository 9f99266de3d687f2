// A registry of one item of every type, two of them CPU-tagged, for the state file's tests and fuzz target.
#pragma once

#include "state.h"

#include <cstdint>
#include <cstring>

// One item of every type, two of them CPU-tagged, with values that show each byte.
struct Items {
    int8_t i8[2];
    uint8_t u8[3];
    int16_t i16[2];
    uint16_t u16;
    int32_t i32;
    uint32_t u32[2];
    int host_int;
    double real[2];
    uint16_t cpu_reg; // tag 1
    uint32_t cpu_pc;  // tag 2

    void fill(int seed)
    {
        for (int i = 0; i < 2; i++)
            i8[i] = static_cast<int8_t>(-seed - i);
        for (int i = 0; i < 3; i++)
            u8[i] = static_cast<uint8_t>(0xa0 + seed + i);
        i16[0] = static_cast<int16_t>(-1234 - seed);
        i16[1] = static_cast<int16_t>(0x1122 + seed);
        u16 = static_cast<uint16_t>(0xbeef - seed);
        i32 = -123456789 + seed;
        u32[0] = 0x01020304u + seed;
        u32[1] = 0xfffefdfcu - seed;
        host_int = -2 - seed;
        real[0] = 0.1 * seed;
        real[1] = -1e300;
        cpu_reg = static_cast<uint16_t>(0x3344 + seed);
        cpu_pc = 0x00c0ffeeu + seed;
    }
    bool operator==(const Items& other) const { return std::memcmp(this, &other, sizeof(Items)) == 0; }
};

// Registers every item (tags 0, 1 and 2) and leaves tag 0 current.
inline void register_state_items(Items& items)
{
    state_save_register_int8("main", 0, "i8", items.i8, 2);
    state_save_register_uint8("main", 0, "u8", items.u8, 3);
    state_save_register_int16("main", 0, "i16", items.i16, 2);
    state_save_register_uint16("main", 1, "u16", &items.u16, 1);
    state_save_register_int32("main", 1, "i32", &items.i32, 1);
    state_save_register_uint32("extra", 0, "u32", items.u32, 2);
    state_save_register_int("extra", 0, "int", &items.host_int);
    state_save_register_double("extra", 3, "real", items.real, 2);
    state_save_set_current_tag(1);
    state_save_register_uint16("z80", 0, "reg", &items.cpu_reg, 1);
    state_save_set_current_tag(2);
    state_save_register_uint32("m68000", 0, "pc", &items.cpu_pc, 1);
    state_save_set_current_tag(0);
}
