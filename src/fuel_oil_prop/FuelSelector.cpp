/*
 * Moves the host's fuel selector positions into and out of the saved state and turns the current
 * position into a fuel-available ratio of 0 or 1. load_state() only holds the values it finds;
 * update() writes them to the host once a delay has passed, so it must keep being called after a
 * load. The same update() registers the cut-off commands when the model has the knob item. Two
 * tables drive saving and restoring and are tied together by their held-key strings.
 */
#include "fuel_oil_prop/FuelSelector.h"

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// The form an item takes in the saved state. An integer_as_real item is an integer in the host but
// written as a float; load_state() holds it as an integer again, because the restore writes it
// with set_int().
enum class Stored {
    integer,
    real,
    integer_as_real
};

// The host items kept with the aircraft state: state key ending, key of the held
// value, the item, how it is stored, and whether only aircraft that have it save it.
struct SavedItem {
    const char* suffix;
    const char* held_key;
    DataId id;
    Stored stored;
    bool optional;
};

// Each held key must match the string used in mRestoredItems or in restore_positions(), otherwise
// a loaded value is never found. The suffixes are part of the saved state's keys, so changing one
// cuts off states already saved.
const SavedItem mSavedItems[] = {
    {".fuel.selector_old", "DataId::fuel_selector_old", DataId::fuel_selector_old, Stored::integer, false},
    {".fuel.selector", "DataId::fuel_selector", DataId::fuel_selector, Stored::integer, false},
    {".fuel.selector_right", "DataId::fuel_selector_right", DataId::fuel_selector_right, Stored::integer, false},
    {".fuel.selector_left", "DataId::fuel_selector_left", DataId::fuel_selector_left, Stored::integer, false},
    {".fuel.carenado_selector_left", "DataId::carenado_fuel_selector_left", DataId::carenado_fuel_selector_left,
     Stored::integer, true},
    {".fuel.carenado_selector_right", "DataId::carenado_fuel_selector_right", DataId::carenado_fuel_selector_right,
     Stored::integer, true},
    {".fuel.c172_selector", "DataId::c172_fuel_selector", DataId::c172_fuel_selector, Stored::real, true},
    {".fuel.c172_cutoff", "DataId::c172_fuel_cutoff", DataId::c172_fuel_cutoff, Stored::real, true},
    {".fuel.asdg_tank", "DataId::asdg_fuel_tank_selector", DataId::asdg_fuel_tank_selector, Stored::integer_as_real,
     true},
};

// The order in which held values go back to the host; the last two only where the aircraft has them.
struct RestoredItem {
    const char* held_key;
    DataId id;
    bool optional;
};

// The two c172 items are absent because restore_positions() handles them with commands instead of
// writes.
const RestoredItem mRestoredItems[] = {
    {"DataId::fuel_selector_old", DataId::fuel_selector_old, false},
    {"DataId::fuel_selector", DataId::fuel_selector, false},
    {"DataId::fuel_selector_right", DataId::fuel_selector_right, false},
    {"DataId::fuel_selector_left", DataId::fuel_selector_left, false},
    {"DataId::asdg_fuel_tank_selector", DataId::asdg_fuel_tank_selector, false},
    {"DataId::carenado_fuel_selector_left", DataId::carenado_fuel_selector_left, true},
    {"DataId::carenado_fuel_selector_right", DataId::carenado_fuel_selector_right, true},
};

} // namespace

FuelSelector::FuelSelector(ISimAdapter& adapter, unsigned engine)
    : m_adapter(adapter)
    , m_engine_number(engine)
    , m_selector_data_id(engine == 0 ? DataId::fuel_selector_left : DataId::fuel_selector_right)
{
    // The sign of the lateral position decides the side: tanks at -5 and 5 give left index 0 and
    // right index 1. If both lie on one side, the later tank wins and the other index stays -1.
    for (int tank = 0; tank < 2; ++tank) {
        if (adapter.get_float(DataId::aircraft_overflow_acf_tank_x, tank) < 0.0f) {
            m_left_tank_index = tank;
        } else {
            m_right_tank_index = tank;
        }
    }
}

FuelSelector::~FuelSelector()
{
    // The handlers point at this object.
    unregister_cutoff_commands();
}

std::string FuelSelector::key(const char* suffix) const
{
    // Engine 0 with ".fuel.selector" gives "system.engine[0].fuel.selector".
    return "system.engine[" + std::to_string(m_engine_number) + "]" + suffix;
}

