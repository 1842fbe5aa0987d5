#include "fuel_oil_prop/OilCooler.h"

#include "fuel_oil_prop/OilSystem.h"

namespace ZYR {

OilCooler::OilCooler(const ISimAdapter& adapter, const OilSystem& oil)
    : mSimAdapter(adapter)
    , mOilSystem(oil)
{
}

OilCooler::~OilCooler() = default;

double OilCooler::get_value_diff(float dt) const
{
    const double oat = mOilSystem.get_outside_air_f();
    const double t = mOilSystem.get_temp_f();
    double v = t + static_cast<double>(dt) * (oat - t) / 21600.0;
    // Oil colder than the air takes its temperature at once.
    if (v < oat) {
        v = oat;
    } else if (v > t) {
        v = t;
    }
    return v - t;
}

} // namespace ZYR
