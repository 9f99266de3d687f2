/*
 * Runs one game named on the command line and turns the outcome into the exit status. Options are
 * parsed first because they decide whether the log is opened; the name is then resolved to an
 * index into drivers, which game_run_by_index takes. An unknown name prints up to ten near matches
 * and ends with 1.
 */
#include "driver.h"
#include "host/game_lookup.h"
#include "host/host_options.h"
#include "lifecycle.h"
#include "machine.h"
#include "osdepend.h"
#include "screen.h"

#include <csignal>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const char* program = argc > 0 ? argv[0] : "ovik";
    if (const char* slash = std::strrchr(program, '/'))
        program = slash + 1;

    // A write past the user's file-size limit then fails like one on a full disk, and the save says so.
    std::signal(SIGXFSZ, SIG_IGN);

    CommandLine command_line;
    if (!parse_command_line(argc, argv, command_line))
        return 1;
    if (command_line.game_name.empty()) {
        print_disclaimer();
        std::printf("Usage:  %s gamename [options]\n", program);
        // Options without a game name count as an error; a bare call just shows the usage and
        // succeeds.
        return argc > 1 ? 1 : 0;
    }
    if (host_options.log && !error_log_open("error.log")) {
        std::printf("error: cannot open error.log for writing\n");
        return 1;
    }

    const char* name = command_line.game_name.c_str();
    int index = game_find(drivers, name);
    if (index < 0) {
        std::printf("\"%s\" is not a supported game. The closest names are:\n", name);
        for (int i : game_closest(drivers, name, 10))
            std::printf("%-10s%s\n", drivers[i]->name, drivers[i]->description ? drivers[i]->description : "");
        error_log_close();
        return 1;
    }
    int result = game_run_by_index(index);
    if (result == 0 && host_final_snapshot_failed())
        result = 1;
    error_log_close();
    return result;
}
