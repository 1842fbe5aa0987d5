/*
 * Keeps the state of a stall warning between updates, with the light offered to other systems as a
 * ratio provider.
 */
#pragma once
#include <memory>

#include "core/RatioProvider.h"
#include "core/system/System.h"

namespace ZYR {

class ISound;

// An electric stall warning with its light, its looped sound and a light test command.
class ElectricStallWarning : public System
{
public:
    ElectricStallWarning(ISimAdapter& adapter, float threshold);
    ElectricStallWarning(ISimAdapter& adapter, float threshold_clean, float threshold_full_flaps);
    // Defined in the source file, where ISound is a complete type, as the unique_ptr needs.
    ~ElectricStallWarning() override;

    // The source is not owned and must outlive this object.
    void set_power_source(const IRatioProvider& power);
    bool is_light_on() const;
    float get_test_press_ratio() const;
    const IRatioProvider& get_light_ratioprovider() const;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override;

private:
    const IRatioProvider* mPower = nullptr;
    RatioProvider mLight;
    unsigned mHandle = 0;
    // Angles of attack in degrees, for flaps up and fully down.
    float mThresholdClean;
    float mThresholdFlaps;
    float mTestPressRatio = 0.0f;
    // Empty until update() has loaded it.
    std::unique_ptr<ISound> mSound;
    bool mRunning = false;
    bool mLightOn = false;
    bool mTestHeld = false;
};

} // namespace ZYR
