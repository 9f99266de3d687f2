// Saved state of the fast 68000 core: the split status register and the stopped state survive a round trip.
#include "m68000_fixture.h"

#include "machine.h"
#include "state.h"
#include "state_registry.h"
#include "support/memory_state_file.h"

using M68000State = M68000Test;

namespace {

// "name:type:count" of each item of the core's module, in the state file's order.
std::vector<std::string> saved_items()
{
    std::vector<std::string> items;
    for (const SaveStateModule& module : state_modules)
        if (module.name == "m68000")
            for (const SaveStateEntry& entry : module.instance[0])
                items.push_back(entry.name + ":" + std::to_string(entry.type) + ":" + std::to_string(entry.count));
    return items;
}

} // namespace

// The item list is the layout of every state file written before: a change to a name, type or count makes
// those files unreadable, so it must be a deliberate one. Types: 3 u16, 5 u32, 6 int.
TEST_F(M68000State, ItemListKeepsItsNamesTypesAndOrder)
{
    EXPECT_EQ(saved_items(), (std::vector<std::string>{"A:5:8", "CAAR:5:1", "CACR:5:1", "D:5:8", "DFC:5:1", "HALTED:6:1",
                                                       "INT_CYCLES:5:1", "INT_LEVEL:5:1", "ISP:5:1", "MSP:5:1", "PC:5:1",
                                                       "PPC:5:1", "PREF_ADDR:5:1", "PREF_DATA:5:1", "SFC:5:1", "SR:3:1",
                                                       "STOPPED:6:1", "USP:5:1", "VBR:5:1"}));
}

TEST_F(M68000State, RoundTripKeepsStatusStackPointersAndStop)
{
    write_code(CODE, {0x4E72, 0x2513});   // stop #$2513: X, N, C set, mask 5
    reset_at(CODE);
    m68000_set_reg(M68K_IFREG_USP, 0x7000);
    d(3) = 0xCAFEF00D;
    m68000_execute(0);
    ASSERT_TRUE(stopped());
    const M68000Context saved = m68000_context;

    static GameDefinition game;
    game.name = "m68000test";
    Machine->game_definition = &game;
    MemoryStateFile file;
    save_state(file);
    ASSERT_FALSE(file.bytes.empty());

    m68000_reset(nullptr);
    ASSERT_TRUE(load_state(file));
    EXPECT_EQ(sr(), 0x2513u);
    EXPECT_EQ(m68000_context.x_flag & 1, 1u);
    EXPECT_EQ(d(3), 0xCAFEF00Du);
    EXPECT_EQ(pc(), saved.pc);
    EXPECT_EQ(m68000_get_reg(M68K_IFREG_USP), 0x7000u);
    EXPECT_EQ(a(7), STACK);
    EXPECT_TRUE(stopped());
    EXPECT_EQ(m68000_execute(100), 100);
}
