/*
 * Plays the part of the host simulator for the propeller animation, its stop-angle providers and
 * the propeller disc, and checks the angles, speeds, sounds and host items that come out. A test
 * writes host items through sim, calls update with a frame time and reads the result. The
 * animation is seen following the host's angle, braking on compression, then settling on a dead
 * centre picked by a provider. Angles are in degrees, but the centres handed to the providers are
 * in radians and the animation speed is in rad/s.
 */
#include <cmath>
#include <string>

#include "../engine/EngineSoundFixture.h"
#include "engine/Starter.h"
#include "fuel_oil_prop/PropellerAnimation.h"
#include "fuel_oil_prop/PropellerDisc.h"
#include "fuel_oil_prop/RandomPropellerStopAngleProvider.h"
#include "fuel_oil_prop/VDownPropellerStopAngleProvider.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

constexpr float PI = 3.14159265358979f;

float rad(float deg)
{
    return deg * PI / 180.0f;
}

// Puts each test on the ground with two stopped engines at angle 0. The volume of 0.5 is a factor
// in the click gain expected further down. host_angle lives across run_engine calls, so a second
// run carries on from where the first ended.
class PropellerAnimationTest : public EngineSoundFixture
{
protected:
    void SetUp() override
    {
        EngineSoundFixture::SetUp();
        sim.set_value(DataId::operation_sound_engine_volume_ratio, 0.5);
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_array(DataId::flightmodel_engine_engn_running, {0, 0});
        sim.set_array(DataId::flightmodel2_engines_engine_rotation_angle_deg, {0, 0});
    }
    // The engine turning by itself at the speed, the host's angle advancing with it.
    void run_engine(PropellerAnimation& animation, float rpm, float seconds, float dt = 1.0f / 30.0f)
    {
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
        set_rpm(rpm);
        for (float t = 0; t < seconds; t += dt) {
            // One rpm is 6 degrees a second: 1000 rpm over 1/30 s adds 200 degrees, and fmod keeps
            // the sum below 360. The host gets the new angle before update, so the animation sees
            // it in the same frame.
            host_angle = std::fmod(host_angle + rpm * 6.0f * dt, 360.0f);
            sim.set_value(DataId::flightmodel2_engines_engine_rotation_angle_deg, 0, host_angle);
            animation.update(dt);
        }
    }
    // Stops the host's engine: what turns on is the animation's own coasting.
    void stop_engine()
    {
        // No update runs here, so the animation still holds the speed and angle of its last
        // running frame.
        sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
        set_rpm(0);
    }
    float host_angle = 0;
};

} // namespace

TEST_F(PropellerAnimationTest, StopAngleProvidersPickTheNearestDeadCentre)
{
    const float four[] = {0, rad(90), rad(180), rad(270)};
    const float six[] = {0, rad(60), rad(120), rad(180), rad(240), rad(300)};
    RandomPropellerStopAngleProvider random;
    // The nearest centre is chosen first and the offset added afterwards: from 100 that is 90,
    // then 90 + 25 = 115. From 350 the plain distances are 80 to 270 and 350 to 0, which gives 270
    // + 25 = 295.
    EXPECT_NEAR(random.get_propeller_stop_angle(four, 4, 100), 90, 1e-3);
    random.set_stop_offset(25);
    EXPECT_NEAR(random.get_propeller_stop_angle(four, 4, 100), 115, 1e-3);
    EXPECT_NEAR(random.get_propeller_stop_angle(four, 4, 350), 295, 1e-3) << "no wrap-around: 270 is nearer than 0";
    EXPECT_NEAR(random.get_propeller_stop_angle(four, 4, 45), 25, 1e-3) << "a tie keeps the first";
    EXPECT_NEAR(random.get_propeller_stop_angle(four, 0, 100), 25, 1e-3) << "no centres: the offset alone";

    VDownPropellerStopAngleProvider vdown;
    // The answers here are 120 or 240: from 170, 120 wins with 50 degrees against 70, and from
    // 300, itself a centre, the result is still 240.
    EXPECT_NEAR(vdown.get_propeller_stop_angle(six, 6, 100), 120, 1e-3);
    EXPECT_NEAR(vdown.get_propeller_stop_angle(six, 6, 170), 120, 1e-3) << "180 is not a candidate";
    EXPECT_NEAR(vdown.get_propeller_stop_angle(six, 6, 300), 240, 1e-3);
    EXPECT_FLOAT_EQ(vdown.get_propeller_stop_angle(six, 0, 100), 0);
}

