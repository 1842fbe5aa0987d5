/*
 * Tests spark-plug fouling from a single plug type up to the saved state. SparkPlugFoulingType
 * turns rpm, mixture and time into a signed change, positive for fouling and negative for
 * cleaning. SparkPlugs shares that change between a left and a right side, and the two sides in
 * turn decide the power loss, the pilot's messages and the cleaning job. The tests either set the
 * sim, the mixture and the rpm and call update(), or load a fouling state directly.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "../manager/ManagerFixture.h"
#include "EngineFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "aircraft/WearOutVisitor.h"
#include "publisher/InternalDataPublisher.h"
#include "TempDir.h"
#include "core/DataContainer.h"
#include "core/FileDataContainer.h"
#include "core/system/MaintenanceAction.h"
#include "engine/SparkPlugFoulingType.h"
#include "engine/SparkPlugs.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

// The plain type's fouling factor falls in a straight line from 1 at 500 rpm to 0 at 900: 700 rpm
// gives (900 - 700) / 400 = 0.5, and 899 gives 1 / 400 = 0.0025. Cleaning starts higher up, with
// 0.5 at 1600 rpm and 1 at 2001.
TEST(SparkPlugFoulingTypeTest, RpmFactorsOfFoulingAndCleaning)
{
    SparkPlugFoulingType band("Band", "", 10);
    SparkPlugFoulingType step("Step", "", 10);
    // With 900 given before 500 the range has no slope: the factor stays 1 up to 899 rpm and drops
    // to 0 at 900.
    step.set_fouling_params(480, 900, 500, 20);
    struct Case {
        float rpm;
        float band_fouling;
        float step_fouling;
        float cleaning;
    } cases[] = {{499, 1, 1, 0}, {700, 0.5f, 1, 0},  {899, 0.0025f, 1, 0}, {900, 0, 0, 0},
                 {901, 0, 0, 0}, {1600, 0, 0, 0.5f}, {2001, 0, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_NEAR(band.get_fouling_ratio(c.rpm), c.band_fouling, 1e-5) << c.rpm;
        EXPECT_FLOAT_EQ(step.get_fouling_ratio(c.rpm), c.step_fouling) << c.rpm;
        EXPECT_FLOAT_EQ(band.get_cleaning_ratio(c.rpm), c.cleaning) << c.rpm;
    }
}

// Mixture is a second factor on top of the rpm one. At 400 rpm the rpm factor is 1, so a mixture
// of 0.9 halves the fouling rate and 0.6 stops it. At 1600 rpm and 0.2 the mixture allows full
// cleaning and the rpm factor of 0.5 halves it. A plain type needs 60 s for the whole way in
// either direction.
TEST(SparkPlugFoulingTypeTest, MixtureScalesFoulingAndCleaning)
{
    struct Case {
        float rpm;
        float mixture;
        float diff_per_s;
    } cases[] = {
        {400, 1.0f, 1.0f / 60},   {400, 0.9f, 0.5f / 60},   {400, 0.6f, 0},  {400, 0.5f, 0},
        {2100, 0.4f, -1.0f / 60}, {2100, 0.7f, -0.5f / 60}, {2100, 1.0f, 0}, {1600, 0.2f, -0.5f / 60},
    };
    for (const Case& c : cases) {
        // Built anew for each row, because a type carries its delay time from one call to the
        // next.
        SparkPlugFoulingType type("T", "", 1);
        EXPECT_NEAR(type.get_fouling_ratio_diff(c.rpm, c.mixture, 1.0f), c.diff_per_s, 1e-6)
            << c.rpm << " " << c.mixture;
    }
}

// get_fouling_ratio_diff() has a memory. Time in fouling conditions is collected first, and a rate
// appears only when more than the 20 s of delay is in, so at 1 s a call the 21st call is the first
// to return 1 / 480. The collected time has to drain again before cleaning can begin.
TEST(SparkPlugFoulingTypeTest, DelayBuildsUpAndRunsBackBeforeCleaning)
{
    SparkPlugFoulingType type("Massive", "Fouling more", 30.2f);
    type.set_fouling_params(480, 900, 500, 20);
    for (int i = 0; i < 19; ++i) {
        EXPECT_FLOAT_EQ(type.get_fouling_ratio_diff(700, 1, 1), 0.0f) << i;
    }
    EXPECT_FLOAT_EQ(type.get_fouling_ratio_diff(700, 1, 1), 0.0f) << "20 s is not yet past the delay";
    EXPECT_NEAR(type.get_fouling_ratio_diff(700, 1, 1), 1.0f / 480, 1e-7);
    // Leaving the conditions: 20 s to run back, then cleaning.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FLOAT_EQ(type.get_fouling_ratio_diff(2100, 0.3f, 1), 0.0f) << i;
    }
    // set_fouling_params() changed only the fouling side, so cleaning still takes the default 60
    // s.
    EXPECT_NEAR(type.get_fouling_ratio_diff(2100, 0.3f, 1), -1.0f / 60, 1e-7);
}

namespace {

// One set of plugs on engine 0 with two types to choose from. Mixture and cylinders are declared
// before the plugs, which are built on them.
class SparkPlugsTest : public EngineFixture
{
protected:
    SparkPlugsTest()
        : cylinders(0, sim, 2700, 40000, true)
        , plugs(sim, cylinders, mixture)
    {
    }
    void SetUp() override
    {
        EngineFixture::SetUp();
        // These values allow both fouling and a type change: on the ground, standing still, no
        // engine flagged as running, and the ignition key at 3, which uses both sides of the
        // plugs.
        sim.set_value(DataId::flightmodel_failures_onground_any, 1);
        sim.set_value(DataId::flightmodel_position_groundspeed, 0.0);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, 0.0);
        sim.set_array(DataId::flightmodel_engine_engn_running, {0, 0});
        sim.set_array(DataId::cockpit2_engine_actuators_ignition_key, {3, 3});
        // The left side takes 0.2 of a change and the right side 0.8, so the tests can tell the
        // two apart.
        plugs.set_fouling_balance(0.2f);
        // The type added first becomes the current one, so Massive has to come before Fine Wire.
        plugs.add_sparkplugs_type("Massive", "Fouling more", 30.2f).set_fouling_params(480, 900, 500, 20);
        plugs.add_sparkplugs_type("Fine Wire", "More effective", 82.15f).set_fouling_params(960, 800, 400, 50);
    }
    void at_rpm(float rpm)
    {
        set_rpm(rpm);
        warm_up(cylinders);
    }
    void run(float seconds, float dt = 1.0f)
    {
        // The small margin keeps rounding in the summed t from adding one more step. run(20) makes
        // 20 updates, at t = 0 to 19.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            plugs.update(dt);
        }
    }
    std::string message() const
    {
        char buffer[IMessenger::BUFFER_SIZE] = "";
        const int length = plugs.get_message(buffer);
        // The buffer starts empty, so this also demands that a returned length of 0 leaves no text
        // behind.
        EXPECT_EQ(length, static_cast<int>(std::strlen(buffer)));
        return length > 0 ? buffer : "";
    }
    void foul(float left, float right)
    {
        // Loading a state sets both sides at once, without minutes of updates. It holds no type
        // key, so the selected type is kept.
        DataContainer state;
        state.set_float("system.engine[0].sparkplugs.leftfouling", left);
        state.set_float("system.engine[0].sparkplugs.rightfouling", right);
        plugs.load_state(state);
    }

    FixedMixture mixture;
    Cylinders cylinders;
    SparkPlugs plugs;
};

} // namespace

TEST_F(SparkPlugsTest, IdentityAndTypes)
{
    EXPECT_STREQ(plugs.id(), "system.engine[0].sparkplugs");
    EXPECT_STREQ(plugs.name(), "Spark Plugs #1 Type");
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Massive");
    EXPECT_STREQ(plugs.get_current_sparkplug_info(), "Fouling more");
    EXPECT_EQ(plugs.get_available_sparkplug_types_count(), 2u);
    EXPECT_EQ(plugs.get_available_sparkplug_types(), (std::vector<std::string>{"Massive", "Fine Wire"}));
}

TEST_F(SparkPlugsTest, FoulsOnTheGroundAtIdleRichUntilOneSideIsFouled)
{
    at_rpm(700);
    mixture.ratio = 1;
    run(20);
    EXPECT_FLOAT_EQ(plugs.get_left_fouling_ratio(), 0.0f) << "still within the delay";
    EXPECT_EQ(message(), "") << "no tip while fouling has not started";
    run(1);
    // Of the 21 s so far only the last one counts: 1 / 480 of the full way, split 0.2 to 0.8.
    EXPECT_NEAR(plugs.get_left_fouling_ratio(), 0.2f / 480, 1e-6);
    EXPECT_NEAR(plugs.get_right_fouling_ratio(), 0.8f / 480, 1e-6);
    EXPECT_EQ(message(),
              "The spark plugs will foul at this power and mixture setting. Set 900RPM or more or lean "
              "the mixture to avoid plug fouling during ground operations.");
    // The right side (80 %) fouls fully after 600 s; then positive rates are ignored on both sides.
    run(600);
    EXPECT_FLOAT_EQ(plugs.get_right_fouling_ratio(), 1.0f);
    const float left = plugs.get_left_fouling_ratio();
    // In the 600 s the right side needs (480 / 0.8), the left side gets 600 * 0.2 / 480 = 0.25.
    EXPECT_NEAR(left, 0.25f, 1e-3);
    run(60);
    EXPECT_FLOAT_EQ(plugs.get_left_fouling_ratio(), left);
    EXPECT_EQ(message(),
              "The engine number 1 sparkplugs are fouled. Apply maximum power for few seconds and "
              "aggresively lean the mixture to clean them.");

    // A run-up on a lean mixture cleans both sides once the 20 s delay has run back.
    at_rpm(2100);
    mixture.ratio = 0.4f;
    run(20);
    EXPECT_FLOAT_EQ(plugs.get_right_fouling_ratio(), 1.0f);
    run(10);
    // Cleaning is shared out by the same balance as fouling. Ten seconds take 0.8 * 10 / 60 =
    // 0.133 off the right side and 0.2 * 10 / 60 = 0.033 off the left, and at 0.867 the message
    // about fouled plugs is gone.
    EXPECT_NEAR(plugs.get_right_fouling_ratio(), 1.0f - 0.8f * 10 / 60, 1e-4);
    EXPECT_NEAR(plugs.get_left_fouling_ratio(), left - 0.2f * 10 / 60, 1e-4);
    EXPECT_EQ(message(), "");
}

// Each row breaks one condition and keeps the others, and 100 s is well past the 20 s delay. The
// last row shows a lower rpm bound that belongs to SparkPlugs: the type by itself gives a factor
// of 1 at 499 rpm.
TEST_F(SparkPlugsTest, NoFoulingWhenLeanInTheAirFastOrSlow)
{
    struct Case {
        const char* what;
        float rpm;
        float mixture;
        int on_ground;
        double ias_kt;
    } cases[] = {{"lean", 700, 0.55f, 1, 0},
                 {"in flight", 700, 1, 0, 0},
                 {"above 30 kt", 700, 1, 1, 31},
                 {"below 500 rpm", 480, 1, 1, 0}};
    for (const Case& c : cases) {
        at_rpm(c.rpm);
        mixture.ratio = c.mixture;
        // Ground contact and airspeed are written for each row, so a row does not inherit them
        // from the one before.
        sim.set_value(DataId::flightmodel_failures_onground_any, c.on_ground);
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, c.ias_kt);
        run(100);
        EXPECT_FLOAT_EQ(plugs.get_left_fouling_ratio(), 0.0f) << c.what;
        EXPECT_FLOAT_EQ(plugs.get_fouling_rate(), 0.0f) << c.what;
        EXPECT_EQ(message(), "") << c.what;
    }
}

TEST_F(SparkPlugsTest, PowerRatioByMagnetoSelection)
{
    foul(0.5f, 1.0f);
    sim.set_elapsed_time(0.1);
    // The roughness is a sine of the elapsed time, so the clock is pinned: at 0.1 s it is sin(2) =
    // 0.909.
    const float wobble = std::sin(0.1f * 20.0f);
    // With key 3 the loss is 0.1 of the mean fouling, (0.5 + 1) / 2 = 0.75, scaled by rpm: nothing
    // at 2300, half at 2500, all of it at 2900. Keys 1 and 2 use the left or the right side alone
    // and add the roughness, and key 2 shows the whole loss even at 1000 rpm. Key 1 gives 0.95 +
    // 0.909 * 0.0175 = 0.966. Keys 0 and 4 leave the power at 1.
    struct Case {
        int key;
        float rpm;
        float ratio;
    } cases[] = {
        {3, 2300, 1},
        {3, 2500, 1 - 0.75f * 0.1f * 0.5f},
        {3, 2900, 1 - 0.75f * 0.1f},
        {1, 2500, 1 - 0.1f * 0.5f + wobble * (0.01f + 0.015f * 0.5f)},
        {2, 1000, 1 - 0.1f + wobble * 0.025f},
        {0, 2500, 1},
        {4, 2500, 1},
    };
    for (const Case& c : cases) {
        sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, 0, c.key);
        set_rpm(c.rpm);
        EXPECT_NEAR(plugs.get_ratioprovider_value(), c.ratio, 1e-5) << c.key << " " << c.rpm;
    }
    // Clean plugs on a single magneto still run slightly rough.
    foul(0, 0);
    sim.set_value(DataId::cockpit2_engine_actuators_ignition_key, 0, 1);
    EXPECT_NEAR(plugs.get_ratioprovider_value(), 1 + wobble * 0.01f, 1e-6);
}

TEST_F(SparkPlugsTest, CleaningJob)
{
    MaintenanceAction& clean = *plugs.get_overhaul_action();
    // The job is offered, and marked urgent, from visible deposits on. Sides of 0.5 and 0.4 still
    // qualify, while 0.4 and 0.38 already pass as clean, so slightly fouled plugs bring no job.
    struct Case {
        float left;
        float right;
        const char* status;
        bool available;
    } cases[] = {{0.9f, 0.8f, "Fouled", true},
                 {0.5f, 0.4f, "Show some carbon deposits", true},
                 {0.4f, 0.38f, "Clean", false},
                 {0, 0, "Clean", false}};
    for (const Case& c : cases) {
        foul(c.left, c.right);
        // The status is a stored text, so it has to be refreshed after the fouling was changed and
        // before it is read.
        refresh_texts(plugs);
        EXPECT_STREQ(clean.get_status_string(), c.status) << c.left;
        EXPECT_EQ(clean.is_available(), c.available) << c.left;
        EXPECT_EQ(clean.is_urgent(), c.available) << c.left;
    }
    EXPECT_STREQ(clean.get_item_label(), "Spark Plugs tip");
    EXPECT_STREQ(clean.get_description(), "Clean Spark Plugs #1");
    EXPECT_STREQ(clean.get_action_label(), "Clean");
    // 8 * 11 = 88, and 20 % more is 105.6, which goes up to 106.
    EXPECT_FLOAT_EQ(clean.get_price(), 106.0f) << "8 plugs at 11 and 20 %, rounded up";
    foul(1, 1);
    EXPECT_TRUE(clean.execute());
    EXPECT_FLOAT_EQ(plugs.get_left_fouling_ratio(), 0.0f);
    EXPECT_FLOAT_EQ(plugs.get_right_fouling_ratio(), 0.0f);
}

TEST_F(SparkPlugsTest, TypeChangeJobOnTheGroundOnly)
{
    MaintenanceAction& change = *plugs.get_switch_action();
    plugs.set_count(12);
    // The clock is moved on and update() called so that the job shows the new count. The time step
    // of 0 keeps fouling out of it.
    clock += 1;
    plugs.update(0);
    EXPECT_STREQ(change.get_id(), "system.engine[0].sparkplugs.switch_action");
    EXPECT_EQ(change.get_required_minutes(), 20u);
    EXPECT_STREQ(change.get_item_label(), "Spark Plugs #1 Type");
    EXPECT_STREQ(change.get_description(), "Change Spark Plugs #1");
    EXPECT_STREQ(change.get_action_label(), "Use Fine Wire");
    EXPECT_STREQ(change.get_status_string(), "Massive (Fouling more)");
    // The price is for the next type, Fine Wire: 12 * 82.15 = 985.8, with 20 % added 1182.96,
    // rounded up to 1183. The way back to Massive costs 12 * 30.2 * 1.2 = 434.88, so 435.
    EXPECT_FLOAT_EQ(change.get_price(), 1183.0f);

    // Refused while an engine runs: nothing changes and nothing is to be charged.
    foul(0.6f, 0.6f);
    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 1);
    EXPECT_FALSE(change.execute());
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Massive");
    EXPECT_FLOAT_EQ(plugs.get_left_fouling_ratio(), 0.6f);
    EXPECT_FALSE(plugs.set_sparkplug_type("Fine Wire"));

    sim.set_value(DataId::flightmodel_engine_engn_running, 0, 0);
    EXPECT_TRUE(change.execute());
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Fine Wire");
    EXPECT_EQ(plugs.get_current_sparkplug_index(), 1u);
    EXPECT_FLOAT_EQ(plugs.get_left_fouling_ratio(), 0.0f) << "new plugs";
    clock += 1;
    plugs.update(0);
    EXPECT_STREQ(change.get_action_label(), "Use Massive") << "wraps to the first";
    EXPECT_FLOAT_EQ(change.get_price(), 435.0f);

    // The setters report failure and keep the current type instead of picking a near match. With
    // two types the indexes are 0 and 1, so 2 is refused, and so is a name that is not in the
    // list.
    EXPECT_TRUE(plugs.set_sparkplug_type_index(0));
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Massive");
    EXPECT_FALSE(plugs.set_sparkplug_type_index(2));
    EXPECT_FALSE(plugs.set_sparkplug_type("Iridium"));
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Massive");
}

// With no types added the name is an empty text and not null, the job costs nothing and refuses to
// run, and no type key is written to the state.
TEST_F(SparkPlugsTest, WithoutTypesTheChangeJobDoesNothing)
{
    SparkPlugs bare(sim, cylinders, mixture);
    clock += 1;
    bare.update(0);
    EXPECT_STREQ(bare.get_current_sparkplug_name(), "");
    EXPECT_FLOAT_EQ(bare.get_switch_action()->get_price(), 0.0f);
    EXPECT_FALSE(bare.get_switch_action()->execute());
    DataContainer state;
    bare.save_state(state);
    EXPECT_FALSE(state.has_key("system.engine[0].sparkplugs.type"));
}

TEST_F(SparkPlugsTest, SavedTypeAppliesOnlySafelyOnTheGroundAndFoulingAlways)
{
    DataContainer state;
    state.set_string("system.engine[0].sparkplugs.type", "Fine Wire");
    state.set_float("system.engine[0].sparkplugs.leftfouling", 0.3f);
    state.set_float("system.engine[0].sparkplugs.rightfouling", 0.7f);
    // Movement over the ground blocks the type change even with no engine running, while the two
    // fouling values are loaded regardless.
    sim.set_value(DataId::flightmodel_position_groundspeed, 5.0);
    plugs.load_state(state);
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Massive") << "moving: not applied";
    EXPECT_FLOAT_EQ(plugs.get_left_fouling_ratio(), 0.3f);

    sim.set_value(DataId::flightmodel_position_groundspeed, 0.0);
    // A type change fits new plugs and so zeroes the fouling. load_state() therefore has to set
    // the two sides after the type, or the saved 0.7 would be lost.
    plugs.load_state(state);
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Fine Wire");
    EXPECT_FLOAT_EQ(plugs.get_right_fouling_ratio(), 0.7f) << "survives the type's overhaul";

    state.set_string("system.engine[0].sparkplugs.type", "Iridium");
    plugs.load_state(state);
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Fine Wire") << "an unknown name keeps the type";

    DataContainer saved;
    plugs.save_state(saved);
    std::string name;
    saved.get_string("system.engine[0].sparkplugs.type", name);
    EXPECT_EQ(name, "Fine Wire");
    EXPECT_FLOAT_EQ(saved.get_float("system.engine[0].sparkplugs.leftfouling"), 0.3f);
}

TEST_F(SparkPlugsTest, TypesFromAnEngineDataFile)
{
    ZYRTest::TempDir dir;
    const std::string path = dir.path() + "/engine.txt";
    {
        FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("sparkplugs[0].name=Iridium\n"
                   "sparkplugs[0].fouling.totaltime=100\n"
                   "sparkplugs[0].fouling.minratio=800\n"
                   "sparkplugs[0].fouling.maxratio=1000\n"
                   "sparkplugs[0].fouling.elapsedtime=0\n"
                   "sparkplugs[0].cleaning.totaltime=30\n"
                   "sparkplugs[1].name=##Copper\n"
                   "sparkplugs[2].name=NANO-1\n"
                   "sparkplugs[4].name=Gap ends the list\n",
                   file);
        // Closed before loading, so that the buffered text is really in the file.
        std::fclose(file);
    }
    FileDataContainer data;
    ASSERT_TRUE(data.load(path.c_str()));
    SparkPlugs fromfile(sim, cylinders, mixture);
    // Index 3 is absent, so reading stops there and sparkplugs[4] is not reached, which leaves
    // three types. The leading ## of Copper is dropped from its name.
    EXPECT_EQ(fromfile.add_sparkplugs_types(data), 3u);
    // A name is a text, whatever number it begins with (NANO-1 reads as nan).
    EXPECT_EQ(fromfile.get_available_sparkplug_types(), (std::vector<std::string>{"Iridium", "Copper", "NANO-1"}));
    EXPECT_STREQ(fromfile.get_current_sparkplug_info(), "");
    clock += 1;
    fromfile.update(0);
    // The price is for Copper, the next type, which gives only a name and so has the default
    // price: 480 for eight plugs with 20 % added is 50 a plug.
    EXPECT_FLOAT_EQ(fromfile.get_switch_action()->get_price(), 480.0f);

    // Iridium: full fouling in 100 s below 800 rpm, no delay; balance 0.5.
    at_rpm(700);
    mixture.ratio = 1;
    for (int i = 0; i < 10; ++i) {
        fromfile.update(1);
    }
    // 10 s * 0.5 / 100 = 0.05 for one side, counted from the first second because the file sets
    // elapsedtime to 0.
    EXPECT_NEAR(fromfile.get_left_fouling_ratio(), 0.05f, 1e-5);
    char buffer[IMessenger::BUFFER_SIZE] = "";
    fromfile.get_message(buffer);
    // The speed in the tip belongs to the type: 800 is Iridium's minratio, where Massive brings
    // 900.
    EXPECT_NE(std::string(buffer).find("Set 800RPM or more"), std::string::npos);
}

TEST_F(SparkPlugsTest, AnEngineDataFileOfMoreThan16TypesOrLongNamesIsCut)
{
    DataContainer data;
    // Two types more than the limit: 16 and 17 are dropped with one line in the log. The overlong
    // name at index 3 is shortened to 64 characters, and its type is kept.
    for (int i = 0; i < 18; ++i)
        data.set_string(("sparkplugs[" + std::to_string(i) + "].name").c_str(), ("Type " + std::to_string(i)).c_str());
    const std::string long_name(70, 'x');
    data.set_string("sparkplugs[3].name", long_name.c_str());
    SparkPlugs fromfile(sim, cylinders, mixture);
    EXPECT_EQ(fromfile.add_sparkplugs_types(data), 16u);
    const std::vector<std::string> types = fromfile.get_available_sparkplug_types();
    ASSERT_EQ(types.size(), 16u);
    EXPECT_EQ(types[3], long_name.substr(0, 64));
    EXPECT_EQ(types.back(), "Type 15");
    EXPECT_EQ(logger.count("sparkplugs[3].name is longer than 64 characters"), 1) << logger.lines();
    EXPECT_EQ(logger.count("at most 16 spark-plug types; sparkplugs[16].name"), 1) << logger.lines();
}

// A time of a file type that is not above 0 (a delay below 0) would divide by zero or never
// foul: it keeps its default, so the plugs foul and clean as with the key left out.
TEST_F(SparkPlugsTest, AnEngineDataTimeOutOfRangeKeepsItsDefault)
{
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"fouling.totaltime", "0"},  {"fouling.totaltime", "-480"}, {"fouling.elapsedtime", "-1"},
        {"cleaning.totaltime", "0"}, {"cleaning.totaltime", "nan"},
    };
    for (const auto& c : cases) {
        const std::string key = std::string("sparkplugs[0].") + c.key;
        DataContainer bad;
        DataContainer plain;
        // Both containers get the same base keys, and the bad one then gets one key more. The
        // plain plugs run on the default for that key, which makes them the yardstick for the
        // others.
        for (DataContainer* data : {&bad, &plain}) {
            data->set_string("sparkplugs[0].name", "Iridium");
            data->set_string("sparkplugs[0].fouling.minratio", "800");
            data->set_string("sparkplugs[0].fouling.maxratio", "1000");
            data->set_string("sparkplugs[0].cleaning.minratio", "1500");
            data->set_string("sparkplugs[0].cleaning.maxratio", "2000");
        }
        bad.set_string(key.c_str(), c.value);
        // Cleared for each row, so that the count further down sees only what this row's two loads
        // have logged.
        logger.clear();
        SparkPlugs with_bad(sim, cylinders, mixture);
        SparkPlugs without(sim, cylinders, mixture);
        with_bad.add_sparkplugs_types(bad);
        without.add_sparkplugs_types(plain);
        EXPECT_EQ(logger.count(key), 1) << logger.lines();
        // Steps both sets of plugs in one loop, so that they see the same rpm, mixture and time.
        const auto drive = [&](float mixture_ratio, float rpm, int seconds) {
            mixture.ratio = mixture_ratio;
            at_rpm(rpm);
            for (int i = 0; i < seconds; ++i) {
                with_bad.update(1);
                without.update(1);
            }
        };
        // Fouling well inside the band, then cleaning at a lean high speed.
        drive(1.0f, 700, 100);
        // Two sets of plugs at 0 would also be equal, so the plain ones must first show that they
        // fouled, and after the second drive that they were cleaned.
        EXPECT_GT(without.get_left_fouling_ratio(), 0.0f);
        EXPECT_FLOAT_EQ(with_bad.get_left_fouling_ratio(), without.get_left_fouling_ratio()) << key;
        drive(0.3f, 2100, 110);
        EXPECT_LT(without.get_left_fouling_ratio(), 0.2f);
        EXPECT_FLOAT_EQ(with_bad.get_left_fouling_ratio(), without.get_left_fouling_ratio()) << key;
    }
}

TEST_F(SparkPlugsTest, TypeNamesNeverBreakTheStateFile)
{
    SparkPlugs odd(sim, cylinders, mixture);
    // If the line break were kept, the text after it would stand on a line of its own in the state
    // file, as another leftfouling entry. The break characters and the leading # are removed; the
    // rest of the name stays.
    odd.add_sparkplugs_type("#Hot\r\nsystem.engine[0].sparkplugs.leftfouling=1", "", 10);
    DataContainer state;
    odd.save_state(state);
    std::string name;
    state.get_string("system.engine[0].sparkplugs.type", name);
    EXPECT_EQ(name.find_first_of("\r\n"), std::string::npos);
    EXPECT_NE(name.front(), '#');
    EXPECT_EQ(name, "Hotsystem.engine[0].sparkplugs.leftfouling=1");
}

TEST_F(SparkPlugsTest, RepairWearAndPublisherEntries)
{
    // The remaining hours start at the maximum, so a drop below 1000 can only come from the wear
    // visitor.
    plugs.set_maximum_tbo_h(1000);
    plugs.set_tbo_h(1000);
    WearOutVisitor wear(WORNOUT_FLYING_CLUB);
    plugs.accept(wear);
    EXPECT_LT(plugs.get_tbo_h(), 1000.0);

    foul(0.9f, 0.9f);
    // A type change is booked before the repair. The repair has to drop the booking without
    // carrying it out: an end time of -1 means nothing is booked, and the plugs stay Massive.
    plugs.get_switch_action()->enqueue(clock + 60);
    SystemsRepairVisitor repair;
    plugs.accept(repair);
    EXPECT_FLOAT_EQ(plugs.get_left_fouling_ratio(), 0.0f);
    EXPECT_EQ(plugs.get_switch_action()->get_end_time(), -1.0) << "no type change left booked";
    EXPECT_STREQ(plugs.get_current_sparkplug_name(), "Massive");

    ManagerTest::RecordingPublisher host;
    InternalDataPublisher publisher(host);
    // The repair has zeroed both sides, so they are set again, to different values that would
    // reveal a swap of left and right.
    foul(0.25f, 0.5f);
    plugs.accept(publisher);
    const std::string p = std::string(InternalDataPublisher::PREFIX) + "system.engine[0].sparkplugs/";
    ASSERT_EQ(host.floats.count(p + "left_fouling"), 1u);
    EXPECT_FLOAT_EQ(host.floats[p + "left_fouling"](), 0.25f);
    EXPECT_FLOAT_EQ(host.floats[p + "right_fouling"](), 0.5f);
    EXPECT_EQ(host.writable.count(p + "left_fouling"), 0u);
}
