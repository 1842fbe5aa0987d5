/*
 * Integrates two lagging values on each unpaused update: the turbine speed and the housing
 * temperature. The housing step runs first and so uses the speed of the previous update. The
 * wastegate ratio scales both the exhaust heat and the speed target, and the getters return the
 * last results.
 */
#include "engine/TurboRpmProvider.h"

#include <algorithm>
#include <cmath>

#include "core/ISystemVisitor.h"
#include "engine/Egt.h"
#include "engine/FiniteValues.h"
#include "engine/HeldAir.h"
#include "engine/IMixtureDataProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

TurboRpmProvider::TurboRpmProvider(const ISimAdapter& adapter, const IRpmProvider& engine_rpm,
                                   const IMixtureDataProvider& mixture, const Egt& egt, float max_rpm)
    : mAdapter(adapter)
    , mEngineRpm(engine_rpm)
    , mMixture(mixture)
    , mEgt(egt)
    , mMaxRpm(max_rpm)
{
}

TurboRpmProvider::~TurboRpmProvider() = default;

void TurboRpmProvider::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

float TurboRpmProvider::get_rpm() const
{
    return mRpm;
}

float TurboRpmProvider::get_max_rpm() const
{
    return mMaxRpm;
}

float TurboRpmProvider::get_wastegate_ratio() const
{
    return mWastegateRatio;
}

void TurboRpmProvider::set_wastegate_ratio(float ratio)
{
    // A non-finite ratio is ignored and the earlier setting stays in force.
    if (std::isfinite(ratio)) {
        mWastegateRatio = Helpers::limit_between(ratio, 0.0f, 1.0f);
    }
}

float TurboRpmProvider::get_turbo_housing_temp_f() const
{
    return static_cast<float>(mHousingTempF);
}

unsigned TurboRpmProvider::get_engine_number() const
{
    return mEgt.get_engine_number();
}

void TurboRpmProvider::update(float dt)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    const float oat_f =
        Helpers::degc_to_degf(FiniteValues::or_fallback(HeldAir::oat_c(mAdapter), 15.0f));
    // The first unpaused update starts the housing at outside air temperature; otherwise it would
    // have to warm up from 0 °F.
    if (!mHousingTempSet) {
        mHousingTempF = oat_f;
        mHousingTempSet = true;
    }
    const float speed_ratio = mMaxRpm > 0.0f ? mRpm / mMaxRpm : 0.0f;
    // At full turbine speed, 1400 °F exhaust and a wastegate ratio of 1 the target is 500 + 700 =
    // 1200 °F; outside air is the floor.
    const double target =
        std::max(static_cast<double>(oat_f),
                 static_cast<double>(speed_ratio * 500.0f + mEgt.get_reference_egt_f() * mWastegateRatio * 0.5f));
    // The housing closes the gap with a time constant of 60 s: from 60 °F towards 1200 °F, a dt of
    // 0.02 adds 0.38 °F.
    const double housing = mHousingTempF + static_cast<double>(dt) * (target - mHousingTempF) / 60.0;
    mHousingTempF = FiniteValues::or_fallback(housing, mHousingTempF);

    const float engine_max = mEngineRpm.get_max_rpm();
    // Mixture changes only a quarter of the drive, so at full engine speed a mixture of 0 still
    // gives 0.75.
    const float drive = engine_max > 0.0f
        ? mEngineRpm.get_rpm() / engine_max * (0.75f + 0.25f * mMixture.get_commanded_mixture_ratio())
        : 0.0f;
    // With the step capped at 1/30 s, the factor h * 4 stays below 0.14 and a long frame cannot
    // throw the speed past its target.
    const float h = std::min(std::max(FiniteValues::or_fallback(dt, 0.0f), 0.0f), 1.0f / 30.0f);
    mRpm = FiniteValues::or_fallback(mRpm + h * (mMaxRpm * mWastegateRatio * drive - mRpm) * 4.0f, mRpm);
    if (mRpm < 0.0f) {
        mRpm = 0.0f;
    }
}

} // namespace ZYR
