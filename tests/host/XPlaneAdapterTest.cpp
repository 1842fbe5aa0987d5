#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <XPLMUtilities.h>

#include "FileTestSupport.h"
#include "StandinHost.h"
#include "TempDir.h"
#include "core/CyphredFileDataContainer.h"
#include "core/IPluginDisabler.h"
#include "core/IVersionProvider.h"
#include "core/Log.h"
#include "host/CommandTable.h"
#include "host/DataRefTable.h"
#include "core/system/ScrambleKeys.h"
#include "host/xplane/XPlaneAdapter.h"
#include "installer/setup/ISetupAdapter.h"

namespace ZYR {
namespace {

using zyr_standin::DataType;
using zyr_standin::Host;
using Phase = ISimAdapter::CommandPhase;
using Result = ISimAdapter::CommandResult;

// The host command behind engines_engage_starters. The host has an action of its own for it, so
// default_runs shows whether the handlers let the host go on.
const char* const STARTERS = "sim/engines/engage_starters";
const char* const RUNNING = "sim/flightmodel/engine/ENGN_running";

class XPlaneAdapterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host().reset();
        // A speed of 0 counts as paused, so tests start from a running simulator.
        host().set_int("sim/time/sim_speed", 1);
    }

    void TearDown() override
    {
        ScrambleKeys::reset_keys();
        // The logger is the adapter itself, so it is unset before the adapter is deleted. The host
        // is reset last, because the adapter still has to take its hooks off it while it is
        // destroyed.
        Log::unset_logger();
        adapter.reset();
        host().reset();
    }

    static Host& host() { return Host::get(); }

    // Call it once for each SetUp. The new adapter is constructed before reset() destroys an old
    // one, so a second call would have two of them attached to the host for a while.
    XPlaneAdapter& make()
    {
        adapter.reset(new XPlaneAdapter());
        // Needs the finished adapter, so Log reaches the host's log through it from here on.
        Log::set_logger(*adapter);
        return *adapter;
    }

    // A handler that records its phases and answers as told.
    ISimAdapter::CommandHandler recorder(std::vector<int>& phases, Result answer)
    {
        // The vector is held by reference and has to outlive the handler, or at least its last
        // call; the answer is copied.
        return [&phases, answer](Phase phase) {
            phases.push_back(phase);
            return answer;
        };
    }

    // Null until make() and after TearDown. A test may also destroy it early to see what is left
    // on the host.
    std::unique_ptr<XPlaneAdapter> adapter;
};

bool of_camera_shake_plugin(const char* name)
{
    // Searching backwards from position 0 can match there alone, which makes this a test for a
    // prefix.
    return std::string(name).rfind("tavermond/kelvorth/", 0) == 0;
}

TEST_F(XPlaneAdapterTest, BindsTheHostItemsAtConstructionAndThePackagesOnTheFirstFlightLoop)
{
    // The aircraft package has all of its items before the adapter is built.
    for (std::size_t i = 0; i < mCustomDataRefCount; ++i) {
        // With the items already there, finding them inactive after construction shows that the
        // first pass leaves them out, not that the host lacks them.
        host().define(mCustomDataRefs[i].name, DataType::Int);
    }
    XPlaneAdapter& sim = make();
    for (std::size_t i = 0; i < mHostDataRefCount; ++i) {
        // The items under that prefix do not exist on this host, so they are the ones expected to
        // stay inactive.
        EXPECT_EQ(!of_camera_shake_plugin(mHostDataRefs[i].name), sim.is_data_active(mHostDataRefs[i].id))
            << mHostDataRefs[i].name;
    }
    for (std::size_t i = 0; i < mCustomDataRefCount; ++i) {
        EXPECT_FALSE(sim.is_data_active(mCustomDataRefs[i].id)) << mCustomDataRefs[i].name;
    }
    EXPECT_FALSE(sim.is_data_active(static_cast<DataId>(283)));

    sim.load_custom_datarefs();
    for (std::size_t i = 0; i < mCustomDataRefCount; ++i) {
        EXPECT_TRUE(sim.is_data_active(mCustomDataRefs[i].id)) << mCustomDataRefs[i].name;
    }
    // Two ids of one item read the same value, whichever pass bound them.
    host().set_int("thranda/cockpit/actuators/FuelSwL", 2);
    EXPECT_EQ(2, sim.get_int(carenado_fuel_selector_left));
    EXPECT_EQ(2, sim.get_int(thranda_cockpit_actuators_fuelswl_572));
    // Written through one id and read through the other, so both have to be bound to the same host
    // item.
    sim.set_int(operation_prefs_startup_running, 1);
    EXPECT_EQ(1, sim.get_int(operation_prefs_startup_running_404));
}

TEST_F(XPlaneAdapterTest, AnAircraftWithoutPackageItemsReadsZeroFromAllOfThem)
{
    XPlaneAdapter& sim = make();
    sim.load_custom_datarefs();
    for (std::size_t i = 0; i < mCustomDataRefCount; ++i) {
        const DataId id = mCustomDataRefs[i].id;
        // Writing first makes the zeros below mean something: the value must not be kept inside
        // the adapter either.
        sim.set_int(id, 1);
        sim.set_float(id, 0, 1.0f);
        EXPECT_FALSE(sim.is_data_active(id)) << mCustomDataRefs[i].name;
        EXPECT_EQ(0, sim.get_int(id)) << mCustomDataRefs[i].name;
        EXPECT_EQ(0.0f, sim.get_float(id)) << mCustomDataRefs[i].name;
        EXPECT_EQ(0.0f, sim.get_float(id, 0)) << mCustomDataRefs[i].name;
    }
    for (std::size_t i = 0; i < mCustomCommandCount; ++i) {
        const CommandId id = mCustomCommands[i].id;
        EXPECT_FALSE(sim.command_exists(id)) << mCustomCommands[i].name;
        // Nothing to compare here: running, starting and ending a command that was not found has
        // to return quietly.
        sim.command_once(id);
        sim.start_command(id);
        sim.end_command(id);
    }
}

