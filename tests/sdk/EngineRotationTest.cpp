#include "HostFixture.h"
#include "RotationModel.h"
#include "TempDir.h"
#include "XPLMDataAccess.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class EngineRotationTest : public HostFixture
{
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        host().set_int("sim/aircraft/engine/acf_num_engines", 2);
    }
    float speed(int engine) const { return host().get_float_array("sim/flightmodel/engine/ENGN_tacrad")[engine]; }
};

TEST_F(EngineRotationTest, WithoutTheOverrideTheHostRunsItsPistonsByTheThrottle)
{
    // Engine 1 stands: a torque written without the override turns nothing.
    struct Case {
        float throttle;
        float rpm;
        float manifold_inhg;
        float flow_kgs;
    };
    const Case cases[] = {
        {0.0f, 673.0f, 10.5f, 0.0012f},
        {0.75f, 2289.0f, 24.4f, 0.0074f},
        {1.0f, 2614.0f, 29.0f, 0.0104f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throttle);
        SetUp();
        host().set_int("sim/aircraft/overflow/acf_num_tanks", 2);
        host().set_float_array("sim/flightmodel/weight/m_fuel", {50, 50});
        host().set_int_array("sim/flightmodel/engine/ENGN_running", {1, 0});
        host().set_float_array("sim/flightmodel/engine/ENGN_thro", {c.throttle, 1});
        host().set_float_array("sim/flightmodel/engine/ENGN_TRQ", {0, 500});
        host().run_seconds(60.0, 0.25f);
        EXPECT_NEAR(speed(0) * 60 / (2 * M_PI), c.rpm, 0.03f * c.rpm);
        EXPECT_FLOAT_EQ(speed(1), 0.0f);
        const std::vector<float> manifolds = host().get_float_array("sim/flightmodel/engine/ENGN_MPR");
        EXPECT_NEAR(manifolds[0], c.manifold_inhg, 0.2f);
        // A stopped engine's manifold holds the outside air.
        EXPECT_NEAR(manifolds[1], 29.92f, 0.01f);
        const std::vector<float> flows = host().get_float_array("sim/flightmodel/engine/ENGN_FF_");
        EXPECT_NEAR(flows[0], c.flow_kgs, 0.03f * c.flow_kgs);
        EXPECT_EQ(flows[1], 0.0f);
        // The power is the torque at the speed, and the flow drains both tanks alike.
        const std::vector<float> torques = host().get_float_array("sim/flightmodel/engine/ENGN_TRQ");
        EXPECT_NEAR(host().get_float_array("sim/flightmodel/engine/ENGN_power")[0], torques[0] * speed(0),
                    1e-3f * torques[0] * speed(0));
        EXPECT_EQ(torques[1], 0.0f);
        const std::vector<float> tanks = host().get_float_array("sim/flightmodel/weight/m_fuel");
        EXPECT_NEAR(100.0f - tanks[0] - tanks[1], 60.0f * c.flow_kgs, 0.05f * 60.0f * c.flow_kgs);
        EXPECT_FLOAT_EQ(tanks[0], tanks[1]);
    }
    // Marked stopped, it burns nothing more and runs down, its manifold back at the outside air.
    host().set_int_array("sim/flightmodel/engine/ENGN_running", {0, 0});
    host().run_seconds(120.0, 0.25f);
    EXPECT_FLOAT_EQ(speed(0), 0.0f);
    EXPECT_EQ(host().get_float_array("sim/flightmodel/engine/ENGN_FF_")[0], 0.0f);
    EXPECT_NEAR(host().get_float_array("sim/flightmodel/engine/ENGN_MPR")[0], 29.92f, 0.01f);
}

