// A state file that names more daisy-chain devices than the Z80 has, or a pending device past them: after the
// load the chain holds only devices that exist, and taking an interrupt reads none beyond it.
#include "cpu/z80/z80.h"
#include "flat_machine.h"
#include "state.h"
#include "state_registry.h"
#include "support/memory_state_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

TEST(Z80StateLoad, DaisyChainNumbersFromAFileStayWithinTheChain)
{
    FlatMachine machine;
    std::string error;
    ASSERT_TRUE(machine.start(CPU_Z80, error)) << error;
    GameDefinition game{};
    game.name = "z80state";
    Machine->game_definition = &game;
    machine.poke(0, 0xfb);   // ei, then a loop
    machine.poke(1, 0x18);
    machine.poke(2, 0xfe);
    machine.reset();
    machine.activate();
    MemoryStateFile file;
    save_state(file);
    std::map<std::string, size_t> offset_of;
    size_t offset = STATE_HEADER_SIZE;
    state_for_each_entry([&](SaveStateModule&, int, SaveStateEntry& entry) {
        offset_of[entry.name] = offset;
        offset += state_entry_bytes(entry);
    });
    file.bytes[offset_of.at("irq_max")] = 55;
    file.bytes[offset_of.at("request_irq")] = 50;
    file.bytes[offset_of.at("service_irq")] = 40;
    file.bytes[offset_of.at("IFF1")] = 1;
    ASSERT_TRUE(load_state(file));
    Z80Context context;
    z80_get_context(&context);
    EXPECT_LE(context.irq_max, 4);
    EXPECT_EQ(context.request_irq, -1);
    EXPECT_EQ(context.service_irq, -1);
    z80_set_irq_line(0, 1);   // asserted
    machine.deactivate();
    machine.run(100);
    machine.stop();
}

} // namespace