TEST_F(XPlaneAdapterTest, PackageItemsMissingOnTheAircraftReadZeroAndAreNotBoundLater)
{
    XPlaneAdapter& sim = make();
    sim.load_custom_datarefs();
    sim.set_int(thranda_views_staticelements, 1);
    EXPECT_EQ(0, sim.get_int(thranda_views_staticelements));
    EXPECT_FALSE(sim.is_data_active(thranda_views_staticelements));
    // Bound once: an item that turns up later is not looked up again.
    host().define("thranda/views/staticelements", DataType::Int);
    // A second pass does nothing, although the item now exists and a new lookup would find it.
    sim.load_custom_datarefs();
    EXPECT_FALSE(sim.is_data_active(thranda_views_staticelements));
}

TEST_F(XPlaneAdapterTest, WritesBeforeThePackagePassDoNothingAndDoNotBlockTheBinding)
{
    host().define("thranda/cockpit/actuators/FuelSwL", DataType::Int);
    host().set_int("thranda/cockpit/actuators/FuelSwL", 3);
    XPlaneAdapter& sim = make();
    // The item exists on the host but is not bound yet, so the write is dropped: the id reads 0
    // while the host keeps its 3.
    sim.set_int(carenado_fuel_selector_left, 1);
    EXPECT_EQ(0, sim.get_int(carenado_fuel_selector_left));
    EXPECT_EQ(3, host().get_int("thranda/cockpit/actuators/FuelSwL"));
    // The earlier read and write must not have marked the id as missing, or this pass would skip
    // it.
    sim.load_custom_datarefs();
    EXPECT_EQ(3, sim.get_int(carenado_fuel_selector_left));
    sim.set_int(carenado_fuel_selector_left, 1);
    EXPECT_EQ(1, host().get_int("thranda/cockpit/actuators/FuelSwL"));
}

// The double element access is the float one, so an override of the float
// access serves both.
TEST_F(XPlaneAdapterTest, DoubleElementsGoThroughTheFloatElementAccess)
{
    // Built directly rather than by make(), since it overrides the float element access. It is a
    // local, so it is gone before TearDown resets the host.
    struct Recording : XPlaneAdapter {
        // Mutable because the overridden getter is const and still records its call.
        mutable std::vector<std::string> calls;
        float get_float(DataId id, int index) const override
        {
            calls.push_back("get " + std::to_string(index));
            return XPlaneAdapter::get_float(id, index);
        }
        void set_float(DataId id, int index, float value) override
        {
            calls.push_back("set " + std::to_string(index));
            XPlaneAdapter::set_float(id, index, value);
        }
    } sim;
    // 0.25 is exact as a float, so it survives the way from double to float and back unchanged.
    sim.set_double(cockpit2_engine_actuators_mixture_ratio, 3, 0.25);
    EXPECT_DOUBLE_EQ(0.25, sim.get_double(cockpit2_engine_actuators_mixture_ratio, 3));
    EXPECT_EQ(0.25f, host().get_float_array("sim/cockpit2/engine/actuators/mixture_ratio")[3]);
    EXPECT_EQ((std::vector<std::string>{"set 3", "get 3"}), sim.calls);
}

TEST_F(XPlaneAdapterTest, FloatArraysAreReadInOneCall)
{
    XPlaneAdapter& sim = make();
    // The host's light has nine elements.
    std::vector<float> lights(9, 0.0f);
    // The first and the last element are set, so a read that is shifted or one short does not
    // match.
    lights[0] = 0.5f;
    lights[8] = 1.0f;
    host().set_float_array("sim/graphics/animation/lights/airplane_landing_light", lights);
    std::vector<float> out(9, -1.0f);
    EXPECT_EQ(9, sim.get_float_array(graphics_animation_lights_airplane_landing_light, out.data(), 0, 9));
    EXPECT_EQ(lights, out);
    // From an offset; the host gives only what it has and the rest stays.
    std::vector<float> tail(8, -1.0f);
    // Eight are asked for from element 7 of 9, so 9 - 7 = 2 arrive: elements 7 and 8. The third
    // place keeps its -1.
    EXPECT_EQ(2, sim.get_float_array(graphics_animation_lights_airplane_landing_light, tail.data(), 7, 8));
    EXPECT_EQ(1.0f, tail[1]);
    EXPECT_EQ(-1.0f, tail[2]);
    // No item and a negative offset both give a count of 0.
    EXPECT_EQ(0, sim.get_float_array(DATAID_NONE, out.data(), 0, 4));
    EXPECT_EQ(0, sim.get_float_array(graphics_animation_lights_airplane_landing_light, out.data(), -1, 4));
}

