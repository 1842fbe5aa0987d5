#pragma once

#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class ISimCamera;

// An animated pilot's head: ahead when flying needs attention, toward a
// nearby outside camera, otherwise random glances.
class PilotHeadMovement : public IUpdate, public ISystemVisitable
{
public:
    PilotHeadMovement(const ISimAdapter& adapter, const ISimCamera& camera, unsigned pilot);
    ~PilotHeadMovement() override;

    float get_heading() const;
    float get_pitch() const;
    unsigned get_number() const;
    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;

private:
    void decide(float dt, float now);

    const ISimAdapter& mSimAdapter;
    const ISimCamera& mCamera;
    unsigned mPilot;
    float mPitch = 0.0f;
    float mHeading = 0.0f;
    float mTargetPitch = 0.0f;
    float mTargetHeading = 0.0f;
    float mGlanceTimer = 0.0f;
    float mNextDecision = 0.0f;
};

} // namespace ZYR