void FuelSelector::save_state(IDataReceiver& receiver) const
{
    for (const SavedItem& item : mSavedItems) {
        if (item.optional && !m_adapter.is_data_active(item.id)) {
            continue;
        }
        const std::string name = key(item.suffix);
        switch (item.stored) {
            case Stored::integer:
                receiver.set_int(name.c_str(), m_adapter.get_int(item.id));
                break;
            case Stored::real:
                receiver.set_float(name.c_str(), m_adapter.get_float(item.id));
                break;
            case Stored::integer_as_real:
                receiver.set_float(name.c_str(), static_cast<float>(m_adapter.get_int(item.id)));
                break;
        }
    }
}

void FuelSelector::load_state(const IDataProvider& provider)
{
    // Clearing both fields makes the next unpaused update() start a new delay, so every load is
    // followed by its own restore.
    m_positions_restored = false;
    m_restore_start_time = -1.0;
    for (const SavedItem& item : mSavedItems) {
        const std::string name = key(item.suffix);
        // A state without this key must not put a made-up position into the held values.
        if (!provider.has_number(name.c_str())) {
            continue;
        }
        if (item.stored == Stored::real) {
            m_saved_positions.set_float(item.held_key, provider.get_float(name.c_str()));
        } else {
            m_saved_positions.set_int(item.held_key, provider.get_int(name.c_str()));
        }
    }
}

void FuelSelector::update(float)
{
    // A pause also holds back the start of the restore delay, which is taken from the first
    // unpaused update.
    if (m_adapter.get_int(DataId::time_paused) != 0) {
        return;
    }
    // A zero handler id means not registered, so this runs once and again after on_disable() has
    // cleared the ids.
    if (m_adapter.is_data_active(DataId::c172_fuel_cutoff) && m_shutoff_off_handler == 0) {
        register_cutoff_commands();
    }
    const double now = m_adapter.get_elapsed_time();
    if (m_restore_start_time <= -1.0) {
        m_restore_start_time = now;
    }
    const bool slow_model = m_adapter.is_data_active(DataId::carenado_fuel_selector_left) ||
        m_adapter.is_data_active(DataId::thranda_fuel_emergfueloilshutoff);
    // The comparison is strict: with a start at 100.0 the restore waits until the time is past
    // 101.0, or past 103.0 on a slow model.
    const double delay_s = slow_model ? 3.0 : 1.0;
    if (m_positions_restored || !(now - delay_s > m_restore_start_time)) {
        return;
    }
    restore_positions();
    m_positions_restored = true;
}

// Runs once per load, and also once when nothing was loaded; then the table loop finds no held
// values and only the model-specific steps below can act.
void FuelSelector::restore_positions()
{
    for (const RestoredItem& item : mRestoredItems) {
        if (!m_saved_positions.has_number(item.held_key)) {
            continue;
        }
        if (item.optional && !m_adapter.is_data_active(item.id)) {
            continue;
        }
        m_adapter.set_int(item.id, m_saved_positions.get_int(item.held_key));
    }
    if (m_adapter.is_data_active(DataId::c172_fuel_selector)) {
        // The model's own selector moves only by its step commands.
        const float saved = m_saved_positions.get_float("DataId::c172_fuel_selector");
        const float current = m_adapter.get_float(DataId::c172_fuel_selector);
        // One command is one step, so only the moves from 4 to 1 and from 4 to 3 are made; other
        // combinations leave the selector alone.
        if (Helpers::float_eq(saved, 1.0f) && Helpers::float_eq(current, 4.0f)) {
            m_adapter.command_once(CommandId::laminar_c172_fuel_selector_dwn);
        } else if (Helpers::float_eq(saved, 3.0f) && Helpers::float_eq(current, 4.0f)) {
            m_adapter.command_once(CommandId::laminar_c172_fuel_selector_up);
        }
    }
    if (m_adapter.is_data_active(DataId::c172_fuel_cutoff) &&
        m_saved_positions.get_float("DataId::c172_fuel_cutoff") >= 1.0f) {
        m_adapter.command_once(CommandId::starters_shut_down);
    }
    // This comes after the table loop on purpose of order: for a running start or a height above
    // 10 it overrides the tank position just restored.
    if (m_adapter.get_int(DataId::operation_prefs_startup_running) != 0 ||
        m_adapter.get_float(DataId::flightmodel_position_y_agl) > 10.0f) {
        m_adapter.set_int(DataId::asdg_fuel_tank_selector, 2);
    }
}

