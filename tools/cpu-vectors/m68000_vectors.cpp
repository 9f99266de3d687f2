// Placeholder row until the fast 68000 core is built; replaced by that core's adapter.
#include "vector_cpu.h"

namespace {
bool start(std::string& error)
{
    error = "the fast 68000 core is not built yet";
    return false;
}
VectorResult run(const JsonValue&) { return {VectorVerdict::Skipped, "not built", false, false}; }
void stop() {}
} // namespace

const VectorCpu m68000_vector_cpu = {"68000", start, run, stop};
