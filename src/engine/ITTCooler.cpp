#include "engine/ITTCooler.h"

#include "engine/FiniteValues.h"
#include "engine/ITT.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

ITTCooler::ITTCooler(const ISimAdapter& adapter, const ITT& itt)
    : mAdapter(adapter)
    , mItt(itt)
{
}

ITTCooler::~ITTCooler() = default;

double ITTCooler::get_value_diff(float dt) const
{
    const float oat_f =
        Helpers::degc_to_degf(FiniteValues::host_float(mAdapter, DataId::weather_temperature_ambient_c, 15.0f));
    const float itt_f = mItt.get_itt_f();
    // Never below the outside air; an ITT under it is brought up to it at once.
    const float next = Helpers::limit_between(itt_f + dt * (oat_f - itt_f) / 7200.0f, oat_f, itt_f);
    return FiniteValues::or_fallback(static_cast<double>(next - itt_f), 0.0);
}

} // namespace ZYR
