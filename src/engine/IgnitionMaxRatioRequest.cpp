/*
 * Answers 1 or 0 as the allowed combustion ratio, read afresh from the key and the engine speed at
 * each call, with no memory between calls.
 */
#include "engine/IgnitionMaxRatioRequest.h"

#include "engine/IRpmProvider.h"
#include "host/ISimAdapter.h"

namespace ZYR {

IgnitionMaxRatioRequest::IgnitionMaxRatioRequest(const ISimAdapter& adapter, const IRpmProvider& rpm,
                                                 unsigned engine_index, int run_position)
    : mSim(adapter)
    , mRpm(rpm)
    , mEngineIndex(engine_index)
    , mRunPosition(run_position)
{
}

IgnitionMaxRatioRequest::~IgnitionMaxRatioRequest() = default;

float IgnitionMaxRatioRequest::get_max_allowed_ratio() const
{
    if (mSim.get_int(DataId::cockpit2_engine_actuators_ignition_key, static_cast<int>(mEngineIndex)) == mRunPosition) {
        return 1.0f;
    }
    // Exactly 500 rpm still answers 0, and so does a NaN speed.
    return mRpm.get_rpm() > 500.0f ? 1.0f : 0.0f;
}

} // namespace ZYR