TEST_F(XPlaneAdapterTest, UnboundIdsReadZeroAndTakeNoWrites)
{
    XPlaneAdapter& sim = make();
    // Numbers without a bound item, among them a negative and a very large one, which must not
    // lead outside the adapter's tables.
    for (int number : {0, 1, 3, 283, 592, 100000, -5}) {
        const DataId id = static_cast<DataId>(number);
        sim.set_float(id, 1.0f);
        sim.set_int(id, 2, 3);
        EXPECT_FALSE(sim.is_data_active(id)) << number;
        EXPECT_EQ(0.0f, sim.get_float(id)) << number;
        EXPECT_EQ(0, sim.get_int(id, 2)) << number;
        EXPECT_EQ(0.0, sim.get_double(id, 2)) << number;
    }
}

TEST_F(XPlaneAdapterTest, ValuesThatAreNotFiniteNeverReachTheHost)
{
    XPlaneAdapter& sim = make();
    host().set_float("sim/flightmodel/forces/N_plug_acf", 5.0f);
    host().set_float_array("sim/flightmodel/parts/tire_steer_cmd", {1.0f, 2.0f});
    host().set_double("sim/flightmodel/position/latitude", 47.5);
    // NaN and both infinities, each written as a float, a float array element, a double array
    // element and a double.
    for (double bad : {static_cast<double>(NAN), HUGE_VAL, -HUGE_VAL}) {
        sim.set_float(DataId::flightmodel_forces_n_plug_acf, static_cast<float>(bad));
        sim.set_float(DataId::flightmodel_parts_tire_steer_cmd, 1, static_cast<float>(bad));
        sim.set_double(DataId::flightmodel_parts_tire_steer_cmd, 0, bad);
        sim.set_double(DataId::flightmodel_position_latitude, bad);
    }
    EXPECT_EQ(host().get_float("sim/flightmodel/forces/N_plug_acf"), 5.0f);
    EXPECT_EQ(host().get_float_array("sim/flightmodel/parts/tire_steer_cmd")[0], 1.0f);
    EXPECT_EQ(host().get_float_array("sim/flightmodel/parts/tire_steer_cmd")[1], 2.0f);
    EXPECT_EQ(host().get_double("sim/flightmodel/position/latitude"), 47.5);
    // One line for each item refused, however often.
    const std::string log = host().log();
    std::size_t lines = 0;
    for (std::size_t at = log.find("not finite was not written"); at != std::string::npos;
         at = log.find("not finite was not written", at + 1)) {
        // Counts the message wherever it occurs; the search goes on one character after the last
        // match.
        ++lines;
    }
    // Twelve writes were refused, four for each of three values, but they concern three items, as
    // two of the four go to the same array.
    EXPECT_EQ(lines, 3u) << log;
    // A refusal does not block the item: the next finite value goes through.
    sim.set_float(DataId::flightmodel_forces_n_plug_acf, 7.0f);
    EXPECT_EQ(host().get_float("sim/flightmodel/forces/N_plug_acf"), 7.0f);
}

TEST_F(XPlaneAdapterTest, TimeSamplesHoldFromOneWindowPhaseToTheNext)
{
    XPlaneAdapter& sim = make();
    host().set_float("sim/time/zulu_time_sec", 100.0f);
    host().set_float("sim/time/local_time_sec", 200.0f);
    host().set_int("sim/time/local_date_days", 15);
    // The host already has 100, 200 and 15, but no window phase has sampled them yet, so the ids
    // read 0.
    EXPECT_EQ(0.0f, sim.get_float(time_zulu_time_sec));
    EXPECT_EQ(0.0f, sim.get_float(time_local_time_sec));
    EXPECT_EQ(0, sim.get_int(time_local_date_days));

    // The host's clocks advance at the start of a frame, before its window phase.
    host().run_frame();
    // Taken from the host after the frame, because the clock has moved on a little from 100 and
    // the comparison below is exact.
    const float zulu = host().get_float("sim/time/zulu_time_sec");
    const float local = host().get_float("sim/time/local_time_sec");
    EXPECT_NEAR(100.0f, zulu, 0.1f);
    // Changed between two frames: the samples must still show the old values until the next window
    // phase.
    host().set_float("sim/time/zulu_time_sec", 500.0f);
    host().set_float("sim/time/local_time_sec", 600.0f);
    host().set_int("sim/time/local_date_days", 16);
    EXPECT_EQ(zulu, sim.get_float(time_zulu_time_sec));
    EXPECT_EQ(local, sim.get_float(time_local_time_sec));
    EXPECT_EQ(15, sim.get_int(time_local_date_days));
    // Other reads of the same item go to the host, which has no double or array of it.
    EXPECT_EQ(0.0, sim.get_double(time_zulu_time_sec));
    // An element read of a single float bypasses the sample and finds no array on the host.
    EXPECT_EQ(0.0f, sim.get_float(time_zulu_time_sec, 0));

    host().run_frame();
    EXPECT_EQ(host().get_float("sim/time/zulu_time_sec"), sim.get_float(time_zulu_time_sec));
    EXPECT_EQ(host().get_float("sim/time/local_time_sec"), sim.get_float(time_local_time_sec));
    EXPECT_NEAR(500.0f, sim.get_float(time_zulu_time_sec), 0.1f);
    EXPECT_EQ(16, sim.get_int(time_local_date_days));
}

