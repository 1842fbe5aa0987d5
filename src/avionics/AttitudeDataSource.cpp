/*
 * Reads pitch and roll from the host at each call and keeps no copy, so a caller sees the attitude
 * of that moment.
 */
#include "avionics/AttitudeDataSource.h"

#include "host/ISimAdapter.h"

namespace ZYR {

AttitudeDataSource::AttitudeDataSource(const ISimAdapter& adapter)
    : mAdapter(adapter)
{
}

AttitudeDataSource::~AttitudeDataSource() = default;

float AttitudeDataSource::get_pitch() const
{
    return mAdapter.get_float(DataId::flightmodel_position_true_theta);
}
float AttitudeDataSource::get_roll() const
{
    return mAdapter.get_float(DataId::flightmodel_position_true_phi);
}

} // namespace ZYR
