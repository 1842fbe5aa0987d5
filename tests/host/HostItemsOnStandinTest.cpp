// Parts whose host items are easy to get wrong (a name, a type, an element count), run through
// the real adapter on the stand-in with the host's own catalogue: each sees the host's value,
// and none makes a call a real host answers with 0 or ignores.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HostMisuse.h"
#include "StandinHost.h"
#include "airframe/FlapsGearRatioProvider.h"
#include "airframe/GroundWindEffectFix.h"
#include "avionics/AdfRadio.h"
#include "avionics/DME.h"
#include "avionics/Lamp.h"
#include "avionics/PulseLights.h"
#include "core/DataContainer.h"
#include "core/IRatioProvider.h"
#include "core/Log.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "fuel_oil_prop/OilFilter.h"
#include "fuel_oil_prop/OilPump.h"
#include "fuel_oil_prop/PropellerDisc.h"
#include "host/INavDataAdapter.h"
#include "host/xplane/XPlaneAdapter.h"

namespace ZYR {
namespace {

using zyr_standin::Host;

class HostItemsOnStandinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host is reset before the adapter is built, so nothing set by an earlier test is
        // there when the adapter starts.
        host().reset();
        sim = std::make_unique<XPlaneAdapter>();
        Log::set_logger(*sim);
    }
    void TearDown() override
    {
        // Checked while the adapter is alive and the host not yet reset, so each test of this
        // fixture ends with the misuse check even if its body does not ask for it.
        ZYRTest::expect_no_host_misuse();
        // The log was given this adapter in SetUp and has to let go of it before it is destroyed.
        Log::unset_logger();
        sim.reset();
        host().reset();
    }
    static Host& host() { return Host::get(); }

    // Held by pointer so that a test can destroy the adapter and build a new one on a changed
    // host, as the host version test does.
    std::unique_ptr<XPlaneAdapter> sim;
};

// A constant supply of 1, so that differences in the lights and the lamp come from the host's
// items and not from the power.
struct FullPower : IRatioProvider {
    float get_ratioprovider_value() const override { return 1.0f; }
};

TEST_F(HostItemsOnStandinTest, TheDmeAndTheSecondAdfSaveAndLoadTheHostsFrequencies)
{
    // Four different numbers, so that swapping active with standby, or the DME with the ADF, shows
    // in the saved values.
    host().set_int("sim/cockpit2/radios/actuators/dme_frequency_hz", 11210);
    host().set_int("sim/cockpit2/radios/actuators/dme_standby_frequency_hz", 11340);
    host().set_int("sim/cockpit2/radios/actuators/adf2_frequency_hz", 350);
    host().set_int("sim/cockpit2/radios/actuators/adf2_standby_frequency_hz", 415);
    DME dme(*sim);
    AdfRadio adf(*sim, 2);
    DataContainer saved;
    dme.save_state(saved);
    adf.save_state(saved);
    EXPECT_EQ(saved.get_int("system.avionics.dme.actfreq"), 11210);
    EXPECT_EQ(saved.get_int("system.avionics.dme.sbyfreq"), 11340);
    EXPECT_EQ(saved.get_int("system.avionics.adf2.actfreq"), 350);
    EXPECT_EQ(saved.get_int("system.avionics.adf2.sbyfreq"), 415);

    // The way back uses a second container whose numbers differ from the 350 and 415 the host
    // still holds; a load that wrote nothing would leave those in place and fail.
    DataContainer state;
    state.set_int("system.avionics.adf2.actfreq", 280);
    state.set_int("system.avionics.adf2.sbyfreq", 520);
    adf.load_state(state);
    EXPECT_EQ(host().get_int("sim/cockpit2/radios/actuators/adf2_frequency_hz"), 280);
    EXPECT_EQ(host().get_int("sim/cockpit2/radios/actuators/adf2_standby_frequency_hz"), 520);
    EXPECT_TRUE(sim->command_exists(CommandId::gps_g430n2_page_dn));
}

TEST_F(HostItemsOnStandinTest, TheOilSystemAndTheNacelleCoverSeeTheSecondEngineRun)
{
    // Engines count from 0, so index 1 is the second one. The host later reports {0, 1}: a part
    // that looked at element 0 would go on seeing a stopped engine.
    OilPump pump(*sim, 1);
    OilFilter filter(*sim, 1);
    NacellesCover cover(*sim, 1);
    // Only the cover gets an update before its state is asked for. The pump and the filter are
    // asked directly and have to follow the host without one.
    cover.update(0.1f);
    EXPECT_FALSE(pump.is_running());
    EXPECT_FALSE(filter.is_running());
    EXPECT_TRUE(cover.is_nacelles_cover_visible());
    host().set_int_array("sim/flightmodel/engine/ENGN_running", {0, 1});
    cover.update(0.1f);
    EXPECT_TRUE(pump.is_running());
    EXPECT_TRUE(filter.is_running());
    EXPECT_FALSE(cover.is_nacelles_cover_visible());
}

