// Saved state of the fast 68000 core: the split status register and the stopped state survive a round trip.
#include "m68000_fixture.h"

#include "machine.h"
#include "state.h"
#include "support/memory_state_file.h"

using M68000State = M68000Test;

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