TEST_F(PropellerAnimationTest, FollowsTheHostWhileTheEngineTurns)
{
    Starter starter(sim, 0);
    PropellerAnimation animation(0, sim, starter);
    animation.set_engine_dead_centers(4, 45);
    EXPECT_FALSE(animation.is_running());
    run_engine(animation, 1000, 0.5f);
    // Adding ten turns before fmod makes a negative angle comparable with host_angle, which stays
    // in 0..360.
    EXPECT_NEAR(std::fmod(animation.get_engine_rotation_angle() + 3600, 360), host_angle, 1e-2);
    EXPECT_NEAR(animation.get_animation_radsec(), rad(1000 * 6), 1e-3);

    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    stop_engine();
    // Replaces the zero speed stop_engine has just written. The engine is off, yet in the air the
    // host's step of 10 degrees must be taken over instead of a coast.
    set_rpm(2);
    const float before = animation.get_engine_rotation_angle();
    sim.set_value(DataId::flightmodel2_engines_engine_rotation_angle_deg, 0, host_angle + 10);
    animation.update(0.1f);
    EXPECT_NEAR(animation.get_engine_rotation_angle(), before + 10, 1e-3) << "in the air it follows the host";
}

TEST_F(PropellerAnimationTest, CoastsThroughItsDeadCentresAndSettlesOnTheChosenOne)
{
    Starter starter(sim, 0);
    PropellerAnimation animation(0, sim, starter);
    RandomPropellerStopAngleProvider stop;
    stop.set_stop_offset(10);
    animation.set_propeller_stopangle_provider(stop);
    animation.set_engine_dead_centers(4, 0);
    run_engine(animation, 50, 0.5f); // about 5.2 rad/s, below the coasting limit
    stop_engine();

    const float dt = 1.0f / 30.0f;
    float last_speed = animation.get_animation_radsec();
    int frames = 0;
    // Follows the braking down to 3 rad/s. A frame takes off at most 10 / 30 = 0.33 rad/s, so
    // coming down from 5.24 needs at least 7 frames; the cap of 300 keeps a propeller that does
    // not slow down from hanging the test.
    while (animation.get_animation_radsec() > 3.0f && frames < 300) {
        animation.update(dt);
        EXPECT_GE(last_speed - animation.get_animation_radsec(), -1e-6f) << "compression only brakes";
        EXPECT_LE(last_speed - animation.get_animation_radsec(), 10 * dt + 1e-5f) << "at most 10 rad/s^2";
        last_speed = animation.get_animation_radsec();
        const float angle = animation.get_engine_rotation_angle();
        EXPECT_GE(angle, 0);
        EXPECT_LE(angle, 360);
        ++frames;
    }
    ASSERT_LT(frames, 300) << "the coast-down ends";
    const float start = animation.get_engine_rotation_angle();
    const float centres[] = {0, rad(90), rad(180), rad(270)};
    // The provider must be asked with the angle at the end of braking, before another update moves
    // it. From 200, for example, the target would be 180 + 10 = 190.
    const float target = stop.get_propeller_stop_angle(centres, 4, start);
    for (int i = 0; i < 90; ++i) {
        animation.update(dt);
        EXPECT_TRUE(std::isfinite(animation.get_animation_radsec()));
    }
    EXPECT_NEAR(animation.get_engine_rotation_angle(), target, 1e-3) << "resting on the dead centre plus offset";
    const float rest = animation.get_engine_rotation_angle();
    animation.update(dt);
    animation.update(0.0f);
    EXPECT_FLOAT_EQ(animation.get_engine_rotation_angle(), rest) << "after three seconds it rests";
    EXPECT_TRUE(std::isfinite(animation.get_animation_radsec())) << "a frame without time changes nothing";

    // The settling skips frames without time instead of dividing by them.
    PropellerAnimation other(0, sim, starter);
    // This one has neither a provider nor an earlier frame behind it when the frame without time
    // arrives.
    other.set_engine_dead_centers(4, 0);
    other.update(0.0f);
    EXPECT_TRUE(std::isfinite(other.get_animation_radsec()));
    EXPECT_TRUE(std::isfinite(other.get_engine_rotation_angle()));
}

TEST_F(PropellerAnimationTest, WithoutDeadCentresAStandingEngineKeepsItsAngle)
{
    Starter starter(sim, 0);
    PropellerAnimation animation(0, sim, starter);
    run_engine(animation, 50, 0.3f);
    stop_engine();
    // The angle left by the last running frame, read before the first standing one. With no
    // centres to coast through it must hold for the next two seconds, although the engine was
    // turning at 50 rpm.
    const float angle = animation.get_engine_rotation_angle();
    for (int i = 0; i < 60; ++i) {
        animation.update(1.0f / 30.0f);
    }
    EXPECT_FLOAT_EQ(animation.get_engine_rotation_angle(), angle);
}