TEST_F(XPlaneAdapterTest, RunningCacheAnswersWrittenElementsAndLeavesOtherIndexesToTheHost)
{
    // A wider host array shows what reaches the host beyond the cache.
    host().define(RUNNING, DataType::IntArray, 12);
    XPlaneAdapter& sim = make();
    host().set_int_array(RUNNING, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7});
    EXPECT_EQ(5, sim.get_int(flightmodel_engine_engn_running, 0)); // not written yet: the host

    // Outside the cache: the host alone, and the cache stays unused.
    sim.set_int(flightmodel_engine_engn_running, 9, 4);
    sim.set_int(flightmodel_engine_engn_running, -1, 6);
    EXPECT_EQ(4, host().get_int_array(RUNNING)[9]);
    EXPECT_EQ(5, sim.get_int(flightmodel_engine_engn_running, 0));

    // The first write inside the cache brings it into use. It also goes to the host, and from now
    // on the cached elements no longer show what the host has.
    sim.set_int(flightmodel_engine_engn_running, 1, 1);
    EXPECT_EQ(1, host().get_int_array(RUNNING)[1]);
    // Two values replace the first two elements only, so element 9 keeps its 4 and element 11 its
    // 7. Element 1 is now 0 on the host but must still read 1.
    host().set_int_array(RUNNING, {5, 0}); // the host's own idea of elements 0 and 1
    struct Case {
        int index;
        int expected;
    } cases[] = {
        {1, 1},           // written
        {0, 0},           // never written: the cache, not the host's 5
        {7, 0},  {9, 4},  // beyond the cache: the host
        {11, 7}, {12, 0}, // beyond the host's array too
        {-1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, sim.get_int(flightmodel_engine_engn_running, c.index)) << c.index;
    }
}

// In these cases versions from 11000 on go by the paused item and the simulation speed alone.
// Older ones also count as paused when the clock has not gone up since the last update: 100, 100,
// 101, 101 gives running, paused, running, paused. Passing midnight from 86399 to 5 is no increase
// either, so that one update counts as paused.
TEST_F(XPlaneAdapterTest, PauseRulesDependOnTheHostVersion)
{
    struct Frame {
        float zulu;
        bool paused;
    };
    struct Case {
        int version;
        int paused_dref;
        int sim_speed;
        std::vector<Frame> frames; // zulu before each update, paused after it
    } cases[] = {
        {11000, 0, 1, {{100, false}, {100, false}}}, // a stalled clock means nothing here
        {11000, 1, 1, {{100, true}}},
        {11000, 0, 0, {{100, true}}},
        {11550, 2, 1, {{100, false}}}, // only 1 is paused
        {10999, 0, 1, {{100, false}, {100, true}, {101, false}, {101, true}}},
        {10999, 0, 1, {{86399, false}, {5, true}, {6, false}}}, // midnight counts as stalled
        {10999, 0, 0, {{100, true}, {101, true}}},
        {10500, 1, 1, {{100, true}, {101, true}}},
    };
    for (const Case& c : cases) {
        // A new host and adapter for each case, since the last clock value and the version are
        // kept in the adapter. The fixture has already run SetUp once, and repeating it only
        // resets the host again.
        SetUp();
        // Set before the adapter is built, because the version is asked once.
        host().set_versions(c.version);
        XPlaneAdapter& sim = make();
        host().set_int("sim/time/paused", c.paused_dref);
        host().set_int("sim/time/sim_speed", c.sim_speed);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            host().set_float("sim/time/zulu_time_sec", c.frames[i].zulu);
            // Called directly instead of running a host frame, which would move the clock on by
            // itself and spoil the stalled cases.
            sim.update(0.1f);
            EXPECT_EQ(c.frames[i].paused, sim.is_sim_paused()) << c.version << " frame " << i;
        }
        // Ends the case with the adapter gone. The fixture's own TearDown after the last case
        // finds nothing left to destroy.
        TearDown();
    }
}

TEST_F(XPlaneAdapterTest, PauseAndReplayAreReadOncePerFrame)
{
    XPlaneAdapter& sim = make();
    const DataId replay = operation_prefs_replay_mode;
    EXPECT_FALSE(sim.is_sim_paused());
    EXPECT_EQ(0, sim.get_int(replay));
    // A change within the frame shows from the next frame on, for every reader.
    host().set_int("sim/time/paused", 1);
    host().set_int("sim/operation/prefs/replay_mode", 1);
    // The host is paused by now, but the answer belongs to the frame, so all code asking within
    // one frame sees the same state.
    EXPECT_FALSE(sim.is_sim_paused());
    EXPECT_EQ(0, sim.get_int(replay));
    host().run_frame();
    EXPECT_TRUE(sim.is_sim_paused());
    EXPECT_EQ(1, sim.get_int(replay));
    host().set_int("sim/time/paused", 0);
    // The paused item is cleared and the speed drops to 0 in the same step, so the pause goes on
    // for the other reason.
    host().set_int("sim/time/sim_speed", 0);
    host().run_frame();
    EXPECT_TRUE(sim.is_sim_paused());
    host().set_int("sim/time/sim_speed", 1);
    host().set_int("sim/operation/prefs/replay_mode", 0);
    host().run_frame();
    EXPECT_FALSE(sim.is_sim_paused());
    EXPECT_EQ(0, sim.get_int(replay));
}

