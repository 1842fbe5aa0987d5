/*
 * Runs the engine and airframe sound parts against a fake simulator and judges them by the records
 * their sounds leave behind. A test sets shaft speed, mixture, view or pause state, then steps
 * simulated time and updates the part; each rise of a play count becomes a Shot whose time, pitch
 * and gain are checked. Since the parts draw intervals and samples at random, the tests check
 * bounds, or reseed and expect the same sequence again. The fixture's clock also feeds the static
 * time sources, and parts are disabled between cases so that the next one starts with fresh
 * sounds.
 */
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "SoundRig.h"
#include "airframe/BackfireSounds.h"
#include "airframe/EngineCoolingSounds.h"
#include "airframe/FuselageResonanceSound.h"
#include "airframe/ProviderControlledSound.h"
#include "airframe/RatioTriggeredSound.h"
#include "airframe/StreamedWindSound.h"
#include "airframe/TurbulentWindSound.h"
#include "airframe/StartupSounds.h"
#include "core/DataContainer.h"
#include "helpers/Helpers.h"
#include "core/RatioProvider.h"
#include "core/system/System.h"
#include "engine/Cylinders.h"
#include "engine/ICombustionDataProvider.h"
#include "engine/IStoichiometricMonitor.h"

using namespace ZYR;
using namespace AirframeSoundTest;

namespace {

// Stands in for the mixture measurement: a test sets the ratio directly, and clearing valid plays
// the part of a stopped engine.
class FixedMonitor : public IStoichiometricMonitor
{
public:
    float get_average_sfc_ratio() const override { return ratio; }
    bool has_valid_data() const override { return valid; }
    unsigned get_engine_number() const override { return 1; }
    float ratio = 0.0f;
    bool valid = true;
};

// Both adjustable ratios start at 0, so a test that raises one of them knows which kind of pop it
// hears.
class FixedCombustion : public ICombustionDataProvider
{
public:
    float get_sparkling_ratio() const override { return sparkling; }
    float get_backfire_ratio() const override { return backfire; }
    float get_sparkling_zone_ratio() const override { return 0.5f; }
    float sparkling = 0.0f;
    float backfire = 0.0f;
};

// Which of a family of one-shot sounds started in one frame, at what pitch and gain.
struct Shot {
    double time;
    int index;
    float pitch;
    float gain;
    // Gain is left out of the comparison. Times come from sums and differences of doubles and get
    // a small tolerance, while pitch must match exactly because a seeded draw has to repeat bit
    // for bit.
    bool operator==(const Shot& o) const
    {
        return std::fabs(time - o.time) < 1e-6 && index == o.index && pitch == o.pitch;
    }
};

class EngineSoundsTest : public SoundRigFixture
{
protected:
    EngineSoundsTest()
    {
        // Both time sources are static and hold this fixture's address.
        System::set_time_source([this] { return clock; });
        EngineCoolingSounds::set_time_source([this] { return clock; });
    }
    // Without this reset the static time sources would go on calling into a destroyed fixture and
    // break whichever test runs next.
    ~EngineSoundsTest() override
    {
        System::set_time_source({});
        EngineCoolingSounds::set_time_source({});
    }

    // The frames in which one of the named sounds was started, over a run of the given
    // length; times from the run's start.
    template <typename Part>
    std::vector<Shot> run(Part& part, const std::vector<std::string>& names, double seconds, double step = 0.05)
    {
        // The simulator time is not reset, so runs can follow one another and a part keeps its
        // schedule from one to the next.
        const double start = adapter.get_elapsed_time();
        std::vector<Shot> shots;
        // Plays already made count from where they stand; a sound made during the run from 0.
        std::map<const SoundRecord*, int> seen;
        for (const SoundRecord& record : sounds.records()) {
            seen[&record] = record.plays;
        }
        // Time moves before the update, so a sound started in the first frame is stamped 0.05 with
        // the default step, not 0.
        for (double t = 0; t < seconds; t += step) {
            adapter.advance_time(step);
            clock += step;
            part.update(static_cast<float>(step));
            for (std::size_t i = 0; i < names.size(); ++i) {
                // Looked up again in every frame, because a part may create its sounds only during
                // an update; until then there is no record.
                const SoundRecord* record = sounds.find(names[i]);
                // Several plays of one sound within a frame count as a single shot.
                if (record != nullptr && record->plays > seen[record]) {
                    shots.push_back(
                        {adapter.get_elapsed_time() - start, static_cast<int>(i), record->pitch, record->gain});
                }
                if (record != nullptr) {
                    seen[record] = record->plays;
                }
            }
        }
        return shots;
    }
    // File numbers begin at 1 but Shot::index at 0, so index 2 means the file numbered 3.
    static std::vector<std::string> numbered(const char* pattern, int count)
    {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i) {
            names.push_back(Helpers::format(pattern, i));
        }
        return names;
    }
    // The head temperature goes in through a saved state. The key names engine 0, so this works
    // for cylinders built with index 0.
    void set_cht_f(Cylinders& cylinders, float cht_f)
    {
        DataContainer state;
        state.set_float("system.engine[0].CHT", cht_f);
        cylinders.load_state(state);
    }

