/*
 * Checks the beat sound of two propellers turning at slightly different speeds, the rpm shown for
 * them, and a roll moment correction. Propeller speeds go in through the host; PropSyncShake turns
 * their difference into a slowly swelling gain, which the sound fixture records. Since the gain
 * swings, strength is judged by its peak over many frames. PropRollFix is tested on its own and
 * touches host forces instead of sound.
 */
#include <cmath>

#include "../engine/EngineSoundFixture.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "fuel_oil_prop/PropRollFix.h"
#include "fuel_oil_prop/PropSyncShake.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

float rads(float rpm)
{
    return rpm * 3.14159265358979f / 30.0f;
}

// Starts inside the cockpit at full engine volume, so that gains depend on the propellers and the
// view alone.
class PropSyncShakeTest : public EngineSoundFixture
{
protected:
    void SetUp() override
    {
        EngineSoundFixture::SetUp();
        sim.set_value(DataId::operation_sound_engine_volume_ratio, 1);
        sim.set_value(DataId::graphics_view_view_is_external, 0);
    }
    void set_props(float left_rpm, float right_rpm)
    {
        sim.set_value(DataId::flightmodel_engine_point_tacrad, 0, rads(left_rpm));
        sim.set_value(DataId::flightmodel_engine_point_tacrad, 1, rads(right_rpm));
    }
    // The largest gain over a whole beat period at this difference.
    float peak_gain(PropSyncShake& shake, int frames = 600)
    {
        float peak = 0;
        for (int i = 0; i < frames; ++i) {
            shake.update(1.0f / 30.0f);
            peak = std::max(peak, sounds.last("engine_prop_whooam.wav").gain);
        }
        return peak;
    }
    // The camera moves along x alone, so its distance from the aircraft is exactly the argument.
    void place_camera(float distance)
    {
        sim.set_value(DataId::flightmodel_position_local_x, 100);
        sim.set_value(DataId::flightmodel_position_local_y, 10);
        sim.set_value(DataId::flightmodel_position_local_z, -50);
        sim.set_value(DataId::graphics_view_view_x, 100 + distance);
        sim.set_value(DataId::graphics_view_view_y, 10);
        sim.set_value(DataId::graphics_view_view_z, -50);
    }
    // Members are built in this order, and the governors take the oil systems, so the oil systems
    // must stay first.
    OilSystem left_oil{0, sim, 20, 80};
    OilSystem right_oil{1, sim, 20, 80};
    PropGovernor left{sim, left_oil, 0, 2700};
    PropGovernor right{sim, right_oil, 1, 2700};
};

} // namespace

TEST_F(PropSyncShakeTest, BeatFadesInOverTenRpmAndStopsBeyondFourHundred)
{
    PropSyncShake shake(sim, left, right, 1700, 2700);
    struct Case {
        float left_rpm;
        float right_rpm;
        float peak;
    };
    // Full strength at 2700 rpm mean speed, inside view 0.9.
    for (const Case& c : {Case{2700, 2700, 0}, Case{2702.6f, 2697.4f, 0.45f}, Case{2705.6f, 2694.4f, 0.9f},
                          Case{2900, 2500, 0.9f}, Case{2900.6f, 2499.4f, 0}, Case{1600, 2500, 0}}) {
        set_props(c.left_rpm, c.right_rpm);
        EXPECT_NEAR(peak_gain(shake, 900), c.peak, 0.01f) << c.left_rpm << " / " << c.right_rpm;
    }
    // Refers to the single record the sound has until the disable, and is not read after a second
    // one is made.
    const auto& beat = sounds.last("engine_prop_whooam.wav");
    EXPECT_EQ(sounds.records.size(), 1u);
    EXPECT_EQ(beat.equalizer, EQUALIZER_ENGINE);
    EXPECT_FALSE(beat.placed) << "the beat has no place of its own";
    EXPECT_EQ(beat.loops, 1);
    EXPECT_EQ(beat.updates, 0);

    // Half strength at the mean of 1700 and 2700; pitch from the mean rpm.
    shake.set_sound_gain(0.5f);
    shake.set_min_max_pitch(0.4f, 1.0f);
    // The mean of 2200 is halfway from 1700 to 2700, giving 0.9 x 0.5 x 0.5 = 0.225. At 11.2 rpm
    // apart the fade-in is complete and adds no factor.
    set_props(2205.6f, 2194.4f);
    EXPECT_NEAR(peak_gain(shake, 900), 0.9f * 0.5f * 0.5f, 0.01f);
    EXPECT_NEAR(beat.pitch, 2200 * 0.6f / 2700 + 0.4f, 1e-4);

    sim.set_paused(true);
    shake.update(0.1f);
    EXPECT_FALSE(beat.playing);
    sim.set_paused(false);
    shake.on_disable();
    EXPECT_TRUE(beat.deleted);
    shake.update(0.1f);
    EXPECT_EQ(sounds.records.size(), 2u) << "made again after a disable";
}

