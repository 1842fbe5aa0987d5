/*
 * Moves a fuel factor towards a target taken from a curve over the manifold pressure, or towards 1
 * when the engine is not running. The getter returns the value of the last update().
 */
#include "engine/MapRatioFuelBoost.h"

#include "core/IManifoldPressureProvider.h"
#include "engine/FirstOrderLag.h"
#include "host/ISimAdapter.h"

namespace ZYR {

MapRatioFuelBoost::MapRatioFuelBoost(const ISimAdapter& adapter, const IManifoldPressureProvider& map, unsigned engine,
                                     Points curve)
    : mSim(adapter)
    , mMap(map)
    , mEngine(engine)
    , mCurve(std::move(curve))
{
}

MapRatioFuelBoost::~MapRatioFuelBoost() = default;

void MapRatioFuelBoost::update(float dt)
{
    const bool running = mSim.get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(mEngine)) != 0;
    const float target = running ? mCurve.get_y_value(mMap.get_map()) : 1.0f;
    // The last argument depends on the direction: 1 while the factor rises, 10 while it falls or
    // holds.
    mRatio = FirstOrderLag::step(mRatio, target, dt, 0.1f, target > mRatio ? 1.0f : 10.0f);
}

float MapRatioFuelBoost::get_ratioprovider_value() const
{
    return mRatio;
}

} // namespace ZYR
