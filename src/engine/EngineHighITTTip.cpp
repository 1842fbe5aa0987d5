/*
 * Composes a warning on request from the simulator's engine flags and the ITT, keeping no state
 * between calls.
 */
#include "engine/EngineHighITTTip.h"

#include <cstdio>

#include "engine/ITT.h"
#include "host/ISimAdapter.h"

namespace ZYR {

EngineHighITTTip::EngineHighITTTip(const ISimAdapter& adapter, const ITT& itt, float limit_c)
    : mAdapter(adapter)
    , mItt(itt)
    , mLimitC(limit_c)
{
}

EngineHighITTTip::~EngineHighITTTip() = default;

int EngineHighITTTip::get_message(char* buffer) const
{
    const int engine = static_cast<int>(mItt.get_engine_number());
    // All three must hold: starter turning, engine not yet running, ITT above the limit. Once the
    // engine runs the tip goes silent, even if the ITT stays high.
    if (mAdapter.get_int(DataId::flightmodel2_engines_starter_is_running, engine) > 0 &&
        mAdapter.get_int(DataId::flightmodel_engine_engn_running, engine) == 0 && mItt.get_itt_c() > mLimitC) {
        return std::sprintf(buffer, "ITT is high already. Let it cool down before introducing fuel.");
    }
    return 0;
}

int EngineHighITTTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
