/*
 * Times how long the engine has run without a break, and marks a violation when cold oil, high rpm
 * and a recent start come together. The advice names the part at risk from mHasTurbo, so the
 * constructor and set_has_turbo both rebuild it.
 */
#include "engine/EngineRpmLowOilTempTip.h"

#include "engine/Cylinders.h"
#include "fuel_oil_prop/OilSystem.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

EngineRpmLowOilTempTip::EngineRpmLowOilTempTip(const OilSystem& oil, const Cylinders& cylinders,
                                               const ISimAdapter& adapter, float oil_temp_limit_f, float rpm_limit)
    : ViolationTip(adapter)
    , mOil(oil)
    , mCylinders(cylinders)
    , mOilTempLimitF(oil_temp_limit_f)
    , mRpmLimit(rpm_limit)
{
    build_text();
}

EngineRpmLowOilTempTip::~EngineRpmLowOilTempTip() = default;

void EngineRpmLowOilTempTip::set_has_turbo(bool has)
{
    mHasTurbo = has;
    build_text();
}

void EngineRpmLowOilTempTip::build_text()
{
    set_text(
        Helpers::format("Avoid high RPMs while the oil is still cold or before 2-5 minutes after startup. Wait for "
                        "the oil temp to reach the green arc or you may damage the %s.",
                        mHasTurbo ? "turbo" : "engine"));
}

void EngineRpmLowOilTempTip::update(float dt)
{
    if (get_adapter().is_sim_paused()) {
        return;
    }
    // Counted before the oil checks, so the time goes on while the oil system fails. A stopped
    // engine starts again from zero.
    mRunningTimeS = mCylinders.is_running() ? mRunningTimeS + dt : 0.0f;
    if (mOil.is_failing()) {
        clear_violation();
        return;
    }
    if (!mOil.is_running()) {
        return;
    }
    // With limits of 100 F and 1500 rpm, oil at 80 F and 2000 rpm marks a violation at 120 s of
    // running but not at 300 s.
    if (mOil.get_temp_f() < mOilTempLimitF && mRunningTimeS < 300.0f && mCylinders.get_rpm() > mRpmLimit) {
        mark_violation();
    }
}

} // namespace ZYR
