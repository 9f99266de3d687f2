#include "state.h"

#include "state_registry.h"

namespace {
std::vector<uint8_t> state_buffer;
StateFile state_file{};
bool state_file_open = false;
} // namespace

void state_file_release()
{
    state_buffer.clear();
    state_buffer.shrink_to_fit();
    state_file = StateFile{};
    state_file_open = false;
}
