/*
 * Moves the wastegate ratio each frame in proportion to the gap between wanted and measured
 * manifold pressure. The ratio itself is kept by the turbo object, so each step builds on its
 * current value.
 */
#include "engine/SuperChargerController.h"

#include <algorithm>

#include "core/IManifoldPressureProvider.h"
#include "engine/FiniteValues.h"
#include "engine/Throttle.h"
#include "engine/TurboRpmProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

SuperChargerController::SuperChargerController(const ISimAdapter& adapter,
                                               const IManifoldPressureProvider& map_provider, const Throttle& throttle,
                                               TurboRpmProvider& turbo, float max_map)
    : mAdapter(adapter)
    , mMapProvider(map_provider)
    , mThrottle(throttle)
    , mTurbo(turbo)
    , mMaxMap(max_map)
{
}

SuperChargerController::~SuperChargerController() = default;

void SuperChargerController::update(float dt)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    const float lever = mThrottle.get_min_allowed_throttle_ratio();
    // With a maximum of 40, half lever asks for 5 + 0.5 * 35 = 22.5.
    const float target = mMinTargetMap + lever * (mMaxMap - mMinTargetMap);
    const float error = FiniteValues::or_fallback(target - mMapProvider.get_map(), 0.0f);
    // This lowest gain also serves every negative error, however large.
    float gain = 0.01f;
    if (error >= 5.0f) {
        gain = 0.2f;
    } else if (error >= 1.0f) {
        gain = 0.1f;
    }
    // The cap keeps a long frame from swinging the ratio: an error of 10 moves it by at most 10 *
    // 0.1 * 0.2 = 0.2.
    const float step = Helpers::limit_between(FiniteValues::or_fallback(dt, 0.0f), 0.0f, 0.1f);
    mTurbo.set_wastegate_ratio(Helpers::limit_between(mTurbo.get_wastegate_ratio() + error * step * gain, 0.0f, 1.0f));
}

} // namespace ZYR
