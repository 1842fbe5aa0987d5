// One aircraft of each kind through the kind's careful profile (sdk/scenarios), flown by its
// kneeboard's numbers in the stand-in's standard air: no damage, every part whole but for the
// wear of its hours, and the temperatures of the climb and cruise within their ranges. The
// careless profile, on the same aircraft, makes the damages its handling is known for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "FlightProfiles.h"
#include "GovernedSpeed.h"
#include "InProcessAircraft.h"
#include "SavedState.h"
#include "Scenario.h"

namespace ZYR {
namespace {

using zyr_standin::Host;

struct Range {
    float low;
    float high;
};

// What one engine's temperatures, torque and fuel flow did over a stretch of the flight.
struct Temperatures {
    float cht_f[2] = {1e9f, -1e9f};
    float oil_f[2] = {1e9f, -1e9f};
    float egt_f[2] = {1e9f, -1e9f};
    float itt_c[2] = {1e9f, -1e9f};
    float map_inhg[2] = {1e9f, -1e9f};
    float torque_nm[2] = {1e9f, -1e9f};
    float fuel_kgh[2] = {1e9f, -1e9f};
};

// What a careful climb and cruise keep the engine within. Pistons: heads above the low-CHT
// damage's 180 F and below the lowest high-CHT damage start, 450 F; oil from the checklist's
// take-off temperature to the 245 F red line of these engines; EGT within the gauges' 700 to
// 1650 F. Turbines: ITT below the 850 C where its damage starts.
struct Kind {
    const char* kind;
    const char* profile;
    const char* package;
    const char* folder;
    const char* friendly_id;
    int engines;
    bool turbine;
    bool constant_speed; // a piston engine's propeller the plug-in governs
    float takeoff_oil_f; // the checklist's oil temperature before take-off power
    // The damages the careless day makes: cold heads at full power, the hard landing on set brakes,
    // and the kind's own (the overboost of a slammed turbocharger or radial, the red box of a
    // rich radial at full power, the turbocharger's ten minutes above maximum continuous power).
    std::vector<const char*> careless_damages;
    // The torque a turbine's fuel control holds it to, N m; 0 for none.
    float fuel_control_torque_nm = 0.0f;
    // The most manifold pressure the careless day may reach, inHg; 0 for no such check.
    float careless_most_map_inhg = 0.0f;
};

constexpr float mGreenArcOilF = 75.0f;

constexpr Range mCht{180.0f, 450.0f};
constexpr float mOilRedLineF = 245.0f;
constexpr Range mEgt{700.0f, 1650.0f};
constexpr Range mItt{400.0f, 850.0f};

const Kind mKinds[] = {
    {"single_piston", "careful-single-piston.txt", "asdg_super_cub", "Super Cub", "ASDG Super Cub", 1, false, false,
     mGreenArcOilF,
     {"Cylinders 1 low CHT Damage", "Landing gear contact damage", "Tire braked contact damage"}},
    // The checklist's minimum take-off oil temperature, 24 C.
    {"twin_piston", "careful-twin-piston.txt", "carenado_baron_b58_v3", "Baron", "Carenado B58 XP10", 2, false, true, 75.2f,
     {"Cylinders 1 low CHT Damage", "Landing gear contact damage", "Tire braked contact damage"}},
    {"radial", "careful-radial.txt", "thranda_beaver", "Beaver", "Thranda Beaver XP11", 1, false, true, 104.0f,
     {"Cylinders 1 low CHT Damage", "High manifold pressure Damage", "Cylinders 1 redbox Damage",
      "Landing gear contact damage", "Tire braked contact damage"}},
    // The PC-12's fuel control holds the torque to 4420 N m and its ITT below 800 C, short of the
    // 850 C where the ITT damages start; its engine has no torque damage.
    {"turboprop", "careful-turboprop.txt", "carenado_pc12", "PC12", "Carenado PC12 XP11", 1, true, false, 0.0f,
     {"Landing gear contact damage", "Tire braked contact damage"}, 4420.0f},
};

// The Kodiak's PT6A-34 has no fuel control: full power with the propeller lever pulled back
// takes it past the 2100 lb ft where its torque damage starts.
const Kind mFreeTurboprop{"free_turboprop", "careful-turboprop.txt", "thranda_kodiak", "Kodiak",
                          "Thranda Kodiak XP11", 1, true, false, 0.0f,
                          {"Engine 1 high Torque damage", "Landing gear contact damage", "Tire braked contact damage"}};

const Kind mTurbocharged{"turbocharged", "careful-turbocharged.txt", "carenado_tc210m_v3", "Centurion",
                         "Carenado C210 XP10", 1, false, true, mGreenArcOilF,
                         {"Cylinders 1 low CHT Damage", "High manifold pressure Damage", "Engine 1 high power Damage",
                          "Landing gear contact damage", "Tire braked contact damage"},
                         0.0f, 65.0f};

// The stages of the careful profiles, seconds from the start: the climb from the take-off on.
constexpr double mTakeOffS = 340.0;
constexpr double mClimbS = 340.0;
constexpr double mCruiseS = 580.0;
constexpr double mDescentS = 780.0;
constexpr double mFlightSeconds = 1110.0;
// The careless day's full power, from after every engine's automatic start to the dive.
constexpr double mFullPowerS = 100.0;
constexpr double mDiveS = 450.0;

void widen(float (&range)[2], float value)
{
    range[0] = std::min(range[0], value);
    range[1] = std::max(range[1], value);
}

class KindFlight : public ::testing::TestWithParam<Kind>
{
protected:
    // The kind's profile with the package's own preparation: at the frames the demo flies the
    // package's aircraft at, or at tenths of a second until the engines are warm.
    void fly(const std::string& profile, double seconds, bool demo_frames)
    {
        Host& host = Host::get();
        zyr_standin::Scenario scenario;
        std::string error;
        const std::string text = ZYRTest::profile_with_preparation(profile, GetParam().package);
        ASSERT_TRUE(scenario.parse(text, &error)) << error;
        governed = ZYRTest::GovernedSpeed(text);
        scenario.run_setup(host);
        ASSERT_TRUE(host.start_plugin());
        ASSERT_TRUE(host.enable_plugin());
        ASSERT_NE(installed.created, nullptr);
        climb.assign(GetParam().engines, Temperatures{});
        cruise.assign(GetParam().engines, Temperatures{});
        takeoff_oil_f.assign(GetParam().engines, 0.0f);
        most_map_inhg.assign(GetParam().engines, 0.0f);
        full_power_throttle.assign(GetParam().engines, 1.0f);
        peak_torque_nm.assign(GetParam().engines, 0.0f);
        fuel_loaded_kg = -1.0f;
        // The radial's start needs frames of a tenth of a second or less; once warm it runs on longer ones.
        const std::vector<std::pair<double, float>> frames =
            demo_frames ? ZYRTest::frame_steps_of(GetParam().package)
                        : std::vector<std::pair<double, float>>{{0.0, 0.1f}, {120.0, 0.25f}};
        ASSERT_FALSE(frames.empty()) << GetParam().package;
        while (host.elapsed_time() < seconds) {
            const float dt = ZYRTest::frame_time_at(frames, host.elapsed_time());
            scenario.run_due(host);
            host.run_frame(dt);
            const double t = host.elapsed_time();
            const auto at = [&host](const char* name, int n) {
                const std::vector<float> values = host.get_float_array(name);
                return n < static_cast<int>(values.size()) ? values[n] : 0.0f;
            };
            const bool held = host.get_int("sim/operation/override/override_engines") != 0;
            const std::vector<int> types = host.get_int_array("sim/aircraft/prop/acf_prop_type");
            // The tanks as the walk-around leaves them, before the start.
            if (fuel_loaded_kg < 0.0f && t >= 10.0) {
                fuel_loaded_kg = fuel_kg();
            }
            for (int n = 0; n < GetParam().engines; ++n) {
                const int type = n < static_cast<int>(types.size()) ? types[n] : 0;
                governed.add(t, n, at("sim/cockpit2/engine/actuators/prop_rotation_speed_rad_sec", n),
                             at("sim/flightmodel/engine/POINT_tacrad", n), held && (type == 1 || type == 2));
                most_map_inhg[n] = std::max(most_map_inhg[n], at("sim/flightmodel/engine/ENGN_MPR", n));
                peak_torque_nm[n] = std::max(peak_torque_nm[n], at("sim/flightmodel/engine/ENGN_TRQ", n));
                if (t > mFullPowerS && t < mDiveS) {
                    full_power_throttle[n] =
                        std::min(full_power_throttle[n], at("sim/flightmodel/engine/ENGN_thro", n));
                }
                if (t > mTakeOffS - 1.0 && t <= mTakeOffS - 1.0 + dt) {
                    takeoff_oil_f[n] = at("sim/flightmodel/engine/ENGN_oil_temp_c", n);
                    takeoff_cht_f.push_back(at("sim/flightmodel/engine/ENGN_CHT_c", n));
                }
                const bool climbing = t > mClimbS && t <= mCruiseS;
                const bool cruising = t > mCruiseS && t <= mDescentS;
                if (!climbing && !cruising) {
                    continue;
                }
                Temperatures& seen = climbing ? climb[n] : cruise[n];
                widen(seen.cht_f, at("sim/flightmodel/engine/ENGN_CHT_c", n));
                widen(seen.oil_f, at("sim/flightmodel/engine/ENGN_oil_temp_c", n));
                widen(seen.egt_f, at("sim/flightmodel/engine/ENGN_EGT_c", n));
                widen(seen.itt_c, at("sim/flightmodel/engine/ENGN_ITT_c", n));
                widen(seen.map_inhg, at("sim/flightmodel/engine/ENGN_MPR", n));
                widen(seen.torque_nm, at("sim/flightmodel/engine/ENGN_TRQ", n));
                widen(seen.fuel_kgh, at("sim/flightmodel/engine/ENGN_FF_", n) * 3600.0f);
            }
        }
        fuel_burnt_kg = fuel_loaded_kg - fuel_kg();
        EXPECT_EQ(scenario.failures(), 0);
        host.disable_plugin();
        state = ZYRTest::saved_items(installed.state_path(GetParam().friendly_id));
    }