TEST_F(EngineRotationTest, TorqueSpinsTheEngineAgainstThePropellerLoadAndTheStarterCranks)
{
    host().set_int("sim/operation/override/override_engines", 1);
    host().set_float_array("sim/flightmodel/engine/ENGN_TRQ", {474, 0});
    host().set_int_array("sim/flightmodel2/engines/starter_making_torque", {0, 1});
    host().run_seconds(60.0, 0.05f);
    // About 180 hp hold 2700 rpm at the default pitch.
    EXPECT_NEAR(speed(0) * 60 / (2 * M_PI), 2700.0, 60.0);
    // The starter alone settles below its free speed of 250 rpm.
    EXPECT_GT(speed(1) * 60 / (2 * M_PI), 200.0);
    EXPECT_LT(speed(1) * 60 / (2 * M_PI), 250.0);
    EXPECT_FLOAT_EQ(host().get_float_array("sim/flightmodel/engine/POINT_tacrad")[0], speed(0));

    // Coarser pitch loads the propeller more; without torque friction brings it to rest.
    host().set_float_array("sim/flightmodel/engine/POINT_pitch_deg_use", {30, 0});
    host().run_seconds(30.0, 0.05f);
    EXPECT_LT(speed(0) * 60 / (2 * M_PI), 2400.0);
    // The host reports the blades at the pitch they turn at: the written one, else the default.
    const std::vector<float> pitches = host().get_float_array("sim/flightmodel2/engines/prop_pitch_deg");
    EXPECT_EQ(std::vector<float>(pitches.begin(), pitches.begin() + 2), (std::vector<float>{30, 20}));
    host().set_float_array("sim/flightmodel/engine/ENGN_TRQ", {0, 0});
    host().set_int_array("sim/flightmodel2/engines/starter_making_torque", {0, 0});
    host().run_seconds(300.0, 0.05f);
    EXPECT_FLOAT_EQ(speed(0), 0.0f);
    EXPECT_FLOAT_EQ(speed(1), 0.0f);
}

TEST_F(EngineRotationTest, AnAircraftPackageGivesItsPropellersLoad)
{
    struct Case {
        const char* line; // the package's line for the load, or none
        float rpm;
        bool logged;
    };
    const Case cases[] = {
        {nullptr, 2673.0f, false},
        {"standin/prop/load_per_degree\tfloat\t1\t0\t0.0012\n", 1336.0f, false},
        {"standin/prop/load_per_degree\tfloat\t1\t0\t-0.0012\n", 2673.0f, true},
        // Its inertia and blade station change how it gets there and what the air does, not where it rests.
        {"standin/prop/inertia\tfloat\t1\t0\t1.2\nstandin/prop/blade_station_m\tfloat\t1\t0\t0.75\n", 2673.0f, false},
        {"standin/prop/inertia\tfloat\t1\t0\tnan\n", 2673.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line != nullptr ? c.line : "none");
        host().reset();
        ZYRTest::TempDir folder;
        std::filesystem::create_directories(folder.path() + "/standin");
        std::ofstream(folder.path() + "/standin/datarefs.tsv") << (c.line != nullptr ? c.line : "");
        host().set_aircraft(folder.path());
        host().set_int("sim/aircraft/engine/acf_num_engines", 1);
        host().set_int("sim/operation/override/override_engines", 1);
        host().set_float_array("sim/flightmodel/engine/ENGN_TRQ", {474});
        host().run_seconds(120.0, 0.05f);
        EXPECT_NEAR(speed(0) * 60 / (2 * M_PI), c.rpm, 10.0);
        EXPECT_EQ(host().log().find(" is not a positive number; the propeller keeps the default") != std::string::npos,
                  c.logged)
            << host().log();
    }
}

