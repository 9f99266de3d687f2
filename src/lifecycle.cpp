/*
 * Takes one game from its index in the game list through start-up, run and teardown.
 * game_run_by_index fills the shared Machine record from the game's definitions and the options,
 * opens the host, and then calls machine_emulation_init, machine_emulation_start and
 * machine_emulation_shutdown in that order. Start opens video and sound, runs the CPU loop and
 * closes both again before it returns. Shutdown follows an init that succeeded, whether or not
 * start did.
 */
#include "lifecycle.h"

#include "artwork.h"
#include "cpuexec.h"
#include "driver.h"
#include "game_options.h"
#include "inptport.h"
#include "machine.h"
#include "memory.h"
#include "osdepend.h"
#include "romload.h"
#include "sndintrf.h"
#include "state.h"
#include "ui.h"
#include "video/video_globals.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {

void print_once(const char* message)
{
    // A failure passes through several callers, each with a more general message. The first one
    // printed sets the flag and silences the rest: after "Unable to start video emulation", the
    // line about machine emulation stays away.
    if (!startup_error_reported)
        std::printf("%s", message);
    startup_error_reported = 1;
}

void free_input_ports()
{
    // Also called when only the first array exists or the game has no input list; deleting a null
    // array does nothing.
    input_port_free(Machine->input_ports);
    input_port_free(Machine->input_ports_default);
    Machine->input_ports = nullptr;
    Machine->input_ports_default = nullptr;
}

} // namespace

int machine_emulation_init()
{
    if (uisting_init(options.language_file) != 0) {
        error_log_printf("uisting_init failed\n");
        return 1;
    }
    if (code_init() != 0) {
        error_log_printf("code_init failed\n");
        ui_strings_free();
        return 1;
    }
    // Cleared before anything can fail, because the failure path and machine_emulation_shutdown
    // walk every slot and must not meet pointers from an earlier game.
    for (MemoryRegion& r : Machine->regions)
        r = {};
    const GameDefinition* game = Machine->game_definition;
    if (game->input_ports) {
        Machine->input_ports = input_port_allocate(game->input_ports);
        if (!Machine->input_ports) {
            error_log_printf("could not allocate Machine->input_ports\n");
            code_close();
            ui_strings_free();
            return 1;
        }
        Machine->input_ports_default = input_port_allocate(game->input_ports);
        if (!Machine->input_ports_default) {
            error_log_printf("could not allocate Machine->input_ports_default\n");
            free_input_ports();
            code_close();
            ui_strings_free();
            return 1;
        }
    }
    // A failure from here on gives back everything taken so far: regions, CPU cores, memory tables,
    // registered state, input ports and codes.
    auto fail = [](bool cpus_started) {
        // Only a readroms failure passes false, as no CPU has been initialised by then. A failing
        // cpu_init_all passes true, so cores it had already set up are released.
        if (cpus_started)
            cpu_exit_all();
        memory_shutdown();
        for (int slot = 0; slot < MAX_MEMORY_REGIONS; ++slot)
            free_memory_region(slot);
        state_save_reset();
        free_input_ports();
        code_close();
        ui_strings_free();
        return 1;
    };
    if (readroms() != 0) {
        error_log_printf("readroms failed\n");
        return fail(false);
    }
    // vh_open sizes its sprite buffers from these, so values left by the previous game have to go.
    // Code that sets them must run after this point and before vh_open.
    spriteram_size = 0;
    spriteram_2_size = 0;
    if (cpu_init_all() != 0)
        return fail(true);
    settings_loaded = game_config_load();
    if (!memory_init()) {
        error_log_printf("memory_init failed\n");
        return fail(true);
    }
    if (game->driver_init)
        game->driver_init();
    return 0;
}

