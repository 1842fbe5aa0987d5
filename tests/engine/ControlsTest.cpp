/*
 * Drives the mixture handle, the throttle and the turbine condition lever through a simulated
 * host: a test sets host values, calls update() or fires a command, then reads the result back.
 * Limits come from small request objects whose answers the tests change between updates. Where
 * state is saved and loaded, the lever is first moved away, so a matching value proves the
 * restore. In the throttle test the order of the two update() calls decides which frame's lever is
 * seen.
 */
#include <cmath>

#include "EngineFixture.h"
#include "core/GeneralSettings.h"
#include "engine/IMaxMixtureRatioRequest.h"
#include "engine/IMinMixtureRatioRequest.h"
#include "engine/IMinThrottleRatioRequest.h"
#include "engine/MixtureHandle.h"
#include "engine/TurbineMixtureSystem.h"
#include "engine/Throttle.h"
#include "engine/ThrottleSystem.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

// A floor of 0 raises nothing, so a test starts unrestricted. Changing value after registration
// takes effect at the next update.
struct MixtureFloor : IMinMixtureRatioRequest {
    float value = 0;
    float get_min_allowed_mixture_ratio() const override { return value; }
};

// A cap of 1 is the top of the lever's travel and lowers nothing.
struct MixtureCap : IMaxMixtureRatioRequest {
    float value = 1;
    float get_max_allowed_mixture_ratio() const override { return value; }
};

struct ThrottleFloor : IMinThrottleRatioRequest {
    float value = 0;
    float get_min_allowed_throttle_ratio() const override { return value; }
};

class ControlsTest : public EngineFixture
{
protected:
    float lever(int engine = 0) const
    {
        // The host value is narrowed to float so that it can match literals such as 0.7f.
        return static_cast<float>(sim.value(DataId::cockpit2_engine_actuators_mixture_ratio, engine));
    }
};

} // namespace

TEST_F(ControlsTest, MixtureFloorsThenCapsSoACapWins)
{
    MixtureHandle mixture(0, sim);
    EXPECT_STREQ(mixture.id(), "system.engine[0].mixture");
    EXPECT_STREQ(mixture.name(), "Engine 0 Mixture System");
    MixtureFloor floor;
    MixtureCap cap;
    mixture.add_min_handle_ratio_request(floor);
    mixture.add_max_handle_ratio_request(cap);
    sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, 0, 0.5);
    // The floor lifts 0.5 to 0.9 and the cap then lowers it to 0.7. Applied the other way round,
    // the lever would end at 0.9.
    floor.value = 0.9f;
    cap.value = 0.7f;
    mixture.update(0.1f);
    EXPECT_FLOAT_EQ(lever(), 0.7f);

    GeneralSettings::get_instance()->set_setting(SettingsId::engine_differencies, true);
    mixture.set_mixture_ratio_diff(0.05f);
    floor.value = 0.0f;
    cap.value = 1.0f;
    // Writes are counted because writing an equal value again would not show in the lever
    // position.
    const int writes = sim.write_count(DataId::cockpit2_engine_actuators_mixture_ratio);
    mixture.update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::cockpit2_engine_actuators_mixture_ratio), writes) << "no request, no write";
    // The lever stands at 0.7, which is 0.65 without the 0.05 difference. The cap brings that to
    // 0.5, and with the difference back on top the host gets 0.55.
    cap.value = 0.5f;
    mixture.update(0.1f);
    EXPECT_FLOAT_EQ(lever(), 0.55f) << "the cap acts on the lever without its rigging";
}

TEST_F(ControlsTest, SlowCommandsStepFromTheFlightModelMixture)
{
    MixtureHandle first(0, sim);
    MixtureHandle second(1, sim);
    MixtureHandle third(2, sim);
    // The flight model and the lever start apart, so a result near 0.5 shows which of them the
    // step is taken from.
    sim.set_array(DataId::flightmodel_engine_engn_mixt, {0.5, 0.5, 0.5});
    sim.set_array(DataId::cockpit2_engine_actuators_mixture_ratio, {0.9, 0.9, 0.9});
    for (int frame = 0; frame < 60; ++frame) {
        sim.fire(CommandId::engine_mixture_down_1_slow, ISimAdapter::COMMAND_CONTINUE);
        // Feeds the lever back into the flight model. Without it each frame would step from 0.5
        // again and end at 0.4995; with it 60 steps of 0.0005 add up to 0.03.
        sim.set_value(DataId::flightmodel_engine_engn_mixt, 0, lever(0));
    }
    EXPECT_NEAR(lever(0), 0.47f, 1e-4);
    EXPECT_FLOAT_EQ(lever(1), 0.9f);
    // The end phase steps too: 0.5 + 0.0005. The number in the command is one above the engine
    // index.
    sim.fire(CommandId::engine_mixture_up_2_slow, ISimAdapter::COMMAND_END);
    EXPECT_NEAR(lever(1), 0.5005f, 1e-6);
    EXPECT_FLOAT_EQ(lever(2), 0.9f) << "a third engine hears only the all-engines commands";
    EXPECT_EQ(sim.fire(CommandId::engine_mixture_up_slow, ISimAdapter::COMMAND_BEGIN), ISimAdapter::COMMAND_HANDLED);
    EXPECT_NEAR(lever(2), 0.5005f, 1e-6);
    // A step up from 1.0 would give 1.0005, so the limit has to act.
    sim.set_value(DataId::flightmodel_engine_engn_mixt, 2, 1.0);
    sim.fire(CommandId::engine_mixture_up_slow, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FLOAT_EQ(lever(2), 1.0f) << "clamped";
}

TEST_F(ControlsTest, MixtureStateAndARunningStartGoesFullRich)
{
    MixtureHandle mixture(1, sim);
    sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, 1, 0.3);
    mixture.set_mixture_ratio_diff(0.02f);
    DataContainer state;
    mixture.save_state(state);
    EXPECT_FLOAT_EQ(state.get_float("system.engine[1].mixture.handle"), 0.3f);
    EXPECT_FLOAT_EQ(state.get_float("system.engine[1].mixture.diff"), 0.02f);
    MixtureHandle copy(1, sim);
    // Clears the lever so that the 0.3 below can come only from the load.
    sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, 1, 0.0);
    copy.load_state(state);
    EXPECT_FLOAT_EQ(lever(1), 0.3f);
    EXPECT_FLOAT_EQ(copy.get_mixture_ratio_diff(), 0.02f);
    // The saved 0.3 is the same as before; with engine 1 now turning, the load puts the lever at
    // 1.0 instead.
    sim.set_value(DataId::flightmodel_engine_point_tacrad, 1, 200.0);
    copy.load_state(state);
    EXPECT_FLOAT_EQ(lever(1), 1.0f);

    // Between the points the curve is linear: 0.25 lies halfway from 0 to 0.5, which gives half of
    // 0.8.
    copy.set_handle_to_mixture_function({{0, 0}, {0.5f, 0.8f}, {1, 1}});
    sim.set_value(DataId::flightmodel_engine_engn_mixt, 1, 0.25);
    EXPECT_FLOAT_EQ(copy.get_commanded_mixture_ratio(), 0.4f);
}