TEST_F(EngineRotationTest, TheBladesAngleOfAttackIsThePitchLessTheAirThroughTheDisc)
{
    // The same whether a plug-in holds the engines or the host runs its own pistons.
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "the host's own");
        SetUp();
        ZYRTest::TempDir folder;
        std::filesystem::create_directories(folder.path() + "/standin");
        std::ofstream(folder.path() + "/standin/datarefs.tsv") << "standin/prop/blade_station_m\tfloat\t1\t0\t0.75\n";
        host().set_aircraft(folder.path());
        host().set_int("sim/aircraft/engine/acf_num_engines", 2);
        // In the air: parked on the ground, the aircraft would hold its airspeed at 0.
        host().set_int("sim/flightmodel/failures/onground_any", 0);
        host().set_int("sim/operation/override/override_engines", held ? 1 : 0);
        const auto attacks = [] { return host().get_float_array("sim/flightmodel/parts/alpha_el"); };
        // At rest the blades meet still air at their pitch: the written one, else the default.
        host().set_float_array("sim/flightmodel/engine/POINT_pitch_deg_use", {25, 0});
        host().run_frames(2);
        for (std::size_t e = 0; e < 80; ++e) {
            EXPECT_FLOAT_EQ(attacks()[e], e < 40 ? 25.0f : 20.0f) << e;
        }
        EXPECT_EQ(attacks()[80], 0.0f) << "no third propeller";

        // A fast flight: the first engine pulls, so its blades still meet the air from the front;
        // the second one stands still, the air meeting its blades from behind.
        if (held) {
            host().set_float_array("sim/flightmodel/engine/ENGN_TRQ", {600, 0});
        } else {
            host().set_int_array("sim/flightmodel/engine/ENGN_running", {1, 0});
            host().set_float_array("sim/flightmodel/engine/ENGN_thro", {1, 0});
        }
        host().set_float("sim/flightmodel/position/indicated_airspeed", 160.0f);
        host().run_seconds(60.0, 0.05f);
        const float pulling = attacks()[31];
        const float windmilling = attacks()[71];
        EXPECT_GT(speed(0), 200.0f);
        EXPECT_GT(pulling, 0.0f);
        EXPECT_LT(pulling, 25.0f);
        EXPECT_LT(windmilling, 0.0f);
        EXPECT_NEAR(windmilling, 20.0f - 90.0f, 0.1f);
        const zyr_standin::RotationModel::Engine now{speed(0), 0, false, 25,
                                                     host().get_float("sim/flightmodel/position/true_airspeed")};
        zyr_standin::RotationModel::Parameters propeller;
        propeller.blade_station_m = 0.75f;
        EXPECT_NEAR(pulling, zyr_standin::RotationModel::attack_deg(now, propeller), 0.1f);
        EXPECT_EQ(attacks()[40], windmilling) << "every element of a propeller alike";
    }
}

// The host's own turboprop, cold and dark with fuel in the tanks and the condition lever at cut-off.
class TurbineRotationTest : public HostFixture
{
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        host().set_int("sim/aircraft/engine/acf_num_engines", 2);
        host().set_int_array("sim/aircraft/prop/acf_en_type", {2, 0});
        host().set_int("sim/aircraft/overflow/acf_num_tanks", 2);
        host().set_float_array("sim/flightmodel/weight/m_fuel", {0, 100});
        host().set_float("sim/weather/temperature_ambient_c", 10);
        host().set_float_array("sim/flightmodel/engine/ENGN_ITT_c", {10, 10});
        host().set_float("sim/aircraft2/engine/low_idle_ratio", 1.1f);
        host().set_float("sim/aircraft2/engine/high_idle_ratio", 1.5f);
    }
    float item(const char* name, int engine = 0) const { return host().get_float_array(name)[engine]; }
    int flag(const char* name, int engine = 0) const { return host().get_int_array(name)[engine]; }
};