    // Seconds handed out by both time sources. run() moves it along with the simulator time, and a
    // test may set it to jump ahead or back.
    double clock = 1.8e9;
    // The simulator value is in radians per second: 300 rpm are stored as about 31.4.
    void engine_rpm(float rpm, int engine = 0)
    {
        adapter.set_value(flightmodel_engine_engn_tacrad, engine, Helpers::rpm_to_rads(rpm));
    }
};

} // namespace

TEST_F(EngineSoundsTest, FuselageResonanceOnThePassThroughTheBand)
{
    wav("fuselage_resonance.wav");
    adapter.set_value(operation_sound_engine_volume_ratio, 0.5);
    FuselageResonanceSound resonance(1, adapter, camera);
    resonance.set_resonance_startup_gain(0.2f);
    resonance.set_resonance_shutdown_gain(0.6f);
    // The rows build on each other, since one object goes through them all and remembers which
    // side it entered the band from. With the volume at 0.5 the gains are 0.2 x 0.5 = 0.1 on the
    // way up and 0.6 x 0.5 = 0.3 after the band.
    struct Step {
        float rpm;
        bool playing;
        float gain;
    } start_up[] = {
        {0, false, 0.1f},
        {149, false, 0.1f},
        {300, true, 0.1f}, // the gain of the way up stays inside the band
        {600, true, 0.3f}, // past the band: the shut-down gain, the shudder runs out
    };
    for (const Step& s : start_up) {
        SCOPED_TRACE(s.rpm);
        engine_rpm(s.rpm, 1);
        resonance.update(0.02f);
        const SoundRecord& record = *sounds.find("fuselage_resonance.wav");
        EXPECT_EQ(record.type, EQUALIZER_INTERNAL);
        EXPECT_EQ(record.playing(), s.playing);
        EXPECT_NEAR(record.gain, s.gain, 1e-6f);
    }
    const SoundRecord& record = *sounds.find("fuselage_resonance.wav");
    EXPECT_EQ(record.camera, &camera);
    EXPECT_FLOAT_EQ(record.z, 0.0f);
    EXPECT_EQ(record.looped_plays, 0);
    // Leaving the band at 600 rpm neither stopped the sound nor started it again, so the single
    // play dates from 300 rpm.
    EXPECT_EQ(record.plays, 1);
    adapter.set_paused(true);
    // The speed lies inside the band, so only the pause can be the reason for silence.
    engine_rpm(300, 1);
    resonance.update(0.02f);
    EXPECT_FALSE(record.playing()) << "paused";
    adapter.set_paused(false);
    set_replay(true);
    resonance.update(0.02f);
    EXPECT_FALSE(record.playing()) << "replay";
    set_replay(false);
    // The engine was last above the band, so re-entering it uses the shut-down gain; the pause and
    // the replay in between did not make the part forget this.
    engine_rpm(300, 1);
    resonance.update(0.02f);
    EXPECT_TRUE(record.playing()) << "the way down";
    EXPECT_NEAR(record.gain, 0.3f, 1e-6f);
}