TEST_F(XPlaneAdapterTest, JoystickAxesAreReadOncePerFrameAndAsTheHostHasThem)
{
    const char* const AXES = "sim/joystick/joy_mapped_axis_avail";
    const DataId avail = joystick_joy_mapped_axis_avail;
    struct Case {
        // Tests a host array of 81, one longer and one shorter. In each case element 0 differs
        // between before and after, which the check within the frame relies on.
        int size;                // of the host's array
        std::vector<int> before; // from element 0, the rest 0
        std::vector<int> after;  // set within a frame, read from the next one
    } cases[] = {
        {81, {0, 0, 1, 0, 1}, {1, 0, 0, 0, 1}},
        {100, {0, 1}, {1, 0}}, // longer than the axes the plug-in knows
        {4, {1, 1, 0, 1}, {0, 1, 1, 0}}, // shorter: what lies past it reads 0
    };
    for (const Case& c : cases) {
        SetUp();
        host().define(AXES, DataType::IntArray, c.size);
        std::vector<int> before(c.size, 0);
        std::copy(c.before.begin(), c.before.end(), before.begin());
        host().set_int_array(AXES, before);
        XPlaneAdapter& sim = make();
        host().run_frame();
        const auto expect = [&](const std::vector<int>& values, const char* when) {
            // Runs from one below the array to two past its last element, so both ends are tried.
            for (int index = -1; index <= c.size + 1; ++index) {
                const int expected =
                    index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0;
                EXPECT_EQ(expected, sim.get_int(avail, index)) << c.size << " " << when << " " << index;
            }
        };
        expect(c.before, "before");
        std::vector<int> after(c.size, 0);
        std::copy(c.after.begin(), c.after.end(), after.begin());
        // For the array of 100 this sets element 99, which must read 1 from the next frame on, so
        // elements past the known axes still come from the host.
        after.back() = 1; // past the axes the plug-in knows, when there are any
        host().set_int_array(AXES, after);
        // The host has the new values, but the frame has not changed, so the old one is still
        // given.
        EXPECT_EQ(c.before[0], sim.get_int(avail, 0)) << c.size;
        host().run_frame();
        expect(after, "after");
        TearDown();
    }
}

TEST_F(XPlaneAdapterTest, HostVersionIsAskedOnce)
{
    host().set_versions(11300);
    XPlaneAdapter& sim = make();
    EXPECT_EQ(11300, sim.get_sim_version());
    // The host now answers differently, which would show if the adapter asked again.
    host().set_versions(12000);
    EXPECT_EQ(11300, sim.get_sim_version());
}

TEST_F(XPlaneAdapterTest, CreatesItsOwnCommandsAndLooksUpTheHostOnes)
{
    XPlaneAdapter& sim = make();
    const std::vector<zyr_standin::CommandInfo> created = host().created_commands();
    // With equal counts and each table entry found below, the adapter has created its own commands
    // and no others. It stops here on a mismatch, as the rest would only repeat it.
    ASSERT_EQ(mOwnCommandCount, created.size());
    for (std::size_t i = 0; i < mOwnCommandCount; ++i) {
        bool found = false;
        for (const auto& command : created) {
            // Name and description have to match in the same command.
            found =
                found || (command.name == mOwnCommands[i].name && command.description == mOwnCommands[i].description);
        }
        EXPECT_TRUE(found) << mOwnCommands[i].name;
    }
    for (std::size_t i = 0; i < mHostCommandCount; ++i) {
        // camera_write_position is in the host's table but has no command on this host; it appears
        // once it is published.
        EXPECT_EQ(mHostCommands[i].id != camera_write_position, sim.command_exists(mHostCommands[i].id))
            << mHostCommands[i].name;
    }
    for (int number : {9, 68, 96, 111, 112, 332}) {
        EXPECT_FALSE(sim.command_exists(static_cast<CommandId>(number))) << number;
    }
}

TEST_F(XPlaneAdapterTest, PackageCommandsAreLookedUpOnTheFirstFlightLoop)
{
    XPlaneAdapter& sim = make();
    // Refused with handle 0: a package command takes no handlers before its lookup.
    EXPECT_EQ(0u, sim.on_command(laminar_c172_fuel_selector_up, [](Phase) { return Result::COMMAND_HANDLED; }));
    for (std::size_t i = 0; i < mCustomCommandCount; ++i) {
        // Created after the adapter was built, so only the second pass can find them.
        XPLMCreateCommand(mCustomCommands[i].name, "package command");
    }
    sim.load_custom_datarefs();
    std::vector<int> phases;
    for (std::size_t i = 0; i < mCustomCommandCount; ++i) {
        EXPECT_TRUE(sim.command_exists(mCustomCommands[i].id)) << mCustomCommands[i].name;
    }
    EXPECT_NE(0u, sim.on_command(laminar_c172_fuel_selector_up, recorder(phases, Result::COMMAND_CONTINUE_HOST)));
    // Running a command once gives a begin and an end with no continue between them.
    EXPECT_TRUE(host().command_once("laminar/c172/fuel_selector_up"));
    EXPECT_EQ((std::vector<int>{Phase::COMMAND_BEGIN, Phase::COMMAND_END}), phases);
}

