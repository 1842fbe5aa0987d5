/*
 * Drives the engine pre-heater cart frame by frame on a hand-set simulator clock and checks its
 * effect on everything around it. Showing the cart begins a delayed start; while it stands there
 * it locks the aircraft, holds the cowl flaps open and blocks towing, and a running engine sends
 * it away. The heating effects ask the cart whether it runs and turn outside temperature, nacelle
 * cover and frame time into a temperature step. Saved state carries the cart and its sound over to
 * a new object.
 */
#include <memory>
#include <string>

#include "EngineStub.h"
#include "../manager/ManagerFixture.h"
#include "AirframeFixture.h"
#include "airframe/ChtPreHeaterEffect.h"
#include "airframe/EnginePreHeater.h"
#include "airframe/OilPreHeaterEffect.h"
#include "airframe/Towing.h"
#include "core/DataContainer.h"
#include "engine/CowlFlapsSystem.h"
#include "engine/Cylinders.h"
#include "engine/EngineConfiguration.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilSystem.h"
#include "publisher/InternalDataPublisher.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;

namespace {

// An engine with the two parts the cart collects.
class HeatedEngine : public ZYRTest::EngineStub
{
public:
    HeatedEngine(ISimAdapter& adapter, const FuelSelector& selector)
        : EngineStub(adapter, selector)
        , cylinders(0, adapter, 2700, 1000, false)
        , cowl_flaps(0, adapter)
    {
        add_part(cylinders);
        add_part(cowl_flaps);
    }
    // The cylinders alone decide this, so a test makes the engine run by writing the shaft speed
    // and updating the cylinders.
    bool is_running() const override { return cylinders.is_running(); }
    void update(float dt) override { cylinders.update(dt); }

    Cylinders cylinders;
    CowlFlapsSystem cowl_flaps;
};

// A served temperature the test sets.
class FixedEffect : public PreHeaterEffect
{
public:
    // Heats by 0.01 deg F a second towards 36 deg F above the outside air, or towards 50 deg F if
    // that is higher.
    FixedEffect(const EnginePreHeater& preheater, const ISimAdapter& adapter, const NacellesCover& cover)
        : PreHeaterEffect(0.01f, 36.0f, 50.0f, preheater, adapter, cover)
    {
    }
    float value_f = 0.0f;

protected:
    float served_temperature_f() const override { return value_f; }
};

class EnginePreHeaterTest : public AirframeFixture
{
protected:
    void SetUp() override
    {
        AirframeFixture::SetUp();
        sim.set_value(DataId::operation_sound_engine_volume_ratio, 1.0);
        sim.set_value(DataId::weather_temperature_ambient_c, 0.0);
    }
    // The step stays 0.01 s even when the clock jumps by seconds, so delays checked through this
    // helper are measured on the elapsed time and not summed from dt.
    void at(double elapsed_s)
    {
        sim.set_elapsed_time(elapsed_s);
        preheater.update(0.01f);
    }
    EnginePreHeater preheater{sim};
};

} // namespace

TEST_F(EnginePreHeaterTest, StartsASecondAfterShownAndStaysTwoSecondsAfterStopped)
{
    EXPECT_STREQ(preheater.id(), "system.engine.preheater");
    EXPECT_STREQ(preheater.name(), "Engine Pre-heater");
    at(100.0);
    preheater.show_and_enable();
    EXPECT_TRUE(preheater.is_visible());
    EXPECT_TRUE(preheater.is_starting());
    EXPECT_FLOAT_EQ(preheater.get_left_ground_locking_request_ratio(), 1.0f) << "holds the aircraft at once";
    // Exactly one second after the call is still too early; 0.02 s later the delay is over.
    at(101.0);
    EXPECT_FALSE(preheater.is_running());
    at(101.02);
    EXPECT_TRUE(preheater.is_running());
    EXPECT_FALSE(preheater.is_transitioning());

    at(200.0);
    preheater.disable_and_hide();
    EXPECT_FALSE(preheater.is_running()) << "the fan stops at once";
    EXPECT_TRUE(preheater.is_shutting_down());
    // Two seconds to the dot still count as shutting down, with the lock held; hiding and
    // unlocking come together at 2.02 s.
    at(202.0);
    EXPECT_TRUE(preheater.is_visible());
    EXPECT_FLOAT_EQ(preheater.get_right_ground_locking_request_ratio(), 1.0f);
    at(202.02);
    EXPECT_FALSE(preheater.is_visible());
    EXPECT_FLOAT_EQ(preheater.get_right_ground_locking_request_ratio(), 0.0f);
    EXPECT_FALSE(preheater.is_transitioning());

    // Both calls fall on the same clock time, 202.02, so the cart is still in its start delay and
    // has no run to wind down.
    preheater.show_and_enable();
    preheater.disable_and_hide();
    EXPECT_FALSE(preheater.is_visible()) << "a starting cart hides at once";
    EXPECT_FALSE(preheater.is_transitioning());
    at(205.0);
    EXPECT_FALSE(preheater.is_running()) << "and its start was cancelled";

    preheater.enable_fast_warmup();
    EXPECT_FALSE(preheater.is_fast_warmup_enabled()) << "only a running cart warms up fast";
}

