// Input ports: a game's compact list expanded into ports with their default values and input codes.
#pragma once

#include <cstdint>

// Input codes of the keyboard the core asks about.
using InputCode = int;
constexpr InputCode CODE_NONE = 0x8000;
constexpr InputCode CODE_KEY_C = 2;
constexpr InputCode CODE_KEY_LEFT_CONTROL = 95;
// Host key numbers: letters from KEY_A 0 up, digits from KEY_0 26, then the keys listed here.
constexpr InputCode KEY_A = 0, KEY_0 = 26;
constexpr InputCode KEY_UP = 80, KEY_DOWN = 81, KEY_LEFT = 82, KEY_RIGHT = 83, KEY_LEFT_ALT = 96, KEY_SPACE = 97,
                    KEY_LEFT_SHIFT = 98, KEY_F1 = 101, KEY_F2 = 102;

// Entry types of a port list; the player number is in bits 16-19 of the type word (0 = player 1).
enum InputPortType : uint32_t {
    IPT_END = 0,
    IPT_PORT,                // starts a port (PORT_START)
    IPT_DIPSWITCH_NAME,      // a switch; its setting rows follow
    IPT_DIPSWITCH_SETTING,
    IPT_UNUSED,
    IPT_UNKNOWN,
    IPT_JOYSTICK_UP,
    IPT_JOYSTICK_DOWN,
    IPT_JOYSTICK_LEFT,
    IPT_JOYSTICK_RIGHT,
    IPT_BUTTON1,
    IPT_BUTTON2,
    IPT_BUTTON3,
    IPT_BUTTON4,
    IPT_BUTTON5,
    IPT_BUTTON6,
    IPT_START,
    IPT_COIN,
    IPT_SERVICE,
    IPT_TILT,
    IPT_VBLANK,              // bit set during the vertical blank
    IPT_TYPE_COUNT,
};
constexpr uint32_t IPT_TYPE_MASK = 0xffff;
constexpr int IPT_PLAYER_SHIFT = 16;
constexpr uint32_t ipt_player(int player) { return uint32_t(player - 1) << IPT_PLAYER_SHIFT; }

// One row of a game's compact list. The bits of `mask` are the row's bits of the current port;
// `default_value` is their value when nothing is pressed (an active-low input has its bits set).
struct InputPortDefinition {
    uint32_t type;
    uint32_t mask;
    uint32_t default_value;
    const char* name;
};

// One expanded entry: the row with its current setting and its default input code.
struct InputPort {
    uint32_t type;
    uint32_t mask;
    uint32_t default_value;
    const char* name;
    InputCode code;          // CODE_NONE for entries no key drives
};

constexpr int MAX_INPUT_PORTS = 30;

// Null when memory is short. The array ends with an IPT_END entry.
InputPort* input_port_allocate(const InputPortDefinition* compact);
void input_port_free(InputPort* ports);

// Values of Machine's ports (recomputed each frame by update_input_ports); 0xff... for an absent port.
uint32_t readinputport(int port);
// Recomputes every port's value from its entries' defaults and the held input codes.
void input_port_values_update();
// Sets or clears the vertical-blank bits of every port.
void input_port_set_vblank(bool in_vblank);

int code_init();
void code_close();
int code_is_down(InputCode code);
InputCode code_poll_new_press();
