/*
 * Answers each pitch or roll query with the host's current value for the pilot's electric gauge;
 * nothing is cached, so no update call is needed before reading.
 */
#include "avionics/ElectricalPilotAttitudeDataSource.h"

#include "host/ISimAdapter.h"

namespace ZYR {

ElectricalPilotAttitudeDataSource::ElectricalPilotAttitudeDataSource(const ISimAdapter& adapter)
    : mAdapter(adapter)
{
}

ElectricalPilotAttitudeDataSource::~ElectricalPilotAttitudeDataSource() = default;

float ElectricalPilotAttitudeDataSource::get_pitch() const
{
    return mAdapter.get_float(DataId::cockpit2_gauges_indicators_pitch_electric_deg_pilot);
}
float ElectricalPilotAttitudeDataSource::get_roll() const
{
    return mAdapter.get_float(DataId::cockpit2_gauges_indicators_roll_electric_deg_pilot);
}

} // namespace ZYR
