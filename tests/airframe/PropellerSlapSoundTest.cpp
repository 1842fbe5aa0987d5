/*
 * Checks a propeller slap sound through a recording sound adapter, with no real audio. The fixture
 * sets up a host that has sound, heads 0 and has wind straight from the right; a test then calls
 * run(), which writes rpm and airspeed to the host and steps the engine and the slap. The results
 * are read from the shared recorder: one record per side, with its gain, playing state and
 * placement. Wind, pause and the host's sound switch stay as a test last set them, so a test with
 * several cases must put them back itself.
 */
#include <cmath>

#include "AirframeFixture.h"
#include "RecordingSounds.h"
#include "SoundedEngine.h"
#include "airframe/PropellerSlapSound.h"
#include "helpers/Helpers.h"

using namespace ZYR;
using namespace ZYR::AirframeTest;
using AirframeSoundTest::SoundedEngine;

namespace {

class PropellerSlapSoundTest : public AirframeFixture
{
protected:
    void SetUp() override
    {
        AirframeFixture::SetUp();
        sim.set_sound_adapter(&recorded);
        sim.set_files_adapter(&folder);
        sim.set_value(DataId::operation_sound_has_sound, 1);
        // With the heading at 0, the wind heading is also the wind's angle off the nose, so the
        // tests can write 90, 180 or 30 directly.
        sim.set_value(DataId::flightmodel_position_psi, 0);
        // Wind 20 knots from the right: full crosswind.
        sim.set_value(DataId::cockpit2_gauges_indicators_wind_heading_deg_mag, 90);
        sim.set_value(DataId::cockpit2_gauges_indicators_wind_speed_kts, 20);
    }
    void run(PropellerSlapSound& slap, float rpm, float ias)
    {
        // The host value is in radians per second: 1200 rpm is written as about 125.7.
        sim.set_value(DataId::flightmodel_engine_engn_tacrad, 0, Helpers::rpm_to_rads(rpm));
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, ias);
        for (int i = 0; i < 3; ++i) {
            // The engine steps first, so the slap works from an engine already updated in the same
            // step.
            engine.update(0.1f);
            slap.update(0.1f);
        }
    }
    ZYRTest::RecordingSoundAdapter recorded;
    ZYRTest::SoundFolderFiles folder;
    FuelSelector selector{sim, 0};
    // Declared after the selector because it takes it in its constructor. The last argument gives
    // the engine its cylinders; the final test passes false.
    SoundedEngine engine{sim, selector, true};
};

} // namespace

TEST_F(PropellerSlapSoundTest, SlapsFromBothSidesAtMidRpmAndLowSpeedInACrosswind)
{
    PropellerSlapSound slap(sim, engine, camera, 0.5f, 1, -2);
    EXPECT_TRUE(recorded.records.empty()) << "nothing before the first update";
    struct Case {
        float rpm;
        float ias;
        float gain;
    };
    // The wind counts in full here, so only rpm and airspeed shape the gain: at 0 knots, 1200 rpm
    // gives 1 and 2300 rpm gives 0.5.
    for (const Case& c : {Case{1200, 0, 1}, Case{1350, 25, 0.5f}, Case{2300, 0, 0.5f}, Case{1050, 10, 0.4f}}) {
        run(slap, c.rpm, c.ias);
        // Still two after each case: the pair is made once and reused. It has to be an ASSERT, as
        // the code below indexes the records.
        ASSERT_EQ(recorded.records.size(), 2u);
        for (const auto& side : recorded.records) {
            EXPECT_TRUE(side->playing) << c.rpm << " " << c.ias;
            EXPECT_NEAR(side->gain, c.gain, 1e-4) << c.rpm << " " << c.ias;
        }
    }
    for (const auto& side : recorded.records) {
        EXPECT_EQ(side->equalizer, EQUALIZER_ENGINE);
        EXPECT_EQ(side->loops, 1) << "started once, looping";
        EXPECT_FLOAT_EQ(side->z, -2);
        EXPECT_FLOAT_EQ(side->rolloff_start, 1.5f);
        EXPECT_FLOAT_EQ(side->rolloff_factor, 0.1f);
    }
    EXPECT_FLOAT_EQ(recorded.records[0]->cone_heading, 90);
    EXPECT_FLOAT_EQ(recorded.records[1]->cone_heading, -90);
    EXPECT_FLOAT_EQ(recorded.records[1]->cone_outer, 250);

    // Wind along the heading: the slap plays, but silently.
    sim.set_value(DataId::cockpit2_gauges_indicators_wind_heading_deg_mag, 180);
    run(slap, 1200, 0);
    EXPECT_TRUE(recorded.records[0]->playing);
    EXPECT_NEAR(recorded.records[0]->gain, 0, 1e-6);
    // 5 knots at 30 degrees: half the angle factor, half the speed factor.
    sim.set_value(DataId::cockpit2_gauges_indicators_wind_heading_deg_mag, 30);
    sim.set_value(DataId::cockpit2_gauges_indicators_wind_speed_kts, 5);
    // 1200 rpm at 0 knots gave a gain of 1 in the first case, so what is left is the wind alone:
    // 0.5 * 0.5 = 0.25.
    run(slap, 1200, 0);
    EXPECT_NEAR(recorded.records[0]->gain, 0.25f, 1e-4);
}

