/*
 * Supplies the root record and a game list whose only entry before the terminator is
 * driver_selftest.
 */
#include "driver.h"

#include "drivers/selftest.h"
#include "machine.h"

const GameDefinition driver_root = {
    "src/driver.cpp", nullptr, "root", "Drivers root", "", "", nullptr, nullptr, nullptr, nullptr,
    GAMEFLAG_NOT_A_DRIVER,
};

const GameDefinition* const drivers[] = {
    &driver_selftest,
    nullptr,
};