TEST_F(EnginePreHeaterTest, HoldsTheCowlFlapsOpenAndGoesAwayWhenAnEngineRuns)
{
    FuelSelector selector(sim, 0);
    HeatedEngine engine(sim, selector);
    preheater.add_engine(engine);
    Towing towing(sim);
    towing.set_towing_camera_position(0, 0, -4, 180, 0, 0);
    towing.add_preheater_reference(preheater);
    at(10.0);
    preheater.show_and_enable();
    at(10.5);
    EXPECT_FLOAT_EQ(engine.cowl_flaps.get_handle_ratio(), 1.0f) << "already during the start delay";
    char buffer[IMessenger::BUFFER_SIZE] = "";
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    // The call returns true even with the cart in the way; the obstacle is reported through the
    // message.
    ASSERT_TRUE(towing.start_towing());
    ASSERT_GT(towing.get_message(buffer), 0);
    EXPECT_NE(std::string(buffer).find("preheaters"), std::string::npos) << "no towing while it stands there";
    at(12.0);
    ASSERT_TRUE(preheater.is_running());
    ZYRTest::FakeSound* loop = sounds.find("engine_preheater_loop.wav");
    ASSERT_NE(loop, nullptr);
    ZYRTest::FakeSound* start = sounds.find("engine_preheater_start.wav");
    EXPECT_TRUE(start->playing);
    start->playing = false; // the start sound ran out
    at(12.1);
    EXPECT_TRUE(loop->playing);
    EXPECT_FLOAT_EQ(loop->gain, 0.4f);
    EXPECT_EQ(loop->equalizer, EQUALIZER_EXTERNAL);

    // 800 rpm is about 83.8 rad/s. The cylinders take it in during their own update, which must
    // come before the cart's frame.
    sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, 800.0 * 3.14159265 / 30.0);
    engine.cylinders.update(0.1f);
    engine.cylinders.update(0.1f);
    ASSERT_TRUE(engine.cylinders.is_running());
    // The cart hides in the frame that sees the engine running, without the two seconds of an
    // ordinary stop.
    at(12.2);
    EXPECT_FALSE(preheater.is_visible());
    EXPECT_FALSE(loop->playing);
    EXPECT_TRUE(sounds.find("engine_preheater_stop.wav")->playing);
}

TEST_F(EnginePreHeaterTest, StateCarriesTheCartAndResumesItsLoop)
{
    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    preheater.accept(publisher);
    const std::string visible = std::string(InternalDataPublisher::PREFIX) + "system.engine.preheater/visible";
    EXPECT_EQ(host.ints.at(visible)(), 0);
    EXPECT_EQ(host.writable.count(visible), 0u);
    // Takes effect with no start delay: the clock is not moved in this test.
    preheater.set_running(true);
    EXPECT_EQ(host.ints.at(visible)(), 1) << "running shows the cart";
    DataContainer state;
    preheater.save_state(state);
    EXPECT_TRUE(state.get_bool("system.engine.preheater.visible"));
    EXPECT_TRUE(state.get_bool("system.engine.preheater.running"));
    // No frame has run yet, so the sound state is written by hand; with this value the loaded cart
    // carries on with the loop and leaves out the start sound.
    state.set_int("system.engine.preheater.soundstate", 2);

    EnginePreHeater loaded(sim);
    loaded.load_state(state);
    EXPECT_TRUE(loaded.is_running());
    loaded.update(0.01f);
    ZYRTest::FakeSound* loop = sounds.find("engine_preheater_loop.wav");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->playing) << "the next frame plays the loop at once";
    EXPECT_TRUE(loop->looping);
    EXPECT_FALSE(sounds.find("engine_preheater_start.wav")->playing);
}

