// Placeholder row until the general 68000-family core is built; replaced by that core's adapter.
#include "vector_cpu.h"

namespace {
bool start(std::string& error)
{
    error = "the general 68000-family core is not built yet";
    return false;
}
VectorResult run(const JsonValue&) { return {VectorVerdict::Skipped, "not built", false, false}; }
void stop() {}
} // namespace

const VectorCpu m68020_vector_cpu = {"68020", start, run, stop};