TEST_F(HostItemsOnStandinTest, ThePropellerDiscWritesTheHostsIntegerAndFloatItems)
{
    PropellerDisc disc(*sim, 1);
    // No update follows, so all the values checked below have to be written by this call.
    disc.on_enable();
    const std::string item = "sim/flightmodel2/engines/prop_disc/";
    struct Case {
        const char* name;
        float value;
    };
    // Integer and float items share one float column; whole numbers of this size convert without
    // loss.
    const Case cases[] = {
        {"override", 1},    {"disc_s_dim", 4}, {"disc_t_dim", 1},     {"side_number_of_blades", 456},
        {"side_s_dim", 32}, {"side_t_dim", 1}, {"disc_width", 0.08f}, {"side_s", 24},
    };
    for (const Case& c : cases) {
        // An empty float array is taken to mean that the item holds integers, and the integer
        // array is read in its place. Element 1 belongs to the second engine, and at() throws if
        // the array is too short instead of reading past its end.
        EXPECT_FLOAT_EQ(host().get_float_array(item + c.name).empty() ? host().get_int_array(item + c.name).at(1)
                                                                      : host().get_float_array(item + c.name).at(1),
                        c.value)
            << c.name;
    }
}

TEST_F(HostItemsOnStandinTest, GearDeploymentAndParkingBrakeAreTheHostsFloats)
{
    host().set_float_array("sim/aircraft/parts/acf_gear_deploy", {0.5f, 1.0f});
    host().set_float("sim/flightmodel2/controls/flap_handle_deploy_ratio", 0.25f);
    // The expected 1.25 is 0.5 of gear times 2 plus 0.25 of flaps times 1. Taking the second gear
    // element would give 2.25, and reading the items as integers would lose both fractions.
    FlapsGearRatioProvider gear_flaps(*sim, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(gear_flaps.get_ratioprovider_value(), 1.25f);

    // Rolling in a crosswind: only a full parking brake holds the aircraft.
    GroundWindEffectFix fix(*sim);
    // The wind heading of 100 and the aircraft's 145 set below lie 45 apart, which meets the pair
    // (45, 100) and stays clear of the zero ends at 0 and 180.
    fix.add_pair(0, 0);
    fix.add_pair(45, 100);
    fix.add_pair(90, 110);
    fix.add_pair(180, 0);
    host().set_int("sim/flightmodel/failures/onground_any", 1);
    host().set_float("sim/flightmodel/position/groundspeed", 3.0f);
    host().set_float("sim/cockpit2/gauges/indicators/wind_speed_kts", 10.0f);
    host().set_float("sim/cockpit2/gauges/indicators/wind_heading_deg_mag", 100.0f);
    host().set_float("sim/flightmodel/position/psi", 145.0f);
    const char* const yaw = "sim/flightmodel/forces/N_plug_acf";
    // The brake counts as holding when the yaw item is still exactly 0 after the update. The
    // middle case, 0.5, shows that a partly set brake is not taken for a full one.
    struct Case {
        float brake;
        bool holds;
    } cases[] = {{1.0f, true}, {0.5f, false}, {0.0f, false}};
    for (const Case& c : cases) {
        // Cleared for each case, because a force left by the case before would look like one
        // written in this case.
        host().set_float(yaw, 0.0f);
        host().set_float("sim/cockpit2/controls/parking_brake_ratio", c.brake);
        host().run_frame(); // a new frame: the adapter's clock moves on
        fix.update(0.1f);
        EXPECT_EQ(host().get_float(yaw) == 0.0f, c.holds) << "brake " << c.brake;
    }
}

TEST_F(HostItemsOnStandinTest, PulseLightsTakeEveryElementTheHostsLightsHave)
{
    // Nine elements with only the last one lit: a part that took fewer would miss index 8 and
    // report 0 there.
    std::vector<float> animation(9, 0.0f);
    animation[8] = 0.6f;
    host().set_float_array("sim/graphics/animation/lights/airplane_taxi_light", animation);
    // The fourth value, 0.5, has to arrive in the part, while the fifth, 0.7, must not: element 4
    // is expected to stay 0 below.
    host().set_float_array("sim/flightmodel2/lights/landing_lights_brightness_ratio", {1.0f, 0.0f, 0.0f, 0.5f, 0.7f});
    host().set_float_array("sim/flightmodel2/lights/taxi_lights_brightness_ratio", {0.8f});
    FullPower power;
    PulseLights lights(*sim, power);
    host().set_int("sim/cockpit2/switches/landing_lights_on", 1);
    host().set_int("sim/cockpit2/switches/taxi_light_on", 1);
    // A single step of a whole second brings the values to their ends here; the next test gets
    // there in many short steps and so compares with a margin.
    lights.update(1.0f);
    EXPECT_FLOAT_EQ(lights.get_light_2_animation_array()[8], 0.6f);
    EXPECT_FLOAT_EQ(lights.get_light_2_brightness_array()[0], 0.8f);
    EXPECT_FLOAT_EQ(lights.get_light_1_brightness_array()[3], 0.5f);
    EXPECT_EQ(lights.get_light_1_brightness_array()[4], 0.0f);
    EXPECT_FLOAT_EQ(lights.get_light_2_spill_ratio(), 0.8f);
}

TEST_F(HostItemsOnStandinTest, OnHost12TheLightsWorkWithoutTheOlderHostsLightItems)
{
    const char* const landing = "sim/graphics/animation/lights/airplane_landing_light";
    const char* const taxi = "sim/graphics/animation/lights/airplane_taxi_light";
    const char* const attenuation = "sim/graphics/misc/light_attenuation";
    const char* const attenuation_2d = "sim/graphics/misc/light_attenuation_2d";
    struct Case {
        int version;
        bool older_lights;   // the 10.41 and 11 lists' light items
        const char* dimming; // the item that dims the lights of 2-d panels for the daylight
    };
    // One round for each host version. 11550 still has the older light items and dims by
    // light_attenuation; 12000 and 12100 lack those items and dim by light_attenuation_2d.
    for (const Case& c :
         {Case{11550, true, attenuation}, Case{12000, false, attenuation_2d}, Case{12100, false, attenuation_2d}}) {
        SCOPED_TRACE(c.version);
        // SetUp has already built an adapter on the default host. It goes first, after the log has
        // let go of it, and the new one is built only when this version's items and values are in
        // place.
        Log::unset_logger();
        sim.reset();
        host().reset();
        host().set_versions(c.version);
        EXPECT_EQ(host().has_dataref(landing), c.older_lights);
        EXPECT_EQ(host().has_dataref(taxi), c.older_lights);
        EXPECT_EQ(host().has_dataref(attenuation_2d), !c.older_lights);
        // By day; host 12's own item always reads 1.
        EXPECT_EQ(host().get_float(attenuation), c.older_lights ? 0.0f : 1.0f);
        EXPECT_EQ(host().get_float(c.dimming), 0.0f);
        // Set only where the host has the item. On host 12 the pattern is left out, and element 8
        // is expected to read 0 further down.
        if (c.older_lights) {
            std::vector<float> animation(9, 0.0f);
            animation[8] = 0.6f;
            host().set_float_array(landing, animation);
        }
        host().set_float_array("sim/flightmodel2/lights/landing_lights_brightness_ratio", {1.0f});
        host().set_float_array("sim/flightmodel2/lights/taxi_lights_brightness_ratio", {0.8f});
        host().set_int("sim/cockpit2/switches/landing_lights_on", 1);
        host().set_int("sim/cockpit2/switches/taxi_light_on", 1);
        sim = std::make_unique<XPlaneAdapter>();
        Log::set_logger(*sim);
        // The adapter itself has to report whether the host has the item, in step with the host's
        // own list.
        EXPECT_EQ(sim->is_data_active(DataId::graphics_animation_lights_airplane_landing_light), c.older_lights);

        FullPower power;
        PulseLights lights(*sim, power);
        Lamp lamp(*sim, power, 0, "Panel");
        // Forty frames of 0.05 s make 2 s, enough for the values to settle within the 1e-3
        // allowed. The host's frame runs first, so its clock has moved by the same step when the
        // parts update.
        const auto run = [&] {
            for (int frame = 0; frame < 40; ++frame) {
                host().run_frame(0.05f);
                lights.update(0.05f);
                lamp.update(0.05f);
            }
        };
        run();
        // By day a lit lamp shows no glow on any host; at dusk it glows by its host's 2-d dimming.
        EXPECT_NEAR(lamp.get_glow_ratio(), 0.0f, 1e-3f);
        // Only this version's own dimming item changes, from 0 to 0.6, and the glow has to go from
        // 0 to 0.3. On host 12 light_attenuation stays at 1, so a lamp that followed it would show
        // no change between the two runs.
        host().set_float(c.dimming, 0.6f);
        run();
        EXPECT_NEAR(lamp.get_glow_ratio(), 0.3f, 1e-3f);
        // The brightness the host's lights have still comes through; the pattern only where the host has it.
        EXPECT_NEAR(lights.get_light_1_brightness_array()[0], 1.0f, 1e-3f);
        EXPECT_NEAR(lights.get_light_2_brightness_array()[0], 0.8f, 1e-3f);
        EXPECT_NEAR(lights.get_light_1_animation_array()[8], c.older_lights ? 0.6f : 0.0f, 1e-3f);
        EXPECT_NEAR(lamp.get_light_ratio(), 1.0f, 1e-3f);
        // Nothing read or written through a handle the host lacks counts against the plug-in.
        ZYRTest::expect_no_host_misuse();
    }
}

TEST_F(HostItemsOnStandinTest, ThePositionIsTheHostsDoubles)
{
    // Read as any other type, these items would give 0, and the search would start at latitude 0,
    // longitude 0, far from Seattle.
    host().set_double("sim/flightmodel/position/latitude", 47.45);
    host().set_double("sim/flightmodel/position/longitude", -122.31);
    // Filled with zeros, so that if no airport is found the comparison sees an empty string and
    // not leftover memory.
    char icao[16] = {};
    sim->get_navdata_adapter()->get_nearest_airport_icao(icao);
    EXPECT_STREQ(icao, "KSEA");
}

} // namespace
} // namespace ZYR
