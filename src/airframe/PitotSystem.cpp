/*
 * Models a pitot tube whose cover blocks it and whose heater warms it over time. Each update
 * passes the cover on to the host as a pitot failure and then moves the temperature ratio. The
 * cover flag, and for index 0 the host's alternate static setting, go through save_state and
 * load_state under fixed keys.
 */
#include "airframe/PitotSystem.h"

#include <string>

#include "airframe/StateValue.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// Used both ways: written to fail the pitot, and read to see whether the heater has failed.
const int kHostFailed = 6;
const char* const kAlternateStaticKey = "systems.static.alternate";

} // namespace

PitotSystem::PitotSystem(ISimAdapter& adapter, const IRatioProvider& heat_supply)
    : PitotSystem(adapter, heat_supply, 0)
{
}

PitotSystem::PitotSystem(ISimAdapter& adapter, const IRatioProvider& heat_supply, unsigned index)
    : System(adapter)
    , mHeatSupply(heat_supply)
    , mIndex(index)
{
    set_id("systems.pitot");
    set_name("Pitot Tube");
}

PitotSystem::~PitotSystem() = default;

void PitotSystem::set_supports_cover(bool supported)
{
    mCoverSupported = supported;
}
bool PitotSystem::get_supports_cover() const
{
    return mCoverSupported;
}
void PitotSystem::set_cover(bool cover)
{
    mCover = cover;
}
void PitotSystem::toggle_cover()
{
    mCover = !mCover;
}

// Replay mode hides the cover here without changing mCover, so it is back when the replay ends.
bool PitotSystem::is_cover_up() const
{
    return mCoverSupported && get_adapter().get_int(DataId::operation_prefs_replay_mode) <= 0 && mCover;
}

unsigned PitotSystem::get_index() const
{
    return mIndex;
}
float PitotSystem::get_temp_ratio() const
{
    return mTempRatio;
}

bool PitotSystem::is_heat_on() const
{
    const ISimAdapter& sim = get_adapter();
    return mHeatSupply.get_ratioprovider_value() > 0.0f &&
        sim.get_int(DataId::cockpit2_ice_ice_pitot_heat_on_pilot) == 1 &&
        sim.get_int(DataId::operation_failures_rel_ice_pitot_heat1) != kHostFailed;
}

void PitotSystem::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void PitotSystem::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    // Comes before the dt check, so a cover change reaches the host even when no time passes.
    // Without support for a cover, mCover has no effect and 0 is written.
    sim.set_int(DataId::operation_failures_rel_pitot, mCoverSupported && mCover ? kHostFailed : 0);
    if (dt <= 0.0f) {
        return;
    }
    const bool heating = sim.get_int(DataId::cockpit2_ice_ice_pitot_heat_on_pilot) != 0 &&
        sim.get_int(DataId::operation_failures_rel_ice_pitot_heat1) != kHostFailed &&
        mHeatSupply.get_ratioprovider_value() > 0.0f;
    if (heating) {
        if (mTempRatio < 1.0f) {
            // Warming slows as it nears 1: each second closes about 1 percent of the gap, so a
            // cold tube reaches roughly 0.63 after 100 seconds. Cooling is linear, and a fully
            // warm tube needs 500 seconds.
            mTempRatio += (1.0f - mTempRatio) * 0.01f * dt;
        }
    } else if (mTempRatio > 0.0f) {
        mTempRatio -= 0.002f * dt;
    }
}

// Index 0 uses the plain key and others add their number, as in systems.pitot.cover[1], so several
// tubes can share one store.
std::string PitotSystem::cover_key() const
{
    return mIndex == 0 ? std::string("systems.pitot.cover") : "systems.pitot.cover[" + std::to_string(mIndex) + "]";
}

void PitotSystem::save_state(IDataReceiver& receiver) const
{
    receiver.set_bool(cover_key().c_str(), mCover);
    // The host has one alternate static item, so a single tube handles it.
    if (mIndex == 0) {
        receiver.set_float(kAlternateStaticKey,
                           get_adapter().get_float(DataId::cockpit2_switches_alternate_static_air_ratio));
    }
}

void PitotSystem::load_state(const IDataProvider& provider)
{
    const std::string key = cover_key();
    // Without a stored key the cover keeps its present state.
    if (provider.has_key(key.c_str())) {
        mCover = provider.get_bool(key.c_str());
    }
    float alternate = 0.0f;
    if (mIndex == 0 && StateValue::load_float(provider, kAlternateStaticKey, 0.0f, 1.0f, alternate)) {
        get_adapter().set_float(DataId::cockpit2_switches_alternate_static_air_ratio, alternate);
    }
}

bool PitotSystem::is_running() const
{
    return false;
}

} // namespace ZYR
