#include "inptport_hooks.h"

#include "inptport.h"

// The frame's inputs are read as the vertical blank begins; its end clears the vertical-blank bits.
void update_input_ports()
{
    input_port_values_update();
    input_port_set_vblank(true);
}

void input_ports_vblank_end()
{
    input_port_set_vblank(false);
}
