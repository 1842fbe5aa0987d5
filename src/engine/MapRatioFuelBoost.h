/*
 * Declares a fuel factor that changes in update() and is merely read through the ratio getter.
 */
#pragma once

#include "core/IRatioProvider.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class IManifoldPressureProvider;
class ISimAdapter;

// A fuel-flow factor over the manifold pressure while the engine runs.
class MapRatioFuelBoost : public IUpdate, public IRatioProvider
{
public:
    MapRatioFuelBoost(const ISimAdapter& adapter, const IManifoldPressureProvider& map, unsigned engine, Points curve);
    ~MapRatioFuelBoost() override;

    void update(float dt) override;
    float get_ratioprovider_value() const override;

private:
    const ISimAdapter& mSim;
    // Held by reference, so the pressure source must outlive this object.
    const IManifoldPressureProvider& mMap;
    unsigned mEngine;
    LinearInterpolation mCurve;
    // Starts at 1, the same neutral value it returns to with the engine stopped.
    float mRatio = 1.0f;
};

} // namespace ZYR
