/*
 * Checks which SF260 annunciators, numbered 27 to 34, light up under which conditions, at two
 * levels. The rule tests pass hand-filled Readings and an rpm threshold to the static lit()
 * function, mostly starting from the parked() or cruising() baseline and changing a few fields.
 * The fixture test runs the rules over a real battery, alternator and pitot system on a
 * FakeSimAdapter and reads them back as ratios of 0 or 1. GeneralSettings is a singleton shared
 * across tests, so the fixture destroys it on the way in and on the way out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeSimAdapter.h"
#include "aircraft/dastrel/SF260Annunciators.h"
#include "airframe/PitotSystem.h"
#include "avionics/Alternator.h"
#include "avionics/Battery.h"
#include "core/GeneralSettings.h"
#include "core/IRunnable.h"
#include "core/RatioProvider.h"

namespace ZYR {
namespace {

using XPlane::Dastrel::SF260Annunciators;
using Readings = SF260Annunciators::Readings;

// Rpm limit handed to lit(). The limit itself counts as fast enough: 1199 lights 28 and 1200 does
// not.
constexpr float THRESHOLD = 1200.0f;

// Battery on, engine stopped: no alternator, no fuel pressure, pumps off, pitot heat off.
Readings parked()
{
    Readings r;
    r.avionics_bus = 0.0f;
    r.battery_ratio = 1.0f;
    r.battery_runs = true;
    r.rpm = 0.0f;
    r.fuel_psi = 0.0f;
    r.has_pump = true;
    r.left_main_only = true;
    // 30 kg in the left main lies above the low-fuel limit, so 30 stays dark in this baseline.
    r.left_main_kg = 30.0f;
    r.all_tanks_kg = 100.0f;
    return r;
}

// Engine running at cruise with everything on: every rule dark.
Readings cruising()
{
    // Battery, fuel amounts and has_pump carry over from parked(), so a change there reaches the
    // cruise cases too.
    Readings r = parked();
    r.avionics_bus = 1.0f;
    r.alternator_runs = true;
    r.rpm = 2500.0f;
    r.fuel_psi = 25.0f;
    r.main_pump_on = true;
    r.aux_pump_on = true;
    r.pitot_heat_on = true;
    return r;
}

// Returns the lit indexes in rising order with single spaces between them, such as "28 29", or an
// empty string when all are dark. Comparing the whole string catches an extra lamp as well as a
// missing one.
std::string lit_set(const Readings& r, float threshold = THRESHOLD)
{
    std::string lit;
    for (unsigned index = SF260Annunciators::FIRST; index <= SF260Annunciators::LAST; ++index) {
        if (SF260Annunciators::lit(index, r, threshold)) {
            lit += (lit.empty() ? "" : " ") + std::to_string(index);
        }
    }
    return lit;
}

TEST(SF260AnnunciatorRulesTest, EachStateLightsItsAnnunciators)
{
    struct Case {
        const char* what;
        Readings readings;
        const char* lit;
    };
    std::vector<Case> cases;
    cases.push_back({"cruise", cruising(), ""});
    cases.push_back({"battery on, engine stopped, avionics powered",
                     [] {
                         Readings r = parked();
                         r.avionics_bus = 1.0f;
                         return r;
                     }(),
                     "28 29 31 32 34"});
    // Differs from the case above in avionics_bus alone, which adds 27.
    cases.push_back({"battery on, avionics bus dead", parked(), "27 28 29 31 32 34"});
    cases.push_back({"battery off: everything dark, the test too", Readings{}, ""});
    // 34 stays out of the lamp test and follows the pitot heat, as this case and the next show.
    cases.push_back({"test pushed at cruise: all but the pitot",
                     [] {
                         Readings r = cruising();
                         r.test = true;
                         return r;
                     }(),
                     "27 28 29 30 31 32 33"});
    cases.push_back({"test pushed, pitot heat off",
                     [] {
                         Readings r = cruising();
                         r.test = true;
                         r.pitot_heat_on = false;
                         return r;
                     }(),
                     "27 28 29 30 31 32 33 34"});
    cases.push_back({"below the low-voltage rpm",
                     [] {
                         Readings r = cruising();
                         r.rpm = THRESHOLD - 1.0f;
                         return r;
                     }(),
                     "28"});
    cases.push_back({"at the low-voltage rpm",
                     [] {
                         Readings r = cruising();
                         r.rpm = THRESHOLD;
                         return r;
                     }(),
                     ""});
    cases.push_back({"alternator off at cruise rpm",
                     [] {
                         Readings r = cruising();
                         r.alternator_runs = false;
                         return r;
                     }(),
                     "28"});
    cases.push_back({"fuel pressure just below 14 psi",
                     [] {
                         Readings r = cruising();
                         r.fuel_psi = 13.9f;
                         return r;
                     }(),
                     "29"});
    cases.push_back({"auxiliary pump alone",
                     [] {
                         Readings r = cruising();
                         r.main_pump_on = false;
                         return r;
                     }(),
                     "31"});
    // The auxiliary pump may be off without lighting 32 while the main pump is on; parked(), with
    // both off, shows 31 and 32.
    cases.push_back({"main pump alone",
                     [] {
                         Readings r = cruising();
                         r.aux_pump_on = false;
                         return r;
                     }(),
                     ""});
    cases.push_back({"tip pump switched on, not feeding",
                     [] {
                         Readings r = cruising();
                         r.tip_switch_on = true;
                         return r;
                     }(),
                     "33"});
    cases.push_back({"tip pump feeding",
                     [] {
                         Readings r = cruising();
                         r.tip_switch_on = true;
                         r.tip_feeding = true;
                         return r;
                     }(),
                     ""});
    cases.push_back({"engine parts missing: their terms stay dark",
                     [] {
                         Readings r = parked();
                         r.alternator_runs = true;
                         r.avionics_bus = 1.0f;
                         // -1 stands for a missing engine part. A bare rpm < 1200 or psi < 14
                         // comparison would be true for it, so the rules have to leave negative
                         // readings out.
                         r.rpm = -1.0f;
                         r.fuel_psi = -1.0f;
                         // Both pump switches are off here, and has_pump being false is what keeps
                         // 31 and 32 dark.
                         r.has_pump = false;
                         r.pitot_heat_on = true;
                         return r;
                     }(),
                     ""});
    for (const Case& c : cases) {
        EXPECT_EQ(lit_set(c.readings), c.lit) << c.what;
    }
}

TEST(SF260AnnunciatorRulesTest, FuelLowLooksAtTheLeftMainOnlyInItsMode)
{
    // The rows pin down two limits. With left_main_only, 17.2 kg in the left main lights the lamp
    // despite 80 kg in total, and 17.28 kg does not. Without it the total counts: 24.4 kg lights
    // the lamp and 24.48 kg does not, even with the left main empty.
    struct Case {
        bool left_main_only;
        float left_main_kg;
        float all_tanks_kg;
        bool lit;
    };
    // 20 kg in the left main and none elsewhere.
    for (const Case& c :
         {Case{true, 20.0f, 20.0f, false}, Case{false, 20.0f, 20.0f, true}, Case{true, 17.2f, 80.0f, true},
          Case{true, 17.28f, 17.28f, false}, Case{false, 0.0f, 24.48f, false}, Case{false, 24.0f, 24.4f, true}}) {
        // Cruise readings have the lamp test off, so fuel alone decides the result.
        Readings r = cruising();
        r.left_main_only = c.left_main_only;
        r.left_main_kg = c.left_main_kg;
        r.all_tanks_kg = c.all_tanks_kg;
        EXPECT_EQ(SF260Annunciators::lit(SF260Annunciators::FUEL_LOW, r, THRESHOLD), c.lit)
            << c.left_main_only << " " << c.left_main_kg << " " << c.all_tanks_kg;
    }
}

// Keeps the real alternator from running, which is why LOW_VOLT is lit in the fixture once the
// battery is on.
class StoppedEngine : public IRunnable
{
public:
    bool is_running() const override { return false; }
};

// The annunciators over a real battery, alternator and pitot, without engine parts.
class SF260AnnunciatorsTest : public ::testing::Test
{
protected:
    SF260AnnunciatorsTest()
    {
        GeneralSettings::destroy_instance();
        // 20 kg in tank 0 lies between the two low-fuel limits, 17.28 kg for the left main and
        // 24.48 kg for the total, so changing the setting is enough to switch the lamp.
        sim.set_value(DataId::flightmodel_weight_m_fuel, 0, 20.0);
        sim.set_value(DataId::cockpit_electrical_battery_charge_watt_hr, 0, 396.0);
        battery = std::make_unique<Battery>(sim, 0, 396.0f);
        alternator = std::make_unique<Alternator>(sim, engine, 0);
        pitot = std::make_unique<PitotSystem>(sim, *battery);
        annunciators = std::make_unique<SF260Annunciators>(sim, settings(), test, bus, *battery, *alternator, *pitot,
                                                           nullptr, nullptr);
    }
    ~SF260AnnunciatorsTest() override
    {
        // The annunciators were given the settings object, so they go before it is destroyed; the
        // member destructors run after this body and would be too late.
        annunciators.reset();
        GeneralSettings::destroy_instance();
    }
    static GeneralSettings& settings() { return *GeneralSettings::get_instance(); }
    float ratio(unsigned index) const { return annunciators->get_ratioprovider(index).get_ratioprovider_value(); }

    // Members are destroyed in reverse order, so sim, engine and the two ratio providers outlive
    // the parts that were given them.
    FakeSimAdapter sim;
    StoppedEngine engine;
    RatioProvider test;
    RatioProvider bus;
    std::unique_ptr<Battery> battery;
    std::unique_ptr<Alternator> alternator;
    std::unique_ptr<PitotSystem> pitot;
    std::unique_ptr<SF260Annunciators> annunciators;
};

TEST_F(SF260AnnunciatorsTest, RatiosFollowTheRealPartsAndTheLowFuelSetting)
{
    battery->set_switch(false);
    for (unsigned index = SF260Annunciators::FIRST; index <= SF260Annunciators::LAST; ++index) {
        EXPECT_EQ(ratio(index), 0.0f) << index;
    }

    battery->set_connected(true);
    battery->set_switch(true);
    // Without a running battery the expectations below would say nothing about the rules, so the
    // test stops here.
    ASSERT_TRUE(battery->is_running());
    EXPECT_EQ(ratio(SF260Annunciators::INV_OUT), 1.0f);
    EXPECT_EQ(ratio(SF260Annunciators::LOW_VOLT), 1.0f);
    EXPECT_EQ(ratio(SF260Annunciators::PITOT_OFF), 1.0f);
    // No engine parts were handed over: their rules stay dark.
    EXPECT_EQ(ratio(SF260Annunciators::FUEL_PRESS), 0.0f);
    EXPECT_EQ(ratio(SF260Annunciators::MAIN_OFF), 0.0f);
    EXPECT_EQ(ratio(SF260Annunciators::AUX_OFF), 0.0f);
    EXPECT_EQ(ratio(SF260Annunciators::TIP_NO_TRANS), 0.0f);

    settings().set_setting(sf260_low_fuel_lamp_mode, true);
    EXPECT_EQ(ratio(SF260Annunciators::FUEL_LOW), 0.0f);
    settings().set_setting(sf260_low_fuel_lamp_mode, false);
    EXPECT_EQ(ratio(SF260Annunciators::FUEL_LOW), 1.0f);
    // The total rises from 20 to 30 kg, past 24.48, and the lamp goes dark with no update call in
    // between: the ratio follows the simulator value when it is read.
    sim.set_value(DataId::flightmodel_weight_m_fuel, 3, 10.0);
    EXPECT_EQ(ratio(SF260Annunciators::FUEL_LOW), 0.0f);

    bus.set_ratio(1.0f);
    EXPECT_EQ(ratio(SF260Annunciators::INV_OUT), 0.0f);
    // The lamp test overrides a live bus, and it lights TIP_NO_TRANS although no engine part was
    // handed over.
    test.set_ratio(1.0f);
    EXPECT_EQ(ratio(SF260Annunciators::INV_OUT), 1.0f);
    EXPECT_EQ(ratio(SF260Annunciators::TIP_NO_TRANS), 1.0f);
}

} // namespace
} // namespace ZYR
