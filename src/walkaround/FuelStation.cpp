/*
 * Keeps a tank's fuel in kilograms and passes it between the user's edits, the state file and the
 * host's fuel array. Edits change only mLoadedFuel; the host sees them when apply_changes runs,
 * while update writes to the host by itself only to empty a tank whose rules have switched. A
 * disabled tank counts as empty in quantity, moment and apply_changes, although mLoadedFuel may
 * still hold fuel.
 */
#include "walkaround/FuelStation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "airframe/StateValue.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {
constexpr double LBS_PER_KG = 2.206;
constexpr double LT_PER_USG = 3.785;

// Keyed by host tank number, not by the order of the stations, so reordering stations leaves saved
// fuel with its tank.
std::string fuel_key(std::uint32_t tank)
{
    char key[64];
    std::snprintf(key, sizeof key, "weightandbalance.fuelstation[%d].fuelkg", static_cast<int>(tank));
    return key;
}
} // namespace

FuelStation::FuelStation(ISimAdapter& adapter, const std::string& name, float arm_m, float max_kg, std::uint32_t tank)
    : mSimAdapter(adapter)
    , mName(name)
    , mArm(arm_m)
    , mMax(std::isfinite(max_kg) ? std::max(0.0f, max_kg) : 0.0f)
    , mTank(tank)
{
    if (!tank_in_range()) {
        Log::log() << "Fuel station " << name << ": tank " << tank << " is not a host tank" << std::endl;
        return;
    }
    const float host = mSimAdapter.get_float(DataId::flightmodel_weight_m_fuel, static_cast<int>(mTank));
    mLoadedFuel = std::isfinite(host) ? std::max(0.0f, host) : 0.0f;
}

void FuelStation::set_density(float density_kglt)
{
    // Every unit conversion divides by it.
    if (std::isfinite(density_kglt) && density_kglt > 0.0f) {
        mDensity = density_kglt;
    }
}

// Density is in kg per litre, so volumes go through litres first: 72 kg at 0.72 is 100 lt, and 100
// / 3.785 is about 26.4 USG.
float FuelStation::convert_from_kg(float kg, FuelUnit unit) const
{
    switch (unit) {
        case FuelUnit::Kg:
            return kg;
        case FuelUnit::Lbs:
            return static_cast<float>(kg * LBS_PER_KG);
        case FuelUnit::Lt:
            return kg / mDensity;
        case FuelUnit::USG:
            return static_cast<float>((kg / mDensity) / LT_PER_USG);
    }
    // Reached only by a value outside the four units.
    return 0.0f;
}

float FuelStation::get_quantity(FuelUnit unit) const
{
    return is_enabled() ? convert_from_kg(mLoadedFuel, unit) : 0.0f;
}

float FuelStation::get_max_quantity(FuelUnit unit) const
{
    return convert_from_kg(mMax, unit);
}

// The inverse of convert_from_kg: 10 USG is 37.85 lt, at a density of 0.72 about 27.25 kg. A
// locked tank or a non-finite value leaves the fuel as it was.
void FuelStation::set_quantity(float value, FuelUnit unit)
{
    if (!mEditable || !std::isfinite(value)) {
        return;
    }
    float kg = mLoadedFuel;
    switch (unit) {
        case FuelUnit::Kg:
            kg = value;
            break;
        case FuelUnit::Lbs:
            kg = static_cast<float>(value / LBS_PER_KG);
            break;
        case FuelUnit::Lt:
            kg = value * mDensity;
            break;
        case FuelUnit::USG:
            kg = static_cast<float>(mDensity * (value * LT_PER_USG));
            break;
        default:
            return;
    }
    // A tank holds neither more than its capacity nor less than nothing.
    mLoadedFuel = std::clamp(kg, 0.0f, mMax);
}

void FuelStation::fill_tank()
{
    if (mEditable && is_enabled()) {
        mLoadedFuel = mMax;
    }
}

// Replaces unapplied edits with what the host holds now, limited to the tank's capacity. A locked
// or disabled tank keeps its own figure.
void FuelStation::reload_sim_value()
{
    if (!is_enabled() || !tank_in_range()) {
        return;
    }
    const float host = mSimAdapter.get_float(DataId::flightmodel_weight_m_fuel, static_cast<int>(mTank));
    if (mEditable && std::isfinite(host)) {
        mLoadedFuel = std::clamp(host, 0.0f, mMax);
    }
}

bool FuelStation::write_host(float kg) const
{
    if (tank_in_range() && std::isfinite(kg)) {
        mSimAdapter.set_float(DataId::flightmodel_weight_m_fuel, static_cast<int>(mTank), std::max(0.0f, kg));
        return true;
    }
    // A tank the host does not have holds nothing, so an empty one is no failure.
    return std::isfinite(kg) && kg <= 0.0f;
}

// A disabled tank writes zero, so the host does not carry fuel that the loading no longer counts.
bool FuelStation::apply_changes() const
{
    return write_host(is_enabled() ? mLoadedFuel : 0.0f);
}

float FuelStation::get_moment_kgm() const
{
    return (is_enabled() ? mLoadedFuel : 0.0f) * mArm;
}

void FuelStation::update(float)
{
    const bool enabled = is_enabled();
    // The first update only learns the rules' state: a tank switched off from
    // the start is simply not applied, and the loaded fuel is not thrown away.
    if (mFirstUpdate) {
        mFirstUpdate = false;
    } else if (enabled != mPreviouslyEnabled) {
        // A switch in either direction empties the tank, in the model and in the host, so a tank
        // fitted again starts empty.
        mLoadedFuel = 0.0f;
        write_host(0.0f);
    }
    mPreviouslyEnabled = enabled;
}

// The host's figure is preferred because it follows the fuel in flight, while mLoadedFuel stays at
// the last loading. Disabled tanks, tanks outside the host's array and non-finite readings fall
// back to mLoadedFuel.
void FuelStation::save_state(IDataReceiver& receiver) const
{
    float kg = mLoadedFuel;
    if (is_enabled() && tank_in_range()) {
        const float host = mSimAdapter.get_float(DataId::flightmodel_weight_m_fuel, static_cast<int>(mTank));
        if (std::isfinite(host)) {
            kg = std::max(0.0f, host);
        }
    }
    receiver.set_float(fuel_key(mTank).c_str(), kg);
}

void FuelStation::load_state(const IDataProvider& provider)
{
    // The user's fuel is never dropped: a little more than the tank holds (a
    // maximum changed by an update, rounding) fills it.
    const std::string key = fuel_key(mTank);
    float kg = mLoadedFuel;
    if (!StateValue::load_float(provider, key, 0.0f, std::numeric_limits<float>::max(), kg)) {
        return;
    }
    if (kg > mMax) {
        Log::log() << "State value " << key << " above the tank's " << mMax << " kg, filled to it" << std::endl;
        kg = mMax;
    }
    mLoadedFuel = kg;
}

FuelStation* FuelStation::clone() const
{
    // The constructor fills the copy from the host, so density, loaded fuel and rules have to be
    // put over it afterwards. The copy's first update again only learns the state of its rules.
    auto* copy = new FuelStation(mSimAdapter, mName, mArm, mMax, mTank);
    copy->mDensity = mDensity;
    copy->mLoadedFuel = mLoadedFuel;
    copy->mRules = mRules;
    return copy;
}

} // namespace ZYR
