/*
 * Works out how many degrees F a running pre-heater adds in one time step. A derived class
 * supplies the present temperature and the constructor the numbers; get_value_diff only returns
 * the change and stores nothing.
 */
#include "airframe/PreHeaterEffect.h"

#include <algorithm>

#include "airframe/EnginePreHeater.h"
#include "engine/FiniteValues.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

PreHeaterEffect::PreHeaterEffect(float rate_f_per_s, float oat_diff_f, float lowest_target_f,
                                 const EnginePreHeater& preheater, const ISimAdapter& adapter,
                                 const NacellesCover& cover)
    : mRateFPerS(rate_f_per_s)
    , mOatDiffF(oat_diff_f)
    , mLowestTargetF(lowest_target_f)
    , mPreHeater(preheater)
    , mAdapter(adapter)
    , mCover(cover)
{
}

PreHeaterEffect::~PreHeaterEffect() = default;

float PreHeaterEffect::get_oat_diff_f() const
{
    return mOatDiffF;
}

double PreHeaterEffect::get_value_diff(float dt) const
{
    if (!mPreHeater.is_running()) {
        return 0.0;
    }
    const float oat_f =
        Helpers::degc_to_degf(FiniteValues::host_float(mAdapter, DataId::weather_temperature_ambient_c, 15.0f));
    // With 59 deg F outside, a difference of 40 and a lowest target of 80, the target is 99.
    const float target = std::max(mLowestTargetF, oat_f + mOatDiffF);
    const float value = served_temperature_f();
    // Written as a negation so that a temperature that is not a number also gives no change.
    if (!(value < target)) {
        return 0.0;
    }
    if (mPreHeater.is_fast_warmup_enabled()) {
        return target - value;
    }
    float step = dt * mRateFPerS;
    if (!mCover.is_nacelles_cover_visible()) {
        step *= 0.5f;
    }
    // The last step is cut to end exactly on the target.
    return value + step > target ? target - value : step;
}

} // namespace ZYR