TEST_F(EngineSoundsTest, FuselageResonanceWithEqualEdgesNeverPlays)
{
    wav("fuselage_resonance.wav");
    FuselageResonanceSound resonance(0, adapter, camera);
    // Equal edges leave no band at all: even a speed of exactly 300 rpm must stay silent.
    resonance.set_resonance_min_rpm(300);
    resonance.set_resonance_max_rpm(300);
    resonance.set_resonance_shutdown_gain(0.0f);
    for (float rpm : {0.0f, 300.0f, 301.0f}) {
        engine_rpm(rpm);
        resonance.update(0.02f);
        EXPECT_FALSE(sounds.find("fuselage_resonance.wav")->playing()) << rpm;
    }
    EXPECT_FLOAT_EQ(sounds.find("fuselage_resonance.wav")->gain, 0.0f);
}

TEST_F(EngineSoundsTest, BackfireBangsOnlyWhenTheMixtureIsRichAndTheEngineRuns)
{
    const auto names = numbered("engine_backfire_%d.wav", 4);
    for (const std::string& name : names) {
        wav(name);
    }
    // No bounds are set here, so the rows probe the default minimum of 4, which itself does not
    // bang.
    struct Case {
        const char* name;
        float ratio;
        bool valid;
        bool paused;
        bool replay;
        bool bangs;
    } cases[] = {
        {"far too rich", 20, true, false, false, true},   {"just above the minimum", 4.01f, true, false, false, true},
        {"at the minimum", 4, true, false, false, false}, {"engine stopped", 20, false, false, false, false},
        {"paused", 20, true, true, false, false},         {"replay", 20, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedMonitor monitor;
        monitor.ratio = c.ratio;
        monitor.valid = c.valid;
        adapter.set_paused(c.paused);
        set_replay(c.replay);
        BackfireSounds backfire(adapter, monitor);
        backfire.set_position(0, 0, -2);
        EXPECT_EQ(backfire.get_engine_number(), 1u);
        EXPECT_FALSE(backfire.is_running());
        // Thirty seconds are longer than the 22.5 s gap that the next test allows just above the
        // minimum, so a bang has to fall within them.
        EXPECT_EQ(run(backfire, names, 30).empty(), !c.bangs);
        // The record is read in the silent cases too, so the sounds must be loaded even while
        // paused or in replay.
        const SoundRecord& record = *sounds.find("engine_backfire_3.wav");
        EXPECT_EQ(record.type, EQUALIZER_ENGINE);
        EXPECT_FLOAT_EQ(record.z, -2.0f);
        EXPECT_FLOAT_EQ(record.rolloff, 0.5f);
        backfire.on_disable();
        EXPECT_TRUE(record.deleted);
    }
    adapter.set_paused(false);
    set_replay(false);
}

TEST_F(EngineSoundsTest, BackfireGainPitchAndIntervals)
{
    const auto names = numbered("engine_backfire_%d.wav", 4);
    for (const std::string& name : names) {
        wav(name);
    }
    adapter.set_value(operation_sound_engine_volume_ratio, 0.8);
    struct Case {
        const char* name;
        float min;
        float max;
        float ratio;
        bool external;
        float gain;
        // Upper end of the random interval in seconds: 12.5 once the ratio reaches the maximum,
        // close to 22.5 just above the minimum. The lower end is 2.5 in each case.
        double longest_gap;
    } cases[] = {
        {"richest, in the cockpit", 12, 20, 25, false, 0.07f * 0.8f * 0.5f, 12.5},
        {"richest, outside", 12, 20, 20, true, 0.8f * 0.5f, 12.5},
        {"just above the minimum", 12, 20, 12.1f, true, 0.8f * 0.5f, 22.5},
        // Equal bounds are a step: above the bound it bangs at the richest rate.
        {"equal bounds", 12, 12, 12.5f, true, 0.8f * 0.5f, 12.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedMonitor monitor;
        monitor.ratio = c.ratio;
        set_view_external(c.external);
        BackfireSounds backfire(adapter, monitor);
        backfire.set_min_stoich_ratio(c.min);
        backfire.set_max_stoich_ratio(c.max);
        backfire.set_gain(0.5f);
        // Even with every gap at 22.5 s, 400 s hold 17 bangs, so the count below cannot fail by
        // bad luck.
        const std::vector<Shot> shots = run(backfire, names, 400);
        ASSERT_GT(shots.size(), 15u);
        double longest = 0;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i].gain, c.gain, 1e-6f);
            EXPECT_GE(shots[i].pitch, 0.8f);
            EXPECT_LT(shots[i].pitch, 1.0f);
            if (i > 0) {
                EXPECT_NE(shots[i].index, shots[i - 1].index) << "never the same bang twice running";
                const double gap = shots[i].time - shots[i - 1].time;
                EXPECT_GE(gap, 2.5);
                // A bang is noticed at the end of its 0.05 s frame, which can stretch a measured
                // gap by one step.
                EXPECT_LE(gap, c.longest_gap + 0.06);
                longest = std::max(longest, gap);
            }
        }
        // The longest gaps of a few dozen draws come near the window's end.
        EXPECT_GT(longest, c.longest_gap - 4.0);
        backfire.on_disable();
    }
}

