#pragma once

#include "core/IUpdate.h"
#include "engine/IPropellerDataProvider.h"

namespace ZYR {

class ISimAdapter;

// The host governs the propeller itself; this only reports what its governor does.
class PassivePropGovernor : public IPropellerDataProvider, public IUpdate
{
public:
    PassivePropGovernor(const ISimAdapter& adapter, unsigned engine_number);
    ~PassivePropGovernor() override;

    float get_propellercommanded_speed_tacrad() const override;
    float get_current_pitch_ratio() const override;
    void update(float dt) override;

private:
    const ISimAdapter& mAdapter;
    unsigned mEngineNumber;
    float mMinPitch = 0.0f;
    float mMaxPitch = 0.0f;
    bool mHostParamsRead = false;
};

} // namespace ZYR
