/*
 * Checks how looping engine samples follow a running engine. The simulator's shaft speed and a set
 * power go through the engine into the sound layers, and the recorded sounds show gain, pitch,
 * starts and stops. The engine has to be updated before the layers, because they read their speed
 * and power from it. Layers keep their playing state between steps, so the order of the cases
 * matters.
 */
#include <memory>
#include <vector>

#include "SoundRig.h"
#include "SoundedEngine.h"
#include "airframe/EngineSound.h"
#include "helpers/Helpers.h"

using namespace ZYR;
using namespace AirframeSoundTest;
using AirframeSoundTest::SoundedEngine;

namespace {

class EngineLayersTest : public SoundRigFixture
{
protected:
    // The body runs after the members below are built, so selector and engine already exist when
    // the override is set.
    EngineLayersTest() { adapter.set_value(operation_override_override_engines, 1); }

    // Runs the engine at the speed and power for a few frames, then the sounds once.
    void run_at(float rpm, float hp, std::vector<EngineSound*> layers)
    {
        // The simulator value is in radians per second, while the tests and the gain curves speak
        // of rpm.
        adapter.set_value(flightmodel_engine_engn_tacrad, 0, Helpers::rpm_to_rads(rpm));
        engine.hp = hp;
        // Three frames let the engine take over the new speed before the layers look at it.
        for (int i = 0; i < 3; ++i) {
            engine.update(0.05f);
        }
        for (EngineSound* layer : layers) {
            layer->update(0.05f);
        }
    }

    // The engine takes the selector in its constructor, so the selector has to stay declared
    // first.
    FuelSelector selector{adapter, 0};
    SoundedEngine engine{adapter, selector, true};
};

} // namespace

TEST_F(EngineLayersTest, GainFollowsSpeedAndPowerAndPitchFollowsSpeed)
{
    // Kept in a named string because the sound is given a bare pointer into it.
    const std::string path = wav("engine_cruise.wav");
    adapter.set_value(operation_sound_engine_volume_ratio, 0.8);
    EngineSound sound(adapter, engine, path.c_str());
    sound.set_gain(0.5f);
    sound.set_position(camera, 0.0f, 0.0f, -1.8f);
    sound.set_sound_cones(180.0f, 60.0f, 200.0f);
    // The gains multiply. At 1500 rpm this curve gives 0.75, and 50 hp is half power, which gives
    // 0.7 on the next one; with the volume 0.8 and the own gain 0.5 that makes 0.21. Beyond the
    // last point a curve stays flat, so 2500 rpm still has gain 1.0 and pitch 1.2.
    sound.set_rpm_to_gain_linear_interpolation({{1000, 0.5f}, {2000, 1.0f}});
    sound.set_powerratio_to_gain_linear_interpolation({{0, 0.4f}, {1, 1.0f}});
    sound.set_rpm_to_pitch_linear_interpolation({{1000, 0.6f}, {2000, 1.2f}});
    struct Case {
        float rpm;
        float hp;
        float gain;
        float pitch;
    } cases[] = {
        {1500, 50, 0.8f * 0.5f * 0.75f * 0.7f, 0.9f},
        {2000, 100, 0.8f * 0.5f * 1.0f * 1.0f, 1.2f},
        {2500, 0, 0.8f * 0.5f * 1.0f * 0.4f, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rpm);
        run_at(c.rpm, c.hp, {&sound});
        const SoundRecord& record = *sounds.find("engine_cruise.wav");
        EXPECT_TRUE(record.playing());
        EXPECT_NEAR(record.al_gain(), c.gain, 1e-5f);
        EXPECT_NEAR(record.pitch, c.pitch, 1e-5f);
    }
    const SoundRecord& record = *sounds.find("engine_cruise.wav");
    EXPECT_EQ(sounds.count("engine_cruise.wav"), 1);
    EXPECT_EQ(record.type, EQUALIZER_ENGINE);
    // One start over three cases: changes in speed and power adjust the running loop and do not
    // restart it.
    EXPECT_EQ(record.looped_plays, 1);
    EXPECT_FLOAT_EQ(record.z, -1.8f);
    // The test sets no rolloff, so these two are what an engine sound starts with.
    EXPECT_FLOAT_EQ(record.rolloff_start, 1.5f);
    EXPECT_FLOAT_EQ(record.rolloff, 0.15f);
    EXPECT_FLOAT_EQ(record.cone_heading, 180.0f);
    EXPECT_FLOAT_EQ(record.cone_outer, 200.0f);
}

