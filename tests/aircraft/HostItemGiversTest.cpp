// Every host item an aircraft definition reads, and who gives it on the stand-in host: the
// scenario's flight, the stand-in's air, its engine rotation and turbines, its clock and
// drawing, the aircraft's own file, the catalogue's resting value or the plug-in itself. An item
// no one gives reads 0, which is right only where a real host gives 0 at rest; those are
// listed here by why, so that a new read of an unset item shows up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "CatalogueNames.h"
#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "StandinHost.h"
#include "aircraft/AircraftConfiguration.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"
#include "host/DataRefTable.h"

namespace ZYR {
namespace {

namespace fs = std::filesystem;

// What the stand-in gives by itself, by giver, as it wrote it while it ran: a piston twin in the
// air under the engine override, running with its generators on, fuel flowing and the battery
// switched, then the host's own turbines starting.
std::map<std::string, std::set<std::string>> given_by_the_stand_in()
{
    // There is one host for the whole process, so this changes what other tests in the same run
    // would find. That is why it is reset at the end as well as before each run.
    zyr_standin::Host& host = zyr_standin::Host::get();
    std::map<std::string, std::set<std::string>> givers;
    const auto collect = [&host, &givers] {
        for (const auto& [giver, names] : host.given_items()) {
            // Names are added to those already held for the giver, so the second run extends what
            // the first one found.
            givers[giver].insert(names.begin(), names.end());
        }
    };
    // Both runs begin from the same state: a reset host, two engines of the given type, two tanks
    // holding 100 each and the mixture fully forward. The reset comes first, since it clears what
    // the run before left.
    const auto parked_twin = [&host](int engine_type) {
        host.reset();
        host.set_int("sim/aircraft/engine/acf_num_engines", 2);
        host.set_int_array("sim/aircraft/prop/acf_en_type", {engine_type, engine_type});
        host.set_int("sim/aircraft/overflow/acf_num_tanks", 2);
        host.set_float_array("sim/flightmodel/weight/m_fuel", {100.0f, 100.0f});
        host.set_float_array("sim/cockpit2/engine/actuators/mixture_ratio", {1.0f, 1.0f});
    };

    parked_twin(1);
    // With the override on, the engine values set next stand in for the host's own engine model,
    // as they do when the plug-in runs the engines.
    host.set_int("sim/operation/override/override_engines", 1);
    host.set_float_array("sim/flightmodel/engine/ENGN_TRQ", {300.0f, 300.0f});
    host.set_float_array("sim/flightmodel/engine/ENGN_FF_", {0.01f, 0.01f});
    host.set_int_array("sim/flightmodel/engine/ENGN_running", {1, 1});
    host.set_int_array("sim/cockpit/electrical/generator_on", {1, 1});
    host.set_int("sim/cockpit/electrical/battery_on", 1);
    // Ten frames of 0.1 s on the ground, then ten more in the air below, so that names given in
    // either state are found.
    host.run_frames(10, 0.1f);
    host.set_int("sim/flightmodel/failures/onground_any", 0);
    host.set_double("sim/flightmodel/position/y_agl", 300.0);
    host.set_float("sim/flightmodel/position/indicated_airspeed", 100.0f);
    host.set_float("sim/flightmodel/position/vh_ind_fpm", 500.0f);
    host.run_frames(10, 0.1f);
    // Collected before the next run starts, because that run resets the host.
    collect();

    // The override is not set this time, so the host's own engine model turns the engines.
    parked_twin(2);
    host.set_int_array("sim/cockpit/electrical/battery_array_on", {1, 1});
    host.set_float_array("sim/cockpit/electrical/battery_charge_watt_hr", {100.0f, 100.0f});
    // The command is begun and not ended, so the starters stay engaged through all 100 frames, 10
    // s in all.
    host.command_begin("sim/engines/engage_starters");
    host.run_frames(100, 0.1f);
    collect();
    host.reset();
    return givers;
}

// Items a real host gives as 0 at rest, cold and dark on a calm standard day, by why.
const std::map<std::string, std::set<std::string>> mZeroAtRest = {
    {"every part working",
     {"sim/operation/failures/rel_cop_ahz", "sim/operation/failures/rel_ele_fuepmp0",
      "sim/operation/failures/rel_ele_fuepmp1", "sim/operation/failures/rel_engfai0",
      "sim/operation/failures/rel_engfai1", "sim/operation/failures/rel_engfir0",
      "sim/operation/failures/rel_engfir1", "sim/operation/failures/rel_magLFT0",
      "sim/operation/failures/rel_magLFT1", "sim/operation/failures/rel_magRGT0",
      "sim/operation/failures/rel_magRGT1", "sim/operation/failures/rel_oilpmp0",
      "sim/operation/failures/rel_oilpmp1", "sim/operation/failures/rel_ss_ahz", "sim/operation/failures/rel_tire1",
      "sim/operation/failures/rel_tire2", "sim/operation/failures/rel_tire3", "sim/operation/failures/rel_vacuum",
      "sim/operation/failures/rel_vacuum2"}},
    {"switches off and lights dark, cold and dark",
     {"sim/cockpit/electrical/generator_on", "sim/cockpit/switches/pitot_heat_on",
      "sim/cockpit2/ice/ice_pitot_heat_on_pilot", "sim/cockpit2/switches/beacon_on",
      "sim/cockpit2/switches/landing_lights_on", "sim/cockpit2/switches/landing_lights_switch",
      "sim/cockpit2/switches/navigation_lights_on", "sim/cockpit2/switches/strobe_lights_on",
      "sim/cockpit2/switches/taxi_light_on", "sim/cockpit2/switches/prop_sync_on",
      "sim/cockpit2/engine/actuators/ignition_on", "sim/cockpit2/radios/actuators/gps_power",
      "sim/cockpit2/autopilot/servos_on", "sim/flightmodel/engine/ENGN_heat",
      "sim/flightmodel2/lights/landing_lights_brightness_ratio", "sim/flightmodel2/lights/taxi_lights_brightness_ratio",
      "sim/flightmodel2/lights/strobe_flash_now", "sim/graphics/animation/lights/airplane_landing_light",
      "sim/graphics/animation/lights/airplane_taxi_light", "sim/cockpit2/annunciators/beta"}},
    {"controls centred and released, no joystick",
     {"sim/cockpit2/controls/yoke_heading_ratio", "sim/cockpit2/controls/yoke_pitch_ratio",
      "sim/cockpit2/controls/yoke_roll_ratio", "sim/cockpit2/controls/left_brake_ratio",
      "sim/cockpit2/controls/right_brake_ratio", "sim/cockpit2/controls/thrust_vector_ratio",
      "sim/flightmodel2/controls/elevator_trim", "sim/joystick/joy_mapped_axis_avail",
      "sim/joystick/joy_mapped_axis_value"}},
    {"parked level, heading north, engines stopped, no current",
     {"sim/flightmodel/forces/L_prop", "sim/flightmodel/forces/M_aero", "sim/flightmodel/forces/N_aero",
      "sim/flightmodel/forces/N_prop", "sim/flightmodel/forces/faxil_aero", "sim/flightmodel/forces/faxil_gear",
      "sim/flightmodel/forces/faxil_prop", "sim/flightmodel/forces/g_axil", "sim/flightmodel/forces/g_side",
      "sim/flightmodel2/misc/AoA_angle_degrees", "sim/flightmodel2/misc/yaw_string_angle",
      "sim/flightmodel/position/true_phi", "sim/flightmodel/position/true_theta", "sim/flightmodel/position/mag_psi",
      "sim/cockpit2/gauges/indicators/pitch_vacuum_deg_pilot", "sim/cockpit2/gauges/indicators/roll_vacuum_deg_pilot",
      "sim/cockpit/gyros/dg_drift_ele_deg", "sim/cockpit2/electrical/battery_amps",
      "sim/flightmodel2/engines/engine_rotation_angle_deg"}},
    {"radios, autopilot and pressurisation at their first settings, on a sea-level field",
     {"sim/cockpit/switches/DME_distance_or_time", "sim/cockpit/switches/DME_radio_selector",
      "sim/cockpit/radios/transponder_id", "sim/cockpit2/radios/actuators/HSI_source_select_pilot",
      "sim/cockpit2/radios/actuators/nav1_obs_deg_mag_pilot", "sim/cockpit2/radios/actuators/nav_obs_deg_mag_pilot",
      "sim/cockpit2/radios/indicators/hsi_display_horizontal_pilot",
      "sim/cockpit2/radios/indicators/hsi_display_vertical_pilot", "sim/cockpit/autopilot/altitude",
      "sim/cockpit/autopilot/current_altitude", "sim/cockpit2/pressurization/indicators/pressure_diffential_psi",
      "sim/cockpit/pressure/cabin_altitude_actual_m_msl"}},
    {"the host running, not replaying, cold and dark, inside, by day, on a hard runway",
     {"sim/time/paused", "sim/operation/prefs/replay_mode", "sim/operation/prefs/startup_running",
      "sim/operation/prefs/using_experimental_fm", "sim/graphics/VR/enabled", "sim/graphics/view/view_is_external",
      "sim/graphics/misc/cockpit_light_level_r", "sim/graphics/misc/light_attenuation",
      "sim/flightmodel/ground/surface_texture_type"}},
    {"a dry standard day", {"sim/weather/dewpoi_sealevel_c"}},
};

// Takes the word after each "set" in a scenario, wherever it stands in the line, and ignores the
// value that follows. A line such as "set some/item 1" gives "some/item". A file that cannot be
// opened gives an empty set.
std::set<std::string> set_names_in(const std::string& scenario)
{
    std::set<std::string> names;
    std::ifstream in(scenario);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            // A "set" that ends its line has no name after it: the second read fails, nothing is
            // added and the loop ends.
            if (word == "set" && (words >> word)) {
                names.insert(word);
            }
        }
    }
    return names;
}