TEST_F(EnginePreHeaterTest, EffectsWarmTowardsTheirTargetsAndNeverCool)
{
    NacellesCover cover(sim, 0);
    FixedEffect effect(preheater, sim, cover);
    effect.value_f = 40.0f;
    EXPECT_DOUBLE_EQ(effect.get_value_diff(1.0f), 0.0) << "the cart is off";
    preheater.set_running(true);
    cover.set_nacelles_cover_visible(true);

    // Each row is one second of heating. The full rate gives 0.01, without the cover half of it.
    // The step is cut at the target: from 67.995 to 68 only 0.005 remain, and above the target it
    // is 0, not negative. -30 degC is -22 deg F, plus 36 makes 14, so the floor of 50 applies and
    // 49.999 leaves 0.001.
    struct Case {
        float oat_c;
        bool cover;
        float value_f;
        double diff_f;
    };
    // At 0 degC the head target is max(50, 32 + 36) = 68; at -30 degC it is 50.
    for (const Case& c :
         {Case{0.0f, true, 40.0f, 0.01}, Case{0.0f, false, 40.0f, 0.005}, Case{0.0f, true, 67.995f, 0.005},
          Case{0.0f, true, 70.0f, 0.0}, Case{-30.0f, true, 49.999f, 0.001}, Case{-30.0f, true, 55.0f, 0.0}}) {
        sim.set_value(DataId::weather_temperature_ambient_c, c.oat_c);
        cover.set_nacelles_cover_visible(c.cover);
        effect.value_f = c.value_f;
        EXPECT_NEAR(effect.get_value_diff(1.0f), c.diff_f, 1e-4) << c.oat_c << " " << c.value_f;
    }

    sim.set_value(DataId::weather_temperature_ambient_c, 0.0);
    Cylinders cylinders(0, sim, 2700, 1000, false);
    OilSystem oil(0, sim, 20.0f, 100.0f);
    ChtPreHeaterEffect cht(sim, preheater, cylinders, cover);
    OilPreHeaterEffect warm_oil(sim, preheater, oil, cover);
    EXPECT_FLOAT_EQ(cht.get_oat_diff_f(), 36.0f);
    cover.set_nacelles_cover_visible(true);
    // Both checks make sure the target does not cut the ten-second steps below; the oil needs 0.15
    // deg F of room under 86.
    ASSERT_LT(cylinders.get_cht_f(), 68.0f);
    ASSERT_LT(oil.get_temp_f(), 86.0f - 0.15f);
    EXPECT_NEAR(cht.get_value_diff(10.0f), 0.1, 1e-5) << "0.01 deg F a second";
    EXPECT_NEAR(warm_oil.get_value_diff(10.0f), 0.15, 1e-5) << "0.015 deg F a second";
    cover.set_nacelles_cover_visible(false);
    EXPECT_NEAR(warm_oil.get_value_diff(10.0f), 0.075, 1e-5);

    at(1.0);
    preheater.enable_fast_warmup();
    // The cover is off and the frame lasts 0.01 s, yet the full 48 deg F come back: fast warm-up
    // bypasses both the rate and the halving.
    effect.value_f = 20.0f;
    EXPECT_NEAR(effect.get_value_diff(0.01f), 68.0 - 20.0, 1e-4) << "fast: straight to the target";
    // The elapsed clock stands still in this loop, so fast warm-up is counted by dt: 101 frames of
    // 0.01 s make 1.01 s.
    for (int frame = 0; frame < 101; ++frame) {
        preheater.update(0.01f);
    }
    EXPECT_FALSE(preheater.is_fast_warmup_enabled()) << "a little over a second of frames";
}