// Samples recorded at different speeds take over from each other through their rpm
// windows; cockpit and outside samples follow the view.
TEST_F(EngineLayersTest, LayersByRpmBandAndView)
{
    const std::string idle = wav("idle.wav");
    const std::string cruise = wav("cruise.wav");
    const std::string cabin = wav("cabin.wav");
    const std::string outside = wav("outside.wav");
    EngineSound idle_layer(adapter, engine, idle.c_str());
    // Below its first point the curve stays at 1, so the sample also plays at 700 and 800 rpm. At
    // 0 rpm it would be 1 as well, yet the stopped engine must be silent.
    idle_layer.set_rpm_to_gain_linear_interpolation({{900, 1}, {1000, 0}});
    EngineSound cruise_layer(adapter, engine, cruise.c_str());
    // The edges are 1 rpm wide, which makes the window almost a switch. From 1000 rpm on, the idle
    // sample is at 0 and this one at full gain.
    cruise_layer.set_rpm_to_gain_linear_interpolation({{999, 0}, {1000, 1}, {2000, 1}, {2001, 0}});
    EngineSound cabin_layer(adapter, engine, cabin.c_str());
    // No speed curve here, so the view alone decides while the engine turns. The two layers above
    // have no view set and play in both.
    cabin_layer.set_internal(true);
    EngineSound outside_layer(adapter, engine, outside.c_str());
    outside_layer.set_internal(false);
    const std::vector<EngineSound*> layers{&idle_layer, &cruise_layer, &cabin_layer, &outside_layer};
    struct Case {
        const char* name;
        float rpm;
        bool external;
        std::vector<bool> playing; // idle, cruise, cabin, outside
    } cases[] = {
        {"stopped", 0, false, {false, false, false, false}},
        {"idle in the cockpit", 700, false, {true, false, true, false}},
        {"cruise in the cockpit", 1500, false, {false, true, true, false}},
        {"cruise outside", 1500, true, {false, true, false, true}},
        {"above the cruise window", 2400, true, {false, false, false, true}},
        {"back into it", 1800, true, {false, true, false, true}},
        {"idle outside", 800, true, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_view_external(c.external);
        run_at(c.rpm, 30, layers);
        std::vector<bool> playing;
        for (const char* name : {"idle.wav", "cruise.wav", "cabin.wav", "outside.wav"}) {
            playing.push_back(sounds.find(name)->playing());
        }
        EXPECT_EQ(playing, c.playing);
    }
    // Outside its window the cruise sample was stopped, not left running silent.
    EXPECT_GE(sounds.find("cruise.wav")->stops, 2);
    // It starts at 1500 rpm, plays on through the change of view, stops at 2400, starts again at
    // 1800 and stops at 800: two starts and two stops.
    EXPECT_EQ(sounds.find("cruise.wav")->looped_plays, 2);
}

TEST_F(EngineLayersTest, SilentWhilePausedReplayingOrWithoutTheEngineParts)
{
    const std::string path = wav("engine_any.wav");
    EngineSound sound(adapter, engine, path.c_str());
    run_at(1500, 50, {&sound});
    // Held through the whole test, so that the later checks look at the same sound as it stops and
    // starts.
    const SoundRecord& record = *sounds.find("engine_any.wav");
    EXPECT_TRUE(record.playing());
    adapter.set_paused(true);
    sound.update(0.05f);
    EXPECT_FALSE(record.playing()) << "paused";
    adapter.set_paused(false);
    set_replay(true);
    sound.update(0.05f);
    EXPECT_FALSE(record.playing()) << "replay";
    set_replay(false);
    // Playing again once both flags are off shows that they caused the silence, and that the loop
    // comes back without outside help.
    sound.update(0.05f);
    EXPECT_TRUE(record.playing());
    adapter.set_value(operation_sound_engine_volume_ratio, 0);
    sound.update(0.05f);
    EXPECT_FALSE(record.playing()) << "engine volume at 0";

    // The false builds the engine without the parts that the layers read from.
    SoundedEngine bare(adapter, selector, false);
    const std::string other = wav("engine_bare.wav");
    EngineSound lonely(adapter, bare, other.c_str());
    // The volume goes back up and the shaft speed is still 1500 rpm, so neither can be the reason
    // for the silence.
    adapter.set_value(operation_sound_engine_volume_ratio, 1);
    for (int i = 0; i < 5; ++i) {
        bare.update(0.05f);
        lonely.update(0.05f);
    }
    // The sample is loaded but never started. A missing part must mean silence, not a crash.
    EXPECT_EQ(sounds.count("engine_bare.wav"), 1);
    EXPECT_EQ(sounds.find("engine_bare.wav")->plays, 0);
}
