/*
 * Computes the outlet pressure afresh at each call from the upstream pressure, the impeller speed
 * and the air factor, so it needs no update and a new table or multiplier counts from the next
 * read.
 */
#include "engine/SuperCharger.h"

#include <utility>

#include "core/ISystemVisitor.h"
#include "engine/FiniteValues.h"
#include "engine/IRpmProvider.h"

namespace ZYR {

namespace {

// Eight points evenly spaced from 0 to 27000 rpm, about 3857 rpm apart. The first two are zero, so
// boost begins only above the second.
Points default_boost()
{
    const float boost[] = {0, 0, 0.02360603f, 0.09442411f, 0.1770452f, 0.2773708f, 0.442613f, 0.7081808f};
    Points points;
    for (int k = 0; k < 8; ++k) {
        points.push_back({static_cast<float>(k) * 27000.0f / 7.0f, boost[k]});
    }
    return points;
}

} // namespace

SuperCharger::SuperCharger(const ISimAdapter& adapter, const IValueProvider& upstream, const IRpmProvider& impeller_rpm,
                           unsigned engine_number)
    : mUpstream(upstream)
    , mImpellerRpm(impeller_rpm)
    , mBoostVsRpm(new LinearInterpolation(default_boost()))
    , mAirFactor(adapter, {{0, 1}, {20, 0.75f}})
    , mEngineNumber(engine_number)
{
}

SuperCharger::~SuperCharger() = default;

void SuperCharger::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

float SuperCharger::get_outlet_press() const
{
    const float inlet = mUpstream.get_valueprovider_value();
    const float boost =
        mBoostVsRpm->get_y_value(mImpellerRpm.get_rpm()) * mAirFactor.get_ratioprovider_value() * mBoostMult;
    // Boost is a fraction of the inlet pressure: 30 inHg at 27000 rpm, with air factor and
    // multiplier 1, gives about 51.2. A result that is not finite falls back to the unboosted
    // inlet.
    return FiniteValues::or_fallback(inlet * (1.0f + boost), inlet);
}

float SuperCharger::get_valueprovider_value() const
{
    return get_outlet_press();
}

void SuperCharger::set_boost_vs_rpm(Points points)
{
    mBoostVsRpm.reset(new LinearInterpolation(std::move(points)));
}

void SuperCharger::set_boost_mult(float multiplier)
{
    mBoostMult = multiplier;
}

unsigned SuperCharger::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