// A failing step undoes the earlier ones in reverse order and returns 1. Backing out of a start-up
// screen is no failure: the run is skipped, video and sound are closed as usual and 0 is returned.
int machine_emulation_start()
{
    if (vh_open() != 0) {
        print_once("Unable to start video emulation\n");
        return 1;
    }
    tilemap_system_start();
    const MachineDefinition* board = Machine->machine_definition;
    if (board->vh_start && board->vh_start() != 0) {
        print_once("Unable to start video emulation\n");
        tilemap_system_stop();
        vh_shutdown();
        return 1;
    }
    if (sound_start() != 0) {
        print_once("Unable to start audio emulation\n");
        if (board->vh_stop)
            board->vh_stop();
        tilemap_system_stop();
        vh_shutdown();
        return 1;
    }
    // With artwork loaded, machine_draw_screen composes the picture into artwork_bitmap, so the
    // user interface and the host must get that one. The choice is made once, so artwork has to be
    // loaded by now.
    display_bitmap = artwork_backdrop_loaded || artwork_overlay_loaded ? artwork_bitmap : Machine->screen_bitmap;

    // Comes after vh_open and vh_start, which may still read these regions. Later code finds a
    // null base while length and flags keep their values.
    for (MemoryRegion& r : Machine->regions) {
        if (r.base && (r.flags & REGIONFLAG_DISPOSE)) {
            for (uint32_t i = 0; i < r.length; ++i)
                r.base[i] = uint8_t(std::rand());
            std::free(r.base);
            r.base = nullptr;
        }
    }

    // The legal notice appears only when no settings were loaded, and refusing it skips the
    // warnings screen.
    bool cancelled = (!settings_loaded && ui_show_legal_notice(display_bitmap) != 0)
                  || ui_show_game_warnings(display_bitmap) != 0;
    if (!cancelled) {
        ui_init();
        // Clearing the option itself keeps the cheat_exit test after the run in step with this
        // one.
        if (!Machine->game_definition->rom)
            options.cheat = 0;
        if (options.cheat)
            cheat_init();
        if (board->nvram_handler) {
            FakeFileHandle* f = osd_fopen(Machine->game_definition->name, nullptr, FILEKIND_NVRAM, 0);
            // Called with a null file when none could be opened, so a handler must cope with that
            // when reading. When saving, it is called only with an open file.
            board->nvram_handler(f, 0);
            if (f)
                osd_fclose(f);
        }
        cpu_run_loop();
        if (board->nvram_handler) {
            // Written beside the old file, which it replaces only when complete.
            const char* game = Machine->game_definition->name;
            FakeFileHandle* f = osd_fopen(game, nullptr, FILEKIND_NVRAM, 1);
            const char* reason = f ? "" : osd_fopen_failure();
            if (f)
                board->nvram_handler(f, 1);
            // The reason is non-empty only if the open failed, so this branch cannot skip the
            // commit of an open file.
            if (*reason)
                std::printf("Unable to save the nvram file of %s (%s); the previous one is kept\n", game, reason);
            else if (!f || osd_fcommit(f) != 0)
                std::printf("Unable to save the nvram file of %s; the previous one is kept\n", game);
        }
        if (options.cheat)
            cheat_exit();
        game_config_save();
    }
    sound_stop();
    if (board->vh_stop)
        board->vh_stop();
    artwork_free();
    tilemap_system_stop();
    vh_shutdown();
    return 0;
}

void machine_emulation_shutdown()
{
    // Covers the same resources as the fail lambda in machine_emulation_init; anything new taken
    // there needs its release in both places.
    memory_shutdown();
    for (int slot = 0; slot < MAX_MEMORY_REGIONS; ++slot)
        free_memory_region(slot);
    cpu_exit_all();
    free_input_ports();
    code_close();
    ui_strings_free();
    state_save_reset();
}

int game_run_by_index(int game_index)
{
    tracking_level_enter();
    record_file = options.record;
    playback_file = options.playback;
    debug_active = options.debug;

    const GameDefinition* game = game_list[game_index];
    Machine->game_definition = game;
    Machine->machine_definition = game->machine;
    const MachineDefinition* board = game->machine;

    Machine->screen_depth = machine_screen_depth(board->video_attributes, options.bpp);
    // vh_open scales vector screens to these sizes; a zero would shrink the bitmap to nothing.
    if (options.vector_width == 0)
        options.vector_width = 640;
    if (options.vector_height == 0)
        options.vector_height = 480;
    Machine->sound_sample_rate = options.samplerate;
    const MachineOrientation o = machine_orientation(
        game->flags, {options.norotate != 0, options.ror != 0, options.rol != 0, options.flipx != 0, options.flipy != 0});
    Machine->orientation = o.orientation;
    Machine->ui_orient = o.ui_orient;

    direct_color_active = (board->video_attributes & VIDEO_RGB_DIRECT)
                          && (Machine->screen_depth == 15 || Machine->screen_depth == 32);
    if (direct_color_active)
        alpha_table_init();
    select_pixel_functions();
    startup_error_reported = 0;
    cpu_cancel_state_request();

    if (osd_init() != 0) {
        print_once("Unable to initialize system\n");
        tracking_level_leave();
        return 1;
    }
    // Blocks tracked from here on are freed before osd_exit, while those tracked during osd_init
    // belong to the outer level and last until after it.
    tracking_level_enter();
    int result = 0;
    if (machine_emulation_init() != 0) {
        print_once("Unable to initialize machine emulation\n");
        result = 1;
    } else {
        if (machine_emulation_start() != 0) {
            print_once("Unable to start machine emulation\n");
            result = 1;
        }
        machine_emulation_shutdown();
    }
    tracking_level_leave();
    osd_exit();
    tracking_level_leave();
    return result;
}