TEST_F(PropellerAnimationTest, DeadCentresAreSpreadFromTheFirst)
{
    Starter starter(sim, 0);
    PropellerAnimation animation(0, sim, starter);
    // Four centres lie 360 / 4 = 90 degrees apart, so from 45 they are 45, 135, 225 and 315. The
    // provider has no offset, so the propeller rests on the centre itself.
    animation.set_engine_dead_centers(4, 45);
    RandomPropellerStopAngleProvider nearest;
    animation.set_propeller_stopangle_provider(nearest);
    // The nearest centre to the start angle after a short coast tells the spread.
    run_engine(animation, 40, 0.2f);
    stop_engine();
    // About 6.7 s, enough to brake and then settle. Which centre is reached depends on the coast,
    // so each of the four is accepted.
    for (int i = 0; i < 200; ++i) {
        animation.update(1.0f / 30.0f);
    }
    const float rest = animation.get_engine_rotation_angle();
    bool on_a_centre = false;
    for (float centre : {45.0f, 135.0f, 225.0f, 315.0f}) {
        on_a_centre = on_a_centre || std::fabs(rest - centre) < 1e-3f;
    }
    EXPECT_TRUE(on_a_centre) << rest;
}

TEST_F(PropellerAnimationTest, ClicksWhenItLeavesItsZoneOtherThanForwards)
{
    Starter starter(sim, 0);
    PropellerAnimation animation(0, sim, starter);
    animation.set_position(1, 2, 3);
    animation.set_engine_dead_centers(6, 0);
    animation.set_engine_click_max_rpm(100);
    animation.set_clicks_gain(2);
    // The first update loads the four click sounds, even with no time passing, so position comes
    // before it.
    animation.update(0.0f);
    ASSERT_EQ(sounds.records.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        const auto& click = sounds.last("engine_click_" + std::to_string(k) + ".wav");
        EXPECT_EQ(click.equalizer, EQUALIZER_ENGINE) << k;
        EXPECT_FLOAT_EQ(click.z, 3) << k;
    }
    auto plays = [this] {
        int total = 0;
        for (const auto& record : sounds.records) {
            total += record->plays;
        }
        return total;
    };
    // The host turns the engine at half the click speed; the clicks judge the angle a frame late.
    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    set_rpm(50);
    auto step_to = [&](float angle) {
        sim.set_value(DataId::flightmodel2_engines_engine_rotation_angle_deg, 0, angle);
        animation.update(0.1f);
        animation.update(0.1f);
    };
    struct Step {
        float angle;
        int zone;
        int clicks;
    };
    // Centres at 0, 60, ..., 300 degrees; the zone is the first centre above the angle.
    for (const Step& s : {Step{10, 1, 0}, Step{130, 3, 1}, Step{190, 4, 1}, Step{70, 2, 2}, Step{130, 3, 2},
                          Step{350, 0, 3}, Step{250, 5, 4}}) {
        // From zone 1 to 3 a zone is skipped, which clicks; 3 to 4 is one step forwards and stays
        // silent; 4 back to 2 clicks. At 350 no centre lies above the angle, so the zone is 0 and
        // the move from 3 clicks too. The expected clicks are a running total.
        step_to(s.angle);
        EXPECT_EQ(plays(), s.clicks) << "to zone " << s.zone << " at " << s.angle;
    }
    const auto& first = sounds.last("engine_click_2.wav");
    EXPECT_EQ(first.plays, 1) << "each click takes the next of the four sounds";
    EXPECT_EQ(sounds.last("engine_click_1.wav").plays, 1);
    EXPECT_NEAR(first.gain, 0.5f * 0.1f * 2, 1e-5) << "volume x 0.1 x gain at half the click speed";
    EXPECT_NEAR(first.pitch, 0.95f, 1e-5);

    // At 50 rpm both moves would click, being zone 5 to 1 and 1 to 5, so here the limit of 100 rpm
    // is what silences them.
    set_rpm(150);
    step_to(10);
    step_to(250);
    EXPECT_EQ(plays(), 4) << "no clicks above the click speed";

    animation.on_disable();
    // Checked before the next update, which loads a new set that last would find instead. Deleted
    // records stay in the list, hence 4 + 4 = 8.
    EXPECT_TRUE(sounds.last("engine_click_1.wav").deleted);
    animation.update(0.1f);
    EXPECT_EQ(sounds.records.size(), 8u) << "loaded again after a disable";
}