void FuelSelector::register_cutoff_commands()
{
    // The host's shut-down command moves the model's cut-off knob.
    m_adapter.publish_command("tavermond/zyr/fuelselector/shutoff_on", "Turn on the shutoff valve",
                              CommandId::fuel_selector_shutoff_on);
    m_shutoff_on_handler =
        m_adapter.on_command(CommandId::fuel_selector_shutoff_on, [this](ISimAdapter::CommandPhase phase) {
            // Acting only in the begin phase sends one shut-down command per press. A knob already
            // at 0 is left alone, since the command would move it away.
            if (phase == ISimAdapter::COMMAND_BEGIN && m_adapter.get_float(DataId::c172_fuel_cutoff) > 0.0f) {
                m_adapter.command_once(CommandId::starters_shut_down);
            }
            return ISimAdapter::COMMAND_HANDLED;
        });
    m_adapter.publish_command("tavermond/zyr/fuelselector/shutoff_off", "Turn off the shutoff valve",
                              CommandId::fuel_selector_shutoff_off);
    m_shutoff_off_handler =
        m_adapter.on_command(CommandId::fuel_selector_shutoff_off, [this](ISimAdapter::CommandPhase phase) {
            // The mirror of the handler above: a knob already at 1 or more needs no move, while
            // one at 0.5 would be moved by either command.
            if (phase == ISimAdapter::COMMAND_BEGIN && m_adapter.get_float(DataId::c172_fuel_cutoff) < 1.0f) {
                m_adapter.command_once(CommandId::starters_shut_down);
            }
            return ISimAdapter::COMMAND_HANDLED;
        });
}

// Zeroing each id makes a second call do nothing, as when the destructor follows on_disable().
void FuelSelector::unregister_cutoff_commands()
{
    if (m_shutoff_on_handler != 0) {
        m_adapter.unregister_command(m_shutoff_on_handler);
        m_shutoff_on_handler = 0;
    }
    if (m_shutoff_off_handler != 0) {
        m_adapter.unregister_command(m_shutoff_off_handler);
        m_shutoff_off_handler = 0;
    }
}

bool FuelSelector::tank_has_fuel(int tank) const
{
    // The index test comes first, so that the -1 of an unnamed tank never reaches the host as an
    // array index.
    return tank >= 0 && m_adapter.get_float(DataId::flightmodel_weight_m_fuel, tank) > 0.0f;
}

float FuelSelector::get_ratioprovider_value() const
{
    const int selected = m_adapter.get_int(m_selector_data_id);
    // On models with this item, a value below 0.4 cuts the fuel whatever tank is selected.
    if (m_adapter.is_data_active(DataId::thranda_fuel_emergfueloilshutoff) &&
        m_adapter.get_float(DataId::thranda_fuel_emergfueloilshutoff) < 0.4f) {
        return 0.0f;
    }
    int tank = -1;
    switch (selected) {
        case 1:
            tank = m_left_tank_index;
            break;
        case 2:
            tank = m_center_tank_index;
            break;
        case 3:
            tank = m_right_tank_index;
            break;
        case 4:
            // Position 4 checks host tanks 0 and 1 directly, not the configured left and right
            // indices; fuel in either one is enough.
            return tank_has_fuel(0) || tank_has_fuel(1) ? 1.0f : 0.0f;
        default:
            return 0.0f;
    }
    return tank_has_fuel(tank) ? 1.0f : 0.0f;
}

// Nothing to do here, because update() registers the commands once it sees zero ids.
void FuelSelector::on_enable() {}

void FuelSelector::on_disable()
{
    // Cleared, so that the next update after an enable registers them again.
    unregister_cutoff_commands();
}

// Virtual, so a derived selector can report another position to callers; get_ratioprovider_value()
// reads the host item itself and does not follow such an override.
float FuelSelector::get_selector_position() const
{
    return static_cast<float>(m_adapter.get_int(m_selector_data_id));
}

// Replaces the side found by the constructor; a negative index means no tank, and that position
// then gives 0.
void FuelSelector::set_left_tank_index(int tank)
{
    m_left_tank_index = tank;
}

void FuelSelector::set_right_tank_index(int tank)
{
    m_right_tank_index = tank;
}

// The constructor never sets a centre tank, so position 2 gives 0 until this is called.
void FuelSelector::set_center_tank_index(int tank)
{
    m_center_tank_index = tank;
}

unsigned FuelSelector::get_engine_number() const
{
    return m_engine_number;
}

ISimAdapter& FuelSelector::get_adapter() const
{
    return m_adapter;
}

} // namespace ZYR