// Two engines' backfires drawn in the same second no longer repeat each other, and a
// seeded run repeats exactly.
TEST_F(EngineSoundsTest, BackfireSourcesDrawTheirOwnSequences)
{
    const auto names = numbered("engine_backfire_%d.wav", 4);
    for (const std::string& name : names) {
        wav(name);
    }
    FixedMonitor monitor;
    monitor.ratio = 20;
    // Seeds before the parts are built, then runs both over the same span of simulator time, so
    // any difference between them comes from their own draws and not from the clock.
    auto pair = [&](unsigned seed) {
        Random::seed(seed);
        adapter.set_elapsed_time(0);
        BackfireSounds left(adapter, monitor);
        BackfireSounds right(adapter, monitor);
        const double start = adapter.get_elapsed_time();
        const std::vector<Shot> a = run(left, names, 120);
        // Rewound for the second part; shot times are relative to the run's start, which makes the
        // two lists comparable.
        adapter.set_elapsed_time(start);
        const std::vector<Shot> b = run(right, names, 120);
        left.on_disable();
        right.on_disable();
        // Enough bangs are needed here, because two empty lists would also pass as an exact repeat
        // further down.
        EXPECT_GT(a.size(), 8u);
        EXPECT_NE(a, b);
        return std::make_pair(a, b);
    };
    const auto first = pair(2024);
    const auto again = pair(2024);
    EXPECT_EQ(first.first, again.first);
    EXPECT_EQ(first.second, again.second);
    // Other users of the C library's generator are left alone.
    std::srand(5);
    const int expected = std::rand();
    // Puts the generator back to the same point: a single draw from it during the run would shift
    // the next value away from the expected one.
    std::srand(5);
    BackfireSounds other(adapter, monitor);
    run(other, names, 30);
    EXPECT_EQ(std::rand(), expected);
    other.on_disable();
}

TEST_F(EngineSoundsTest, BackfireWithMissingFilesTellsOfEachOnceAndBangsWithTheRest)
{
    wav("engine_backfire_1.wav");
    wav("engine_backfire_2.wav");
    FixedMonitor monitor;
    monitor.ratio = 20;
    BackfireSounds backfire(adapter, monitor);
    // Only two of the four files exist, and the bangs must keep coming from those.
    const std::vector<Shot> shots = run(backfire, numbered("engine_backfire_%d.wav", 4), 200);
    backfire.on_disable();
    // Disabling dropped the sounds, so this run tries the missing files a second time; the counts
    // of 1 below show that the message is not repeated.
    run(backfire, numbered("engine_backfire_%d.wav", 4), 1); // loads again
    EXPECT_EQ(log.count("engine_backfire_3.wav could not be loaded"), 1);
    EXPECT_EQ(log.count("engine_backfire_4.wav could not be loaded"), 1);
    EXPECT_FALSE(log.contains("engine_backfire_1.wav could not"));
    EXPECT_GT(shots.size(), 10u);
    backfire.on_disable();
}

