/*
 * Builds a Turbo Porter on a fake host and checks its identity, walk-around, serial numbers,
 * autostart, visiting order, saved state, and weight and balance. A test first calls make(), which
 * creates the aircraft and runs init() on it; the fixture owns the result, and a second make()
 * replaces the aircraft while the host keeps its values. Tests then change host values or parts,
 * and frames() moves the aircraft, the turbine and the host clock forward together. Nothing is
 * updated between those calls, so an expectation placed right after a call checks its immediate
 * effect.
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
#include "aircraft/thranda/TurboPorter.h"
#include "airframe/Tire.h"
#include "core/system/MaintenanceAction.h"
#include "core/SystemExtractor.h"
#include "engine_models/PT6.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "ui/Kneeboard.h"
#include "walkaround/CGEnvelope.h"
#include "walkaround/FuelStation.h"
#include "walkaround/StaticElementsManager.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {
namespace {

using XPlane::Thranda::TurboPorter;

class TurboPorterTest : public ZYRTest::ThrandaFixture<TurboPorter>
{
protected:
    // The base constructor has already stored 827 for two batteries; this body runs after it, so
    // the first battery starts at 427 instead.
    TurboPorterTest() { sim.set_array(DataId::cockpit_electrical_battery_charge_watt_hr, {427}); }
};

TEST_F(TurboPorterTest, IdentityEconomyFlagsAndOneTimeHostWrites)
{
    // The registry entry and the factory are checked apart from make(), which constructs the class
    // directly and so would not notice a wrong product mapping.
    const AircraftRegistry::Product* product = AircraftRegistry::find(THRANDA_TURBO_PORTER);
    ASSERT_NE(product, nullptr);
    EXPECT_STREQ(product->name, "Thranda Turbo Porter");
    std::unique_ptr<AircraftConfiguration> created(AircraftConfiguration::from_product_id(THRANDA_TURBO_PORTER, sim));
    EXPECT_NE(dynamic_cast<TurboPorter*>(created.get()), nullptr);
    // Destroyed here so that it does not share the host with the aircraft that make() builds next.
    created.reset();

    TurboPorter& porter = make();
    EXPECT_STREQ(porter.name(), "Pilatus PC-6 Turbo Porter");
    EXPECT_STREQ(porter.friendly_id(), "Thranda Turbo Porter XP11");
    EXPECT_EQ(porter.get_build_number(), 0u);
    EXPECT_FLOAT_EQ(porter.get_flight_hour_max_reward(), 2500.0f);
    EXPECT_FLOAT_EQ(porter.get_landing_max_reward(), 200.0f);
    EXPECT_FLOAT_EQ(porter.get_bank_account_initial_amount(), 50000.0f);
    EXPECT_FALSE(porter.is_towing_supported());
    // With towing unsupported the getter returns null, so a caller has to check the pointer before
    // using it.
    EXPECT_EQ(porter.get_towing(), nullptr);
    EXPECT_FALSE(porter.is_weightandbalance_window_fully_supported());
    EXPECT_TRUE(porter.is_experimental_fm_supported());
    EXPECT_FLOAT_EQ(porter.get_load_state_wait_s(), 0.0f);
    EXPECT_STREQ(porter.get_engine_model()->get_name(), "Pratt & Whitney PT6A-27");
    // Unlike the Kodiak, it leaves the switch-sound setting hidden.
    EXPECT_FALSE(GeneralSettings::get_instance()->is_setting_visible(disable_switch_sounds));
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_rsc_mingov_prp), 105.0f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_flap_cd), 0.152f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_flap_cl), 1.4f);
    EXPECT_FLOAT_EQ(sim.get_float(DataId::aircraft_controls_acf_flap_cm), -1.2f);
    // The count is taken after init(). A second of frames, about 30 updates, must not add to it:
    // the flap values are written at set-up and not on every frame.
    const int writes = sim.write_count(DataId::aircraft_controls_acf_flap_cm);
    frames(1.0f);
    EXPECT_EQ(sim.write_count(DataId::aircraft_controls_acf_flap_cm), writes);
    EXPECT_FALSE(porter.get_kneeboard().get_sections().empty());
}

TEST_F(TurboPorterTest, TheTailWheelIsTypedFrontAndTakesNoChocks)
{
    // The tail wheel goes by the front type, name and index 1, and saved states use that id as a
    // key prefix, so changing it would orphan stored values.
    TurboPorter& porter = make();
    Tire& tail = *porter.get_tail_tire();
    EXPECT_EQ(tail.get_tire_type(), TIRE_FRONT);
    EXPECT_STREQ(tail.name(), "Front Tire");
    EXPECT_STREQ(tail.id(), "system.tires.tire[1]");
    EXPECT_FALSE(tail.can_handle_chocks());
    // The request is ignored without an error, because this tire cannot handle chocks.
    tail.set_chock_visible(true);
    EXPECT_FALSE(tail.is_chock_visible());
    EXPECT_FLOAT_EQ(tail.get_overhaul_action()->get_price(), 400.0f);
    for (Tire* main : {porter.get_left_tire(), porter.get_right_tire()}) {
        EXPECT_TRUE(main->can_handle_chocks());
        EXPECT_FLOAT_EQ(main->get_overhaul_action()->get_price(), 500.0f);
    }
}

TEST_F(TurboPorterTest, WalkAroundRunsAndHotSpots)
{
    TurboPorter& porter = make();
    // These counts and the camera x lists below change together when a station is added, moved or
    // removed. AMissingCoverIsLoggedOnceAndItsStationLeftOut relies on the same totals, less one.
    EXPECT_EQ(porter.get_stations().size(), 24u);
    EXPECT_EQ(checklist_items(), 42u);
    EXPECT_EQ(run_xs(WALKAROUND_PREFLIGHT).size(), 22u);
    EXPECT_EQ(run_xs(WALKAROUND_POSTFLIGHT),
              (std::vector<float>{-3.319f, -3.739f, -5.715f, -1.553f, 6.81f, 3.58f, 0.146f}));
    // The run begins and ends at the same x, 0.366, so that value must appear twice. The vectors
    // are compared exactly, in run order.
    EXPECT_EQ(run_xs(WALKAROUND_LIGHTS_CHECK), (std::vector<float>{0.366f, -10.411f, 10.643f, 0.366f}));
    // All but the three cabin checks and the closing lights station.
    const std::list<Position3D*> spots = porter.get_hotspot_positions_list();
    // 24 stations less three cabin checks and one lights station leave 20. The assertion stops the
    // test before front() and back() could be called on an empty list.
    ASSERT_EQ(spots.size(), 20u);
    EXPECT_FLOAT_EQ(spots.front()->x(), 0.366f);
    EXPECT_FLOAT_EQ(spots.back()->x(), -3.067f);
}

TEST_F(TurboPorterTest, SerialNumbersRunFrom100To887)
{
    make();
    // The expected values fit 100 + draw % 788: 787 gives 887, 788 wraps to 100, and 1577 = 2 *
    // 788 + 1 gives 101.
    for (const auto& [draw, serial] :
         std::vector<std::pair<unsigned, const char*>>{{0, "100"}, {787, "887"}, {788, "100"}, {1577, "101"}}) {
        // The init-capture copies the value, since a plain capture of a structured binding is not
        // allowed before C++20. The source stays installed until the next pass or the fixture's
        // destructor replaces it.
        Random::set_source([draw = draw] { return draw; });
        plane->refresh_serial_number();
        EXPECT_STREQ(plane->get_serial_number(), serial) << draw;
    }
}

TEST_F(TurboPorterTest, ThePreStartCheckRefusesAbove100CAndWithChocksButNeedsNoVoltage)
{
    make();
    struct Case {
        const char* name;
        float itt_c;
        bool chocks;
        bool can_start;
    };
    // 100.0 passes and 100.1 does not, so the limit itself still allows a start. The chocked case
    // keeps a cool 15 degrees, which leaves the chock as the one reason to refuse. The fixture's
    // bus stays at 0 volts throughout, so the passing case also shows that no voltage is needed.
    for (const Case& c : {Case{"at the limit", 100.0f, false, true}, Case{"above it", 100.1f, false, false},
                          Case{"chocked", 15.0f, true, false}}) {
        plane->get_static_elements()->set_all_statics(false);
        // Set in both directions on every pass, after the statics are cleared, so nothing carries
        // over from the case before. One chocked main wheel is enough to refuse.
        plane->get_right_tire()->set_chock_visible(c.chocks);
        sim.set_value(DataId::flightmodel_engine_engn_itt_c, 0, c.itt_c);
        AircraftConfigurationAutostart front(sim, *plane);
        EXPECT_EQ(front.can_autostart(), c.can_start) << c.name;
    }
}

TEST_F(TurboPorterTest, StartsFromColdAndDarkAndTakesItsCoversOff)
{
    make();
    plane->on_enable();
    frames(1.0f);
    // Chocks would make the pre-start check refuse, so the statics go first. The cover is then put
    // on deliberately, because autostart has to remove it by itself.
    plane->get_static_elements()->set_all_statics(false);
    plane->get_nacelles_cover()->set_nacelles_cover_visible(true);
    AircraftConfigurationAutostart front(sim, *plane);
    front.autostart();
    // Checked before any frame runs: the cover comes off inside autostart(), not during a later
    // update.
    EXPECT_FALSE(plane->get_nacelles_cover()->is_nacelles_cover_visible());
    // Two simulated minutes let the start sequence and the host's turbine, which frames() turns
    // after each aircraft update, settle at idle.
    frames(120.0f);
    EXPECT_TRUE(plane->get_engine_model()->is_running());
    EXPECT_EQ(sim.get_int(DataId::flightmodel_engine_engn_running, 0), 1);
    // The expected idle is 62.5 + 8 * 0.055 = 62.94, and the tolerance of 0.5 absorbs what is left
    // of the spool-up.
    EXPECT_NEAR(sim.get_float(DataId::flightmodel_engine_engn_n1, 0), 62.5f + 8.0f * (1.055f - 1.0f), 0.5f);
    EXPECT_EQ(sim.get_int(DataId::cockpit_electrical_generator_on, 0), 1);
    EXPECT_FALSE(logger.contains("Autostart refused")) << logger.lines();
}

TEST_F(TurboPorterTest, AcceptVisitsThePartsInOrder)
{
    make();
    ZYRTest::VisitOrder order;
    plane->accept(order);
    std::vector<std::string> names = order.names;
    // Both searches are asserted before the erase, since an end iterator there would be undefined
    // behaviour. The battery search starts at the engine, which keeps the range in order.
    const auto engine = std::find(names.begin(), names.end(), "EngineDescription");
    ASSERT_NE(engine, names.end());
    const auto battery = std::find(engine, names.end(), "Battery");
    ASSERT_NE(battery, names.end());
    // Drops what the engine shows the visitor between itself and the battery, so the list below
    // holds only the airframe's own order and does not depend on the engine's parts.
    names.erase(engine + 1, battery);
    // Repeated names count: a missing altimeter or avionics component fails the test just as a
    // wrong order does.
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
                                               "Avionics",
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
                                               "TieDown",
                                               "TieDown",
                                               "TieDown",
                                               "Tire",
                                               "Tire",
                                               "Tire",
                                               "StaticElementsManager",
                                               "PitotSystem"};
    EXPECT_EQ(names, expected);
}

TEST_F(TurboPorterTest, AFreshAircraftLoadsWhatWasSavedAndSavesItAgain)
{
    make();
    // An empty state is loaded first, so this session also begins with a load, as the one run by
    // session() does.
    plane->load_state(DataContainer());
    plane->on_enable();
    frames(2.0f);
    plane->get_static_elements()->set_all_statics(false);
    // Moves the second tank away from the 200 set by the fixture, so the saved state holds a value
    // that the test has changed.
    plane->get_weight_and_balance().fuel_stations()[1]->set_quantity(150.0f, FuelUnit::Kg);
    frames(1.0f);
    plane->on_disable();
    DataContainer saved;
    plane->save_state(saved);
    // Guards the comparison below, which two states without any items would also pass.
    ASSERT_TRUE(saved.has_key("system.tires.tire[1].status"));

    // A new aircraft object on the same host, so what the first session held only in its own
    // members has to come back through load_state().
    make();
    // 0.1 s at session()'s step of 0.1 s is a single update, which leaves little time for values
    // to drift. Clock times are stripped from both sides because they differ between sessions.
    EXPECT_EQ(session(saved, 0.1f), without_times(saved));
}

TEST_F(TurboPorterTest, TwoTanksInUsGallonsAndAFivePointEnvelope)
{
    make();
    const WeightAndBalance& loading = plane->get_weight_and_balance();
    EXPECT_TRUE(loading.load_stations().empty());
    ASSERT_EQ(loading.fuel_stations().size(), 2u);
    for (const auto& tank : loading.fuel_stations()) {
        // The two capacities have to agree with each other: 256.57 kg over 84.5 gallons is about
        // 3.04 kg a gallon.
        EXPECT_FLOAT_EQ(tank->get_max_quantity(FuelUnit::Kg), 256.57f);
        EXPECT_NEAR(tank->get_max_quantity(FuelUnit::USG), 84.5f, 0.1f);
    }
    const std::vector<CGRef>& points = loading.cg_envelopes().at(0)->cgrefs();
    // Arm in inches and weight in pounds, in outline order. The forward limit moves aft from 126
    // to 142 as the weight rises from 3250 to 6200, while the aft limit stays at 146.5.
    const std::vector<std::pair<float, float>> expected = {{126.0f, 2500.0f},
                                                           {126.0f, 3250.0f},
                                                           {142.0f, 6200.0f},
                                                           {146.5f, 6200.0f},
                                                           {146.5f, 2500.0f}};
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].arm_inches, expected[i].first, 1e-3f) << i;
        EXPECT_NEAR(points[i].weight_lbs, expected[i].second, 0.05f) << i;
    }
}

// An engine model without a cover: the monitor gets none and the nose station is left out.
class TurboPorterWithoutCover : public TurboPorter
{
public:
    using TurboPorter::TurboPorter;

protected:
    // The override takes effect only if the base looks for the cover after construction, as in
    // init(); a virtual call from the base constructor would still reach the base version.
    NacellesCover* find_nacelles_cover() override
    {
        // Accepts a visitor but shows it nothing, so the extractor takes its real not-found path,
        // with the log line the test counts, instead of the override just returning null.
        struct Nothing : ISystemVisitable {
            void accept(ISystemVisitor&) override {}
        } nothing;
        return SystemExtractor<NacellesCover>(nothing).extract();
    }
};

TEST_F(TurboPorterTest, AMissingCoverIsLoggedOnceAndItsStationLeftOut)
{
    TurboPorter& porter = make<TurboPorterWithoutCover>();
    // Pending log lines are delivered before they are counted. A count of exactly one means that
    // the failed search is not repeated.
    Log::flush_pending();
    EXPECT_EQ(logger.count("SystemExtractor: Cannot find"), 1) << logger.lines();
    EXPECT_EQ(porter.get_nacelles_cover(), nullptr);
    EXPECT_EQ(porter.get_stations().size(), 23u);
    // One fewer than the seven stations of the full postflight run, since the nose station belongs
    // to it.
    EXPECT_EQ(run_xs(WALKAROUND_POSTFLIGHT).size(), 6u);
    // No expectation follows: five seconds of updates only have to get through with a null cover.
    porter.on_enable();
    frames(5.0f);
}

} // namespace
} // namespace ZYR
