/*
 * Passes on the host's pilot-side vacuum pitch and roll in degrees, read anew at each call, so
 * there is no state to update or to go stale.
 */
#include "avionics/VacuumPilotAttitudeDataSource.h"

#include "host/ISimAdapter.h"

namespace ZYR {

VacuumPilotAttitudeDataSource::VacuumPilotAttitudeDataSource(const ISimAdapter& adapter)
    : mAdapter(adapter)
{
}

VacuumPilotAttitudeDataSource::~VacuumPilotAttitudeDataSource() = default;

float VacuumPilotAttitudeDataSource::get_pitch() const
{
    return mAdapter.get_float(DataId::cockpit2_gauges_indicators_pitch_vacuum_deg_pilot);
}
float VacuumPilotAttitudeDataSource::get_roll() const
{
    return mAdapter.get_float(DataId::cockpit2_gauges_indicators_roll_vacuum_deg_pilot);
}

} // namespace ZYR