    static float fuel_kg()
    {
        float kg = 0.0f;
        for (float tank : Host::get().get_float_array("sim/flightmodel/weight/m_fuel")) {
            kg += tank;
        }
        return kg;
    }

    // The damages the log names, each once.
    std::vector<std::string> damages() const
    {
        std::vector<std::string> names;
        const std::regex damage(R"(Damage - (.*))");
        std::istringstream lines(Host::get().log());
        for (std::string line; std::getline(lines, line);) {
            std::smatch found;
            if (std::regex_search(line, found, damage) &&
                std::find(names.begin(), names.end(), found[1].str()) == names.end()) {
                names.push_back(found[1].str());
            }
        }
        return names;
    }

    std::string report() const
    {
        std::ostringstream out;
        for (int n = 0; n < GetParam().engines; ++n) {
            out << "engine " << n << " oil at take-off " << takeoff_oil_f[n] << " F, CHT "
                << (n < static_cast<int>(takeoff_cht_f.size()) ? takeoff_cht_f[n] : 0.0f) << " F\n";
            for (const auto* stretch : {&climb, &cruise}) {
                const Temperatures& s = (*stretch)[n];
                out << (stretch == &climb ? "  climb" : "  cruise") << ": CHT " << s.cht_f[0] << ".." << s.cht_f[1]
                    << " F, oil " << s.oil_f[0] << ".." << s.oil_f[1] << " F, EGT " << s.egt_f[0] << ".." << s.egt_f[1]
                    << " F, ITT " << s.itt_c[0] << ".." << s.itt_c[1] << " C, MAP " << s.map_inhg[0] << ".."
                    << s.map_inhg[1] << ", torque " << s.torque_nm[0] << ".." << s.torque_nm[1] << " N m, fuel flow "
                    << s.fuel_kgh[0] << ".." << s.fuel_kgh[1] << " kg/h\n";
            }
            out << "  peak torque " << peak_torque_nm[n] << " N m\n";
        }
        out << "fuel burnt " << fuel_burnt_kg << " kg of " << fuel_loaded_kg << "\n";
        std::istringstream lines(Host::get().log());
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_search(line, std::regex("utostart|efused"))) {
                out << line << "\n";
            }
        }
        for (const std::string& d : damages()) {
            out << "damage: " << d << "\n";
        }
        for (const auto& [key, value] : state) {
            if (key.size() > 7 && key.compare(key.size() - 7, 7, ".status") == 0 && std::stod(value) < 1.0) {
                out << key << " = " << value << "\n";
            }
        }
        return out.str();
    }

