/*
 * Exercises the streamed and the turbulent wind sound against a fake host: a test sets flight
 * data, volumes or view, calls update() and reads the outcome from the sound record found by its
 * path. Inputs take effect in a record at the next update(). Propeller speed, airspeed and the
 * canopy opening shape the window wind, while airspeed, angle of attack, yaw string and volumes
 * shape the streamed one. Gusts are random, so their level is worked back from the pitch or made
 * repeatable with a seed.
 */
#include <cmath>
#include <vector>

#include "SoundRig.h"
#include "airframe/StreamedWindSound.h"
#include "airframe/TurbulentWindSound.h"
#include "core/GeneralSettings.h"
#include "core/RatioProvider.h"

using namespace ZYR;
using namespace AirframeSoundTest;

namespace {

// Both file names go to wav() in the constructor, which runs before a test body builds a wind
// sound; the tests then look the records up under /sounds/.
class WindSoundsTest : public SoundRigFixture
{
protected:
    WindSoundsTest()
    {
        wav("wind.wav");
        wav("window_wind.wav");
    }

    // Writes one speed to both the yaw string's airspeed and the indicated airspeed, so a test
    // does not depend on which of the two a sound reads.
    void fly(float ias_kt, float aoa_deg)
    {
        adapter.set_value(flightmodel2_misc_yaw_string_airspeed, ias_kt);
        adapter.set_value(flightmodel_position_indicated_airspeed, ias_kt);
        adapter.set_value(flightmodel2_misc_aoa_angle_degrees, aoa_deg);
    }
    void prop(float rads) { adapter.set_array(flightmodel_engine_engn_tacrad, {rads}); }
    // The gust level, read back from the pitch it gives.
    float gust_level(const SoundRecord& record) const { return (record.pitch - 0.8f) / 0.2f; }
};

} // namespace

