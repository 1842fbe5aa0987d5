#pragma once

#include <memory>
#include <vector>

#include "core/IRatioProvider.h"
#include "core/system/JoystickHelper.h"
#include "core/system/System.h"

namespace ZYR {

class ISound;

// The cowl-flap handle of one engine, 0 closed to 1 open: moved by the host's
// commands, a joystick axis or the plug-in's datarefs, snapped to its detents
// once left alone, with a click per detent when the cabin is quiet.
class CowlFlapsSystem : public System, public IRatioProvider
{
public:
    CowlFlapsSystem(unsigned engine_number, ISimAdapter& adapter);
    ~CowlFlapsSystem() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    float get_ratioprovider_value() const override;

    void set_handle_ratio(float ratio);
    // One detent per call, at most one per 0.15 s.
    void increase_handle_ratio();
    void decrease_handle_ratio();
    float get_handle_ratio() const;
    // At least 1.
    void set_detents_number(unsigned detents);
    void set_handlesound_gain(float gain);
    unsigned get_engine_number() const;

    void load_sounds();
    void unload_sounds();
    void update_sounds(bool force);

private:
    void move(float ratio);
    void step(float sign);
    bool cabin_is_quiet() const;
    float snapped(float ratio) const;

    unsigned mEngineNumber;
    JoystickHelper mJoystick;
    std::vector<unsigned> mCommandRegistrations;
    float mHandleRatio = 0.0f;
    double mLastMoveTime = 0.0;
    float mDetentsNumber = 10.0f;
    float mLastSoundPosition = 0.0f;
    float mHandlesoundGain = 1.0f;
    double mLastStepTime;
    float mLastAxisValue = 0.0f;
    bool mSoundsLoaded = false;
    std::unique_ptr<ISound> mHandleSound;
};

} // namespace ZYR
