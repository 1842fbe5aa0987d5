#pragma once

#include "core/IUpdate.h"

namespace ZYR {

class IManifoldPressureProvider;
class ISimAdapter;
class Throttle;
class TurboRpmProvider;

// An automatic wastegate: holds the manifold pressure that the throttle lever asks for,
// opening the turbine's drive fast when short of it and closing it slowly when above.
class SuperChargerController : public IUpdate
{
public:
    SuperChargerController(const ISimAdapter& adapter, const IManifoldPressureProvider& map_provider,
                           const Throttle& throttle, TurboRpmProvider& turbo, float max_map);
    ~SuperChargerController() override;

    void update(float dt) override;

private:
    const ISimAdapter& mAdapter;
    const IManifoldPressureProvider& mMapProvider;
    const Throttle& mThrottle;
    TurboRpmProvider& mTurbo;
    float mMinTargetMap = 5.0f;
    float mMaxMap;
};

} // namespace ZYR