// One handler that reports the command as handled is enough to hold the host back, in whichever
// order they were attached. The others are still called, and with no handler at all the host acts.
TEST_F(XPlaneAdapterTest, HandlersDecideWhetherTheHostGoesOn)
{
    struct Case {
        std::vector<Result> answers;
        int host_runs;
    } cases[] = {
        {{Result::COMMAND_CONTINUE_HOST, Result::COMMAND_HANDLED}, 0},
        {{Result::COMMAND_HANDLED, Result::COMMAND_CONTINUE_HOST}, 0},
        {{Result::COMMAND_CONTINUE_HOST, Result::COMMAND_CONTINUE_HOST}, 1},
        {{}, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        XPlaneAdapter& sim = make();
        // Sized in advance, because the recorders keep references to its elements; growing it
        // later would leave them dangling.
        std::vector<std::vector<int>> phases(c.answers.size());
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            EXPECT_NE(0u, sim.on_command(engines_engage_starters, recorder(phases[i], c.answers[i])));
        }
        host().command_once(STARTERS);
        EXPECT_EQ(c.host_runs, host().default_runs(STARTERS, xplm_CommandBegin)) << c.answers.size();
        for (const auto& called : phases) {
            EXPECT_EQ((std::vector<int>{Phase::COMMAND_BEGIN, Phase::COMMAND_END}), called);
        }
        TearDown();
    }
}

TEST_F(XPlaneAdapterTest, HeldCommandGivesBeginContinueAndEndToEveryHandler)
{
    XPlaneAdapter& sim = make();
    std::vector<int> first;
    std::vector<int> second;
    sim.on_command(engines_engage_starters, recorder(first, Result::COMMAND_HANDLED));
    sim.on_command(engines_engage_starters, recorder(second, Result::COMMAND_HANDLED));
    host().command_begin(STARTERS);
    // Three frames with the command held give the three continue phases expected below.
    host().run_frames(3);
    host().command_end(STARTERS);
    const std::vector<int> expected = {Phase::COMMAND_BEGIN, Phase::COMMAND_CONTINUE, Phase::COMMAND_CONTINUE,
                                       Phase::COMMAND_CONTINUE, Phase::COMMAND_END};
    EXPECT_EQ(expected, first);
    EXPECT_EQ(expected, second);
    // The host's action is held back at the end of the command too, not just at its beginning.
    EXPECT_EQ(0, host().default_runs(STARTERS, xplm_CommandEnd));
}

TEST_F(XPlaneAdapterTest, HandlesCountUpAcrossCommandsAndDetachOnce)
{
    XPlaneAdapter& sim = make();
    // Shared by all three handlers, so its size counts the calls of whichever are still attached.
    std::vector<int> phases;
    // The adapter's own parts attach theirs first; handles go on counting.
    const unsigned int first = sim.on_command(engines_engage_starters, recorder(phases, Result::COMMAND_HANDLED));
    EXPECT_NE(0u, first);
    // The numbering is shared by all commands: the handle follows on although this is a different
    // command.
    EXPECT_EQ(first + 1, sim.on_command(engines_mixture_up, recorder(phases, Result::COMMAND_HANDLED)));
    const unsigned int third = sim.on_command(engines_engage_starters, recorder(phases, Result::COMMAND_HANDLED));
    EXPECT_EQ(first + 2, third);

    sim.unregister_command(first);
    // Removing a handle again, handle 0 and a number not given out yet must all be ignored and
    // leave the third handler attached.
    sim.unregister_command(first);
    sim.unregister_command(0);
    sim.unregister_command(third + 100);
    host().command_once(STARTERS);
    // One run brings two phases, so 2 means one handler was called; with the first still attached
    // it would be 4.
    EXPECT_EQ(2u, phases.size()); // the third handler only
    EXPECT_EQ(0, host().default_runs(STARTERS));

    sim.unregister_command(third);
    host().command_once(STARTERS);
    EXPECT_EQ(2u, phases.size());
    EXPECT_EQ(1, host().default_runs(STARTERS)); // no handler left: the host acts
}

TEST_F(XPlaneAdapterTest, RefusedHandlers)
{
    XPlaneAdapter& sim = make();
    EXPECT_EQ(0u, sim.on_command(static_cast<CommandId>(68), [](Phase) { return Result::COMMAND_HANDLED; }));
    EXPECT_NE(std::string::npos, host().log().find("Warning: Command 68 not found\n"));
    // An own command that has not been published is refused, unlike camera_write_position, which
    // takes handlers in advance.
    EXPECT_EQ(0u, sim.on_command(canopy_open_a_bit, [](Phase) { return Result::COMMAND_HANDLED; }));
    // An empty function has to be refused at once, as calling it later would throw.
    EXPECT_EQ(0u, sim.on_command(engines_engage_starters, ISimAdapter::CommandHandler()));
    host().command_once(STARTERS);
    // None of the refused handlers may leave a hook that holds the host back.
    EXPECT_EQ(1, host().default_runs(STARTERS));
}

TEST_F(XPlaneAdapterTest, HandlersAttachedBeforeTheCommandExistsRunOnceItIsPublished)
{
    XPlaneAdapter& sim = make();
    std::vector<int> early;
    std::vector<int> late;
    // A real handle although no command exists yet: the handler is kept until the command is
    // published.
    const unsigned int handle = sim.on_command(camera_write_position, recorder(early, Result::COMMAND_HANDLED));
    EXPECT_NE(0u, handle);
    EXPECT_FALSE(sim.command_exists(camera_write_position));

    sim.publish_command("tavermond/zyr/camera/write_position", "Write the camera position", camera_write_position);
    EXPECT_TRUE(sim.command_exists(camera_write_position));
    host().command_once("tavermond/zyr/camera/write_position");
    EXPECT_EQ((std::vector<int>{Phase::COMMAND_BEGIN, Phase::COMMAND_END}), early);

    sim.on_command(camera_write_position, recorder(late, Result::COMMAND_HANDLED));
    host().command_once("tavermond/zyr/camera/write_position");
    // The early handler has seen both runs, 2 + 2 phases, and the late one only the second.
    EXPECT_EQ(4u, early.size());
    EXPECT_EQ(2u, late.size());
}

