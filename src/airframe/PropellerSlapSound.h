#pragma once

#include <memory>

#include "core/ISystemVisitor.h"
#include "core/IUpdate.h"
#include "core/LinearInterpolation.h"

namespace ZYR {

class EngineConfiguration;
class IRpmProvider;
class ISimAdapter;
class ISimCamera;
class ISound;

// The slap of a propeller on the ground: loudest at mid rpm, at low airspeed and in a
// crosswind, heard from both sides of the engine.
class PropellerSlapSound : public IUpdate, public ISystemVisitor
{
public:
    PropellerSlapSound(const ISimAdapter& adapter, EngineConfiguration& engine, const ISimCamera& camera, float x,
                       float y, float z);
    ~PropellerSlapSound() override;

    void update(float dt) override;
    using ISystemVisitor::visit;
    // Keeps the engine's speed source.
    void visit(Cylinders& cylinders) override;

    void set_rpm_vs_gain(Points points);
    void set_max_ias(float knots);

private:
    static constexpr int SIDES = 2;

    void stop_sounds();

    const ISimAdapter& mAdapter;
    const IRpmProvider* mRpm = nullptr;
    std::unique_ptr<LinearInterpolation> mRpmVsGain;
    const ISimCamera& mCamera;
    std::unique_ptr<ISound> mSounds[SIDES];
    bool mSoundsCreated = false;
    float mMaxIas = 50.0f;
    float mX;
    float mY;
    float mZ;
};

} // namespace ZYR
