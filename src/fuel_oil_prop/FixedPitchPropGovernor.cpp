/*
 * Takes propeller pitch away from the host while enabled and writes it from an airspeed curve on
 * each update. on_enable must run first, since it sets the override and opens the pitch range.
 */
#include "fuel_oil_prop/FixedPitchPropGovernor.h"

#include <cmath>
#include <utility>

#include "host/ISimAdapter.h"

namespace ZYR {

FixedPitchPropGovernor::FixedPitchPropGovernor(ISimAdapter& adapter, unsigned engine_number, Points ias_to_pitch)
    : mAdapter(adapter)
    , mEngineNumber(engine_number)
    , mIasToPitch(std::move(ias_to_pitch))
{
}

FixedPitchPropGovernor::~FixedPitchPropGovernor() = default;

void FixedPitchPropGovernor::on_enable()
{
    const int engine = static_cast<int>(mEngineNumber);
    mAdapter.set_int(DataId::operation_override_override_prop_pitch, 1);
    mAdapter.set_int(DataId::aircraft_prop_acf_prop_type, engine, 0);
    mAdapter.set_float(DataId::aircraft_prop_acf_min_pitch, engine, 0.0f);
    mAdapter.set_float(DataId::aircraft_prop_acf_max_pitch, engine, 90.0f);
}

void FixedPitchPropGovernor::on_disable()
{
    // The override has no engine index, so this releases it for every propeller; the type and
    // limits set on enabling stay.
    mAdapter.set_int(DataId::operation_override_override_prop_pitch, 0);
}

void FixedPitchPropGovernor::update(float)
{
    const float pitch = mIasToPitch.get_y_value(mAdapter.get_float(DataId::flightmodel_position_indicated_airspeed));
    // A curve result that is not finite leaves the last pitch in place.
    if (std::isfinite(pitch)) {
        mAdapter.set_float(DataId::flightmodel_engine_point_pitch_deg_use, static_cast<int>(mEngineNumber), pitch);
    }
}

} // namespace ZYR