TEST_F(EngineSoundsTest, StartupPopsWhileCrankingWithFuel)
{
    const auto names = numbered("engine_start_%d.wav", 6);
    for (const std::string& name : names) {
        wav(name);
    }
    adapter.set_value(operation_sound_engine_volume_ratio, 0.5);
    Cylinders cylinders(0, adapter, 2700, 1000, false);
    engine_rpm(120);
    {
        // No provider is added to this part, unlike in the cases below, though the engine turns at
        // cranking speed.
        StartupSounds startup(adapter, cylinders);
        EXPECT_TRUE(run(startup, names, 30).empty()) << "no combustion data, no pops";
        startup.on_disable();
    }
    // With the volume at 0.5 a pop has a gain of 0.2 x 0.5 = 0.1 outside, and 0.3 of that, 0.03,
    // in the cockpit. The gain of the silent rows is never compared, as they yield no shots.
    struct Case {
        const char* name;
        float rpm;
        float backfire;
        bool external;
        bool pops;
        float gain;
    } cases[] = {
        {"cranking in the cockpit", 120, 1, false, true, 0.2f * 0.5f * 0.3f},
        {"cranking outside", 120, 2, true, true, 0.2f * 0.5f},
        {"no backfire", 120, 0, true, false, 0},
        {"barely turning", 10, 1, true, false, 0},
        {"too fast for cranking", 200, 1, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_rpm(c.rpm);
        set_view_external(c.external);
        FixedCombustion combustion;
        combustion.backfire = c.backfire;
        StartupSounds startup(adapter, cylinders);
        startup.add_combustion_data_provider(combustion);
        const std::vector<Shot> shots = run(startup, names, 60);
        EXPECT_EQ(!shots.empty(), c.pops);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i].gain, c.gain, 1e-6f);
            EXPECT_GE(shots[i].pitch, 0.8f);
            if (i > 0) {
                // A backfire ratio above 1 may bring the next pop forward.
                if (c.backfire <= 1) {
                    // Half a second is the shortest gap at a ratio up to 1; the tiny allowance
                    // covers rounding in the summed frame times.
                    EXPECT_GE(shots[i].time - shots[i - 1].time, 0.5 - 1e-6);
                }
                EXPECT_NE(shots[i].index, shots[i - 1].index);
            }
        }
        EXPECT_FLOAT_EQ(sounds.find("engine_start_1.wav")->rolloff, 0.5f);
        startup.on_disable();
    }
}

TEST_F(EngineSoundsTest, StartupCracklesForTwoSecondsAfterTheCatch)
{
    const auto names = numbered("engine_start_%d.wav", 6);
    for (const std::string& name : names) {
        wav(name);
    }
    set_view_external(true);
    Cylinders cylinders(0, adapter, 2700, 1000, false);
    FixedCombustion combustion;
    // The backfire ratio stays 0, so the pops counted here come from the sparkling alone.
    combustion.sparkling = 1;
    StartupSounds startup(adapter, cylinders);
    startup.add_combustion_data_provider(combustion);
    // Counts shots later than from and up to and including to, so neighbouring windows do not
    // count a shot twice.
    auto pops_between = [](const std::vector<Shot>& shots, double from, double to) {
        int n = 0;
        for (const Shot& s : shots) {
            n += s.time > from && s.time <= to;
        }
        return n;
    };
    engine_rpm(350);
    std::vector<Shot> shots = run(startup, names, 6);
    // Pops come at most half a second apart, none after the window; a playing sound skips one.
    EXPECT_GE(pops_between(shots, 0, 2.05), 2);
    // The limit is the two-second window plus one frame of 0.05 s.
    EXPECT_EQ(pops_between(shots, 2.05, 6), 0);

    engine_rpm(250); // between 100 and 300: the catch time stays
    EXPECT_TRUE(run(startup, names, 3).empty());
    // Without a drop below 100 rpm this is no new catch, and the first window ran out long ago.
    engine_rpm(350);
    EXPECT_TRUE(run(startup, names, 3).empty());

    engine_rpm(50); // stopped again: the next catch has a window of its own
    // The part must see the low speed in at least one update, or the next rise would not count as
    // a catch.
    run(startup, names, 1);
    // The pops of the first window still sound in real time; fresh sounds are silent.
    startup.on_disable();
    engine_rpm(350);
    shots = run(startup, names, 4);
    EXPECT_GE(pops_between(shots, 0, 2.05), 2);
    EXPECT_EQ(pops_between(shots, 2.05, 4), 0);

    // Both the stop and the new catch happen while paused, so a fresh window alone must not bring
    // pops.
    adapter.set_paused(true);
    engine_rpm(50);
    run(startup, names, 1);
    engine_rpm(350);
    EXPECT_TRUE(run(startup, names, 2).empty()) << "paused";
    adapter.set_paused(false);
    startup.on_disable();
}

