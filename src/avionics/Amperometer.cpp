/*
 * Feeds a generator or battery current from the host into an averaging needle at each update, and
 * adds the instrument error only when the value is read. The type picks the host value, and the
 * number picks the element within it.
 */
#include "avionics/Amperometer.h"

#include <algorithm>

#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

Amperometer::Amperometer(ISimAdapter& adapter, unsigned number)
    : PoweredIndicator(adapter)
    , mNumber(number)
    , mNeedle(40)
{
    set_id(Helpers::format("indicator.amps[%u]", number));
    set_max_error(2.0f);
    set_max_oscillation_amplitude(2.0f);
    set_name(Helpers::format("Loadmeter #%u", number + 1));
}

Amperometer::~Amperometer() = default;

void Amperometer::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void Amperometer::update(float dt)
{
    Indicator::update(dt);
    // While paused the needle takes no step, so repeated frames do not fill its mean.
    if (get_adapter().is_sim_paused()) {
        return;
    }
    const bool powered = is_powered();
    const DataId current =
        mType == GENERATOR ? DataId::flightmodel_engine_engn_gen_amp : DataId::cockpit2_electrical_battery_amps;
    mNeedle.step(limited_dt(dt), powered, powered ? get_adapter().get_float(current, static_cast<int>(mNumber)) : 0.0f);
}

float Amperometer::get_value() const
{
    const float value = get_value_with_error(mNeedle.get_needle());
    // The limit comes after the error, so an error on a small generator current cannot show below
    // 0.
    return mType == GENERATOR ? std::max(0.0f, value) : value;
}

unsigned Amperometer::get_number() const
{
    return mNumber;
}
void Amperometer::set_type(Type type)
{
    mType = type;
}

} // namespace ZYR
