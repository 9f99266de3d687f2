/*
 * Drives a board's sound chips by walking its slot list and calling into a constant table of chip
 * rows. Start, stop, update and reset share one walker, which hands a visitor the chip's row
 * together with the board's own slot record. The chip type serves directly as the row index, and a
 * compile-time check keeps that true.
 */
#include "sndintrf.h"

#include "machine.h"
#include "osdepend.h"

namespace {

// No chip is emulated yet: every row names its chip and has no operations.
constexpr SoundInterface sound_interfaces[SOUND_COUNT] = {
    {SOUND_NONE, "None", nullptr, nullptr, nullptr, nullptr},
    {SOUND_YM2151, "YM2151", nullptr, nullptr, nullptr, nullptr},
    {SOUND_YM2610, "YM2610", nullptr, nullptr, nullptr, nullptr},
    {SOUND_YM2610B, "YM2610B", nullptr, nullptr, nullptr, nullptr},
    {SOUND_YM2612, "YM2612", nullptr, nullptr, nullptr, nullptr},
    {SOUND_OKIM6295, "OKIM6295", nullptr, nullptr, nullptr, nullptr},
    {SOUND_QSOUND, "QSound", nullptr, nullptr, nullptr, nullptr},
};

// Two rows in swapped places, say 2 standing in row 1, stop the build.
constexpr bool rows_in_order()
{
    for (int row = 0; row < SOUND_COUNT; row++)
        if (sound_interfaces[row].sound_num != row)
            return false;
    return true;
}
static_assert(rows_in_order(), "each sound interface row must sit at its chip type");

// The board's sound slots up to the end marker, with the row of each.
template <typename Visit>
void for_each_sound_slot(Visit visit)
{
    // Without a machine or a board the walk visits nothing, so stop, update and reset do nothing
    // then.
    const MachineDefinition* board = Machine ? Machine->machine_definition : nullptr;
    if (!board)
        return;
    for (int slot = 0; slot < MAX_SOUND && board->sound[slot].sound_type != SOUND_NONE; slot++) {
        int type = board->sound[slot].sound_type;
        // The type indexes the table, so an unknown one is skipped; later slots are still visited.
        if (type < 0 || type >= SOUND_COUNT) {
            error_log_printf("Sound slot %d has unknown chip type %d\n", slot, type);
            continue;
        }
        visit(sound_interfaces[type], board->sound[slot]);
    }
}

} // namespace

int sound_start()
{
    Machine->sample_set = nullptr;
    int failed = 0;
    for_each_sound_slot([&](const SoundInterface& chip, const MachineSound& slot) {
        // After the first failure no further chip is started. Chips already started are not
        // stopped here.
        if (!failed && chip.start && chip.start(slot.sound_interface) != 0) {
            error_log_printf("Sound chip %s failed to start\n", chip.name);
            failed = 1;
        }
    });
    return failed;
}

void sound_stop()
{
    for_each_sound_slot([](const SoundInterface& chip, const MachineSound&) {
        if (chip.stop)
            chip.stop();
    });
}

void sound_update()
{
    for_each_sound_slot([](const SoundInterface& chip, const MachineSound&) {
        if (chip.update)
            chip.update();
    });
}

void sound_reset()
{
    for_each_sound_slot([](const SoundInterface& chip, const MachineSound&) {
        if (chip.reset)
            chip.reset();
    });
}