TEST_F(EngineSoundsTest, StartupSourcesDrawTheirOwnSequences)
{
    const auto names = numbered("engine_start_%d.wav", 6);
    for (const std::string& name : names) {
        wav(name);
    }
    Cylinders cylinders(0, adapter, 2700, 1000, false);
    engine_rpm(120);
    FixedCombustion combustion;
    combustion.backfire = 0.5f;
    // Works like the backfire version: both parts share the seed and the time span, yet have to
    // differ from each other.
    auto pair = [&](unsigned seed) {
        Random::seed(seed);
        adapter.set_elapsed_time(0);
        StartupSounds left(adapter, cylinders);
        StartupSounds right(adapter, cylinders);
        left.add_combustion_data_provider(combustion);
        right.add_combustion_data_provider(combustion);
        const double start = adapter.get_elapsed_time();
        const std::vector<Shot> a = run(left, names, 60);
        adapter.set_elapsed_time(start);
        const std::vector<Shot> b = run(right, names, 60);
        left.on_disable();
        right.on_disable();
        EXPECT_GT(a.size(), 5u);
        EXPECT_NE(a, b);
        return std::make_pair(a, b);
    };
    const auto first = pair(77);
    // Comparing the pairs checks the sequences of both parts at once.
    EXPECT_EQ(pair(77), first);
}

TEST_F(EngineSoundsTest, CoolingTicksAfterShutDown)
{
    const auto names = numbered("engine/exhaust_tic_%d.wav", 10);
    // The sound names contain a subfolder, which has to exist before the files can be written.
    mkdir((folder.path() + "/sounds/engine").c_str(), 0755);
    for (const std::string& name : names) {
        wav(name);
    }
    Cylinders cylinders(0, adapter, 2700, 1000, false);
    set_cht_f(cylinders, 320);
    EngineCoolingSounds cooling(adapter, cylinders, 0.0f, 0.5f, -1.5f);
    engine_rpm(2000);
    // These frames also let the part see the engine running, and the cooling time is counted from
    // the last of them.
    EXPECT_TRUE(run(cooling, names, 5).empty()) << "running";
    engine_rpm(0);
    // Only the middle window ticks: the metal is silent at first and has gone quiet again after
    // half an hour, although the head temperature is held at 320 °F throughout.
    struct Window {
        const char* name;
        double from; // seconds after shut-down
        double to;
        bool ticks;
    } windows[] = {
        {"the first minute", 0, 60, false},
        {"from the third to the fifth minute", 180, 300, true},
        {"after half an hour", 1800, 1900, false},
    };
    const double shutdown = clock;
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        // Jumps straight to the window. The simulator time is set to the same value so that ticks
        // scheduled earlier are not still waiting in the future.
        clock = shutdown + w.from;
        adapter.set_elapsed_time(clock);
        const std::vector<Shot> shots = run(cooling, names, w.to - w.from, 0.1);
        EXPECT_EQ(!shots.empty(), w.ticks);
        for (std::size_t i = 1; i < shots.size(); ++i) {
            // 0.75 s at 300 °F and above, up to twice that.
            EXPECT_GE(shots[i].time - shots[i - 1].time, 0.75 - 1e-6);
            EXPECT_LE(shots[i].time - shots[i - 1].time, 3 * 1.5 + 0.1) << "a skipped tick at most doubles";
            EXPECT_NE(shots[i].index, shots[i - 1].index);
            EXPECT_GE(shots[i].pitch, 0.95f);
            EXPECT_LT(shots[i].pitch, 1.05f);
        }
    }
    const SoundRecord& record = *sounds.find("engine/exhaust_tic_1.wav");
    EXPECT_EQ(record.type, EQUALIZER_ENGINE);
    EXPECT_FLOAT_EQ(record.rolloff, 9.0f);
    EXPECT_FLOAT_EQ(record.z, -1.5f);
    EXPECT_FLOAT_EQ(record.gain, 0.075f) << "in the cockpit";
    set_view_external(true);
    // Two frames are enough for the new gain, although no tick is due this long after shut-down.
    run(cooling, names, 0.2);
    EXPECT_FLOAT_EQ(record.gain, 1.0f);

    // Cool heads never tick.
    set_cht_f(cylinders, 150);
    // 200 s lies inside the window that ticked before, so the low head temperature is the only
    // thing left to keep it silent.
    clock = shutdown + 200;
    EXPECT_TRUE(run(cooling, names, 60).empty());
    cooling.on_disable();
    EXPECT_TRUE(record.deleted);
}