// The catalogue's items a plug-in may not write on the host the stand-in plays: it ignores
// those writes, so they give nothing. An item the host takes under an override is the plug-in's
// to give: it writes it only holding the override, or the flights count a misuse.
std::set<std::string> read_only_names(const std::string& catalogue)
{
    std::set<std::string> names;
    std::ifstream in(catalogue);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name, type, size, writable;
        // A row counts when its first four tab-separated fields can be read and the fourth is one
        // of the two marks below. Blank lines, lines starting with # and rows with fewer fields
        // are passed over, so such a row leaves its item counted as writable.
        if (!line.empty() && line[0] != '#' && std::getline(fields, name, '\t') && std::getline(fields, type, '\t') &&
            std::getline(fields, size, '\t') && std::getline(fields, writable, '\t') &&
            (writable == "0" || writable == "<12")) {
            names.insert(name);
        }
    }
    return names;
}

class HostItemGiversTest : public ::testing::Test
{
protected:
    // Settings left by an earlier test could change what the aircraft read, so they are dropped
    // first.
    HostItemGiversTest() { GeneralSettings::destroy_instance(); }
    ~HostItemGiversTest() override
    {
        // Flushed here, while the log capture is still there to take the lines: members are
        // destroyed after this body.
        Log::flush_pending();
        GeneralSettings::destroy_instance();
    }

