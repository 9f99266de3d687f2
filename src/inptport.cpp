/*
 * Expands a game's compact input list into an array of entries with default key codes, then folds
 * that array and the held keys into one 32-bit value per port. input_port_values_update does the
 * folding into two file-level tables, the port values and the masks of their vertical-blank bits.
 * readinputport answers from those tables, so a value stays put between updates except for the
 * vertical-blank bits, which are flipped at read time.
 */
#include "inptport.h"

#include "machine.h"
#include "osdepend.h"
#include "screen.h"

#include <cstddef>
#include <new>

namespace {

// Keyboard codes the host understands for each input of player 1 and player 2 (CODE_NONE = no key).
struct DefaultCodes {
    InputPortType type;
    InputCode player1, player2;
};

constexpr InputCode key(char letter) { return KEY_A + (letter - 'A'); }

const DefaultCodes default_codes[] = {
    {IPT_JOYSTICK_UP, KEY_UP, key('R')},       {IPT_JOYSTICK_DOWN, KEY_DOWN, key('F')},
    {IPT_JOYSTICK_LEFT, KEY_LEFT, key('D')},   {IPT_JOYSTICK_RIGHT, KEY_RIGHT, key('G')},
    {IPT_BUTTON1, CODE_KEY_LEFT_CONTROL, key('A')}, {IPT_BUTTON2, KEY_LEFT_ALT, key('S')},
    {IPT_BUTTON3, KEY_SPACE, key('Q')},        {IPT_BUTTON4, KEY_LEFT_SHIFT, key('W')},
    {IPT_BUTTON5, key('Z'), key('E')},         {IPT_BUTTON6, key('X'), key('K')},
    {IPT_START, KEY_0 + 1, KEY_0 + 2},         {IPT_COIN, KEY_0 + 5, KEY_0 + 6},
    {IPT_SERVICE, KEY_F2, CODE_NONE},          {IPT_TILT, key('T'), CODE_NONE},
};

InputCode default_code(uint32_t type)
{
    const uint32_t base = type & IPT_TYPE_MASK;
    // The stored player number counts from 0: ipt_player(2) puts 1 in the high bits, which becomes
    // 2 here. Players past the second get CODE_NONE.
    const int player = int(type >> IPT_PLAYER_SHIFT) + 1;
    for (const DefaultCodes& row : default_codes)
        if (row.type == base) {
            return player == 1 ? row.player1 : player == 2 ? row.player2 : CODE_NONE;
        }
    return CODE_NONE;
}

uint32_t port_values[MAX_INPUT_PORTS];
uint32_t vblank_bits[MAX_INPUT_PORTS];
bool in_vblank_now = false;

} // namespace

InputPort* input_port_allocate(const InputPortDefinition* compact)
{
    size_t count = 0;
    while (compact[count].type != IPT_END)
        ++count;
    InputPort* ports = new (std::nothrow) InputPort[count + 1];
    if (!ports)
        return nullptr;
    for (size_t i = 0; i < count; ++i) {
        const InputPortDefinition& d = compact[i];
        ports[i] = {d.type, d.mask, d.default_value & d.mask, d.name, default_code(d.type)};
    }
    ports[count] = {IPT_END, 0, 0, nullptr, CODE_NONE};
    return ports;
}

void input_port_free(InputPort* ports)
{
    delete[] ports;
}

void input_port_values_update()
{
    for (int p = 0; p < MAX_INPUT_PORTS; ++p) {
        port_values[p] = 0;
        vblank_bits[p] = 0;
    }
    const InputPort* in = Machine ? Machine->input_ports : nullptr;
    int port = -1;
    for (; in && in->type != IPT_END; ++in) {
        const uint32_t type = in->type & IPT_TYPE_MASK;
        if (type == IPT_PORT) {
            // The count starts at -1, so the first IPT_PORT row opens port 0. Leaving at the bound
            // keeps writes inside the tables.
            if (++port >= MAX_INPUT_PORTS)
                break;
            continue;
        }
        // Setting rows only list choices; the switch's value comes from its IPT_DIPSWITCH_NAME
        // row. Rows ahead of the first IPT_PORT belong to no port.
        if (port < 0 || type == IPT_DIPSWITCH_SETTING)
            continue;
        uint32_t value = in->default_value & in->mask;
        const unsigned player = in->type >> IPT_PLAYER_SHIFT;
        const bool locked_out = type == IPT_COIN && player < 4 && coin_lockouts[player];
        // A held key inverts the row's bits, which serves both polarities: with mask 0x01, a
        // default of 0x01 becomes 0 and a default of 0 becomes 0x01.
        if (in->code != CODE_NONE && !locked_out && code_is_down(in->code))
            value ^= in->mask;
        if (type == IPT_VBLANK)
            vblank_bits[port] |= in->mask;
        // Only the row's own bits are replaced, so a later row wins where masks overlap.
        port_values[port] = (port_values[port] & ~in->mask) | value;
    }
}

void input_port_set_vblank(bool in_vblank)
{
    in_vblank_now = in_vblank;
}

uint32_t readinputport(int port)
{
    if (port < 0 || port >= MAX_INPUT_PORTS)
        return 0xffffffffu;
    return in_vblank_now ? port_values[port] ^ vblank_bits[port] : port_values[port];
}

int code_init()
{
    return 0;
}

void code_close()
{
}

int code_is_down(InputCode code)
{
    return osd_is_code_down(code);
}

InputCode code_poll_new_press()
{
    int code = osd_poll_new_code();
    return code < 0 ? CODE_NONE : code;
}