TEST_F(PropSyncShakeTest, BeatRateFollowsTheDifference)
{
    // The phase runs at d x 10 / 188.5 rad/s: at 40 rpm apart a beat (pi) takes about 1.48 s.
    PropSyncShake shake(sim, left, right, 1700, 2700);
    set_props(2720, 2680);
    int rises = 0;
    float last = 0;
    bool rising = false;
    for (int i = 0; i < 30 * 30; ++i) {
        shake.update(1.0f / 30.0f);
        const float gain = sounds.last("engine_prop_whooam.wav").gain;
        // Counts turns from falling to rising, one per beat. In 30 s at 1.48 s a beat that is
        // about 20.
        if (gain > last && !rising) {
            ++rises;
        }
        rising = gain > last;
        last = gain;
    }
    EXPECT_NEAR(rises, 30 / (3.14159265f * 188.4955592f / 400), 1.0);
}

TEST_F(PropSyncShakeTest, OutsideTheGainFadesWithDistanceAndThePitchWithTheApproach)
{
    PropSyncShake shake(sim, left, right, 1700, 2700);
    sim.set_value(DataId::graphics_view_view_is_external, 1);
    set_props(2720, 2680);
    struct Case {
        float distance;
        float factor;
    };
    // The factor is (1500 / root of distance - 40) / 100, held between 0 and 1: 225 m gives (100 -
    // 40) / 100 = 0.6, and 100 m would give 1.1. Distance 0 must end at 1 despite the division.
    for (const Case& c : {Case{225, 0.6f}, Case{100, 1}, Case{1400, (1500 / std::sqrt(1400.0f) - 40) / 100},
                          Case{1501, 0}, Case{0, 1}}) {
        place_camera(c.distance);
        EXPECT_NEAR(peak_gain(shake, 200), c.factor, 0.01f) << c.distance;
    }
    const auto& beat = sounds.last("engine_prop_whooam.wav");
    place_camera(100);
    // The first update still sees the jump from the last distance; the second one sees no
    // movement.
    shake.update(1.0f / 30.0f);
    shake.update(1.0f / 30.0f);
    const float base = 2700 * 0.5f / 2700 + 0.5f;
    EXPECT_NEAR(beat.pitch, base, 1e-4) << "a still camera";
    // The shift follows the change in distance since the previous update, so a test step is one
    // move and one update.
    place_camera(95);
    shake.update(1.0f / 30.0f);
    EXPECT_NEAR(beat.pitch, 1.105f * base, 1e-4) << "closing by 5 m";
    place_camera(80);
    shake.update(1.0f / 30.0f);
    EXPECT_NEAR(beat.pitch, 1.15f * base, 1e-4) << "the shift is capped";
    place_camera(95);
    shake.update(1.0f / 30.0f);
    EXPECT_NEAR(beat.pitch, 0.85f * base, 1e-4) << "receding by 15 m";
}

// The mean is shown up to 400 rpm apart, the limit at which the beat stops as well. No update is
// called, so the values come straight from the propeller speeds. An index without a propeller
// gives 0.
TEST_F(PropSyncShakeTest, IndicationsShowTheMeanUntilFarApart)
{
    PropSyncShake shake(sim, left, right, 1700, 2700);
    struct Case {
        float left_rpm;
        float right_rpm;
        float shown_left;
        float shown_right;
    };
    for (const Case& c :
         {Case{2400, 2380, 2390, 2390}, Case{2499.6f, 2100, 2299.8f, 2299.8f}, Case{2501.5f, 2100, 2501.5f, 2100}}) {
        set_props(c.left_rpm, c.right_rpm);
        EXPECT_NEAR(shake.get_current_rpm(0), c.shown_left, 0.05f) << c.left_rpm;
        EXPECT_NEAR(shake.get_current_rpm(1), c.shown_right, 0.05f) << c.left_rpm;
    }
    EXPECT_FLOAT_EQ(shake.get_current_rpm(2), 0);
}

TEST_F(PropSyncShakeTest, RollFixAddsAShareOfThePropellerMomentsAtLowSpeed)
{
    sim.set_value(DataId::flightmodel_forces_l_prop, 1000);
    sim.set_value(DataId::flightmodel_forces_n_prop, 400);
    struct Case {
        float factor;
        float ias;
        float added;
    };
    // The share falls in a straight line from 1 at standstill to 0 at 60. At 30 it is 0.5: half of
    // 1000, plus 0.5 x 0.5 x 400, adds 600. A factor of 0 switches the whole correction off,
    // including the roll part.
    for (const Case& c : {Case{0.5f, 30, 0.5f * 1000 + 0.5f * 0.5f * 400}, Case{0.5f, 0, 1000 + 0.5f * 400},
                          Case{0.5f, 60, 0}, Case{0.5f, 80, 0}, Case{0, 10, 0}}) {
        PropRollFix fix(sim, c.factor, 60);
        // The fix adds to what is already there, so the moment is set back to 50 before each case.
        sim.set_value(DataId::flightmodel_forces_l_plug_acf, 50);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, c.ias);
        fix.update(0.1f);
        EXPECT_NEAR(sim.value(DataId::flightmodel_forces_l_plug_acf), 50 + c.added, 1e-3) << c.factor << " " << c.ias;
    }
    PropRollFix fix(sim, 0.5f, 60);
    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 30);
    sim.set_value(DataId::flightmodel_forces_l_plug_acf, 50);
    sim.set_paused(true);
    fix.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel_forces_l_plug_acf), 50);
}
