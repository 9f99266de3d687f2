// What the scheduler asks of the input system once per frame.
#pragma once

// Recomputes the input-port values for the new frame.
void update_input_ports();
// End-of-blank input work (vertical-blank bits, analog inputs).
void input_ports_vblank_end();
