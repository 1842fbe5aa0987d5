#pragma once

#include "core/IActivated.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class ISimAdapter;

// A fixed-pitch propeller: the host governs nothing, the blade pitch follows the
// indicated airspeed through a curve.
class FixedPitchPropGovernor : public IUpdate, public IActivated
{
public:
    FixedPitchPropGovernor(ISimAdapter& adapter, unsigned engine_number, Points ias_to_pitch);
    ~FixedPitchPropGovernor() override;

    void update(float dt) override;
    void on_enable() override;
    void on_disable() override;

private:
    ISimAdapter& mAdapter;
    unsigned mEngineNumber;
    LinearInterpolation mIasToPitch;
};

} // namespace ZYR
