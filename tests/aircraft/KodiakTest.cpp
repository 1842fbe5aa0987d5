/*
 * Checks the Kodiak definition against a fake host, from its identity and start limits to its
 * saved state and loading. The usual path is to set the host's values, build the aircraft with
 * make and a description, then run frames or single updates and read back what reached the host.
 * The description and some host values are read at creation, so they must be in place before make.
 * The description chooses between landplane and amphibian, which changes the gear, tires and
 * station counts that several tests rely on. Later tests drive the pre-start check, the start
 * itself, a save and load round trip, and an aircraft whose engine has no cover.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ThrandaFixture.h"
#include "VisitOrder.h"
#include "aircraft/AircraftConfigurationAutostart.h"
#include "aircraft/AircraftRegistry.h"
#include "aircraft/thranda/Kodiak.h"
#include "airframe/LandingGear.h"
#include "airframe/OxygenSystem.h"
#include "ui/Kneeboard.h"
#include "airframe/RetractableLandingGear.h"
#include "airframe/Tire.h"
#include "core/GeneralSettings.h"
#include "core/SystemExtractor.h"
#include "engine_models/EngineBeforeStartVisitor.h"
#include "engine_models/PT6.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/FuelStation.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/WeightAndBalance.h"
#include "CaseName.h"

namespace ZYR {
namespace {

using XPlane::Thranda::Kodiak;

class KodiakTest : public ZYRTest::ThrandaFixture<Kodiak>
{};

TEST_F(KodiakTest, IdentityEconomyAndFlags)
{
    // The product is looked up twice: by its registry entry, then through the factory, where the
    // cast proves that the id builds this class and not another definition.
    const AircraftRegistry::Product* product = AircraftRegistry::find(THRANDA_KODIAK);
    ASSERT_NE(product, nullptr);
    EXPECT_STREQ(product->name, "Thranda Kodiak");
    std::unique_ptr<AircraftConfiguration> created(AircraftConfiguration::from_product_id(THRANDA_KODIAK, sim));
    EXPECT_NE(dynamic_cast<Kodiak*>(created.get()), nullptr);
    // The factory's aircraft goes before make builds the next one, so that two do not share the
    // fake host.
    created.reset();

    Kodiak& aircraft = make("");
    EXPECT_STREQ(aircraft.name(), "Quest Kodiak");
    EXPECT_STREQ(aircraft.friendly_id(), "Thranda Kodiak XP11");
    EXPECT_EQ(aircraft.get_build_number(), 21u);
    EXPECT_FLOAT_EQ(aircraft.get_flight_hour_max_reward(), 2500.0f);
    EXPECT_FLOAT_EQ(aircraft.get_landing_max_reward(), 200.0f);
    EXPECT_FLOAT_EQ(aircraft.get_bank_account_initial_amount(), 50000.0f);
    EXPECT_FALSE(aircraft.is_towing_supported());
    EXPECT_EQ(aircraft.get_towing(), nullptr);
    EXPECT_FALSE(aircraft.is_weightandbalance_window_fully_supported());
    EXPECT_TRUE(aircraft.is_experimental_fm_supported());
    EXPECT_STREQ(aircraft.get_engine_model()->get_name(), "Pratt & Whitney PT6A-34");
    GeneralSettings* settings = GeneralSettings::get_instance();
    EXPECT_TRUE(settings->is_setting_visible(disable_switch_sounds));
    // Visible but off: the aircraft offers the setting, and the switch sounds stay on until
    // somebody changes it.
    EXPECT_FALSE(settings->get_setting(disable_switch_sounds));
    // Written once, at creation.
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_rsc_mingov_prp), 105.0f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_flap_cd), 0.152f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_flap_cl), 1.4f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_flap_cm), -1.2f);
    // The count is taken after creation and compared after a second of frames. A write repeated in
    // the update would raise it, even with the same value.
    const int writes = sim.write_count(DataId::aircraft_controls_acf_flap_cd);
    frames(1.0f);
    EXPECT_EQ(sim.write_count(DataId::aircraft_controls_acf_flap_cd), writes);
    EXPECT_FALSE(aircraft.get_kneeboard().get_sections().empty());
}

// The description is a std::string and not a literal because one row is put together from 240
// filler characters and a word.
struct VariantCase {
    const char* name;
    std::string description;
    bool amphibian;
};

// Adds WithParamInterface and not TestWithParam: the fixture already brings in ::testing::Test,
// and a second copy of that base would make the class ambiguous.
class KodiakVariantTest : public KodiakTest, public ::testing::WithParamInterface<VariantCase>
{};

// Runs one set of checks for both variants, with the expected number picked by the amphibian flag.
// The rows show the rule for the word: "Amphibian" counts anywhere in the part that is read, with
// its capital letter; "amphibian" leaves a landplane.
TEST_P(KodiakVariantTest, TheDescriptionChoosesGearTiresAndStations)
{
    const VariantCase& c = GetParam();
    Kodiak& aircraft = make(c.description);
    EXPECT_EQ(aircraft.is_amphibian(), c.amphibian);
    EXPECT_EQ(dynamic_cast<RetractableLandingGear*>(aircraft.get_landing_gear()) != nullptr, c.amphibian);
    // The amphibian has no front tire, so callers must be ready for null here. The two main tires
    // exist in both variants but take chocks on the landplane alone.
    EXPECT_EQ(aircraft.get_front_tire() == nullptr, c.amphibian);
    EXPECT_EQ(aircraft.get_left_tire()->can_handle_chocks(), !c.amphibian);
    EXPECT_EQ(aircraft.get_right_tire()->can_handle_chocks(), !c.amphibian);
    // One station fewer on the amphibian. The same difference of one returns in the checklist
    // items, the preflight run and the hot spots below, so a station added to both variants moves
    // both numbers of a pair.
    EXPECT_EQ(aircraft.get_stations().size(), c.amphibian ? 32u : 33u);
    EXPECT_EQ(checklist_items(), c.amphibian ? 84u : 85u);

    // The main-tire stations stand beside the floats on the amphibian.
    const std::vector<float> post = run_xs(WALKAROUND_POSTFLIGHT);
    // Stops the test on a wrong size, since front() and index 7 are read next.
    ASSERT_EQ(post.size(), 9u);
    EXPECT_FLOAT_EQ(post.front(), c.amphibian ? -4.3f : -2.797f);
    EXPECT_FLOAT_EQ(post[7], c.amphibian ? 4.3f : 2.592f);
    EXPECT_EQ(run_xs(WALKAROUND_PREFLIGHT).size(), c.amphibian ? 28u : 29u);
    EXPECT_EQ(run_xs(WALKAROUND_LIGHTS_CHECK).size(), 5u);
    // All but the six cabin stations and the closing lights station offer a hot spot.
    EXPECT_EQ(aircraft.get_walkaround().get_hotspot_positions_list().size(), c.amphibian ? 25u : 26u);
    // The aircraft's own list matches the walk-around's because this aircraft has no towing to add
    // a spot. From 33 stations less the seven without a spot come 26, and from 32 come 25.
    EXPECT_EQ(aircraft.get_hotspot_positions_list().size(), c.amphibian ? 25u : 26u);

    // Only the amphibian's gear retracts and has its speed limits.
    ZYRTest::VisitOrder order;
    // Visits the whole aircraft and counts the tires met: the missing front tire must be skipped
    // and not visited as null.
    aircraft.accept(order);
    EXPECT_EQ(std::count(order.names.begin(), order.names.end(), "Tire"), c.amphibian ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, KodiakVariantTest,
                         ::testing::Values(VariantCase{"Amphibian", "Quest Kodiak 100 Amphibian", true},
                                           VariantCase{"AmphibianFirst", "Amphibian", true},
                                           VariantCase{"LowerCase", "Quest Kodiak 100 amphibian", false},
                                           VariantCase{"Landplane", "Quest Kodiak 100", false},
                                           VariantCase{"Empty", "", false},
                                           // The host gives 240 bytes of the description: a later word is not read.
                                           VariantCase{"PastTheBytesRead", std::string(240, 'x') + "Amphibian", false}),
                         [](const ::testing::TestParamInfo<VariantCase>& info) {
                             // The name becomes part of the test's name, where GoogleTest takes
                             // letters, digits and underscores, so it is kept apart from the
                             // description with its spaces.
                             return std::string(info.param.name);
                         });

// The host's experimental flight model option, 0 or 1, and the lift expected where the effect is
// strongest.
struct GroundEffectCase {
    int experimental_fm;
    float peak;
};

class KodiakGroundEffectTest : public KodiakTest, public ::testing::WithParamInterface<GroundEffectCase>
{};

// Feeds speed and height pairs and reads the lift added by one update. With a peak of 4000 the
// rows expect 4000, 2000, 1000, 0 and 0. The quarter at 55 kt and 25 ft fits a half for the speed
// times a half for being midway to 50 ft.
TEST_P(KodiakGroundEffectTest, PeaksByTheFlightModelAtCreationAndFadesOutAt50Feet)
{
    const GroundEffectCase& c = GetParam();
    // Set before make, because the peak is chosen at creation. The option is flipped afterwards,
    // so an aircraft that read it again in flight would give the other row's peak and fail.
    sim.set_value(DataId::operation_prefs_using_experimental_fm, c.experimental_fm);
    make("Quest Kodiak 100");
    // A later change of the host option waits for the next creation.
    sim.set_value(DataId::operation_prefs_using_experimental_fm, 1 - c.experimental_fm);
    struct Point {
        float ias_kt;
        float agl_ft;
        float lift;
    };
    for (const Point& p : {Point{45.0f, 0.0f, c.peak}, Point{40.0f, 0.0f, c.peak / 2.0f},
                           Point{55.0f, 25.0f, c.peak / 4.0f}, Point{45.0f, 60.0f, 0.0f}, Point{70.0f, 0.0f, 0.0f}}) {
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, p.ias_kt);
        // The host's height is in metres, so the row's feet are converted: 25 ft becomes 7.62 m.
        sim.set_value(DataId::flightmodel_position_y_agl, p.agl_ft * 0.3048);
        // Cleared before the update, so that the value read afterwards is the work of this one
        // frame and not a sum over the rows.
        sim.set_value(DataId::flightmodel_forces_fnrml_plug_acf, 0.0);
        plane->update(0.1f);
        EXPECT_NEAR(sim.get_float(DataId::flightmodel_forces_fnrml_plug_acf), p.lift, 1.0f)
            << p.ias_kt << " kt at " << p.agl_ft << " ft";
    }
}

// No name function is given, so the two cases go by their index, 0 and 1.
INSTANTIATE_TEST_SUITE_P(FlightModels, KodiakGroundEffectTest,
                         ::testing::Values(GroundEffectCase{0, 4000.0f}, GroundEffectCase{1, 2500.0f}));

// Checks the nose-down moment against the angle of attack. The rows at 50 ft fit a straight line
// from 8 to 11 degrees: 9.5 is halfway, so half of -9000 is expected, -4500. At 12 degrees the
// moment is held at -9000 and does not grow further, and at 40 ft there is none even at 11
// degrees.
TEST_F(KodiakTest, StallPitchDownAboveFiftyFeet)
{
    make("Quest Kodiak 100");
    struct Point {
        float aoa_deg;
        float agl_ft;
        float moment;
    };
    // Full between 50 and 100000 ft, fading linearly over that window.
    for (const Point& p : {Point{11.0f, 50.0f, -9000.0f}, Point{9.5f, 50.0f, -4500.0f}, Point{8.0f, 50.0f, 0.0f},
                           Point{12.0f, 50.0f, -9000.0f}, Point{11.0f, 40.0f, 0.0f}}) {
        sim.set_value(DataId::flightmodel2_misc_aoa_angle_degrees, p.aoa_deg);
        // The same speed for each row, so the results differ by angle and height alone.
        sim.set_value(DataId::flightmodel_position_indicated_airspeed, 80.0);
        sim.set_value(DataId::flightmodel_position_y_agl, p.agl_ft * 0.3048);
        // Cleared for the same reason as the lift above: one update's moment is measured, not a
        // running total.
        sim.set_value(DataId::flightmodel_forces_m_plug_acf, 0.0);
        plane->update(0.1f);
        EXPECT_NEAR(sim.get_float(DataId::flightmodel_forces_m_plug_acf), p.moment, 5.0f) << p.aoa_deg;
    }
}

// The expected numbers follow 100 plus the remainder of the draw by 788. A draw of 787 gives 887,
// 788 wraps to 100, and 1000 leaves 212 and gives 312.
TEST_F(KodiakTest, SerialNumbersRunFrom100To887)
{
    make("");
    for (const auto& [draw, serial] : std::vector<std::pair<unsigned, const char*>>{{0, "100"},
                                                                                    {7, "107"},
                                                                                    {787, "887"},
                                                                                    {788, "100"},
                                                                                    {1000, "312"}}) {
        // The init-capture copies the draw into the lambda. A structured binding cannot be
        // captured by its bare name in C++17, and the copy stays valid after this turn of the
        // loop.
        Random::set_source([draw = draw] { return draw; });
        plane->refresh_serial_number();
        EXPECT_STREQ(plane->get_serial_number(), serial) << draw;
    }
}

// Tries the edges of the pre-start check without running a frame. Exactly 100 degrees passes and
// 100.1 does not, so the limit itself is allowed, while the chocked row is cool enough and fails
// for its chock alone.
TEST_F(KodiakTest, ThePreStartCheckRefusesAbove100CAndWithChocksButNeedsNoVoltage)
{
    make("Quest Kodiak 100");
    struct Case {
        const char* name;
        float itt_c;
        bool chocks;
        bool can_start;
    };
    // The bus is dead: no voltage is asked for.
    for (const Case& c : {Case{"at the limit", 100.0f, false, true}, Case{"above it", 100.1f, false, false},
                          Case{"chocked", 15.0f, true, false}}) {
        // Everything comes off before the chock is set. In the other order this call could take
        // the row's chock away again.
        plane->get_static_elements()->set_all_statics(false);
        plane->get_left_tire()->set_chock_visible(c.chocks);
        sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, c.itt_c);
        // A new front for each row, made after the row's values are in place, so no earlier answer
        // is carried along.
        AircraftConfigurationAutostart front(sim, *plane);
        EXPECT_EQ(front.can_autostart(), c.can_start) << c.name;
    }
    // Covers do not stop the start: the start takes them off.
    plane->get_static_elements()->set_all_statics(false);
    // The cover is now the one thing left on, with a cool engine and no chocks, so a refusal could
    // come from nothing else tested here.
    plane->get_nacelles_cover()->set_nacelles_cover_visible(true);
    sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, 15.0);
    AircraftConfigurationAutostart front(sim, *plane);
    EXPECT_TRUE(front.can_autostart());
}

// Follows a start to the end: the covers must be gone as soon as autostart returns, before any
// frame, while the engine gets 120 simulated seconds to reach idle.
TEST_F(KodiakTest, StartsFromColdAndDarkAndTakesItsCoversOff)
{
    make("Quest Kodiak 100");
    plane->on_enable();
    frames(1.0f);
    // The engine cover and the elevator locks on; chocks and tie-downs would stop the check.
    plane->get_static_elements()->set_all_statics(false);
    plane->get_nacelles_cover()->set_nacelles_cover_visible(true);
    ASSERT_TRUE(plane->get_nacelles_cover()->is_nacelles_cover_visible());
    AircraftConfigurationAutostart front(sim, *plane);
    front.autostart();
    EXPECT_FALSE(plane->get_nacelles_cover()->is_nacelles_cover_visible());
    EXPECT_FALSE(plane->get_static_elements()->statics_visible());
    frames(120.0f);
    EXPECT_TRUE(plane->get_engine_model()->is_running());
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 1);
    // The sum is 62.5 + 8 x 0.055 = 62.94, and the tolerance accepts 62.44 to 63.44.
    EXPECT_NEAR(sim.get_float(DataId::flightmodel_engine_engn_n1, 0), 62.5f + 8.0f * (1.055f - 1.0f), 0.5f);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 1), 1);
    // Prints the captured log when a refusal is found, so the reason shows in the test's output.
    EXPECT_FALSE(logger.contains("Autostart refused")) << logger.lines();
}

// Compares the whole visiting order in one list, so a part that is added, dropped or moved fails
// here. Visitors meet the parts in this order, and a change to accept must be matched in the list.
TEST_F(KodiakTest, AcceptVisitsThePartsInOrder)
{
    make("Quest Kodiak 100");
    ZYRTest::VisitOrder order;
    plane->accept(order);
    std::vector<std::string> names = order.names;
    // The engine model's own parts follow its description, up to the first battery.
    const auto engine = std::find(names.begin(), names.end(), "EngineDescription");
    // Both look-ups must succeed before the erase: with the description missing, engine + 1 would
    // step past the end of the vector.
    ASSERT_NE(engine, names.end());
    const auto battery = std::find(engine, names.end(), "Battery");
    ASSERT_NE(battery, names.end());
    // Cuts out what lies strictly between the description and the first battery; both ends stay
    // and are compared below. If nothing lies between them the range is empty and the erase does
    // nothing.
    names.erase(engine + 1, battery);
    const std::vector<std::string> expected = {"AircraftConfiguration",
                                               "AltimeterIndicator",
                                               "AltimeterIndicator",
                                               "AltimeterIndicator",
                                               "VerticalSpeedIndicator",
                                               "VerticalSpeedIndicator",
                                               "AirspeedIndicator",
                                               "AirspeedIndicator",
                                               "AttitudeIndicator",
                                               "EngineDescription",
                                               "Battery",
                                               "Battery",
                                               "Avionics",
                                               "AvionicsComponent",
                                               "AvionicsComponent",
                                               "AvionicsComponent",
                                               "AvionicsComponent",
                                               "AvionicsComponent",
                                               "AvionicsComponent",
                                               "AvionicsComponent",
                                               "PitchTrim",
                                               "Flaps",
                                               "LandingGear",
                                               "BrakingSystem",
                                               "OxygenSystem",
                                               "TieDown",
                                               "TieDown",
                                               "TieDown",
                                               "Tire",
                                               "Tire",
                                               "Tire",
                                               "StaticElementsManager",
                                               "PitotSystem",
                                               "PitotSystem"};
    EXPECT_EQ(names, expected);
}

class KodiakStateTest : public KodiakTest, public ::testing::WithParamInterface<const char*>
{};

// Saves one aircraft after some changes, loads the result into a second of the same variant and
// saves that too. Both sessions keep the order load, enable, frames, disable, save, and the two
// saved states must then agree.
TEST_P(KodiakStateTest, AFreshAircraftOfTheVariantLoadsWhatWasSavedAndSavesItAgain)
{
    // Each session starts with a load, as the system manager does.
    make(GetParam());
    // An empty container stands for a first session, with no key to be found.
    plane->load_state(DataContainer());
    plane->on_enable();
    frames(2.0f);
    // Changes from several parts (a chock, the statics, the oxygen valve, a tank) go into the
    // state, so the round trip covers more than one part.
    plane->get_left_tire()->set_chock_visible(false);
    plane->get_static_elements()->set_all_statics(false);
    plane->get_oxygen_system()->set_valve_position_ratio(0.5f);
    plane->get_weight_and_balance().fuel_stations()[0]->set_quantity(120.0f, FuelUnit::Kg);
    frames(1.0f);
    plane->on_disable();
    DataContainer saved;
    plane->save_state(saved);
    // Guards the comparison at the end: two states that both lacked the key would be equal and
    // prove nothing.
    ASSERT_TRUE(saved.has_key("system.oxygen.leverratio"));

    make(GetParam());
    plane->load_state(saved);
    plane->on_enable();
    // One step of 0.1 s, long enough to pass through an update but giving slowly changing values
    // little time to move away from what was loaded.
    frames(0.1f, 0.1f);
    plane->on_disable();
    DataContainer again;
    plane->save_state(again);
    // The save times are left out, as they can differ between two otherwise equal saves.
    EXPECT_EQ(without_times(again), without_times(saved));
}

INSTANTIATE_TEST_SUITE_P(Variants, KodiakStateTest, ::testing::Values("Quest Kodiak 100", "Kodiak Amphibian"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The description holds spaces, which a GoogleTest name may not, so
                             // it goes through a helper first.
                             return TestSupport::case_name(info.param);
                         });

TEST_F(KodiakTest, TwoTanksInUsGallonsAndAFivePointEnvelope)
{
    make("");
    const WeightAndBalance& loading = plane->get_weight_and_balance();
    EXPECT_TRUE(loading.load_stations().empty());
    // Stops here on a wrong count, because indices 0 and 1 are read below.
    ASSERT_EQ(loading.fuel_stations().size(), 2u);
    for (const auto& tank : loading.fuel_stations()) {
        EXPECT_FLOAT_EQ(tank->get_max_quantity(FuelUnit::Kg), 493.0f);
        // 493 kg of jet fuel at 0.802 kg/l.
        EXPECT_NEAR(tank->get_max_quantity(FuelUnit::USG), 493.0f / 0.802f / 3.785f, 0.1f);
    }
    EXPECT_EQ(loading.fuel_stations()[0]->name(), "Left");
    EXPECT_EQ(loading.fuel_stations()[1]->name(), "Right");
    ASSERT_EQ(loading.cg_envelopes().size(), 1u);
    const std::vector<CGRef>& points = loading.cg_envelopes()[0]->cgrefs();
    const std::vector<std::pair<float, float>> expected = {{64.0f, 3775.0f},
                                                           {64.0f, 5000.0f},
                                                           {69.3f, 6800.0f},
                                                           {80.8f, 6800.0f},
                                                           {80.8f, 3775.0f}};
    // The sizes must match first: the loop runs over the aircraft's points and reads the expected
    // list by the same index.
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Compared within small tolerances, which leave room for rounding between inches and
        // metres and between pounds and kilograms.
        EXPECT_NEAR(points[i].arm_inches, expected[i].first, 1e-3f) << i;
        EXPECT_NEAR(points[i].weight_lbs, expected[i].second, 0.05f) << i;
    }
}

// An engine model without a cover: the monitor gets none and the nose station is left out.
class KodiakWithoutCover : public Kodiak
{
public:
    using Kodiak::Kodiak;

protected:
    // Sends the real extractor to an object whose accept visits nothing, so the search ends with
    // no cover. Returning null directly would skip the extractor and with it the log line counted
    // by the test below.
    NacellesCover* find_nacelles_cover() override
    {
        struct Nothing : ISystemVisitable {
            void accept(ISystemVisitor&) override {}
        } nothing;
        return SystemExtractor<NacellesCover>(nothing).extract();
    }
};

// One station disappears from each count: 33 become 32, and the nine of the postflight run become
// eight.
TEST_F(KodiakTest, AMissingCoverIsLoggedOnceAndItsStationLeftOut)
{
    Kodiak& aircraft = make<KodiakWithoutCover>("Quest Kodiak 100");
    // Waiting lines are brought into the capture first; counted too early, the message could still
    // be pending.
    Log::flush_pending();
    EXPECT_EQ(logger.count("SystemExtractor: Cannot find"), 1) << logger.lines();
    EXPECT_EQ(aircraft.get_nacelles_cover(), nullptr);
    EXPECT_EQ(aircraft.get_stations().size(), 32u);
    EXPECT_EQ(run_xs(WALKAROUND_POSTFLIGHT).size(), 8u);
    // From here on there is nothing to compare. Enabling, running and taking off the statics must
    // simply get through with a null cover.
    aircraft.on_enable();
    frames(5.0f);
    aircraft.get_static_elements()->set_all_statics(false);
    frames(1.0f);
}

} // namespace
} // namespace ZYR
