#pragma once

#include <memory>
#include <vector>

#include "airframe/IGroundLockingRequest.h"
#include "core/ISystemVisitor.h"
#include "core/system/System.h"

namespace ZYR {

class EngineConfiguration;
class ISound;

// The ground pre-heater cart that blows warm air into the engines of a parked aircraft.
// Shown from the hangar, it starts blowing a second later, holds the aircraft on the
// ground and the cowl flaps open while it stands there, and switches itself off as
// soon as an engine runs. The engines' heat effects read whether it runs.
class EnginePreHeater : public System, public IGroundLockingRequest, public ISystemVisitor
{
public:
    explicit EnginePreHeater(ISimAdapter& adapter);
    ~EnginePreHeater() override;

    void accept(ISystemVisitor& visitor) override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

    using ISystemVisitor::visit;
    void visit(Cylinders& cylinders) override;
    void visit(CowlFlapsSystem& cowl_flaps) override;
    float get_right_ground_locking_request_ratio() const override;
    float get_left_ground_locking_request_ratio() const override;

    // Collects the engine's cylinders and cowl flaps.
    void add_engine(EngineConfiguration& engine);
    void show_and_enable();
    void disable_and_hide();
    void enable_fast_warmup();
    bool is_visible() const;
    bool is_starting() const;
    bool is_shutting_down() const;
    bool is_transitioning() const;
    bool is_fast_warmup_enabled() const;
    void set_visible(bool visible);
    void set_running(bool running);

private:
    void update_sounds(float dt);

    std::vector<CowlFlapsSystem*> mCowlFlaps;
    std::vector<Cylinders*> mCylinders;
    float mSoundGain = 0.4f;
    unsigned mSoundState = 0;
    bool mFastWarmupEnabled = false;
    bool mStarting = false;
    bool mShuttingDown = false;
    float mFastWarmupTime = -1.0f;
    double mStartTime = -1.0;
    double mStopTime = -1.0;
    bool mVisible = false;
    bool mRunning = false;
    bool mSoundsLoaded = false;
    std::unique_ptr<ISound> mStartSound;
    std::unique_ptr<ISound> mStopSound;
    std::unique_ptr<ISound> mLoopSound;
};

} // namespace ZYR