TEST_F(EngineSoundsTest, CoolingOfAHotEngineNeverSeenRunning)
{
    const auto names = numbered("engine/exhaust_tic_%d.wav", 10);
    mkdir((folder.path() + "/sounds/engine").c_str(), 0755);
    for (const std::string& name : names) {
        wav(name);
    }
    Cylinders cylinders(0, adapter, 2700, 1000, false);
    // There is no shut-down to count from here; an engine that is hot and standing ticks right
    // away, without the silent first minute.
    set_cht_f(cylinders, 400);
    EngineCoolingSounds cooling(adapter, cylinders, 0, 0, 0);
    engine_rpm(0);
    // The first due tick only schedules; every later one plays.
    cooling.update(0.1f);
    // One update creates all ten sounds, before the first of them is played.
    EXPECT_EQ(sounds.records().size(), 10u);
    const std::vector<Shot> shots = run(cooling, names, 20, 0.05);
    EXPECT_GE(shots.size(), 9u);
    // At the shortest interval of 0.75 s, 20 s have room for 26 full gaps and so at most 27 ticks;
    // the lower limit leaves space for skipped ones.
    EXPECT_LE(shots.size(), 27u);
    adapter.set_paused(true);
    EXPECT_TRUE(run(cooling, names, 10).empty()) << "paused";
    adapter.set_paused(false);
    cooling.on_disable();
}

// A host without a sound layer: every part runs its frame, makes nothing and logs nothing.
TEST_F(EngineSoundsTest, WithoutASoundLayerNothingIsMadeOrLogged)
{
    // Must come before the parts are built, so that none of them finds a sound layer at any point.
    adapter.set_sound_adapter(nullptr);
    Cylinders cylinders(0, adapter, 2700, 1000, false);
    FixedMonitor monitor;
    monitor.ratio = 20;
    FixedCombustion combustion;
    combustion.backfire = 1;
    combustion.sparkling = 1;
    RatioProvider ratio;
    ratio.set_ratio(1);
    BackfireSounds backfire(adapter, monitor);
    StartupSounds startup(adapter, cylinders);
    startup.add_combustion_data_provider(combustion);
    EngineCoolingSounds cooling(adapter, cylinders, 0, 0, 0);
    FuselageResonanceSound resonance(0, adapter, camera);
    StreamedWindSound stream(adapter);
    TurbulentWindSound window(adapter, ratio);
    ProviderControlledSound provider(adapter, sound_path("any.wav").c_str());
    RatioTriggeredSound trigger(adapter, sound_path("click.wav").c_str(), ratio);
    // The common interface lets one loop update eight unrelated parts in the same frame.
    std::vector<IUpdate*> parts{&backfire, &startup, &cooling, &resonance, &stream, &window, &provider, &trigger};
    // The speeds lead through standing, cranking, the catch, running and shut-down, two seconds
    // each, so that the parts reach the states in which they would make sounds.
    for (float rpm : {0.0f, 120.0f, 350.0f, 2000.0f, 0.0f}) {
        engine_rpm(rpm);
        for (int i = 0; i < 20; ++i) {
            adapter.advance_time(0.1);
            for (IUpdate* part : parts) {
                part->update(0.1f);
            }
        }
    }
    EXPECT_TRUE(sounds.records().empty());
    // No sound file was written for this test, so an attempt to load one would have left a
    // message.
    EXPECT_EQ(log.text(), "");
    // Disabling must also work for parts that never made a sound.
    backfire.on_disable();
    startup.on_disable();
    cooling.on_disable();
    stream.on_disable();
    window.on_disable();
    provider.on_disable();
    trigger.on_disable();
}
