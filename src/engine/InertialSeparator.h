#pragma once

#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;

// The ice vane of a turboprop intake: a switch with a toggle command; while powered the
// vane moves towards the switch over a set time and the host's engine air anti-ice
// follows it.
class InertialSeparator : public IUpdate, public ISystemVisitable
{
public:
    InertialSeparator(ISimAdapter& adapter, const IRatioProvider& power, unsigned engine_number);
    ~InertialSeparator() override;

    InertialSeparator(const InertialSeparator&) = delete;
    InertialSeparator& operator=(const InertialSeparator&) = delete;

    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;

    void set_max_impact_ratio(float ratio);
    void set_activation_duration_s(float seconds);
    bool get_switch() const;
    void set_switch(bool on);
    void toggle();
    unsigned get_engine_number() const;
    float get_position() const;

private:
    ISimAdapter& mAdapter;
    const IRatioProvider& mPower;
    unsigned mEngineNumber;
    float mMaxImpactRatio = 1.0f;
    float mActivationDurationS = 1.0f;
    float mPosition = 0.0f;
    bool mSwitchOn = false;
    unsigned mCommandHandle = 0;
};

} // namespace ZYR