    ZYRTest::InProcessAircraft installed{GetParam().package, GetParam().folder};
    std::map<std::string, std::string> state;
    std::vector<Temperatures> climb, cruise;
    std::vector<float> takeoff_oil_f;
    std::vector<float> takeoff_cht_f;
    std::vector<float> most_map_inhg;
    // Each engine's lowest throttle between mFullPowerS and mDiveS.
    std::vector<float> full_power_throttle;
    // The speed of the propellers the plug-in governs against their levers.
    ZYRTest::GovernedSpeed governed{""};
    std::vector<float> peak_torque_nm;
    float fuel_loaded_kg = -1.0f;
    float fuel_burnt_kg = 0.0f;
};

using CarefulDayTest = KindFlight;

void expect_within(const float (&seen)[2], const Range& range, const std::string& what)
{
    EXPECT_GE(seen[0], range.low) << what;
    EXPECT_LE(seen[1], range.high) << what;
}

TEST_P(CarefulDayTest, NoDamageEveryPartWholeAndTheTemperaturesInTheirRanges)
{
    fly(GetParam().profile, mFlightSeconds, false);
    // Wear by hours is the only loss: logged as the time based damage of the parts that have it.
    for (const std::string& damage : damages()) {
        EXPECT_EQ(damage, "Time based damage") << report();
    }
    // A constant-speed propeller holds its lever's speed within 5 % once 2 s have passed since
    // the profile's last step.
    if (GetParam().constant_speed) {
        EXPECT_GT(governed.checked(), 0);
    }
    EXPECT_LE(governed.worst_ratio(), 1.05) << governed.worst();
    int statuses = 0;
    for (const auto& [key, value] : state) {
        if (key.size() > 7 && key.compare(key.size() - 7, 7, ".status") == 0) {
            ++statuses;
            EXPECT_GE(std::stod(value), 0.99) << key << "\n" << report();
        }
    }
    EXPECT_GT(statuses, 10);
    for (int n = 0; n < GetParam().engines; ++n) {
        const std::string engine = "engine " + std::to_string(n) + " ";
        if (GetParam().turbine) {
            expect_within(climb[n].itt_c, mItt, engine + "ITT in the climb");
            expect_within(cruise[n].itt_c, mItt, engine + "ITT in the cruise");
            // Take-off and climb power make a good share of the torque the fuel control allows,
            // and no more than it lets through while it takes the power back.
            EXPECT_GT(climb[n].torque_nm[1], 0.5f * GetParam().fuel_control_torque_nm) << engine << report();
            EXPECT_LE(peak_torque_nm[n], 1.05f * GetParam().fuel_control_torque_nm) << engine << report();
            // A PT6 of its power burns a few hundred kg an hour in a low cruise; over the day, at
            // least the cruise's 200 s of that and less than its highest flow all day long.
            expect_within(cruise[n].fuel_kgh, Range{150.0f, 300.0f}, engine + "fuel flow in the cruise");
            const float most_kgh = std::max(climb[n].fuel_kgh[1], cruise[n].fuel_kgh[1]);
            EXPECT_GT(fuel_burnt_kg, cruise[n].fuel_kgh[0] * (mDescentS - mCruiseS) / 3600.0) << report();
            EXPECT_LT(fuel_burnt_kg, most_kgh * mFlightSeconds / 3600.0) << report();
            continue;
        }
        EXPECT_GE(takeoff_oil_f[n], GetParam().takeoff_oil_f) << engine << "oil warm before take-off power";
        for (const auto& [stretch, seen] : {std::pair{"climb", &climb[n]}, std::pair{"cruise", &cruise[n]}}) {
            expect_within(seen->cht_f, mCht, engine + "CHT in the " + stretch);
            expect_within(seen->oil_f, Range{GetParam().takeoff_oil_f, mOilRedLineF}, engine + "oil in the " + stretch);
            expect_within(seen->egt_f, mEgt, engine + "EGT in the " + stretch);
        }
    }
}

