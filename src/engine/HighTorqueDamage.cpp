/*
 * Supplies one engine's torque from the host as the reading for the proportional damage, so start
 * and limit are in the host's torque unit. The engine index is 0-based, but the label counts from
 * 1.
 */
#include "engine/HighTorqueDamage.h"

#include "engine/FiniteValues.h"
#include "helpers/Helpers.h"

namespace ZYR {

HighTorqueDamage::HighTorqueDamage(const ISimAdapter& adapter, unsigned engine, float start, float limit,
                                   float time_constant_s)
    : ProportionalDamage(adapter, start, limit, time_constant_s,
                         Helpers::format("Engine %u high Torque damage", engine + 1))
    , mEngine(engine)
{
}

HighTorqueDamage::~HighTorqueDamage() = default;

float HighTorqueDamage::get_reading() const
{
    return FiniteValues::host_float(get_adapter(), DataId::flightmodel_engine_engn_trq, static_cast<int>(mEngine));
}

} // namespace ZYR
