/*
 * Takes the user's requests once a frame and carries them out through the machine, screen and CPU
 * modules, then draws and counts down the pop-up.
 */
#include "ui.h"

#include "cpuexec.h"
#include "lifecycle.h"
#include "machine.h"
#include "osdepend.h"
#include "screen.h"
#include "ui_popup.h"

int uisting_init(const char*)
{
    return 0;
}

void ui_strings_free()
{
}

int game_config_load()
{
    return 0;
}

void game_config_save()
{
}

int ui_show_legal_notice(Bitmap*)
{
    return 0;
}

int ui_show_game_warnings(Bitmap*)
{
    return 0;
}

void ui_init()
{
    snapshot_counter = 0;
}

int ui_frame_update(Bitmap* bitmap)
{
    OsdUiRequests requests;
    osd_take_ui_requests(&requests);
    return ui_carry_out_requests(requests, bitmap);
}

int ui_carry_out_requests(const OsdUiRequests& requests, Bitmap* bitmap)
{
    // Quit wins: a reset, snapshot or slot requested in the same frame is dropped.
    if (requests.quit)
        return 1;
    if (requests.reset)
        machine_request_reset();
    if (requests.snapshot && bitmap)
        save_screen_snapshot(bitmap);
    if (requests.save_slot)
        cpu_request_state(1, requests.save_slot);
    if (requests.load_slot)
        cpu_request_state(2, requests.load_slot);
    // Drawn before it is counted, so a message on its last frame is still shown.
    ui_draw_popup_message(bitmap);
    ui_popup_message_frame();
    return 0;
}

void cheat_init()
{
    cheat_used = 0;
}

void cheat_exit()
{
}