using CarelessDayTest = KindFlight;

TEST_P(CarelessDayTest, MakesTheDamagesItsHandlingIsKnownFor)
{
    fly("careless.txt", 600.0, true);
    // Every engine gets the full throttle, whatever its automatic start held before.
    for (int n = 0; n < GetParam().engines; ++n) {
        EXPECT_GE(full_power_throttle[n], 0.99f) << "engine " << n << "\n" << report();
    }
    const std::vector<std::string> made = damages();
    // Full power takes a turbine's torque up to what its fuel control allows, and it holds there
    // (the PC-12's: some 4420 to 4520 N m).
    for (int n = 0; GetParam().fuel_control_torque_nm > 0.0f && n < GetParam().engines; ++n) {
        EXPECT_GT(peak_torque_nm[n], 0.95f * GetParam().fuel_control_torque_nm) << report();
        EXPECT_LT(peak_torque_nm[n], 1.05f * GetParam().fuel_control_torque_nm) << report();
    }
    for (const char* expected : GetParam().careless_damages) {
        EXPECT_NE(std::find(made.begin(), made.end(), expected), made.end()) << expected << "\n" << report();
    }
    // A slammed turbocharger overboosts while its wastegate closes slowly, but only as far as a
    // propeller held near its lever's speed drives it: some 50 to 60 inHg, where an overspeeding
    // one drove it past 75.
    if (GetParam().careless_most_map_inhg > 0.0f) {
        for (int n = 0; n < GetParam().engines; ++n) {
            EXPECT_LE(most_map_inhg[n], GetParam().careless_most_map_inhg) << "engine " << n << "\n" << report();
        }
    }
    // The hard landing on set brakes: the gear loses a share of its range, the tyres more.
    EXPECT_LT(std::stod(state.at("system.landinggear.status")), 0.9);
    EXPECT_LT(std::stod(state.at("system.tires.tire[0].status")), 0.75);
}

std::string kind_name(const ::testing::TestParamInfo<Kind>& info)
{
    return info.param.kind;
}

INSTANTIATE_TEST_SUITE_P(Kinds, CarefulDayTest,
                         ::testing::Values(mKinds[0], mKinds[1], mTurbocharged, mKinds[2], mKinds[3]), kind_name);
INSTANTIATE_TEST_SUITE_P(Kinds, CarelessDayTest,
                         ::testing::Values(mKinds[0], mKinds[1], mTurbocharged, mKinds[2], mKinds[3], mFreeTurboprop),
                         kind_name);

} // namespace
} // namespace ZYR
