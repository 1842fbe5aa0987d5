#pragma once

#include <memory>
#include <string>

#include "core/IUpdate.h"
#include "core/ISystemVisitor.h"
#include "core/Point.h"

namespace ZYR {

class Cylinders;
class EngineConfiguration;
class ISimAdapter;
class ISimCamera;
class ISound;
class PowerManager;
class XYFunction;

// One looping engine sample: its gain follows the engine's speed and power through
// curves, its pitch the speed. Aircraft layer several of them, each with its rpm window.
class EngineSound : public IUpdate, public ISystemVisitor
{
public:
    // Visits the engine for its cylinders and power manager, so the engine's parts must
    // exist already. path: the full path of the sample.
    EngineSound(const ISimAdapter& adapter, EngineConfiguration& engine, const char* path);
    EngineSound(const EngineSound&) = delete;
    EngineSound& operator=(const EngineSound&) = delete;

    void update(float dt) override;
    ~EngineSound() override;
    using ISystemVisitor::visit;
    void visit(Cylinders& cylinders) override;
    void visit(PowerManager& power) override;

    void set_gain(float gain);
    // Applied when the sound is made, with inner >= 0 and outer > 0.
    void set_sound_cones(float heading_deg, float inner_deg, float outer_deg);
    void set_powerratio_to_gain_linear_interpolation(Points points);
    void set_rpm_to_gain_linear_interpolation(Points points);
    // Without it the pitch is left alone.
    void set_rpm_to_pitch_linear_interpolation(Points points);
    // true: the cockpit view only; false: outside views only. Without a call, every view.
    void set_internal(bool internal);
    // Applied when the sound is made.
    void set_position(const ISimCamera& camera, float x, float y, float z);

private:
    void create();
    bool may_play() const;

    const ISimAdapter& mAdapter;
    const Cylinders* mCylinders = nullptr;
    const PowerManager* mPower = nullptr;
    const ISimCamera* mCamera = nullptr;
    float mX = 0.0f;
    float mY = 0.0f;
    float mZ = 0.0f;
    std::string mPath;
    bool mCreated = false;
    bool mEveryView = true;
    bool mInternalOnly = false;
    float mGain = 1.0f;
    float mConeInner = 0.0f;
    float mConeOuter = 0.0f;
    float mConeHeading = 0.0f;
    std::unique_ptr<ISound> mSound;
    std::unique_ptr<XYFunction> mPowerToGain;
    std::unique_ptr<XYFunction> mRpmToGain;
    std::unique_ptr<XYFunction> mRpmToPitch;
};

} // namespace ZYR
