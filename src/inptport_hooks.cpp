#include "inptport_hooks.h"

// No input ports are read yet: the input system fills these in.
void update_input_ports()
{
}

void input_ports_vblank_end()
{
}
