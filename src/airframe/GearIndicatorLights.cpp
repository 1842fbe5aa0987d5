/*
 * Drives the gear lights from the host's gear positions, a warning rule, a power source and five
 * test commands. The command handlers only set or clear flags; update turns these into button
 * positions and light ratios, which the getters and ratio providers then expose. Lights therefore
 * change only in update, and hold their last state while the simulator is paused.
 */
#include "airframe/GearIndicatorLights.h"

#include "airframe/GearIndicatorRule.h"
#include "helpers/Helpers.h"
#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// One row of the constructor's table: the name and description to publish, and the id that links
// the command to its handler.
struct TestCommand {
    const char* name;
    const char* description;
    CommandId id;
};

} // namespace

GearIndicatorLights::GearIndicatorLights(ISimAdapter& adapter, const IRatioProvider& power,
                                         const GearIndicatorRule& red_rule)
    : mSimAdapter(adapter)
    , mPower(power)
    , mRedRule(red_rule)
{
    // The rows must follow the order of the Light enum, because the row number is also the index
    // into mTests and mHandles. Swapping two rows would make one command test another light.
    const TestCommand commands[LIGHTS] = {
        {"tavermond/zyr/landinggear/indicatorlights/test_nose_green", "Test the nose gear green light",
         CommandId::gear_lights_test_2},
        {"tavermond/zyr/landinggear/indicatorlights/test_right_green", "Test the right gear green light",
         CommandId::gear_lights_test_3},
        {"tavermond/zyr/landinggear/indicatorlights/test_left_green", "Test the left gear green light",
         CommandId::gear_lights_test_4},
        {"tavermond/zyr/landinggear/indicatorlights/test_red", "Test the gear red light",
         CommandId::gear_lights_test_5},
        {"tavermond/zyr/landinggear/indicatorlights/test_green", "Test the landing gear green lights",
         CommandId::gear_lights_test_1},
    };
    for (int i = 0; i < LIGHTS; ++i) {
        adapter.publish_command(commands[i].name, commands[i].description, commands[i].id);
        // The handler captures this object and its own index. Begin sets the flag and end clears
        // it; another phase leaves it alone, so a held button stays pressed.
        mHandles[i] = adapter.on_command(commands[i].id, [this, i](ISimAdapter::CommandPhase phase) {
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                mTests[i] = true;
            } else if (phase == ISimAdapter::COMMAND_END) {
                mTests[i] = false;
            }
            return ISimAdapter::COMMAND_HANDLED;
        });
    }
}

GearIndicatorLights::~GearIndicatorLights()
{
    // The handlers point at this object, so they must be removed before it goes away.
    for (unsigned handle : mHandles) {
        mSimAdapter.unregister_command(handle);
    }
}

void GearIndicatorLights::set_nose_wheel_index(int index)
{
    // Selects the element of the host's gear deployment array that update reads for this light.
    mNoseIndex = index;
}
void GearIndicatorLights::set_left_wheel_index(int index)
{
    mLeftIndex = index;
}
void GearIndicatorLights::set_right_wheel_index(int index)
{
    mRightIndex = index;
}
bool GearIndicatorLights::is_nose_green_light_on() const
{
    return mLights[NOSE].get_ratioprovider_value() > 0.0f;
}
bool GearIndicatorLights::is_left_green_light_on() const
{
    return mLights[LEFT].get_ratioprovider_value() > 0.0f;
}
bool GearIndicatorLights::is_right_green_light_on() const
{
    return mLights[RIGHT].get_ratioprovider_value() > 0.0f;
}
bool GearIndicatorLights::is_red_light_on() const
{
    return mLights[RED].get_ratioprovider_value() > 0.0f;
}

bool GearIndicatorLights::is_green_light_on() const
{
    // Worked out from the three single lights, so a test of just one of them counts too.
    return is_nose_green_light_on() || is_left_green_light_on() || is_right_green_light_on();
}

float GearIndicatorLights::get_nose_test_press_ratio() const
{
    return mPress[NOSE];
}
float GearIndicatorLights::get_left_test_press_ratio() const
{
    return mPress[LEFT];
}
float GearIndicatorLights::get_right_test_press_ratio() const
{
    return mPress[RIGHT];
}
float GearIndicatorLights::get_red_test_press_ratio() const
{
    return mPress[RED];
}
float GearIndicatorLights::get_green_test_press_ratio() const
{
    return mPress[GREEN];
}
const IRatioProvider& GearIndicatorLights::get_nose_light_ratioprovider() const
{
    // Refers to an element of mLights, so it follows later updates and is valid only as long as
    // this object lives.
    return mLights[NOSE];
}
const IRatioProvider& GearIndicatorLights::get_left_light_ratioprovider() const
{
    return mLights[LEFT];
}
const IRatioProvider& GearIndicatorLights::get_right_light_ratioprovider() const
{
    return mLights[RIGHT];
}
const IRatioProvider& GearIndicatorLights::get_red_light_ratioprovider() const
{
    return mLights[RED];
}
const IRatioProvider& GearIndicatorLights::get_green_light_ratioprovider() const
{
    return mLights[GREEN];
}

void GearIndicatorLights::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void GearIndicatorLights::update(float)
{
    if (mSimAdapter.is_sim_paused()) {
        return;
    }
    // Done before the power check, so the buttons still move when the lights have no power.
    for (int i = 0; i < LIGHTS; ++i) {
        const float flag = mTests[i] ? 1.0f : 0.0f;
        mPress[i] = Helpers::limit_between(mPress[i] + 20.0f * (flag - mPress[i]), 0.0f, 1.0f);
    }
    // Without power everything is dark, and returning here keeps the test flags from lighting
    // anything.
    if (mPower.get_ratioprovider_value() <= 0.0f) {
        for (RatioProvider& light : mLights) {
            light.set_ratio(0.0f);
        }
        return;
    }
    // Only a fully extended leg counts as down: 0.99 gives 0 and 1.0 gives 1.
    const auto down = [this](int index) {
        return mSimAdapter.get_float(DataId::aircraft_parts_acf_gear_deploy, index) >= 1.0f ? 1.0f : 0.0f;
    };
    const float nose = down(mNoseIndex);
    const float left = down(mLeftIndex);
    const float right = down(mRightIndex);
    mLights[GREEN].set_ratio(nose > 0.0f || left > 0.0f || right > 0.0f ? 1.0f : 0.0f);
    // Both answers are needed, so a rule that stays active while its running state switches on and
    // off makes the light flash.
    mLights[RED].set_ratio(mRedRule.is_active() && mRedRule.is_running() ? 1.0f : 0.0f);
    // A leg's light is lit by its own test, by the common green test, or by the leg being down.
    mLights[NOSE].set_ratio(mTests[NOSE] || mTests[GREEN] ? 1.0f : nose);
    mLights[LEFT].set_ratio(mTests[LEFT] || mTests[GREEN] ? 1.0f : left);
    mLights[RIGHT].set_ratio(mTests[RIGHT] || mTests[GREEN] ? 1.0f : right);
    // Comes after the rule's result so that the test overrides it.
    if (mTests[RED]) {
        mLights[RED].set_ratio(1.0f);
    }
}

} // namespace ZYR
