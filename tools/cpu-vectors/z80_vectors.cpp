// Placeholder row until the Z80 core is built; replaced by that core's adapter.
#include "vector_cpu.h"

namespace {
bool start(std::string& error)
{
    error = "the Z80 core is not built yet";
    return false;
}
VectorResult run(const JsonValue&) { return {VectorVerdict::Skipped, "not built", false, false}; }
void stop() {}
} // namespace

const VectorCpu z80_vector_cpu = {"z80", start, run, stop};
