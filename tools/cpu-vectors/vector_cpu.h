// One CPU core as the single-step vector runner drives it.
#pragma once

#include "json.h"

#include <string>

enum class VectorVerdict { Passed, Failed, Skipped };

struct VectorResult {
    VectorVerdict verdict = VectorVerdict::Passed;
    std::string difference;     // first differing field of a failure, or why a test was skipped
    bool cycles_compared = false;
    bool cycles_match = false;
};

struct VectorCpu {
    const char* name;                             // the --cpu value
    bool (*start)(std::string& error);            // builds the test machine once per run
    VectorResult (*run)(const JsonValue& test);   // loads the initial state, runs one instruction, compares
    void (*stop)();
};

// Each core's adapter defines its row in a file of its own.
extern const VectorCpu m68000_vector_cpu;   // the fast 68000 core
extern const VectorCpu m68020_vector_cpu;   // the general 68000-family core, 68000 model
extern const VectorCpu z80_vector_cpu;