    // Each aircraft built, enabled, started and flown for a while on the fake: the host items
    // it reads and those it writes.
    void read_by_every_aircraft()
    {
        // Walks the ProductId values by number, so the range must have no gaps: a value without a
        // definition fails the assert below. A product numbered outside these two ends is not run,
        // and its reads go unchecked until an end is moved.
        for (int product = CARENADO_TC210M_V3; product <= JUSTFLIGHT_DR400; ++product) {
            ZYRTest::PackageFiles files;
            ZYRTest::FakeCamera camera;
            // A new fake for each product, so nothing set for one flight is seen by the next. It
            // is declared before the aircraft and so outlives it.
            FakeSimAdapter sim;
            sim.set_files_adapter(&files);
            sim.set_sim_camera(&camera);
            // The three Barons are twins and get two engines. Other products get one.
            sim.set_value(DataId::aircraft_engine_acf_num_engines, product == CARENADO_BARON_B58_V3 ||
                                  product == CARENADO_BARON_B58_V4 || product == LAMINAR_B58 ? 2 : 1);
            sim.set_value(DataId::flightmodel_failures_onground_any, 1);
            std::unique_ptr<AircraftConfiguration> aircraft(
                AircraftConfiguration::from_product_id(static_cast<ProductId>(product), sim));
            // An ASSERT returns from the method it stands in, which must therefore return void. It
            // does not end the test that called this method, which goes on with the names gathered
            // so far.
            ASSERT_NE(aircraft, nullptr) << product;
            aircraft->init();
            aircraft->on_enable();
            // 120 frames of 0.1 s are 12 s: 1 s parked, 5 s from the start request to lift-off,
            // then 6 s in the air.
            for (int frame = 0; frame < 120; ++frame) {
                if (frame == 10) {
                    aircraft->autostart();
                }
                if (frame == 60) {
                    // Lifted off: what is read only in the air is read from here on.
                    sim.set_value(DataId::flightmodel_failures_onground_any, 0);
                    // The wheels are unloaded together with the ground flag, so that code judging
                    // by either one finds the aircraft in the air.
                    for (int wheel = 0; wheel < 3; ++wheel) {
                        sim.set_value(DataId::flightmodel2_gear_tire_vertical_deflection_mtr, wheel, 0.0);
                    }
                    sim.set_value(DataId::flightmodel_position_y_agl, 300.0);
                    sim.set_value(DataId::flightmodel_position_indicated_airspeed, 100.0);
                    // True airspeed and ground speed are in metres per second, indicated airspeed
                    // in knots: 55 m/s is about 107 kt, which fits the 100 kt indicated.
                    sim.set_value(DataId::flightmodel_position_true_airspeed, 55.0);
                    sim.set_value(DataId::flightmodel_position_groundspeed, 55.0);
                    sim.set_value(DataId::flightmodel_position_vh_ind_fpm, 500.0);
                }
                aircraft->update(0.1f);
                // The clock moves after the update, so the first update runs at the starting time
                // and the one for frame 60 runs 6 s later.
                sim.advance_time(0.1);
            }
            aircraft->on_disable();
            for (DataId id : sim.read_ids()) {
                // An id for which no host name comes back is left out, so the sets hold host items
                // by name. Names are what the scenarios and catalogues can be compared with.
                if (const char* name = ZYRTest::host_dataref_name(id)) {
                    read.insert(name);
                }
            }
            for (DataId id : sim.written_ids()) {
                if (const char* name = ZYRTest::host_dataref_name(id)) {
                    written.insert(name);
                }
            }
        }
    }

