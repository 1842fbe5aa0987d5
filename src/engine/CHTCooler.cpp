#include "engine/CHTCooler.h"

#include "engine/Cylinders.h"
#include "engine/FiniteValues.h"
#include "helpers/Helpers.h"

namespace ZYR {

CHTCooler::CHTCooler(const ISimAdapter& adapter, const Cylinders& cylinders)
    : mAdapter(adapter)
    , mCylinders(cylinders)
{
}

CHTCooler::~CHTCooler() = default;

double CHTCooler::get_value_diff(float dt) const
{
    const float oat_f = Cylinders::outside_air_f(mAdapter);
    const float cht = mCylinders.get_cht_f();
    float next = cht + dt * (oat_f - cht) / 18000.0f;
    // Never below the outside air; heads colder than it warm to it at once.
    next = Helpers::limit_between(next, oat_f, cht);
    return FiniteValues::or_fallback(static_cast<double>(next - cht), 0.0);
}

} // namespace ZYR