TEST_F(ControlsTest, RealThrottleIsTheLargestRequestOneFrameBehindTheLever)
{
    ThrottleSystem system(sim, 0);
    Throttle lever(sim, 0);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.05);
    system.update(0.1f);
    EXPECT_FLOAT_EQ(system.get_real_throttle_ratio(), 0.0f) << "no requests";
    system.add_throttle_min_ratio_request(lever);
    ThrottleFloor bump;
    system.add_throttle_min_ratio_request(bump);
    // The system asks the lever for its request before the lever has read the host's 0.05, so the
    // real ratio stays 0 while the commanded one already shows 0.05.
    system.update(0.1f);
    lever.update(0.1f);
    EXPECT_FLOAT_EQ(system.get_real_throttle_ratio(), 0.0f) << "one frame behind";
    EXPECT_FLOAT_EQ(system.get_commanded_throttle_ratio(), 0.05f);
    bump.value = 0.2f;
    system.update(0.1f);
    EXPECT_FLOAT_EQ(system.get_real_throttle_ratio(), 0.2f);
    sim.set_value(DataId::flightmodel_engine_engn_thro, 0, 0.5);
    // With the lever updated first, its 0.5 counts in the same frame and beats the 0.2 floor.
    lever.update(0.1f);
    system.update(0.1f);
    EXPECT_FLOAT_EQ(system.get_real_throttle_ratio(), 0.5f);
    // The larger of -1.0 and -0.5 is still negative, so the result is held at 0. The lever is not
    // updated again, which would read the host's 0.5.
    bump.value = -1.0f;
    lever.set_throttle_request(-0.5f);
    system.update(0.1f);
    EXPECT_FLOAT_EQ(system.get_real_throttle_ratio(), 0.0f);

    // Enabling the system gives up a throttle override left set in the host.
    sim.set_value(DataId::operation_override_override_throttles, 1);
    system.on_enable();
    EXPECT_EQ(sim.value(DataId::operation_override_override_throttles), 0);

    lever.set_max_allowed_error_ratio(0.03f);
    DataContainer state;
    lever.save_state(state);
    EXPECT_FLOAT_EQ(state.get_float("system.engine[0].throttlediff"), 0.03f);
    Throttle copy(sim, 0);
    copy.load_state(state);
    EXPECT_FLOAT_EQ(copy.get_max_allowed_error_ratio(), 0.03f);
}

TEST_F(ControlsTest, TurbineConditionLeverAndItsIdleToggle)
{
    TurbineMixtureSystem condition(sim, 0, 0.6f);
    // Both boundaries belong to the lower range: 0.1 is still cut-off and 0.6, the limit passed to
    // the constructor, is still low idle. The toggle sends low idle to 1.0 and the other two
    // conditions to 0.5, which lies in the low idle range.
    struct Case {
        float lever;
        TurbineMixtureSystem::Conditioning conditioning;
        float after_toggle;
    } cases[] = {{0.0f, TurbineMixtureSystem::CUT_OFF, 0.5f},
                 {0.1f, TurbineMixtureSystem::CUT_OFF, 0.5f},
                 {0.6f, TurbineMixtureSystem::LOW_IDLE, 1.0f},
                 {0.61f, TurbineMixtureSystem::HIGH_IDLE, 0.5f}};
    for (const Case& c : cases) {
        sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, 0, c.lever);
        EXPECT_EQ(condition.get_conditioning(), c.conditioning) << c.lever;
        EXPECT_EQ(sim.fire(CommandId::engines_idle_hi_lo_toggle, ISimAdapter::COMMAND_BEGIN),
                  ISimAdapter::COMMAND_HANDLED);
        EXPECT_FLOAT_EQ(lever(), c.after_toggle) << c.lever;
    }
    // High idle is written as a full lever, 1.0, and saved under the same key form that the
    // mixture handle uses.
    condition.set_conditioning(TurbineMixtureSystem::HIGH_IDLE);
    DataContainer state;
    condition.save_state(state);
    EXPECT_FLOAT_EQ(state.get_float("system.engine[0].mixture.handle"), 1.0f);
    sim.set_value(DataId::cockpit2_engine_actuators_mixture_ratio, 0, 0.0);
    condition.load_state(state);
    EXPECT_FLOAT_EQ(lever(), 1.0f);
}
