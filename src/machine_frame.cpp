#include "machine_frame.h"

#include "machine.h"
#include "sndintrf.h"
#include "ui_popup.h"

namespace {
int current_tracking_level = 0;
} // namespace

// The least of a frame: sound, the board's drawing and its end-of-frame hook; no display or user interface.
int machine_frame_update()
{
    sound_update();
    const MachineDefinition* board = Machine->machine_definition;
    if (board->vh_update)
        board->vh_update(Machine->screen_bitmap, 0);
    ui_popup_message_frame();
    if (board->vh_eof)
        board->vh_eof();
    return 0;
}

void tracking_level_enter()
{
    current_tracking_level++;
}

void tracking_level_leave()
{
    if (current_tracking_level > 0)
        current_tracking_level--;
}

int tracking_level()
{
    return current_tracking_level;
}
