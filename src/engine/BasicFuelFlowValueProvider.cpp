/*
 * Evaluates a curve over a ratio and returns the result as a flow in kg/s, or 0 until a setter has
 * run. The pph and gph setters convert the points, then hand them to the kgs one.
 */
#include "engine/BasicFuelFlowValueProvider.h"

#include "core/IRatioProvider.h"

namespace ZYR {

BasicFuelFlowValueProvider::BasicFuelFlowValueProvider() = default;
BasicFuelFlowValueProvider::~BasicFuelFlowValueProvider() = default;

float BasicFuelFlowValueProvider::get_valueprovider_value() const
{
    if (mRatio == nullptr || !mCurve) {
        return 0.0f;
    }
    return mCurve->get_y_value(mRatio->get_ratioprovider_value());
}

void BasicFuelFlowValueProvider::set_ff_function_kgs(const IRatioProvider& ratio, Points kgs)
{
    // Only the address is kept, so the ratio must outlive this object.
    mRatio = &ratio;
    mCurve.reset(new LinearInterpolation(std::move(kgs)));
}

void BasicFuelFlowValueProvider::set_ff_function_pph(const IRatioProvider& ratio, Points pph)
{
    for (Point& point : pph) {
        point.y = point.y / 2.206f / 3600.0f;
    }
    set_ff_function_kgs(ratio, std::move(pph));
}

void BasicFuelFlowValueProvider::set_ff_function_gph(const IRatioProvider& ratio, Points gph)
{
    for (Point& point : gph) {
        // For example, 10 gph becomes 10 * 3.785 * 0.72 / 3600 = 0.00757 kg/s.
        point.y = point.y * 3.785f * 0.72f / 3600.0f;
    }
    set_ff_function_kgs(ratio, std::move(gph));
}

} // namespace ZYR
