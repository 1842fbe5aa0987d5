/*
 * Tests two sounds driven by ratio providers: one that loops while the product of its gain
 * providers is above 0, and one that plays once when its trigger reaches 1 or falls to 0. A test
 * writes a tone into the package folder, sets host values on the adapter, steps the sound with
 * update() and looks up its record by file name. Records outlive their sounds, so they can still
 * be read after on_disable(), which deletes the sound beneath. Most checks compare what was asked
 * of the sound; some read the OpenAL source itself.
 */
#include <algorithm>
#include <memory>

#include "SoundRig.h"
#include "airframe/ProviderControlledSound.h"
#include "airframe/RatioTriggeredSound.h"
#include "core/LambdaRatioProvider.h"
#include "core/RatioProvider.h"

using namespace ZYR;
using namespace AirframeSoundTest;

namespace {

class ProviderSoundsTest : public SoundRigFixture
{
protected:
    // A provider that stays at one value. The tests keep the result in a variable or vector
    // declared before the sound, so that it outlives the sound using it.
    RatioProvider ratio(float value)
    {
        RatioProvider provider;
        provider.set_ratio(value);
        return provider;
    }
};

} // namespace

// The expected gain is host volume times master volume times each provider, limited to 1. For the
// third case that is 0.8 * 0.5 * 0.5 = 0.2. A product of 0 must stop the sound, not only mute it.
TEST_F(ProviderSoundsTest, GainIsTheProductOfItsProvidersAndTheHostVolume)
{
    const std::string path = wav("stream.wav");
    struct Case {
        const char* name;
        std::vector<float> gains;
        float volume;
        bool master_active;
        float master;
        float expected;
    } cases[] = {
        {"no providers play at the volume", {}, 0.8f, false, 0.0f, 0.8f},
        {"providers multiply", {0.5f, 0.5f}, 1.0f, false, 0.0f, 0.25f},
        {"the outside model's master volume", {0.5f}, 0.8f, true, 0.5f, 0.2f},
        {"a gain above 1 is limited", {3.0f}, 1.0f, false, 0.0f, 1.0f},
        {"a provider at 0 stops it", {0.7f, 0.0f}, 1.0f, false, 0.0f, 0.0f},
        {"the host volume slider at 0 stops it", {1.0f}, 0.0f, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter.set_value(operation_sound_exterior_volume_ratio, c.volume);
        // An inactive knob must leave the gain alone: the first case expects the plain volume of
        // 0.8.
        adapter.set_active(valdren_sound_master_volume_knob, c.master_active);
        if (c.master_active) {
            adapter.set_value(valdren_sound_master_volume_knob, c.master);
        }
        // Filled completely before an element is handed to the sound, since growing the vector
        // later would move the elements.
        std::vector<RatioProvider> providers;
        for (float g : c.gains) {
            providers.push_back(ratio(g));
        }
        ProviderControlledSound sound(adapter, path.c_str(), EQUALIZER_EXTERNAL);
        // Replaces the default volume, which is the engine volume, as the motor test below shows.
        sound.set_volume_dataref(operation_sound_exterior_volume_ratio);
        for (const RatioProvider& p : providers) {
            sound.add_gain_provider(p);
        }
        sound.update(0.02f);
        // Looked up only after update(), which makes the sound; find() gives null before that. The
        // record exists even in the cases with a gain of 0.
        const SoundRecord& record = *sounds.find("stream.wav");
        EXPECT_EQ(record.type, EQUALIZER_EXTERNAL);
        EXPECT_NEAR(record.al_gain(), c.expected, 1e-5f);
        EXPECT_EQ(record.playing(), c.expected > 0.0f);
        if (c.expected > 0.0f) {
            EXPECT_EQ(record.looped_plays, 1);
        }
        sound.on_disable();
        // Reading through the reference is still valid here, because the record belongs to the rig
        // and not to the sound.
        EXPECT_TRUE(record.deleted);
    }
}

// A flap motor that fades as the engines get louder: 1 - the faster engine's rpm / 1000.
TEST_F(ProviderSoundsTest, MotorGainFollowsTheFasterEngine)
{
    const std::string path = wav("motor.wav");
    float rpm[2] = {500.0f, 900.0f};
    // Captures rpm by reference, so a change to the array takes effect at the next update without
    // touching the sound.
    LambdaRatioProvider fade([&] { return std::max(0.0f, 1.0f - std::max(rpm[0], rpm[1]) / 1000.0f); });
    RatioProvider max_gain = ratio(0.6f);
    adapter.set_value(operation_sound_engine_volume_ratio, 0.5);
    ProviderControlledSound sound(adapter, path.c_str());
    sound.add_gain_provider(fade);
    sound.add_gain_provider(max_gain);
    sound.update(0.02f);
    const SoundRecord& record = *sounds.find("motor.wav");
    // The faster engine at 900 rpm leaves 1 - 0.9 = 0.1; with the engine volume of 0.5 and the
    // maximum of 0.6 that makes 0.03.
    EXPECT_NEAR(record.gain, 0.1f * 0.5f * 0.6f, 1e-6f);
    EXPECT_TRUE(record.playing());
    // At 1000 rpm the fade reaches 0, which stops the loop.
    rpm[1] = 1000.0f;
    sound.update(0.02f);
    EXPECT_FLOAT_EQ(record.gain, 0.0f);
    EXPECT_FALSE(record.playing());
    // Now the first engine, at 500 rpm, is the faster one, so the fade is 0.5 and the gain 0.15.
    rpm[1] = 200.0f;
    sound.update(0.02f);
    EXPECT_NEAR(record.gain, 0.5f * 0.5f * 0.6f, 1e-6f);
    EXPECT_TRUE(record.playing());
    // One start at the beginning and one after the stop; updates in between must not start the
    // loop again.
    EXPECT_EQ(record.looped_plays, 2);
    sound.on_disable();
}

TEST_F(ProviderSoundsTest, PitchIsTheProductOfItsProviders)
{
    const std::string path = wav("pitch.wav");
    RatioProvider a = ratio(1.2f);
    RatioProvider b = ratio(0.5f);
    ProviderControlledSound sound(adapter, path.c_str());
    sound.add_pitch_provider(a);
    sound.add_pitch_provider(b);
    sound.update(0.02f);
    const SoundRecord& record = *sounds.find("pitch.wav");
    EXPECT_FLOAT_EQ(record.pitch, 0.6f);
    // The record shows what was asked for; this shows that the value also arrived at the OpenAL
    // source.
    EXPECT_NEAR(SoundTest::source_float(*record.al, AL_PITCH), 0.6f, 1e-6f);
    sound.on_disable();
}

// The sound plays only if the flag for the current view is set and the host is neither paused nor
// replaying. Each case goes from the cockpit to the changed state and back, so both stopping and
// resuming are covered.
TEST_F(ProviderSoundsTest, ViewFlagsPauseAndReplayStopTheSound)
{
    const std::string path = wav("view.wav");
    struct Case {
        const char* name;
        bool internal;
        bool external;
        bool view_external;
        bool paused;
        bool replay;
        bool plays;
    } cases[] = {
        {"cockpit sound in the cockpit", true, false, false, false, false, true},
        {"cockpit sound outside", true, false, true, false, false, false},
        {"outside sound outside", false, true, true, false, false, true},
        {"outside sound in the cockpit", false, true, false, false, false, false},
        {"neither view", false, false, false, false, false, false},
        {"paused", true, true, false, true, false, false},
        {"replay", true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProviderControlledSound sound(adapter, path.c_str());
        sound.set_internal(c.internal);
        sound.set_external(c.external);
        // Each case starts in the cockpit, so a sound with the internal flag is already playing
        // and has to be stopped by the change, not just kept from starting.
        set_view_external(false);
        sound.update(0.02f); // playing before the change
        set_view_external(c.view_external);
        adapter.set_paused(c.paused);
        set_replay(c.replay);
        sound.update(0.02f);
        EXPECT_EQ(sounds.find("view.wav")->playing(), c.plays);
        adapter.set_paused(false);
        set_replay(false);
        set_view_external(false);
        sound.update(0.02f);
        // Back in the cockpit with pause and replay off, the internal flag alone decides. The
        // paused case, for example, must play again.
        EXPECT_EQ(sounds.find("view.wav")->playing(), c.internal);
        sound.on_disable();
    }
}

// Placement, rolloff and cone are given once, when the sound is made.
TEST_F(ProviderSoundsTest, PlacementReachesTheSoundWhenItIsMade)
{
    const std::string path = wav("placed.wav");
    ProviderControlledSound sound(adapter, path.c_str());
    // No sound exists yet, so these values are held until the first update makes one.
    sound.set_position(camera, 1.0f, 2.0f, -3.0f);
    sound.set_rolloff_factor(0.3f);
    sound.set_rolloff_start_distance(2.5f);
    sound.set_cone_angles(90.0f, 0.0f, 120.0f);
    sound.update(0.02f);
    const SoundRecord* record = sounds.find("placed.wav");
    EXPECT_EQ(record->camera, &camera);
    EXPECT_FLOAT_EQ(record->x, 1.0f);
    EXPECT_FLOAT_EQ(record->z, -3.0f);
    EXPECT_FLOAT_EQ(record->rolloff, 0.3f);
    EXPECT_FLOAT_EQ(record->rolloff_start, 2.5f);
    // The record starts at -1 and keeps it unless a cone is passed on, so a negative angle shows
    // that no cone was set.
    EXPECT_LT(record->cone_inner, 0.0f) << "an inner angle of 0 is no cone";

    // New values given while the sound exists are kept but not passed on: the position count stays
    // at 1 and the cone stays unset.
    sound.set_position(camera, 5.0f, 5.0f, 5.0f);
    sound.set_cone_angles(90.0f, 30.0f, 120.0f);
    sound.update(0.02f);
    EXPECT_EQ(record->positions, 1);
    EXPECT_LT(record->cone_inner, 0.0f);

    sound.on_disable();
    // The update after on_disable() makes a second sound, which receives the latest position and
    // cone.
    sound.update(0.02f);
    EXPECT_EQ(sounds.count("placed.wav"), 2);
    // Needs a new lookup, as the old pointer still refers to the record of the deleted first
    // sound.
    record = sounds.find("placed.wav");
    EXPECT_FLOAT_EQ(record->x, 5.0f);
    EXPECT_FLOAT_EQ(record->cone_inner, 30.0f);
    EXPECT_FLOAT_EQ(record->cone_heading, 90.0f);
    sound.on_disable();
}

TEST_F(ProviderSoundsTest, AMissingFileIsToldOfOnceAndTheOthersPlay)
{
    const std::string present = wav("present.wav");
    // Only a path; no file is written there.
    const std::string missing = sound_path("missing.wav");
    ProviderControlledSound a(adapter, missing.c_str());
    ProviderControlledSound b(adapter, missing.c_str());
    ProviderControlledSound c(adapter, present.c_str());
    // Two sounds over three rounds ask for the missing file, yet the log may name it only once, so
    // the message is held back per file and not per sound.
    for (int i = 0; i < 3; ++i) {
        a.update(0.02f);
        b.update(0.02f);
        c.update(0.02f);
    }
    EXPECT_EQ(log.count("missing.wav could not be loaded"), 1) << log.text();
    EXPECT_FALSE(log.contains("present.wav could not"));
    EXPECT_TRUE(sounds.find("present.wav")->playing());
    a.on_disable();
    b.on_disable();
    c.on_disable();
}

// Only reaching 1 or reaching 0 from above counts as an edge; values in between play nothing. At
// the first update a 1 counts as a rise, but a 0 does not count as a fall.
TEST_F(ProviderSoundsTest, TriggeredSoundPlaysOnTheEdgesOnly)
{
    const std::string on = wav("click_on.wav");
    struct Case {
        const char* name;
        std::vector<float> trigger;
        int on_plays;
        // -1 is the record's starting value, so those cases also check that no pitch is passed on
        // without a play.
        float last_pitch;
    } cases[] = {
        {"0, 0.5, 1 plays at the step to 1", {0.0f, 0.5f, 1.0f}, 1, 1.1f},
        {"already at 1 at the first update", {1.0f}, 1, 1.1f},
        {"staying between 0 and 1", {0.2f, 0.8f, 0.3f, 0.9f}, 0, -1.0f},
        {"0 at the first update", {0.0f, 0.0f}, 0, -1.0f},
        // One sound only: the fall plays it lower; the rise was still playing, so only it is heard.
        {"1, 0.4, 0 falls", {1.0f, 0.4f, 0.0f}, 1, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RatioProvider trigger;
        // The sound follows this trigger object itself, so each set_ratio() below is seen at the
        // next update.
        RatioTriggeredSound sound(adapter, on.c_str(), trigger);
        sound.set_pitch(1.1f);
        for (float value : c.trigger) {
            trigger.set_ratio(value);
            sound.update(0.02f);
        }
        const SoundRecord* record = sounds.find("click_on.wav");
        EXPECT_EQ(record->plays, c.on_plays);
        EXPECT_EQ(record->looped_plays, 0);
        EXPECT_FLOAT_EQ(record->pitch, c.last_pitch);
        sound.on_disable();
        EXPECT_TRUE(record->deleted);
    }
}

TEST_F(ProviderSoundsTest, TriggeredSoundFallsToItsOffSoundOrALowerOn)
{
    const std::string on = wav("switch_on.wav");
    const std::string off = wav("switch_off.wav");
    const std::string missing = sound_path("switch_gone.wav");
    {
        RatioProvider trigger;
        RatioTriggeredSound sound(adapter, on.c_str(), off.c_str(), trigger);
        sound.set_pitch(1.2f);
        // Starting at 0.5 never reaches 1, so the on sound stays unplayed, but dropping from there
        // to 0 is still a fall.
        trigger.set_ratio(0.5f);
        sound.update(0.02f);
        trigger.set_ratio(0.0f);
        sound.update(0.02f);
        EXPECT_EQ(sounds.find("switch_on.wav")->plays, 0);
        EXPECT_EQ(sounds.find("switch_off.wav")->plays, 1);
        // The off sound is played at the set pitch, without the lowering used when the on sound
        // stands in for it.
        EXPECT_FLOAT_EQ(sounds.find("switch_off.wav")->pitch, 1.2f);
        sound.on_disable();
    }
    {
        // An off sound that did not load gives way to the on sound, lower.
        RatioProvider trigger;
        RatioTriggeredSound sound(adapter, on.c_str(), missing.c_str(), trigger);
        sound.set_pitch(1.2f);
        trigger.set_ratio(0.5f);
        sound.update(0.02f);
        trigger.set_ratio(0.0f);
        sound.update(0.02f);
        EXPECT_EQ(sounds.find("switch_on.wav")->plays, 1);
        // The fall lowers the pitch to 0.85 * 1.2 = 1.02. The on sound was not playing beforehand,
        // so here the lower click is really started.
        EXPECT_FLOAT_EQ(sounds.find("switch_on.wav")->pitch, 0.85f * 1.2f);
        sound.on_disable();
    }
}

TEST_F(ProviderSoundsTest, TriggeredGainWhileEnginesRun)
{
    const std::string on = wav("engine_click.wav");
    // The rig sets one engine; with two, the first case can show that an engine other than the
    // first is enough.
    adapter.set_value(aircraft_engine_acf_num_engines, 2);
    struct Case {
        const char* name;
        // Applies as soon as one engine runs: 0.3 * 0.5 = 0.15. It can only lower the gain, so 1.5
        // leaves 0.5 and does not give 0.75.
        float factor;
        std::vector<double> running;
        float expected;
    } cases[] = {
        {"second engine runs", 0.3f, {0, 1}, 0.3f * 0.5f},
        {"no engine runs", 0.3f, {0, 0}, 0.5f},
        {"a factor above 1 changes nothing", 1.5f, {1, 1}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter.set_array(flightmodel_engine_engn_running, c.running);
        RatioProvider trigger;
        // Already at 1, so the single update below counts as a rise and plays the sound.
        trigger.set_ratio(1.0f);
        RatioTriggeredSound sound(adapter, on.c_str(), trigger);
        sound.set_gain(0.5f);
        sound.set_gain_when_engines_on(c.factor);
        sound.update(0.02f);
        EXPECT_NEAR(sounds.find("engine_click.wav")->al_gain(), c.expected, 1e-6f);
        sound.on_disable();
    }
}

TEST_F(ProviderSoundsTest, TriggeredSoundIsPlacedAtOnceAndSilentWhilePausedOrReplaying)
{
    const std::string on = wav("placed_click.wav");
    RatioProvider trigger;
    RatioTriggeredSound sound(adapter, on.c_str(), trigger);
    sound.update(0.02f);
    // Unlike the provider-controlled sound, this one passes a position on to a sound already made,
    // with no further update.
    sound.set_position(camera, 0.5f, 1.0f, 1.5f);
    const SoundRecord* record = sounds.find("placed_click.wav");
    EXPECT_EQ(record->camera, &camera);
    EXPECT_FLOAT_EQ(record->z, 1.5f);

    adapter.set_paused(true);
    trigger.set_ratio(1.0f);
    sound.update(0.02f);
    adapter.set_paused(false);
    // The trigger is still at 1 after the pause, but the rise was used up during it and must not
    // be played late.
    sound.update(0.02f);
    set_replay(true);
    trigger.set_ratio(0.0f);
    sound.update(0.02f);
    trigger.set_ratio(1.0f);
    sound.update(0.02f);
    // Two rises and a fall have gone by without a play.
    EXPECT_EQ(record->plays, 0) << "edges while paused or replaying are passed over";
    set_replay(false);
    sound.on_disable();
}

// The factories turn an integer host value into a trigger running from off to on. With off 0 and
// on 2, a value of 1 lies halfway, so the step to 0 is a fall and clicks at a pitch of 0.85.
TEST_F(ProviderSoundsTest, IntDatarefClicks)
{
    const std::string on = wav("dataref_click.wav");
    struct Case {
        const char* name;
        int index;
        int off;
        int on;
        std::vector<int> values;
        int plays;
        float pitch;
    } cases[] = {
        {"off to on clicks once", -1, 0, 1, {0, 1, 1}, 1, 1.0f},
        {"a value past on reads as on", -1, 0, 1, {0, 2}, 1, 1.0f},
        {"an array element", 2, 0, 1, {0, 1}, 1, 1.0f},
        // Off and on alike: a step at that value, not a division by zero.
        {"equal values make a step", -1, 3, 3, {3, 4}, 1, 1.0f},
        {"back to off clicks lower", -1, 0, 2, {1, 0}, 1, 0.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An index of -1 in the table stands for a plain value; otherwise the sound reads that one
        // element of an array.
        std::unique_ptr<RatioTriggeredSound> sound = c.index < 0
            ? RatioTriggeredSound::from_int_dataref(adapter, on.c_str(), cockpit2_switches_avionics_power_on, c.off,
                                                    c.on)
            : RatioTriggeredSound::from_int_v_dataref(adapter, on.c_str(), cockpit2_switches_avionics_power_on, c.index,
                                                      c.off, c.on);
        for (int value : c.values) {
            if (c.index < 0) {
                adapter.set_value(cockpit2_switches_avionics_power_on, value);
            } else {
                adapter.set_value(cockpit2_switches_avionics_power_on, c.index, value);
            }
            // One update for each value, so a repeated value such as the second 1 in the first
            // case must not click again.
            sound->update(0.02f);
        }
        const SoundRecord* record = sounds.find("dataref_click.wav");
        EXPECT_EQ(record->plays, c.plays);
        EXPECT_FLOAT_EQ(record->pitch, c.pitch);
        sound->on_disable();
    }
}