    ZYRTest::LogCapture logger;
    // Names read by the aircraft, pooled over all products. The test swaps newer names for their
    // fallbacks in here before it looks for givers.
    std::set<std::string> read;
    // Names written by the aircraft, pooled in the same way. They count as given by the plug-in,
    // unless the catalogue lists them as read-only.
    std::set<std::string> written;
};

TEST_F(HostItemGiversTest, EveryItemReadHasAGiverOnTheStandInOrIsZeroAtRest)
{
    read_by_every_aircraft();
    // Guards against an empty pass: with few names read, the search below would have next to
    // nothing to find. It also catches a helper that returned early.
    ASSERT_GT(read.size(), 100u);

    // A copy of its own, to which the givers outside the running host are added below.
    std::map<std::string, std::set<std::string>> givers = given_by_the_stand_in();
    // An item of a newer host than the stand-in's is read through the older one it falls back on.
    for (std::size_t i = 0; i < mHostDataRefCount; ++i) {
        const DataRefBinding& row = mHostDataRefs[i];
        if (row.fallback != nullptr && !zyr_standin::Host::get().has_dataref(row.name) && read.erase(row.name) != 0) {
            read.insert(row.fallback);
        }
    }
    for (const char* giver : {"the air", "the frame", "the rotation model", "the gauges"}) {
        // Looking up a giver that is not in the map adds an empty set, so a giver that was renamed
        // or wrote nothing fails here by name. Without this, its items would turn up below as
        // unset with no hint of the cause.
        EXPECT_FALSE(givers[giver].empty()) << giver;
    }
    // Scenarios are pooled: an item counts as given if any one of them sets it. A missing
    // directory throws here and does not pass as an empty list.
    for (const auto& entry : fs::directory_iterator(ZYR_SOURCE_DIR "/sdk/scenarios")) {
        const std::set<std::string> names = set_names_in(entry.path().string());
        givers["the scenario"].insert(names.begin(), names.end());
    }
    for (const auto& entry : fs::directory_iterator(ZYR_SOURCE_DIR "/tests/packages")) {
        const std::set<std::string> names = ZYRTest::catalogue_names(entry.path().string() + "/standin/datarefs.tsv");
        // Pooled over packages as the reads are over aircraft, so an item in one package's file
        // also counts for a read by another aircraft.
        givers["the aircraft's file"].insert(names.begin(), names.end());
    }
    givers["the catalogue's resting value"] = ZYRTest::catalogue_names(ZYR_SOURCE_DIR "/sdk/catalogue/resting.tsv");
    const std::set<std::string> read_only = read_only_names(ZYR_SOURCE_DIR "/sdk/catalogue/datarefs.tsv");
    for (const std::string& name : written) {
        // A name the catalogue does not list is not in the read-only set, so writing it does count
        // as giving it.
        if (read_only.count(name) == 0) {
            givers["the plug-in itself"].insert(name);
        }
    }

    // Gathered in full before failing, so one run shows every item still to be dealt with. Each is
    // printed quoted and with a comma, in the form the table of zero items uses.
    std::string unset;
    for (const std::string& name : read) {
        bool given = false;
        for (const auto& [giver, names] : givers) {
            given = given || names.count(name) != 0;
        }
        // The table is not a giver but an accepted reason for 0, so a name found here needs no one
        // to set it.
        for (const auto& [why, names] : mZeroAtRest) {
            given = given || names.count(name) != 0;
        }
        if (!given) {
            unset += "    \"" + name + "\",\n";
        }
    }
    EXPECT_TRUE(unset.empty()) << "read, given by no one and not known to be 0 at rest:\n" << unset;
}