TEST_F(PropellerAnimationTest, DiscTakesOverTheHostDrawing)
{
    PropellerDisc disc(sim, 1);
    disc.on_enable();
    EXPECT_EQ(sim.value(DataId::flightmodel2_engines_prop_disc_override, 1), 1);
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel2_engines_prop_disc_side_number_of_blades, 1), 456);
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel2_engines_prop_disc_disc_width, 1), 0.08f);
    EXPECT_FLOAT_EQ(sim.value(DataId::flightmodel2_engines_prop_disc_side_s_dim, 1), 32);

    struct Case {
        float rpm;
        float revs_per_s;
        int is_disc;
        float disc_alpha;
        float side_alpha;
    };
    sim.set_value(DataId::graphics_misc_cockpit_light_level_r, 0.75); // k = 0.5
    sim.set_value(DataId::flightmodel2_engines_prop_pitch_deg, 1, 26);
    for (const Case& c :
         {Case{1500, 2, 1, 0.5f * (0.6f - 0.1f * 500 / 1700), 0.5f * (0.08f - 0.02f * 500 / 1700)},
          Case{179, -4 + 79.0f / 900, 0, 0.5f * (0.2f + 0.8f * 79 / 200), 0.5f * (0.0125f + 0.0675f * 79 / 900)},
          Case{2700, -0.1f, 1, 0.25f, 0.03f}}) {
        // Set anew for each case because update moves on from the host's angle. In 0.1 s, 2 turns
        // a second make 72 degrees, so 100 becomes 172; at 179 rpm the disc appears to turn
        // backwards and ends near -40.8.
        sim.set_value(DataId::flightmodel2_engines_prop_rotation_angle_deg, 1, 100);
        set_rpm(c.rpm, 1);
        disc.update(0.1f);
        EXPECT_EQ(sim.value(DataId::flightmodel2_engines_prop_is_disc, 1), c.is_disc) << c.rpm;
        const float angle = std::fmod(100 + c.revs_per_s * 36, 360.0f);
        EXPECT_NEAR(sim.value(DataId::flightmodel2_engines_prop_rotation_angle_deg, 1), angle, 1e-3) << c.rpm;
        EXPECT_NEAR(sim.value(DataId::flightmodel2_engines_prop_disc_side_angle, 1), angle, 1e-3) << c.rpm;
        // At 1500 rpm the front alpha is 0.5 x (0.6 - 0.1 x 500 / 1700) = 0.285, and at 2700 it
        // has fallen to 0.5 x 0.5 = 0.25. The leading 0.5 is the light factor k.
        EXPECT_NEAR(sim.value(DataId::flightmodel2_engines_prop_disc_disc_alpha_front, 1), c.disc_alpha, 1e-4) << c.rpm;
        EXPECT_NEAR(sim.value(DataId::flightmodel2_engines_prop_disc_side_alpha_to_camera, 1), c.side_alpha, 1e-4)
            << c.rpm;
        EXPECT_NEAR(sim.value(DataId::flightmodel2_engines_prop_disc_disc_s, 1), c.rpm * 2 / 2700, 1e-4) << c.rpm;
        EXPECT_NEAR(sim.value(DataId::flightmodel2_engines_prop_disc_side_width, 1), 0.15f, 1e-5) << c.rpm;
    }
    set_rpm(100, 1);
    sim.set_value(DataId::flightmodel2_engines_prop_rotation_angle_deg, 1, 10);
    disc.update(0.1f);
    EXPECT_NEAR(sim.value(DataId::flightmodel2_engines_prop_rotation_angle_deg, 1), -134, 1e-3)
        << "fmod keeps the sign of the dividend";

    sim.set_paused(true);
    // Counting writes also catches a rewrite of the same value, which comparing values would miss.
    const int writes = sim.write_count(DataId::flightmodel2_engines_prop_is_disc);
    disc.update(0.1f);
    EXPECT_EQ(sim.write_count(DataId::flightmodel2_engines_prop_is_disc), writes);
    disc.on_disable();
    EXPECT_EQ(sim.value(DataId::flightmodel2_engines_prop_disc_override, 1), 0);
}

TEST_F(PropellerAnimationTest, AHugeHostAngleStillCoastsDownWithinOneTurn)
{
    Starter starter(sim, 0);
    PropellerAnimation animation(0, sim, starter);
    animation.set_engine_dead_centers(4, 0);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    set_rpm(50);
    // Floats near 1e30 lie far more than 360 apart, so taking off one turn at a time would never
    // change the angle.
    sim.set_value(DataId::flightmodel2_engines_engine_rotation_angle_deg, 0, 1e30);
    animation.update(0.1f);
    stop_engine();
    for (int i = 0; i < 10; ++i) {
        animation.update(0.1f);
        EXPECT_GE(animation.get_engine_rotation_angle(), 0);
        EXPECT_LE(animation.get_engine_rotation_angle(), 360);
    }
}
