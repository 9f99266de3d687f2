// The window's keyboard reaches every input a game's ports ask for, for both players.
#include "host/sdl_keys.h"

#include "inptport.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

// Collects each code that some scancode gives, then expands a port list holding each input type
// for both players and looks up its default codes in that set.
TEST(SdlKeys, EveryDefaultInputCodeHasAKey)
{
    std::set<int> reachable;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; scancode++) {
        int code = sdl_scancode_to_code(SDL_Scancode(scancode));
        // A negative code means that the scancode has no input code.
        if (code >= 0) {
            EXPECT_LT(code, int(SDL_KEY_CODE_COUNT)) << "scancode " << scancode;
            // insert reports false for a code already present, so two keys cannot share one.
            EXPECT_TRUE(reachable.insert(code).second) << "two keys give code " << code;
        }
    }
    std::vector<InputPortDefinition> compact;
    for (uint32_t type = IPT_JOYSTICK_UP; type <= IPT_TILT; type++)
        for (int player : {1, 2})
            compact.push_back({type | ipt_player(player), 1, 0, "input"});
    compact.push_back({IPT_END, 0, 0, nullptr});
    InputPort* ports = input_port_allocate(compact.data());
    ASSERT_NE(ports, nullptr);
    // The list has no length; the IPT_END row added above ends the walk.
    for (size_t i = 0; ports[i].type != IPT_END; i++) {
        uint32_t type = ports[i].type & IPT_TYPE_MASK;
        // Bits outside the mask mark the second player; a row of player 1 is its bare type.
        bool second_player = ports[i].type != type;
        // Service and tilt belong to the cabinet: player 1 only.
        if (second_player && (type == IPT_SERVICE || type == IPT_TILT))
            continue;
        EXPECT_TRUE(reachable.count(ports[i].code)) << "type " << std::hex << ports[i].type << " code "
                                                     << std::dec << ports[i].code;
    }
    input_port_free(ports);
    EXPECT_TRUE(reachable.count(CODE_KEY_C) && reachable.count(CODE_KEY_LEFT_CONTROL));
}