TEST_F(TurbineRotationTest, StarterAndFuelLightTheGasGeneratorWhichRunsToIdleAndDownAgain)
{
    // Without power the starter does not turn.
    host().command_begin("sim/starters/engage_starter_1");
    host().run_seconds(5.0, 0.05f);
    EXPECT_FLOAT_EQ(item("sim/flightmodel/engine/ENGN_N1_"), 0.0f);
    EXPECT_EQ(flag("sim/flightmodel2/engines/starter_is_running"), 0);

    // On the battery it cranks to its own speed; at cut-off nothing lights.
    host().set_int_array("sim/cockpit/electrical/battery_array_on", {1});
    host().set_float_array("sim/cockpit/electrical/battery_charge_watt_hr", {400});
    host().run_seconds(20.0, 0.05f);
    EXPECT_NEAR(item("sim/flightmodel/engine/ENGN_N1_"), 20.0f, 0.5f);
    EXPECT_EQ(flag("sim/flightmodel2/engines/starter_is_running"), 1);
    EXPECT_EQ(flag("sim/flightmodel/engine/ENGN_running"), 0);
    EXPECT_NEAR(item("sim/flightmodel/engine/ENGN_ITT_c"), 10.0f, 0.01f);

    // Fuel lights it; it spools past the starter to the low idle, hot, and stays there alone.
    host().set_float_array("sim/cockpit2/engine/actuators/mixture_ratio", {0.3f});
    host().run_seconds(10.0, 0.05f);
    EXPECT_EQ(flag("sim/flightmodel/engine/ENGN_running"), 1);
    EXPECT_GT(item("sim/flightmodel/engine/ENGN_N1_"), 50.0f);
    host().command_end("sim/starters/engage_starter_1");
    host().run_seconds(30.0, 0.05f);
    EXPECT_NEAR(item("sim/flightmodel/engine/ENGN_N1_"), 62.5f + 0.1f * 8.0f, 0.1f);
    EXPECT_NEAR(item("sim/flightmodel/engine/ENGN_ITT_c"), 550.0f, 1.0f);
    EXPECT_EQ(flag("sim/flightmodel2/engines/starter_is_running"), 0);

    // High idle and the throttle raise it.
    host().set_float_array("sim/cockpit2/engine/actuators/mixture_ratio", {1.0f});
    host().set_float_array("sim/flightmodel/engine/ENGN_thro", {0.5f});
    host().run_seconds(30.0, 0.05f);
    EXPECT_NEAR(item("sim/flightmodel/engine/ENGN_N1_"), 66.5f + 0.5f * 33.5f, 0.1f);

    // Cut off, it runs down and cools; the piston of the other engine was never turned.
    host().set_float_array("sim/cockpit2/engine/actuators/mixture_ratio", {0.0f});
    host().run_seconds(120.0, 0.05f);
    EXPECT_EQ(flag("sim/flightmodel/engine/ENGN_running"), 0);
    EXPECT_LT(item("sim/flightmodel/engine/ENGN_N1_"), 0.1f);
    EXPECT_LT(item("sim/flightmodel/engine/ENGN_ITT_c"), 300.0f);
    EXPECT_FLOAT_EQ(item("sim/flightmodel/engine/ENGN_N1_", 1), 0.0f);
    EXPECT_EQ(flag("sim/flightmodel/engine/ENGN_running", 1), 0);
}

TEST_F(TurbineRotationTest, EmptyTanksOrTheEngineOverrideLeaveItDark)
{
    host().set_float_array("sim/cockpit2/electrical/bus_volts", {28});
    host().set_float_array("sim/cockpit2/engine/actuators/mixture_ratio", {0.3f});
    host().set_float_array("sim/flightmodel/weight/m_fuel", {0, 0});
    host().command_begin("sim/starters/engage_starter_1");
    host().run_seconds(20.0, 0.05f);
    EXPECT_EQ(flag("sim/flightmodel/engine/ENGN_running"), 0) << "no fuel";
    EXPECT_NEAR(item("sim/flightmodel/engine/ENGN_N1_"), 20.0f, 0.5f);

    // While a plug-in runs the engines, the host's turbine stands still.
    host().set_int("sim/operation/override/override_engines", 1);
    host().set_float_array("sim/flightmodel/weight/m_fuel", {50, 0});
    host().run_seconds(20.0, 0.05f);
    EXPECT_EQ(flag("sim/flightmodel/engine/ENGN_running"), 0);
}

