/*
 * Moves fuel between two host tanks at a fixed rate, limited by what the source holds and what the
 * destination can take. load_state reuses update with the whole time since the last session as one
 * step, so those limits also bound the catch-up.
 */
#include "fuel_oil_prop/DirectFuelFeed.h"

#include <algorithm>
#include <string>

#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

DirectFuelFeed::DirectFuelFeed(ISimAdapter& adapter)
    : System(adapter)
{
    set_id("system.engine.fuel.feed[" + std::to_string(mTankFrom) + std::to_string(mTankTo) + "]");
}

DirectFuelFeed::~DirectFuelFeed() = default;

void DirectFuelFeed::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    if (sim.is_sim_paused()) {
        return;
    }
    const float from = FiniteValues::host_float(sim, DataId::flightmodel_weight_m_fuel, static_cast<int>(mTankFrom));
    const float to = FiniteValues::host_float(sim, DataId::flightmodel_weight_m_fuel, static_cast<int>(mTankTo));
    // Leaves an overfull destination alone; without this the room left would be negative and pull
    // fuel back into the source.
    if (to >= mCapacityKg) {
        return;
    }
    // With 10 kg in the source, 95 of 100 kg in the destination and an hour at 0.01512 kg/s, the
    // limits are 10, 5 and 54.4, so 5 kg moves.
    const float moved = std::min(from, std::min(mCapacityKg - to, dt * mFuelflowKgs));
    sim.set_float(DataId::flightmodel_weight_m_fuel, static_cast<int>(mTankFrom), from - moved);
    sim.set_float(DataId::flightmodel_weight_m_fuel, static_cast<int>(mTankTo), to + moved);
}

void DirectFuelFeed::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    // A clock set back must never move fuel backwards.
    const double parked_s = now() - get_last_session_end_time();
    if (parked_s > 0.0) {
        update(static_cast<float>(parked_s));
    }
}

bool DirectFuelFeed::is_running() const
{
    return true;
}

void DirectFuelFeed::set_tank_from(unsigned tank)
{
    mTankFrom = tank;
}

void DirectFuelFeed::set_tank_to(unsigned tank, float capacity_kg)
{
    mTankTo = tank;
    mCapacityKg = capacity_kg;
}

void DirectFuelFeed::set_fuelflow_kgs(float kgs)
{
    mFuelflowKgs = kgs;
}

} // namespace ZYR