TEST_F(HostItemGiversTest, TheStandInGivesTheAirAndTheRestingValuesAndZeroWhereAtRest)
{
    zyr_standin::Host& host = zyr_standin::Host::get();
    host.reset();
    // One frame is run after the reset so that the host has written its air before it is read.
    host.run_frame(0.1f);
    for (const std::string& name : zyr_standin::Host::air_items()) {
        // Parked on a sea-level field at rest: no height, speed or climb.
        const bool at_rest = name.find("airspeed") != std::string::npos || name.find("altitude") != std::string::npos ||
            name.find("vvi") != std::string::npos || name.find("elevation") != std::string::npos;
        if (host.has_dataref(name) && !at_rest) {
            EXPECT_NE(host.get_double(name), 0.0) << name;
        }
    }
    for (const std::string& name : ZYRTest::catalogue_names(ZYR_SOURCE_DIR "/sdk/catalogue/resting.tsv")) {
        const std::vector<float> values = host.get_float_array(name);
        // An item passes by its single value or by the first element of its array. An array that
        // is 0 in its first element and set further on does not pass by its array.
        EXPECT_TRUE(host.get_double(name) != 0.0 || (!values.empty() && values[0] != 0.0f)) << name;
    }
    for (const auto& [why, names] : mZeroAtRest) {
        for (const std::string& name : names) {
            // Keeps a misspelt or dropped name from staying in the table, where it would excuse
            // nothing.
            EXPECT_TRUE(host.has_dataref(name)) << name;
            const std::vector<float> values = host.get_float_array(name);
            // Each element has to be 0, not just the first: one engine or light that is on at rest
            // disproves the reason given. An empty array passes this loop and is left to the
            // single value below.
            for (float value : values) {
                EXPECT_EQ(value, 0.0f) << name << " (" << why << ")";
            }
            EXPECT_EQ(host.get_double(name), 0.0) << name << " (" << why << ")";
        }
    }
    // Leaves the shared host as a new one for whichever test runs next.
    host.reset();
}

} // namespace
} // namespace ZYR
