// What the scheduler calls of the machine lifecycle: the per-frame work and the tracking levels that each
// machine reset opens and the end of its run closes.
#pragma once

// 0 go on, 1 quit.
int machine_frame_update();
void tracking_level_enter();
void tracking_level_leave();
int tracking_level();
