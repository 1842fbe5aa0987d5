/*
 * Saves and restores one engine's ignition settings through the host adapter, and writes the
 * magnetos on once when MagnetoForcing finds that the flight needs it. The main key goes through
 * IgnitionKeyState, while the two extra switches are handled here from one table, so that saving
 * and loading agree on their names.
 */
#include "engine/IgnitionKeys.h"

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "engine/IgnitionKeyState.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

struct ExtraMagneto {
    DataId id;
    const char* item;
};
const ExtraMagneto EXTRA_MAGNETOS[] = {{DataId::asdg_pa18_left_mag, "asdg_mag_left"},
                                       {DataId::asdg_pa18_right_mag, "asdg_mag_right"}};

} // namespace

IgnitionKeys::IgnitionKeys(ISimAdapter& adapter, unsigned engine_number)
    : mAdapter(adapter)
    , mEngineNumber(engine_number)
    , mForcing(3)
{
}

IgnitionKeys::~IgnitionKeys() = default;

void IgnitionKeys::update(float)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    bool counting = false;
    // With a count of 3, the first three unpaused frames answer false and the fourth makes the
    // single check.
    if (mForcing.step(mAdapter, counting)) {
        Log::log() << "Forcing magnetos on" << std::endl;
        mAdapter.set_int(DataId::cockpit2_engine_actuators_ignition_on, static_cast<int>(mEngineNumber), 3);
        mAdapter.set_int(DataId::asdg_pa18_right_mag, 1);
        mAdapter.set_int(DataId::asdg_pa18_left_mag, 1);
    }
}

void IgnitionKeys::save_state(IDataReceiver& receiver) const
{
    IgnitionKeyState::save(mAdapter, mEngineNumber, receiver);
    for (const ExtraMagneto& magneto : EXTRA_MAGNETOS) {
        if (mAdapter.is_data_active(magneto.id)) {
            receiver.set_int(IgnitionKeyState::key(mEngineNumber, magneto.item).c_str(), mAdapter.get_int(magneto.id));
        }
    }
}

void IgnitionKeys::load_state(const IDataProvider& provider)
{
    IgnitionKeyState::load(mAdapter, mEngineNumber, provider);
    for (const ExtraMagneto& magneto : EXTRA_MAGNETOS) {
        const std::string key = IgnitionKeyState::key(mEngineNumber, magneto.item);
        // A state without this number leaves the switch as it is, which covers states saved while
        // the data was not active.
        if (provider.has_number(key.c_str())) {
            mAdapter.set_int(magneto.id, provider.get_int(key.c_str()));
        }
    }
}

} // namespace ZYR
