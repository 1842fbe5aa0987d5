/*
 * Drives a starter and an electric fuel pump against recorded sounds and checks which wav plays,
 * loops or stops as each is switched. Both follow a start, running and stop sequence that advances
 * only in update, so each change of switch is followed by one. The tests move playback on by
 * editing the recorded sound, since no real audio runs.
 */
#include <string>

#include "EngineSoundFixture.h"
#include "core/RatioProvider.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/FuelPump.h"

using namespace ZYR;
using namespace ZYR::EngineTest;
using ZYRTest::SoundFolderFiles;

namespace {

struct RichMixture : IMixtureDataProvider {
    float get_commanded_mixture_ratio() const override { return 1; }
};

class PartSoundsTest : public EngineSoundFixture
{
protected:
    // The base set-up comes first because the values below go into the simulator it prepares. The
    // volume of 0.5 is a factor in the gains expected by the tests.
    void SetUp() override
    {
        EngineSoundFixture::SetUp();
        sim.set_value(DataId::operation_sound_engine_volume_ratio, 0.5);
        sim.set_value(DataId::graphics_view_view_is_external, 1);
        battery.set_ratio(1.0f);
    }
    RatioProvider battery;
};

} // namespace

TEST_F(PartSoundsTest, StarterLoadsItsSoundsAtTheFirstUpdateAndPlaysThroughACrank)
{
    Starter starter(sim, 0);
    starter.set_position(1, 2, 3);
    starter.add_power_source(battery);
    EXPECT_TRUE(sounds.records.empty()) << "nothing at construction";
    starter.update(0.1f);
    ASSERT_EQ(sounds.records.size(), 3u);
    const auto& start = sounds.last("engine_starter_start.wav");
    EXPECT_EQ(start.equalizer, EQUALIZER_ENGINE);
    EXPECT_TRUE(start.placed);
    EXPECT_FLOAT_EQ(start.z, 3.0f);

    starter.set_engaged(true);
    starter.update(0.1f);
    EXPECT_EQ(start.plays, 1);
    // Pitch (0.5 + 0.5 x factor) x 0.75 at full factor, gain volume x pitch outside.
    EXPECT_FLOAT_EQ(start.pitch, 0.75f);
    EXPECT_FLOAT_EQ(start.gain, 0.5f * 0.75f);
    // Marks the start sound as finished, which lets the next update move on to the running loop.
    sounds.last("engine_starter_start.wav").playing = false;
    starter.update(0.1f);
    EXPECT_EQ(sounds.last("engine_starter_running.wav").loops, 1);
    starter.set_engaged(false);
    starter.update(0.1f);
    EXPECT_EQ(sounds.last("engine_starter_stop.wav").plays, 1);

    starter.on_disable();
    EXPECT_TRUE(sounds.last("engine_starter_running.wav").deleted);
    starter.update(0.1f);
    // Deleted sounds keep their records, so the second load of three makes 3 + 3 = 6.
    EXPECT_EQ(sounds.records.size(), 6u) << "loaded again after a disable";
}

TEST_F(PartSoundsTest, AMissingWavLogsOncePerPathAndTheRestRuns)
{
    // Every load fails from here on. Two starters ask for the same path, yet the log may hold it
    // only once.
    sounds.loads = false;
    Starter first(sim, 0);
    Starter second(sim, 1);
    first.add_power_source(battery);
    first.update(0.1f);
    second.update(0.1f);
    const std::string path = std::string(SoundFolderFiles::FOLDER) + "engine_starter_stop.wav";
    EXPECT_EQ(logger.count(path), 1);
    first.set_engaged(true);
    first.update(0.1f);
    // The starter still makes torque, so cranking does not depend on its sounds.
    EXPECT_EQ(sim.value(DataId::flightmodel2_engines_starter_making_torque, 0), 1);
}

TEST_F(PartSoundsTest, PumpSoundsFadeWithEngineSpeedAndFollowTheSwitch)
{
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    RichMixture mixture;
    FuelPump pump(0, mixture, battery, sim, FuelPump::ELECTRIC_FUEL_PUMP);
    pump.set_sounds_gain(2.0f);
    set_rpm(650);
    pump.update(0.1f);
    ASSERT_EQ(sounds.records.size(), 3u);
    // 2.0 is the gain set above, one 0.5 is the volume from the set-up and the other is what the
    // fade leaves at 650 rpm, giving 0.5 in all.
    EXPECT_FLOAT_EQ(sounds.last("engine_fuel_pump_start.wav").gain, 2.0f * 0.5f * 0.5f);
    pump.set_switch(true);
    pump.update(0.1f);
    EXPECT_EQ(sounds.last("engine_fuel_pump_start.wav").plays, 1);
    // The pump goes over to its running loop near the end of the start sound, at 0.96 of its
    // length, without waiting for it to stop.
    sounds.last("engine_fuel_pump_start.wav").offset_ratio = 0.96f;
    pump.update(0.1f);
    EXPECT_EQ(sounds.last("engine_fuel_pump_running.wav").loops, 1);
    pump.set_switch(false);
    pump.update(0.1f);
    EXPECT_EQ(sounds.last("engine_fuel_pump_stop.wav").plays, 1);
    // A pause mutes the sound through its gain, and it takes an update to apply it.
    sim.set_paused(true);
    pump.update(0.1f);
    EXPECT_FLOAT_EQ(sounds.last("engine_fuel_pump_stop.wav").gain, 0.0f);
}
