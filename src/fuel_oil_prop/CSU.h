#pragma once

#include "core/IActivated.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;

// The constant-speed unit of a turboprop with FADEC: governs to its target speed in
// flight, gives the beta range and reverse on the ground, and feathers at cut-off.
class CSU : public IUpdate, public IActivated
{
public:
    CSU(ISimAdapter& adapter, unsigned engine_number, float target_rpm);
    ~CSU() override;

    void update(float dt) override;
    void on_enable() override;
    void on_disable() override;

    float get_pitch() const;

private:
    // Moves the blades towards the target at 10 degrees a second.
    void move_towards(float target, float dt);

    ISimAdapter& mAdapter;
    unsigned mEngineNumber;
    float mTargetRpm;
    float mOverspeedRpm = 1650.0f;
    float mBetaLeverLimit = 0.3f;
    float mGoverningMaxPitch = 55.0f;
    float mGoverningMinPitch = 6.0f;
    float mBetaMinPitch = 3.0f;
    float mReverseLimitPitch = -65.0f;
    float mReversePitch = -17.5f;
    float mFeatherPitch = 79.6f;
    float mPitch = 55.0f;
};

} // namespace ZYR
