// What the general 68000-family core reads of the memory system's state for the active CPU.
#pragma once

#include "cpuintrf.h"
#include "memory.h"