TEST_F(XPlaneAdapterTest, PublishingTwiceKeepsOneEntryAndTellsTheBrowserEachTime)
{
    // Added before the adapter is built, so an announcement made during construction would be in
    // its inbox.
    const XPLMPluginID browser = host().add_peer("Browser", XPlaneAdapter::DATAREF_BROWSER_SIGNATURE);
    XPlaneAdapter& sim = make();
    EXPECT_TRUE(host().inbox(browser).empty()); // commands made at start are not announced

    const char* const name = "tavermond/zyr/canopy/open_a_bit";
    sim.publish_command(name, "Open the canopy a bit", canopy_open_a_bit);
    std::vector<int> phases;
    sim.on_command(canopy_open_a_bit, recorder(phases, Result::COMMAND_HANDLED));
    // Publishing again must not attach the handler a second time: one run still gives 2 phases,
    // not 4.
    sim.publish_command(name, "Open the canopy a bit", canopy_open_a_bit);
    host().command_once(name);
    EXPECT_EQ(2u, phases.size());
    EXPECT_EQ(0, host().default_runs(name));

    const auto inbox = host().inbox(browser);
    ASSERT_EQ(2u, inbox.size());
    for (const auto& message : inbox) {
        EXPECT_EQ(XPlaneAdapter::MSG_ADD_COMMAND, message.message);
        // The message carries the command's name as a plain character pointer.
        EXPECT_STREQ(name, static_cast<const char*>(message.param));
    }
    EXPECT_EQ("Open the canopy a bit", host().command_description(name));
}

TEST_F(XPlaneAdapterTest, HandlersMayDetachOthersAndThemselvesWhileTheHostRunsThem)
{
    XPlaneAdapter& sim = make();
    std::vector<int> calls;
    unsigned int first = 0;
    unsigned int second = 0;
    // The lambda refers to both handles by reference, since neither has its value yet when the
    // lambda is created.
    first = sim.on_command(engines_engage_starters, [&](Phase) {
        calls.push_back(1);
        sim.unregister_command(second);
        // The handler removes itself while it is running, so the adapter has to keep its function
        // alive until the call returns.
        sim.unregister_command(first);
        return Result::COMMAND_CONTINUE_HOST;
    });
    second = sim.on_command(engines_engage_starters, [&](Phase) {
        calls.push_back(2);
        return Result::COMMAND_HANDLED;
    });
    host().command_once(STARTERS);
    // One call in all: the second handler is gone before its turn, and the first no longer gets
    // the end phase.
    EXPECT_EQ((std::vector<int>{1}), calls);
    // The answer of the detached handler does not count, so the host goes on.
    EXPECT_EQ(1, host().default_runs(STARTERS));
}

TEST_F(XPlaneAdapterTest, RunningCommandsOnTheProgramsBehalf)
{
    XPlaneAdapter& sim = make();
    sim.command_once(engines_engage_starters);
    EXPECT_EQ(1, host().default_runs(STARTERS, xplm_CommandBegin));
    sim.start_command(engines_engage_starters);
    host().run_frames(2);
    sim.end_command(engines_engage_starters);
    // One end from the single run and one from the held command; the two continues come from the
    // two frames.
    EXPECT_EQ(2, host().default_runs(STARTERS, xplm_CommandEnd));
    EXPECT_EQ(2, host().default_runs(STARTERS, xplm_CommandContinue));
    // Ids without a host command do nothing.
    sim.command_once(camera_write_position);
    sim.start_command(static_cast<CommandId>(68));
    sim.end_command(canopy_open_a_bit);
}

TEST_F(XPlaneAdapterTest, DestructionRemovesEveryHostHook)
{
    XPlaneAdapter& sim = make();
    int calls = 0;
    sim.on_command(engines_engage_starters, [&calls](Phase) {
        ++calls;
        return Result::COMMAND_HANDLED;
    });
    // The logger is unset by hand, because the adapter goes away before TearDown does this.
    Log::unset_logger();
    adapter.reset();
    host().command_once(STARTERS);
    // A frame would call any flight loop or drawing hook left behind, now pointing to a destroyed
    // adapter.
    host().run_frame();
    EXPECT_EQ(0, calls);
    EXPECT_EQ(1, host().default_runs(STARTERS));
}

TEST_F(XPlaneAdapterTest, PlaneTextsAreCutAt240Bytes)
{
    XPlaneAdapter& sim = make();
    struct Case {
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"Turbo Porter", "Turbo Porter"},
        {std::string("Amphibian\0old text", 18), "Amphibian"},
        {std::string(300, 'n'), std::string(240, 'n')},
        {"", ""},
    };
    for (const Case& c : cases) {
        host().set_bytes("sim/aircraft/view/acf_notes", c.bytes);
        host().set_bytes("sim/aircraft/view/acf_descrip", c.bytes);
        char notes[ISimAdapter::TEXT_BUFFER_SIZE];
        char descr[ISimAdapter::TEXT_BUFFER_SIZE];
        // Filled with a visible letter, so a missing terminator shows up as extra text instead of
        // passing on a buffer that happens to be zero.
        std::fill(notes, notes + sizeof(notes), 'x');
        std::fill(descr, descr + sizeof(descr), 'x');
        sim.get_plane_notes(notes);
        sim.get_plane_descr(descr);
        EXPECT_EQ(c.expected, std::string(notes)) << c.bytes.size();
        EXPECT_EQ(c.expected, std::string(descr)) << c.bytes.size();
    }
}

