#pragma once

#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class TurbineMixtureSystem;

// A turboprop without constant-speed unit: the condition lever at high idle moves the
// host's minimum blade pitch to its alternative value over a transition time.
class VariableMinPitch : public IUpdate
{
public:
    VariableMinPitch(ISimAdapter& adapter, const TurbineMixtureSystem& condition_lever, float min_pitch,
                     float min_pitch_alt, float transition_s);
    ~VariableMinPitch() override;

    void update(float dt) override;

private:
    ISimAdapter& mAdapter;
    const TurbineMixtureSystem& mConditionLever;
    float mMinPitch;
    float mMinPitchAlt;
    float mTransitionS;
    float mCurrentMinPitch = -1000.0f;
    float mPitchSpan;
};

} // namespace ZYR