// The expected gain is the curve's value for the airspeed times the volumes. At 160 kt the curve
// gives 1, so a windvolume of 50 and an enviro ratio of 0.8 leave 1 x 0.5 x 0.8 = 0.4. The
// expected pitch is an airspeed part times an angle of attack part, such as 0.9 x 1.05 = 0.945 at
// 160 kt and 8 degrees; the volumes do not touch it.
TEST_F(WindSoundsTest, StreamedWindFollowsAirspeedAngleOfAttackAndVolumes)
{
    struct Case {
        const char* name;
        float ias;
        float aoa;
        int version;
        int windvolume;
        int sound_on;
        float enviro;
        float weather;
        float gain;
        float pitch;
    } cases[] = {
        {"30 kt is below the curve", 30, 0, 11000, 100, 1, 1, 0, 0.0f, 0.8f * 0.946f},
        {"80 kt level flight", 80, 0, 11000, 100, 1, 1, 0, 0.4f, (0.8f + 0.1f / 3.0f) * 0.946f},
        {"160 kt at 8 degrees", 160, 8, 11000, 100, 1, 1, 0, 1.0f, 0.9f * 1.05f},
        {"half wind volume", 160, 8, 11000, 50, 1, 0.8f, 0, 0.4f, 0.9f * 1.05f},
        {"host sound off", 160, 8, 11000, 100, 0, 1, 0, 0.0f, 0.9f * 1.05f},
        {"an old host reads the weather volume", 160, 8, 10999, 100, 1, 1, 0.3f, 0.3f, 0.9f * 1.05f},
        {"a volume above 1 is limited", 160, 8, 11000, 100, 1, 4, 0, 1.0f, 0.9f * 1.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting lives in a singleton and outlives the case, so each case has to write it;
        // the last one leaves it at 100.
        GeneralSettings::get_instance()->set_int_setting(SettingsId::windvolume, c.windvolume);
        // At 11000 the enviro ratio sets the volume, at 10999 the weather ratio: that case expects
        // 0.3 although enviro is 1.
        adapter.set_sim_version(c.version);
        adapter.set_value(operation_sound_sound_on, c.sound_on);
        adapter.set_value(operation_sound_enviro_volume_ratio, c.enviro);
        adapter.set_value(operation_sound_weather_volume_ratio, c.weather);
        fly(c.ias, c.aoa);
        // Built anew for each case and after the inputs are set, so nothing a sound remembers
        // carries over into the next case.
        StreamedWindSound wind(adapter);
        wind.update(0.02f);
        const SoundRecord& record = *sounds.find("/sounds/wind.wav");
        EXPECT_EQ(record.type, EQUALIZER_INTERNAL);
        EXPECT_NEAR(record.gain, c.gain, 1e-5f);
        // At 0 degrees the pitch sits on the curve between -8 and 2 degrees: 0.946.
        EXPECT_NEAR(record.pitch, c.pitch, 1e-5f);
        EXPECT_EQ(record.looped_plays, 1) << "the stream loops even when silent";
        EXPECT_FALSE(wind.is_running());
        // The record can still be read after on_disable(); its deleted flag tells that the sound
        // was released.
        wind.on_disable();
        EXPECT_TRUE(record.deleted);
    }
    adapter.set_value(operation_sound_sound_on, 1);
}

TEST_F(WindSoundsTest, StreamedWindMasterVolumeAndReplacedCurve)
{
    adapter.set_value(valdren_sound_master_volume_knob, 0.5);
    fly(160, 8);
    StreamedWindSound wind(adapter);
    // 160 kt lies beyond the last point at 60, where the curve holds its end value of 0.5. The
    // master volume of 0.5 then halves that to 0.25.
    wind.set_gain_vs_ias_function({{20, 0}, {60, 0.5f}});
    wind.update(0.02f);
    EXPECT_NEAR(sounds.find("/sounds/wind.wav")->gain, 0.5f * 0.5f, 1e-6f);
    // The knob turns between two updates of the same object, which shows that it is read again on
    // update and not just at construction.
    adapter.set_value(valdren_sound_master_volume_knob, 3.0);
    wind.update(0.02f);
    EXPECT_NEAR(sounds.find("/sounds/wind.wav")->gain, 0.5f, 1e-6f) << "a master volume above 1 counts as 1";
    wind.on_disable();
}

TEST_F(WindSoundsTest, StreamedWindSwingsWithTheYawString)
{
    const float head_z = 1.0f;
    adapter.set_value(graphics_view_pilots_head_z, head_z);
    fly(100, 0);
    struct Case {
        const char* name;
        float yaw_deg;
        float x;
        float z;
    } cases[] = {
        {"straight", 0.0f, 0.4f, head_z + 0.3f},
        {"90 degrees", 90.0f, 0.4f - 0.3f, head_z},
        {"-90 degrees", -90.0f, 0.4f + 0.3f, head_z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter.set_value(flightmodel2_misc_yaw_string_angle, c.yaw_deg);
        StreamedWindSound wind(adapter);
        wind.set_position(0.4f, 0.2f, head_z - 0.3f);
        wind.update(0.02f);
        const SoundRecord& record = *sounds.find("/sounds/wind.wav");
        EXPECT_NEAR(record.x, c.x, 1e-5f);
        EXPECT_FLOAT_EQ(record.y, 0.2f);
        EXPECT_NEAR(record.z, c.z, 1e-5f);
        EXPECT_FLOAT_EQ(record.rolloff_start, 0.2f);
        EXPECT_FLOAT_EQ(record.rolloff, 0.4f);
        wind.on_disable();
    }
    {
        StreamedWindSound wind(adapter);
        wind.set_position(0.4f, 0.2f, head_z - 0.3f);
        wind.set_yaw_effect(false);
        wind.update(0.02f);
        EXPECT_NEAR(sounds.find("/sounds/wind.wav")->z, head_z - 0.3f, 1e-6f) << "placed, not swung";
        wind.on_disable();
    }
    {
        StreamedWindSound wind(adapter);
        wind.update(0.02f);
        const SoundRecord& record = *sounds.find("/sounds/wind.wav");
        EXPECT_EQ(record.positions, 0) << "no position, no swing";
        EXPECT_LT(record.rolloff, 0.0f);
        wind.on_disable();
    }
}

// Pause and replay are switched on one at a time, so each has to stop both sounds by itself. The
// checks in between show that the same objects start again without being rebuilt.
TEST_F(WindSoundsTest, BothWindsStopOutsideAndWhilePausedOrReplaying)
{
    fly(100, 0);
    prop(200);
    RatioProvider canopy;
    canopy.set_ratio(1.0f);
    StreamedWindSound stream(adapter);
    TurbulentWindSound window(adapter, canopy);
    auto update = [&] {
        stream.update(0.02f);
        window.update(0.02f);
    };
    auto playing = [&] {
        return std::vector<bool>{sounds.find("/sounds/wind.wav")->playing(),
                                 sounds.find("/sounds/window_wind.wav")->playing()};
    };
    update();
    EXPECT_EQ(playing(), (std::vector<bool>{true, true}));
    set_view_external(true);
    update();
    EXPECT_EQ(playing(), (std::vector<bool>{false, false})) << "outside";
    set_view_external(false);
    update();
    EXPECT_EQ(playing(), (std::vector<bool>{true, true})) << "back in the cockpit";
    adapter.set_paused(true);
    update();
    EXPECT_EQ(playing(), (std::vector<bool>{false, false})) << "paused";
    adapter.set_paused(false);
    set_replay(true);
    update();
    EXPECT_EQ(playing(), (std::vector<bool>{false, false})) << "replay";
    set_replay(false);
    update();
    EXPECT_EQ(playing(), (std::vector<bool>{true, true}));
    stream.on_disable();
    window.on_disable();
}

// The factors in the table fit an engine part times (0.5 + 0.5 x airspeed / reference). With the
// engine part at 1, 100 kt over a reference of 50 gives 0.5 + 1.0 = 1.5, and standing still leaves
// 0.5. At 65 rad/s the engine part is 0.5, so 50 kt over 50 gives 0.5 x 1.0 = 0.5.
TEST_F(WindSoundsTest, WindowWindByPropellerAndAirspeed)
{
    RatioProvider canopy;
    canopy.set_ratio(1.0f);
    struct Case {
        const char* name;
        float rads;
        float ias;
        float reference;
        bool plays;
        float factor; // gain over gust level
    } cases[] = {
        {"engines stopped", 0, 100, 50, false, 0},
        {"30 rad/s is not enough", 30, 100, 50, false, 0},
        {"65 rad/s gives half the engine factor", 65, 50, 50, true, 0.5f},
        {"twice the reference speed", 150, 100, 50, true, 1.5f},
        {"a lower reference grows faster", 150, 30, 30, true, 1.0f},
        {"standing still", 150, 0, 50, true, 0.5f},
        // No reference speed: a step, not a division by zero.
        {"a reference of 0, moving", 150, 20, 0, true, 1.0f},
        {"a reference of 0, standing", 150, 0, 0, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prop(c.rads);
        fly(c.ias, 0);
        TurbulentWindSound window(adapter, canopy);
        window.set_window_wind_max_ias(c.reference);
        window.set_window_wind_multiplier(0.8f);
        // The level has to climb first. At a quarter of the gap per frame, 30 frames leave 0.75 to
        // the power of 30, about 0.0002, of the starting gap, so the level is then within the
        // range of the gust targets.
        for (int i = 0; i < 30; ++i) {
            window.update(0.02f);
        }
        const SoundRecord& record = *sounds.find("/sounds/window_wind.wav");
        EXPECT_EQ(record.type, EQUALIZER_EXTERNAL);
        EXPECT_EQ(record.playing(), c.plays);
        if (c.plays) {
            // Pitch runs from 0.8 at level 0 to 1.0 at level 1, so a pitch of 0.9 reads back as
            // 0.5. The random level must be known to predict the gain: at a factor of 1.5 and a
            // level of 0.6 it is 1.5 x 0.8 x 0.6 = 0.72.
            const float level = gust_level(record);
            EXPECT_GT(level, 0.2f);
            EXPECT_LT(level, 1.0f);
            EXPECT_NEAR(record.gain, c.factor * 0.8f * level, 1e-4f);
        }
        window.on_disable();
    }
}

TEST_F(WindSoundsTest, WindowWindGusts)
{
    prop(200);
    fly(50, 0);
    // The ratio is left as constructed, which counts as closed.
    RatioProvider canopy;
    {
        // Closed from the start: silent, yet looping.
        TurbulentWindSound window(adapter, canopy);
        for (int i = 0; i < 50; ++i) {
            window.update(0.02f);
        }
        const SoundRecord& record = *sounds.find("/sounds/window_wind.wav");
        EXPECT_FLOAT_EQ(record.gain, 0.0f);
        EXPECT_TRUE(record.playing());
        window.on_disable();
    }
    canopy.set_ratio(1.0f);
    TurbulentWindSound window(adapter, canopy);
    std::vector<float> levels;
    for (int i = 0; i < 200; ++i) {
        window.update(0.02f);
        levels.push_back(gust_level(*sounds.find("/sounds/window_wind.wav")));
    }
    // A level moves a quarter of the way per frame towards targets from 0.5 to 1 of the opening.
    float top = 0.0f;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        // Moving part of the way towards targets of at most 1 cannot overshoot, so the level stays
        // below 1.
        EXPECT_LE(levels[i], 0.9991f);
        top = std::max(top, levels[i]);
    }
    EXPECT_GT(top, 0.5f);
    // A frame without time holds the level.
    const float before = levels.back();
    window.update(0.0f);
    window.update(-0.02f);
    EXPECT_FLOAT_EQ(gust_level(*sounds.find("/sounds/window_wind.wav")), before);

    // Closing does not silence at once: the level falls by quarters once a new target of 0 is drawn.
    canopy.set_ratio(0.0f);
    // The window sees the new ratio although it was built earlier. From a level of 1, 17 quarter
    // steps reach about 0.008, so 200 frames leave ample room for the new target to be drawn
    // first.
    for (int i = 0; i < 200; ++i) {
        window.update(0.02f);
    }
    EXPECT_LT(gust_level(*sounds.find("/sounds/window_wind.wav")), 0.01f);
    window.on_disable();
}

TEST_F(WindSoundsTest, WindowWindGustsRepeatWithTheSeedAndDifferBetweenWindows)
{
    prop(200);
    fly(50, 0);
    RatioProvider canopy;
    canopy.set_ratio(1.0f);
    auto run = [&](unsigned seed) {
        // Seeding comes before the windows are built, so any draws made during construction belong
        // to the repeated sequence too. Both runs then do the same arithmetic on the same numbers,
        // which is why the vectors can be compared exactly.
        Random::seed(seed);
        TurbulentWindSound left(adapter, canopy);
        TurbulentWindSound right(adapter, canopy);
        std::vector<float> left_levels;
        std::vector<float> right_levels;
        for (int i = 0; i < 100; ++i) {
            left.update(0.02f);
            left_levels.push_back(gust_level(*sounds.find("/sounds/window_wind.wav")));
            right.update(0.02f);
            right_levels.push_back(gust_level(*sounds.find("/sounds/window_wind.wav")));
        }
        left.on_disable();
        right.on_disable();
        EXPECT_NE(left_levels, right_levels);
        return left_levels;
    };
    EXPECT_EQ(run(42), run(42));
}
