#include "drivers/cps2_pcrel.h"

#include "cpuintrf.h"
#include "memory.h"

#include <cstring>

namespace {

// The word of the decrypted image at an even address, in the memory system's host order of bus words.
uint32_t image_word(uint32_t address)
{
    const uint8_t* image = memory_get_opcode_image(activecpu);
    uint32_t at = ((address & ~1u) ^ m68000_live_memory_interface.opcode_xor) & memory_address_mask;
    uint16_t word;
    memcpy(&word, image + at, sizeof(word));
    return word;
}

bool in_encrypted_range(uint32_t address) { return memory_in_encrypted_opcode_range(activecpu, address); }

} // namespace

uint32_t cps2_read8_pcrel(uint32_t address)
{
    if (!in_encrypted_range(address))
        return m68000_live_memory_interface.read8(address);
    uint32_t word = image_word(address);
    return (address & 1) ? word & 0xff : word >> 8;
}

uint32_t cps2_read16_pcrel(uint32_t address)
{
    if (!in_encrypted_range(address))
        return m68000_live_memory_interface.read16(address);
    return image_word(address);
}

uint32_t cps2_read32_pcrel(uint32_t address)
{
    if (!in_encrypted_range(address))
        return m68000_live_memory_interface.read32(address);
    // The low word may lie past the range (and past the image): it is read as a word of its own.
    return (image_word(address) << 16) | cps2_read16_pcrel(address + 2);
}

const M68kPcrelReaders cps2_pcrel_readers = {cps2_read8_pcrel, cps2_read16_pcrel, cps2_read32_pcrel,
                                             cps2_read16_pcrel, cps2_read32_pcrel};
