#include "driver.h"

const GameDefinition* const drivers[] = {
    nullptr,
};
