/*
 * Lets a stored manifold pressure follow a provider's target and writes it to the host, mixed with
 * the ambient pressure at low engine speed. The getters return the stored value without that mix,
 * so other parts do not see the ambient share.
 */
#include "engine/ManifoldPressure.h"

#include <algorithm>

#include "core/ISystemVisitor.h"
#include "core/IValueProvider.h"
#include "engine/FiniteValues.h"
#include "engine/IRpmProvider.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

ManifoldPressure::ManifoldPressure(ISimAdapter& adapter, const IValueProvider& map_provider, const IRpmProvider& rpm,
                                   float reference_map, unsigned engine_number)
    : mAdapter(adapter)
    , mMapProvider(&map_provider)
    , mRpmProvider(rpm)
    , mReferenceMap(reference_map)
    , mEngineNumber(engine_number)
    , mExternalPressVsRpm(new LinearInterpolation({{0.0f, 1.0f}, {54.0f, 0.9f}, {500.0f, 0.0f}}))
{
}

ManifoldPressure::~ManifoldPressure() = default;

void ManifoldPressure::update(float dt)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    // A target that is not finite is replaced by the present value, so the pressure holds still
    // for that frame.
    const float target = FiniteValues::or_fallback(mMapProvider->get_valueprovider_value(), mMap);
    // A straight step of 8 x dt at every frame rate; a long frame (a slow host, a hitch)
    // stops at the target instead of overshooting it by up to 72 % and swinging back.
    const float step = Helpers::limit_between(dt, 0.0f, 0.215f);
    mMap += (target - mMap) * std::min(8.0f * step, 1.0f);
    mMap = FiniteValues::or_fallback(mMap, target);
    // The weight of the ambient pressure. By the default curve it is 0.45 at 277 rpm, so an
    // ambient 29.92 and a stored 20 show as about 24.5.
    const float w = mExternalPressVsRpm->get_y_value(mRpmProvider.get_rpm());
    const float ambient = FiniteValues::host_float(mAdapter, DataId::weather_barometer_current_inhg, 29.92f);
    mAdapter.set_float(DataId::flightmodel_engine_engn_mpr, static_cast<int>(mEngineNumber),
                       FiniteValues::or_fallback(ambient * w + mMap * (1.0f - w), ambient));
}

float ManifoldPressure::get_ratioprovider_value() const
{
    return mReferenceMap != 0.0f ? mMap / mReferenceMap : 0.0f;
}

float ManifoldPressure::get_map() const
{
    return mMap;
}

void ManifoldPressure::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void ManifoldPressure::set_max_map_provider(const IValueProvider& provider)
{
    // The provider is not owned and must outlive its use here. The stored pressure is kept, so a
    // change of provider is followed with the same lag.
    mMapProvider = &provider;
}

void ManifoldPressure::set_external_press_vs_rpm(Points points)
{
    mExternalPressVsRpm.reset(new LinearInterpolation(std::move(points)));
}

unsigned ManifoldPressure::get_engine_number() const
{
    return mEngineNumber;
}

} // namespace ZYR
