/*
 * Expands a compact port table, checks the default codes, then reads port values through Machine
 * with vblank off, on and off again.
 */
#include "inptport.h"

#include "machine.h"

#include <gtest/gtest.h>

TEST(InputPorts, ExpandedWithDefaultCodesAndValuesPerPort)
{
    const InputPortDefinition compact[] = {
        {IPT_PORT, 0, 0, nullptr},
        {IPT_JOYSTICK_UP | ipt_player(1), 0x01, 0x01, "P1 Up"},
        {IPT_BUTTON1 | ipt_player(2), 0x10, 0x10, "P2 Button 1"},
        {IPT_VBLANK, 0x80, 0x00, nullptr},
        {IPT_PORT, 0, 0, nullptr},
        {IPT_DIPSWITCH_NAME, 0x03, 0x02, "Lives"},
        {IPT_DIPSWITCH_SETTING, 0, 0x03, "1"},
        {IPT_DIPSWITCH_SETTING, 0, 0x02, "2"},
        {IPT_UNUSED, 0xfc, 0xfc, nullptr},
        {IPT_END, 0, 0, nullptr},
    };
    InputPort* ports = input_port_allocate(compact);
    ASSERT_NE(ports, nullptr);
    EXPECT_EQ(ports[1].code, KEY_UP);
    EXPECT_EQ(ports[2].code, KEY_A);
    EXPECT_EQ(ports[3].code, CODE_NONE);
    EXPECT_EQ(ports[5].default_value, 0x02u);
    EXPECT_EQ(ports[9].type, uint32_t(IPT_END));

    // Machine is shared, so its old ports return before these are freed; otherwise it would keep a
    // dangling pointer.
    InputPort* saved = Machine->input_ports;
    Machine->input_ports = ports;
    input_port_values_update();
    input_port_set_vblank(false);
    // 0x01 and 0x10 are idle inputs; vblank adds 0x80, giving 0x91.
    EXPECT_EQ(readinputport(0), 0x11u);
    // 0x02 from the DIP switch and 0xfc unused make 0xfe.
    EXPECT_EQ(readinputport(1), 0xfeu) << "DIP switch default and unused bits, setting rows ignored";
    // Past the last port reads 0, a negative number all ones.
    EXPECT_EQ(readinputport(2), 0u);
    EXPECT_EQ(readinputport(-1), 0xffffffffu);
    input_port_set_vblank(true);
    EXPECT_EQ(readinputport(0), 0x91u);
    input_port_set_vblank(false);
    EXPECT_EQ(readinputport(0), 0x11u);
    Machine->input_ports = saved;
    input_port_values_update();
    input_port_free(ports);
}
