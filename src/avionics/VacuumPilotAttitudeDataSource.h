#pragma once

#include "avionics/IAttitudeDataSource.h"

namespace ZYR {

class ISimAdapter;

// The host's pilot vacuum horizon.
class VacuumPilotAttitudeDataSource : public IAttitudeDataSource
{
public:
    explicit VacuumPilotAttitudeDataSource(const ISimAdapter& adapter);
    ~VacuumPilotAttitudeDataSource() override;

    float get_pitch() const override;
    float get_roll() const override;

private:
    const ISimAdapter& mAdapter;
};

} // namespace ZYR
