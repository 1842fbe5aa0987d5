/*
 * Supplies pitch and roll in degrees by asking a simulator adapter on each call.
 */
#pragma once

#include "avionics/IAttitudeDataSource.h"

namespace ZYR {

class ISimAdapter;

// The host's pilot electric horizon.
class ElectricalPilotAttitudeDataSource : public IAttitudeDataSource
{
public:
    explicit ElectricalPilotAttitudeDataSource(const ISimAdapter& adapter);
    ~ElectricalPilotAttitudeDataSource() override;

    float get_pitch() const override;
    float get_roll() const override;

private:
    // Held by reference, so the adapter has to outlive this object.
    const ISimAdapter& mAdapter;
};

} // namespace ZYR