TEST_F(TurbineRotationTest, AnItemWhoseOverrideThePluginHoldsStaysWhereThePluginLeftIt)
{
    enum class HostModel { none, integrates, computes };
    struct Case {
        const char* item;
        const char* override_item;
        float written;
        HostModel model; // what the stand-in's turbine does with the item once it is released
    };
    const Case cases[] = {
        {"sim/flightmodel/engine/ENGN_ITT_c", "sim/operation/override/override_itt_egt", 300.0f, HostModel::integrates},
        {"sim/flightmodel/engine/ENGN_FF_", "sim/operation/override/override_fuel_flow", 0.5f, HostModel::computes},
        {"sim/flightmodel/engine/ENGN_EGT_c", "sim/operation/override/override_itt_egt", 400.0f, HostModel::none},
        {"sim/flightmodel/engine/ENGN_CHT_c", "sim/operation/override/override_cht_oilt", 150.0f, HostModel::none},
        {"sim/flightmodel/engine/ENGN_oil_temp_c", "sim/operation/override/override_cht_oilt", 80.0f, HostModel::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SetUp();
        // The turboprop lit and settled at its low idle.
        host().set_float_array("sim/cockpit2/electrical/bus_volts", {28});
        host().set_float_array("sim/cockpit2/engine/actuators/mixture_ratio", {0.3f});
        host().set_float_array("sim/flightmodel/weight/m_fuel", {0, 100});
        host().command_begin("sim/starters/engage_starter_1");
        host().run_seconds(20.0, 0.05f);
        host().command_end("sim/starters/engage_starter_1");
        host().run_seconds(30.0, 0.05f);
        ASSERT_EQ(flag("sim/flightmodel/engine/ENGN_running"), 1);
        const float own = item(c.item);
        XPLMDataRef ref = XPLMFindDataRef(c.item);
        XPLMDataRef override_ref = XPLMFindDataRef(c.override_item);
        ASSERT_NE(ref, nullptr);
        ASSERT_NE(override_ref, nullptr);
        float value = c.written;

        // Without the override the write is ignored and counted.
        XPLMSetDatavf(ref, &value, 0, 1);
        EXPECT_EQ(item(c.item), own);
        ASSERT_EQ(host().misuses().size(), 1u);
        EXPECT_NE(host().misuses()[0].find(std::string("takes only while ") + c.override_item), std::string::npos)
            << host().misuses()[0];

        // Held, one write stands through frames in which the plug-in writes nothing.
        XPLMSetDatai(override_ref, 1);
        XPLMSetDatavf(ref, &value, 0, 1);
        host().run_seconds(10.0, 0.05f);
        EXPECT_EQ(item(c.item), c.written);

        // Released, the host takes it over from there.
        XPLMSetDatai(override_ref, 0);
        host().run_frames(1, 0.05f);
        const float after_one = item(c.item);
        host().run_seconds(30.0, 0.05f);
        switch (c.model) {
        case HostModel::none:
            EXPECT_EQ(after_one, c.written);
            EXPECT_EQ(item(c.item), c.written);
            break;
        case HostModel::integrates:
            EXPECT_GT(after_one, c.written);
            EXPECT_LT(after_one - c.written, 0.1f * (own - c.written)) << "taken over from the plug-in's value";
            EXPECT_NEAR(item(c.item), own, 0.01f * own);
            break;
        case HostModel::computes:
            EXPECT_NEAR(after_one, own, 1e-6f);
            EXPECT_NE(own, c.written);
            break;
        }
        EXPECT_EQ(host().misuses().size(), 1u) << "the held writes are the plug-in's to make";
    }
}

TEST_F(EngineRotationTest, AroundTheEnginesTheHostSwitchesBatteriesMovesMixturesAndBurnsFuel)
{
    host().set_int("sim/operation/override/override_engines", 1);
    host().set_int("sim/aircraft/overflow/acf_num_tanks", 3);
    host().set_float_array("sim/flightmodel/weight/m_fuel", {10, 0, 5});
    host().set_float_array("sim/cockpit2/engine/actuators/mixture_ratio", {0.7f, 0.3f});
    host().set_float_array("sim/flightmodel/engine/ENGN_FF_", {0.01f, 0.01f});
    host().set_int("sim/cockpit/electrical/battery_on", 1);
    host().run_seconds(10.0, 0.1f);
    EXPECT_EQ(host().get_int_array("sim/cockpit/electrical/battery_array_on"), std::vector<int>(8, 1));
    EXPECT_EQ(host().get_float_array("sim/flightmodel/engine/ENGN_mixt")[0], 0.7f);
    EXPECT_EQ(host().get_float_array("sim/flightmodel/engine/ENGN_mixt")[1], 0.3f);
    // A mixture set directly stays while its lever stands still.
    host().set_float_array("sim/flightmodel/engine/ENGN_mixt", {0.5f});
    host().run_frames(2);
    EXPECT_EQ(host().get_float_array("sim/flightmodel/engine/ENGN_mixt")[0], 0.5f);
    // 0.2 kg in 10 s, from the two tanks that hold fuel.
    const std::vector<float> fuel = host().get_float_array("sim/flightmodel/weight/m_fuel");
    EXPECT_NEAR(fuel[0], 9.9f, 1e-3f);
    EXPECT_FLOAT_EQ(fuel[1], 0.0f);
    EXPECT_NEAR(fuel[2], 4.9f, 1e-3f);

    // One battery switched off alone stays off while the master switch stands still.
    host().set_int_array("sim/cockpit/electrical/battery_array_on", {1, 0});
    host().run_frames(3);
    EXPECT_EQ(host().get_int_array("sim/cockpit/electrical/battery_array_on")[1], 0);
    host().set_int("sim/cockpit/electrical/battery_on", 0);
    host().run_frames(1);
    EXPECT_EQ(host().get_int_array("sim/cockpit/electrical/battery_array_on"), std::vector<int>(8, 0));
}

TEST_F(EngineRotationTest, AGeneratorChargesWhileItsRunningEngineTurnsItAboveCutIn)
{
    struct Case {
        const char* what;
        bool override_held;
        std::vector<int> switches;
        std::vector<int> running;
        std::vector<float> torques; // with the starter on engine 1 below
        int failure_0;
        float plugin_load_amps;
        std::vector<float> amps;
    };
    const Case cases[] = {
        {"both charging share the load", true, {1, 1}, {1, 1}, {400, 400}, 0, 0, {5, 5}},
        {"a plug-in's bus load adds to it", true, {1, 1}, {1, 1}, {400, 400}, 0, 6, {8, 8}},
        {"one switched off", true, {0, 1}, {1, 1}, {400, 400}, 0, 0, {0, 10}},
        {"one failed", true, {1, 1}, {1, 1}, {400, 400}, 6, 0, {0, 10}},
        {"one not running though turning", true, {1, 1}, {0, 1}, {400, 400}, 0, 0, {0, 10}},
        {"one cranking only", true, {1, 1}, {1, 1}, {400, 0}, 0, 0, {10, 0}},
        {"the host's own pistons, at idle", false, {1, 1}, {1, 1}, {0, 0}, 0, 0, {5, 5}},
        {"the host's own pistons, stopped", false, {1, 1}, {0, 0}, {400, 400}, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        host().set_int("sim/operation/override/override_engines", c.override_held ? 1 : 0);
        host().set_int_array("sim/cockpit/electrical/generator_on", c.switches);
        host().set_int_array("sim/flightmodel/engine/ENGN_running", c.running);
        host().set_float_array("sim/flightmodel/engine/ENGN_TRQ", c.torques);
        host().set_int_array("sim/flightmodel2/engines/starter_making_torque", {0, 1});
        host().set_int("sim/operation/failures/rel_genera0", c.failure_0);
        host().set_float_array("sim/cockpit2/electrical/plugin_bus_load_amps", {c.plugin_load_amps});
        host().run_seconds(20.0, 0.05f);
        const std::vector<float> amps = host().get_float_array("sim/flightmodel/engine/ENGN_gen_amp");
        EXPECT_EQ(std::vector<float>(amps.begin(), amps.begin() + 2), c.amps) << c.what;
    }
    // Stopped, the current goes at once.
    host().set_float_array("sim/flightmodel/engine/ENGN_TRQ", {0, 0});
    host().set_int_array("sim/flightmodel/engine/ENGN_running", {0, 0});
    host().run_frames(1);
    EXPECT_EQ(host().get_float_array("sim/flightmodel/engine/ENGN_gen_amp")[0], 0.0f);
}

TEST(RotationModelTest, NoTimeOrGarbageKeepsAFiniteSpeed)
{
    using zyr_standin::RotationModel;
    EXPECT_FLOAT_EQ(RotationModel::step({10.0f, 100.0f, false, 20.0f}, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(RotationModel::step({NAN, 100.0f, false, 20.0f}, -1.0f), 0.0f);
    EXPECT_TRUE(std::isfinite(RotationModel::step({10.0f, INFINITY, true, NAN}, 0.1f)));
    EXPECT_FLOAT_EQ(RotationModel::step({1.0f, -1000.0f, false, 20.0f}, 0.1f), 0.0f) << "never backwards";

    const RotationModel::Turbine garbage{NAN, INFINITY, true, true, true, NAN, NAN, NAN};
    const RotationModel::Turbine next = RotationModel::step_turbine(garbage, 0.1f);
    EXPECT_TRUE(std::isfinite(next.n1_pct));
    EXPECT_TRUE(std::isfinite(next.itt_c));
    EXPECT_FALSE(RotationModel::fuel_on(NAN));
    EXPECT_FLOAT_EQ(RotationModel::idle_ratio(0.75f, 1.0f, 2.0f), 1.5f);
}

// The speed an engine settles at with a steady torque: where the propeller's load and the
// bearings' friction take all of it.
float settled_rpm(const zyr_standin::RotationModel::Parameters& parameters, float torque_nm, float pitch_deg,
                  float airspeed_ms = 0.0f, float dt = 0.05f)
{
    float speed = 0.0f;
    for (int frame = 0; frame < static_cast<int>(200.0f / dt); ++frame) {
        speed = zyr_standin::RotationModel::step({speed, torque_nm, false, pitch_deg, airspeed_ms}, dt, parameters);
    }
    return speed * 60.0f / (2.0f * static_cast<float>(M_PI));
}

TEST(RotationModelTest, AnAircraftsOwnPropellerLoadSetsTheSpeedItsTorqueHolds)
{
    using zyr_standin::RotationModel;
    struct Case {
        const char* what;
        float load_per_degree;
        float torque_nm;
        float pitch_deg;
        float rpm;
    };
    const Case cases[] = {
        {"none given: about 180 hp at 2700 rpm", 0.0f, 474.0f, 20.0f, 2673.0f},
        {"a negative load keeps the default", -0.0008f, 474.0f, 20.0f, 2673.0f},
        {"a load that is no number keeps the default", NAN, 474.0f, 20.0f, 2673.0f},
        {"an endless load keeps the default", INFINITY, 474.0f, 20.0f, 2673.0f},
        // The default propeller lets the Wasp Junior's take-off torque overspeed it even at its coarse stop.
        {"the default at a radial's take-off torque and 30 degrees", 0.0f, 1120.0f, 30.0f, 3363.0f},
        // The Beaver's own fine stop holds its full take-off torque near 2300 rpm at rest, and its
        // warm-up torque near the kneeboard's 1000 rpm.
        {"the Beaver's at full take-off torque at the fine stop", 0.0025f, 1390.0f, 8.7f, 2412.0f},
        {"the Beaver's at warm-up torque at the fine stop", 0.0025f, 238.0f, 8.7f, 996.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RotationModel::Parameters parameters = RotationModel::with_propeller({c.load_per_degree, 0.0f, 0.0f});
        EXPECT_NEAR(settled_rpm(parameters, c.torque_nm, c.pitch_deg), c.rpm, 10.0f);
    }
}

TEST(RotationModelTest, TheAirThroughTheDiscUnloadsTheBladesUntilItDrivesThem)
{
    using zyr_standin::RotationModel;
    // A Baron's propeller: its fine stop of 7 degrees holds 720 N m near 2700 rpm at rest.
    const RotationModel::Parameters baron = RotationModel::with_propeller({0.00135f, 0.75f, 1.2f});
    EXPECT_NEAR(settled_rpm(baron, 720.0f, 7.0f), 2630.0f, 20.0f);
    // At 40 m/s the air meets the blades 11 degrees flatter at that speed: the same torque now
    // needs a coarser pitch to hold it.
    EXPECT_NEAR(RotationModel::inflow_deg(275.0f, 40.0f, baron), 10.98f, 0.05f);
    EXPECT_GT(settled_rpm(baron, 720.0f, 7.0f, 40.0f), 3200.0f);
    EXPECT_NEAR(settled_rpm(baron, 720.0f, 17.5f, 40.0f), 2660.0f, 30.0f);
    // With no torque the air keeps a turning propeller turning (it windmills) where its pitch is
    // finer than the air's angle; still air lets it stop.
    const auto coasting_rpm = [&baron](float airspeed_ms) {
        float speed = 200.0f;
        for (int frame = 0; frame < 4000; ++frame) {
            speed = RotationModel::step({speed, 0.0f, false, 7.0f, airspeed_ms}, 0.05f, baron);
        }
        return speed * 60.0f / (2.0f * static_cast<float>(M_PI));
    };
    EXPECT_GT(coasting_rpm(40.0f), 2000.0f);
    EXPECT_EQ(coasting_rpm(0.0f), 0.0f);
    // The scenario's steps of airspeed reach the blades as an aircraft gathers speed, 3 m/s^2,
    // but the first frame takes the airspeed as it is.
    const struct {
        float previous, airspeed, dt, gathered;
    } gathering[] = {{-1.0f, 40.0f, 0.25f, 40.0f}, {10.0f, 40.0f, 0.25f, 10.75f}, {40.0f, 10.0f, 1.0f, 37.0f},
                     {10.0f, 10.5f, 1.0f, 10.5f},  {10.0f, NAN, 0.25f, 9.25f},    {NAN, 20.0f, 0.25f, 20.0f}};
    for (const auto& g : gathering) {
        EXPECT_FLOAT_EQ(RotationModel::gathered_airspeed_ms(g.previous, g.airspeed, g.dt, baron), g.gathered)
            << g.previous << " towards " << g.airspeed;
    }
    // Without a blade station, or at rest, the air takes nothing off the pitch.
    EXPECT_EQ(RotationModel::inflow_deg(275.0f, 40.0f, RotationModel::Parameters()), 0.0f);
    EXPECT_EQ(RotationModel::inflow_deg(275.0f, 0.0f, baron), 0.0f);
    EXPECT_NEAR(RotationModel::inflow_deg(0.0f, 40.0f, baron), 90.0f, 1e-3f);
}

TEST(RotationModelTest, ALongFrameSettlesWhereShortOnesDoAndALighterPropellerSpinsUpSooner)
{
    using zyr_standin::RotationModel;
    // A stiff load (the Beaver's at 30 degrees) on a light propeller: one step over a quarter
    // second would overshoot the balance many times over.
    const RotationModel::Parameters stiff = RotationModel::with_propeller({0.0025f, 1.0f, 1.2f});
    const float settled = settled_rpm(stiff, 1120.0f, 30.0f, 0.0f, 0.01f);
    EXPECT_NEAR(settled_rpm(stiff, 1120.0f, 30.0f, 0.0f, 0.25f), settled, 1.0f);
    float speed = 0.0f;
    for (int frame = 0; frame < 8; ++frame) {
        speed = RotationModel::step({speed, 1120.0f, false, 30.0f}, 0.25f, stiff);
        EXPECT_LE(speed * 60.0f / (2.0f * static_cast<float>(M_PI)), settled + 1.0f) << "frame " << frame;
    }
    // Half a second of the same torque from rest: a lighter propeller is further up.
    const auto after_half_second = [](float inertia) {
        return RotationModel::step({0.0f, 474.0f, false, 20.0f}, 0.5f, RotationModel::with_propeller({0, 0, inertia}));
    };
    EXPECT_GT(after_half_second(1.2f), 1.3f * after_half_second(0.0f));
    EXPECT_EQ(after_half_second(-1.0f), after_half_second(0.0f)) << "not a positive inertia keeps the default";
}

} // namespace
