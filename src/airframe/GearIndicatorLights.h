/*
 * Declares a set of gear lights whose state is refreshed by update and read through plain getters
 * or ratio providers. Parallel arrays, all indexed by one private enum, hold the lights, command
 * handles, button positions and test flags.
 */
#pragma once
#include <array>

#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/RatioProvider.h"

namespace ZYR {

class GearIndicatorRule;
class IRatioProvider;
class ISimAdapter;

// The three green gear lights and the red one, with their test buttons.
class GearIndicatorLights : public IUpdate, public ISystemVisitable
{
public:
    GearIndicatorLights(ISimAdapter& adapter, const IRatioProvider& power, const GearIndicatorRule& red_rule);
    ~GearIndicatorLights() override;
    // Copying is ruled out because the registered command handlers hold this object's address, and
    // a copy would remove the same handles a second time.
    GearIndicatorLights(const GearIndicatorLights&) = delete;
    GearIndicatorLights& operator=(const GearIndicatorLights&) = delete;

    void set_nose_wheel_index(int index);
    void set_left_wheel_index(int index);
    void set_right_wheel_index(int index);
    bool is_nose_green_light_on() const;
    bool is_left_green_light_on() const;
    bool is_right_green_light_on() const;
    bool is_red_light_on() const;
    bool is_green_light_on() const;
    float get_nose_test_press_ratio() const;
    float get_left_test_press_ratio() const;
    float get_right_test_press_ratio() const;
    float get_red_test_press_ratio() const;
    float get_green_test_press_ratio() const;
    const IRatioProvider& get_nose_light_ratioprovider() const;
    const IRatioProvider& get_left_light_ratioprovider() const;
    const IRatioProvider& get_right_light_ratioprovider() const;
    const IRatioProvider& get_red_light_ratioprovider() const;
    const IRatioProvider& get_green_light_ratioprovider() const;

    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;

private:
    // The shared index of the four arrays and of the constructor's command table. LIGHTS is the
    // number of entries, so it must stay last.
    enum Light {
        NOSE,
        RIGHT,
        LEFT,
        RED,
        GREEN,
        LIGHTS
    };

    std::array<RatioProvider, LIGHTS> mLights;
    ISimAdapter& mSimAdapter;
    // Not owned, like the adapter and the rule; all three must outlive this object.
    const IRatioProvider& mPower;
    const GearIndicatorRule& mRedRule;
    std::array<unsigned, LIGHTS> mHandles{};
    std::array<float, LIGHTS> mPress{};
    std::array<bool, LIGHTS> mTests{};
    // Positions in the host's gear array, not Light values: left is 1 here, while RIGHT is 1 in
    // the enum.
    int mNoseIndex = 0;
    int mLeftIndex = 1;
    int mRightIndex = 2;
};

} // namespace ZYR