TEST_F(PropellerSlapSoundTest, StopsWhenFastIdleOrSilenced)
{
    PropellerSlapSound slap(sim, engine, camera, 0, 0, 0);
    slap.set_max_ias(40);
    struct Case {
        const char* what;
        float rpm;
        float ias;
        bool paused;
        int has_sound;
    };
    // Each case changes one thing from a playing baseline of 1200 rpm at 0 knots. 40 knots must
    // already stop the sound, so the limit itself is outside the range.
    for (const Case& c : {Case{"at the speed limit", 1200, 40, false, 1}, Case{"above it", 1200, 60, false, 1},
                          Case{"at idle", 800, 0, false, 1}, Case{"paused", 1200, 0, true, 1},
                          Case{"host sound off", 1200, 0, false, 0}}) {
        // Undoes the pause or sound switch of the case before, which would otherwise keep the
        // baseline silent.
        sim.set_paused(false);
        sim.set_value(DataId::operation_sound_has_sound, 1);
        run(slap, 1200, 0);
        // Without this, a slap that had never started would pass the checks below.
        ASSERT_TRUE(recorded.records[0]->playing) << c.what;
        sim.set_paused(c.paused);
        sim.set_value(DataId::operation_sound_has_sound, c.has_sound);
        run(slap, c.rpm, c.ias);
        EXPECT_FALSE(recorded.records[0]->playing) << c.what;
        EXPECT_FALSE(recorded.records[1]->playing) << c.what;
    }
    sim.set_paused(false);
    sim.set_value(DataId::operation_sound_has_sound, 1);
    // The flat curve also gives gain at 800 rpm, where the default one stopped the sound. 20 of 40
    // knots halves it: 0.2 * 0.5 = 0.1.
    slap.set_rpm_vs_gain({{0, 0.2f}, {3000, 0.2f}});
    run(slap, 800, 20);
    EXPECT_NEAR(recorded.records[0]->gain, 0.2f * 0.5f, 1e-4) << "a curve of the aircraft's own";
}

TEST_F(PropellerSlapSoundTest, WithoutCylindersItOnlyLoads)
{
    SoundedEngine bare(sim, selector, false);
    PropellerSlapSound slap(sim, bare, camera, 0, 0, 0);
    // The same rpm and airspeed give full gain with cylinders; here both sounds are made but
    // neither is started.
    run(slap, 1200, 0);
    ASSERT_EQ(recorded.records.size(), 2u);
    EXPECT_EQ(recorded.records[0]->loops, 0);
}