TEST_F(XPlaneAdapterTest, MatricesViewportAndLogComeFromTheHost)
{
    XPlaneAdapter& sim = make();
    std::vector<float> modelview(16);
    std::vector<float> projection(16);
    for (int i = 0; i < 16; ++i) {
        modelview[i] = static_cast<float>(i);
        // The negated values tell the two matrices apart, should one be read in place of the
        // other.
        projection[i] = static_cast<float>(-i);
    }
    host().set_float_array("sim/graphics/view/modelview_matrix", modelview);
    host().set_float_array("sim/graphics/view/projection_matrix", projection);
    host().set_int_array("sim/graphics/view/viewport", {0, 0, 1920, 1080});
    std::vector<float> out(16);
    sim.get_modelview_matrix(out.data());
    EXPECT_EQ(modelview, out);
    sim.get_projection_matrix(out.data());
    EXPECT_EQ(projection, out);
    std::vector<int> viewport(4);
    sim.get_viewport(viewport.data());
    EXPECT_EQ((std::vector<int>{0, 0, 1920, 1080}), viewport);

    // Drops what was logged at start, so that the comparison covers the one message alone.
    host().clear_log();
    sim.log("one piece\n");
    EXPECT_EQ("one piece\n", host().log());

    int textures[3] = {0, 0, 0};
    sim.gen_textures(textures, 3);
    // The ids have to be real and different from their neighbours, which shows that all three
    // places were filled.
    EXPECT_NE(0, textures[0]);
    EXPECT_NE(textures[0], textures[1]);
    EXPECT_NE(textures[1], textures[2]);
    host().clear_graphics_calls();
    sim.bind_texture(textures[1], 2);
    EXPECT_EQ((std::vector<std::string>{"XPLMBindTexture2d " + std::to_string(textures[1]) + " 2"}),
              host().graphics_calls());
}

TEST_F(XPlaneAdapterTest, TheSetupAdapterIsMadeOnceOnTheFirstRequest)
{
    struct Version : IVersionProvider {
        const char* get_version() const override { return "1"; }
    } first_version, second_version;
    struct Disabler : IPluginDisabler {
        void trigger_plugin_disable() override {}
    } first_disabler, second_disabler;
    XPlaneAdapter& sim = make();
    ISetupAdapter* const setup = sim.get_setup_adapter(first_version, first_disabler);
    ASSERT_NE(nullptr, setup);
    // The second request passes other objects and still gets the first adapter back.
    EXPECT_EQ(setup, sim.get_setup_adapter(second_version, second_disabler));
}

TEST_F(XPlaneAdapterTest, TheScrambleKeysSettingIsReadBeforeTheSetupAdapterReadsItsStatus)
{
    ZYRTest::TempDir dir;
    const std::string aircraft = dir.path() + "/X-Plane/Aircraft/C172/";
    const std::string prefs = dir.path() + "/X-Plane/Output/preferences/";
    const std::string keys_file = prefs + "ZYR/" + ScrambleKeys::SETTINGS_FILE;
    const std::string status_file = aircraft + "installation_statux.zyr";
    std::filesystem::create_directories(aircraft + "plugins/ZYR/data");
    std::filesystem::create_directories(prefs + "ZYR");
    host().set_aircraft(aircraft);
    host().set_prefs_folder(prefs);
    ZYRTest::write_file(aircraft + "plugins/ZYR/data/configuration.cfg", "config=Laminar C172\n");
    ZYRTest::write_file(keys_file, "installation=ownword\n");
    {
        // Written with the key that the settings file names, so it can be read only if the adapter
        // takes over that setting before it loads the status.
        CyphredFileDataContainer status("ownword");
        status.set_bool("installed", true);
        ASSERT_TRUE(status.save(status_file.c_str()));
    }
    struct Version : IVersionProvider {
        const char* get_version() const override { return "1"; }
    } version;
    struct Disabler : IPluginDisabler {
        void trigger_plugin_disable() override {}
    } disabler;
    // Reads the status file independently of the adapter. A wrong key may fail at loading or yield
    // no such flag; both count as not installed.
    const auto installed_with = [&status_file](const char* key) {
        CyphredFileDataContainer status(key);
        return status.load(status_file.c_str()) && status.get_bool("installed");
    };

    XPlaneAdapter& sim = make();
    // Requested before on_enable(), so that enabling has a setup adapter to load the status for.
    ISetupAdapter* const setup = sim.get_setup_adapter(version, disabler);
    sim.on_enable();
    EXPECT_TRUE(setup->is_product_installed());

    // The key stays the one read at enable; the status is written back with it.
    std::filesystem::remove(keys_file);
    sim.on_disable();
    EXPECT_TRUE(installed_with("ownword"));
    EXPECT_FALSE(installed_with(ScrambleKeys::get_default_key(ScrambleKeyId::installation)));

    // Without the setting the built-in key is back, and it cannot read that status.
    sim.on_enable();
    EXPECT_EQ(ScrambleKeys::get_key(ScrambleKeyId::installation),
              ScrambleKeys::get_default_key(ScrambleKeyId::installation));
    // The file still says installed, but under the other key, so the product now counts as not
    // installed.
    EXPECT_FALSE(setup->is_product_installed());
    sim.on_disable();
}

} // namespace
} // namespace ZYR
