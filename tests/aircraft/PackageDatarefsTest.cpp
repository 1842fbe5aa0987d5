// Every dataref an aircraft definition reads or writes must exist when its test package runs
// on the stand-in host: the host's own on the host catalogue, the package's in the test
// package's standin/datarefs.tsv. One row per test package.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CatalogueNames.h"
#include "host/DataRefTable.h"

namespace ZYR {
namespace {

// One test case: a package and the ids to look up for it. It is an aggregate, so the rows at the
// end of the file fill it by position, folder first and list second. Swapping or inserting members
// means changing those rows too.
struct PackageRow {
    // Used twice: as a piece of the path to the package's catalogue and, unchanged, as the suffix
    // of the test's name. It has to match the folder exactly and hold only letters, digits and
    // underscores, because GoogleTest rejects other characters in a parameter name. The pointer is
    // not owned; the rows pass string literals, which live as long as the program.
    const char* package; // folder below tests/packages
    // Held by value, so every row has its own copy and rows built from the same list cannot affect
    // each other. Order does not matter to the check, a repeated id is merely checked twice, and
    // an empty list would pass without checking anything.
    std::vector<DataId> used;
};

// The fixture needs no set-up or state of its own; it exists to give the test body GetParam() with
// the current row.
class PackageDatarefsTest : public ::testing::TestWithParam<PackageRow>
{};

// Runs once per row. Each id is first turned into a dataref name, and that name is then looked up
// in one of two sets, chosen by which side supplied the name. An id with a package name missing
// from that package's catalogue gives a count of 0 and one failure showing the name, even if
// another package lists it.
TEST_P(PackageDatarefsTest, EveryUsedItemIsOnTheHostOrInThePackage)
{
    const PackageRow& row = GetParam();
    // ZYR_SOURCE_DIR has to be a string literal macro, since it is joined to the rest of the path
    // by literal concatenation. The host set is the same for all rows but is loaded again in each,
    // which keeps the cases independent when one is run alone.
    const std::set<std::string> host = ZYRTest::catalogue_names(ZYR_SOURCE_DIR "/sdk/catalogue/datarefs.tsv");
    // For the row "thranda_beaver" the path ends in
    // /tests/packages/thranda_beaver/standin/datarefs.tsv. The std::string around the first part
    // is needed because a literal and a const char* cannot be added with +.
    const std::set<std::string> package =
        ZYRTest::catalogue_names(std::string(ZYR_SOURCE_DIR "/tests/packages/") + row.package + "/standin/datarefs.tsv");
    // The checks in this loop are non-fatal, so one run reports all the missing items of a package
    // rather than stopping at the first.
    for (DataId id : row.used) {
        // A null name means the id is not bound on that side, and the next branch is tried. The
        // host is asked first, so an id with a host name is judged by the host catalogue alone,
        // and an entry in the package's file would not make it pass.
        if (const char* name = ZYRTest::host_dataref_name(id)) {
            // A set holds a name at most once, so count is 1 when it is present and 0 when it is
            // not. The name is printed only on failure.
            EXPECT_EQ(host.count(name), 1u) << name;
        } else if (const char* own = ZYRTest::package_dataref_name(id)) {
            EXPECT_EQ(package.count(own), 1u) << own;
        } else {
            // Neither side has a name for this id, so there is nothing to look up or print but its
            // number. Without this branch such an id would pass unnoticed.
            ADD_FAILURE() << "unbound DataId " << static_cast<int>(id);
        }
    }
}

// The Beaver's own writes and reads, and the package items its parts keep in step.
const std::vector<DataId> mBeaverItems = {
    DataId::thranda_lights_strobe,
    DataId::thranda_views_cargopod,
    DataId::thranda_actuators_automixture,
    DataId::thranda_engine_emergthrottle,
    DataId::thranda_amphib,
    DataId::thranda_fuel_wobblepump,
    DataId::thranda_fuel_primerfill,
    DataId::thranda_fuel_underprimedoverprimed,
    DataId::thranda_sound_flooded,
    DataId::thranda_views_staticelements,
    DataId::thranda_views_chocks,
    DataId::thranda_covers_elevatorcoverl,
    DataId::thranda_covers_elevatorcoverr,
    DataId::thranda_covers_exhaustcoverl,
    DataId::thranda_covers_exhaustcoverr,
    DataId::thranda_covers_intakecover,
    DataId::thranda_covers_intakecoverl,
    DataId::thranda_covers_intakecoverr,
    DataId::thranda_covers_pitotcoverl,
    DataId::thranda_covers_pitotcoverr,
    DataId::thranda_covers_tiedownl,
    DataId::thranda_covers_tiedownr,
    DataId::thranda_covers_tiedownt,
    DataId::cockpit2_switches_beacon_on,
    DataId::cockpit2_switches_navigation_lights_on,
    DataId::cockpit2_switches_landing_lights_on,
    DataId::flightmodel_ground_surface_texture_type,
    DataId::operation_failures_rel_tire1,
    DataId::operation_failures_rel_tire2,
    DataId::operation_failures_rel_tire3,
};

// The items the PC-12 names itself: its strobe flashes, ECS switch, one-time writes and failures.
const std::vector<DataId> mPC12Items = {
    DataId::thranda_lights_strobe,
    DataId::thranda_bt_481,
    DataId::cockpit2_autopilot_toga_pitch_deg,
    DataId::graphics_misc_kill_map_fms_line,
    DataId::cockpit2_switches_beacon_on,
    DataId::cockpit2_switches_navigation_lights_on,
    DataId::cockpit2_switches_landing_lights_on,
    DataId::cockpit2_switches_taxi_light_on,
    DataId::operation_failures_rel_tire1,
    DataId::operation_failures_rel_tire2,
    DataId::operation_failures_rel_tire3,
    DataId::aircraft_controls_acf_flap_cd,
    DataId::aircraft_controls_acf_flap_cl,
    DataId::aircraft_controls_acf_flap_cm,
    DataId::operation_failures_rel_depres_slow,
    DataId::cockpit2_pressurization_indicators_pressure_diffential_psi,
};

// The turboprops' own writes and reads, the package items their parts keep in step and the
// switches of their start scripts; the Kodiak also its passengers and its two forces.
const std::vector<DataId> mTurboPorterItems = {
    DataId::thranda_views_staticelements,
    DataId::thranda_views_chocks,
    DataId::thranda_covers_elevatorcoverl,
    DataId::thranda_covers_elevatorcoverr,
    DataId::thranda_covers_exhaustcoverl,
    DataId::thranda_covers_exhaustcoverr,
    DataId::thranda_covers_intakecover,
    DataId::thranda_covers_intakecoverl,
    DataId::thranda_covers_intakecoverr,
    DataId::thranda_covers_pitotcoverl,
    DataId::thranda_covers_pitotcoverr,
    DataId::thranda_covers_tiedownl,
    DataId::thranda_covers_tiedownr,
    DataId::thranda_covers_tiedownt,
    DataId::carenado_fuel_selector_left,
    DataId::carenado_fuel_selector_right,
    DataId::thranda_fuel_emergfueloilshutoff,
    DataId::thranda_electrical_avionicsbus,
    DataId::thranda_electrical_autoign,
    DataId::thranda_cockpit_actuators_fuelswl_572,
    DataId::thranda_cockpit_actuators_fuelswr_571,
    DataId::thranda_lights_strobe,
    DataId::aircraft_controls_acf_rsc_mingov_prp,
    DataId::aircraft_controls_acf_flap_cd,
    DataId::aircraft_controls_acf_flap_cl,
    DataId::aircraft_controls_acf_flap_cm,
    DataId::cockpit2_switches_beacon_on,
    DataId::cockpit2_switches_navigation_lights_on,
    DataId::cockpit2_switches_landing_lights_on,
    DataId::cockpit2_switches_taxi_light_on,
    DataId::operation_failures_rel_tire1,
    DataId::operation_failures_rel_tire2,
    DataId::operation_failures_rel_tire3,
};

// The first 33 entries repeat mTurboPorterItems in the same order and the last seven are added
// here. The lists are written out separately, so a change to a shared item has to be made in both.
const std::vector<DataId> mKodiakItems = {
    DataId::thranda_views_staticelements,
    DataId::thranda_views_chocks,
    DataId::thranda_covers_elevatorcoverl,
    DataId::thranda_covers_elevatorcoverr,
    DataId::thranda_covers_exhaustcoverl,
    DataId::thranda_covers_exhaustcoverr,
    DataId::thranda_covers_intakecover,
    DataId::thranda_covers_intakecoverl,
    DataId::thranda_covers_intakecoverr,
    DataId::thranda_covers_pitotcoverl,
    DataId::thranda_covers_pitotcoverr,
    DataId::thranda_covers_tiedownl,
    DataId::thranda_covers_tiedownr,
    DataId::thranda_covers_tiedownt,
    DataId::carenado_fuel_selector_left,
    DataId::carenado_fuel_selector_right,
    DataId::thranda_fuel_emergfueloilshutoff,
    DataId::thranda_electrical_avionicsbus,
    DataId::thranda_electrical_autoign,
    DataId::thranda_cockpit_actuators_fuelswl_572,
    DataId::thranda_cockpit_actuators_fuelswr_571,
    DataId::thranda_lights_strobe,
    DataId::aircraft_controls_acf_rsc_mingov_prp,
    DataId::aircraft_controls_acf_flap_cd,
    DataId::aircraft_controls_acf_flap_cl,
    DataId::aircraft_controls_acf_flap_cm,
    DataId::cockpit2_switches_beacon_on,
    DataId::cockpit2_switches_navigation_lights_on,
    DataId::cockpit2_switches_landing_lights_on,
    DataId::cockpit2_switches_taxi_light_on,
    DataId::operation_failures_rel_tire1,
    DataId::operation_failures_rel_tire2,
    DataId::operation_failures_rel_tire3,
    DataId::thranda_tpax_pax_weight,
    DataId::operation_prefs_using_experimental_fm,
    DataId::flightmodel2_misc_aoa_angle_degrees,
    DataId::flightmodel_forces_m_plug_acf,
    DataId::flightmodel_forces_fnrml_plug_acf,
    DataId::flightmodel_position_indicated_airspeed,
    DataId::flightmodel_position_y_agl,
};

// The items the Baron B58 names itself; the Carenado packages add their strobe flashes.
const std::vector<DataId> mBaronItems = {
    DataId::flightmodel_position_indicated_airspeed,
    DataId::flightmodel_position_groundspeed,
    DataId::flightmodel_position_y_agl,
    DataId::flightmodel2_misc_custom_slider_ratio,
    DataId::flightmodel2_misc_door_open_ratio,
    DataId::aircraft_parts_acf_gear_deploy,
    DataId::aircraft_weight_acf_m_empty,
    DataId::operation_failures_rel_tire1,
    DataId::operation_failures_rel_tire2,
    DataId::operation_failures_rel_tire3,
    DataId::aircraft_bodies_acf_fuse_cd,
    DataId::aircraft_controls_acf_flap_cm,
    DataId::cockpit_gyros_dg_drift_ele_deg,
    DataId::cockpit2_switches_avionics_power_on,
    DataId::cockpit2_switches_beacon_on,
    DataId::flightmodel2_lights_strobe_flash_now,
    DataId::cockpit2_switches_navigation_lights_on,
    DataId::cockpit2_switches_landing_lights_switch,
    DataId::cockpit2_switches_taxi_light_on,
    DataId::cockpit2_switches_panel_brightness_ratio,
    DataId::cockpit2_switches_instrument_brightness_ratio,
    DataId::flightmodel_forces_l_plug_acf,
    DataId::flightmodel_forces_fnrml_plug_acf,
    DataId::flightmodel_forces_g_nrml,
    DataId::cockpit_warnings_annunciators_low_vacuum,
    DataId::cockpit2_annunciators_low_vacuum,
    DataId::cockpit_warnings_annunciators_low_voltage,
    DataId::cockpit2_annunciators_low_voltage,
};

// Takes the list by value and extends that copy, so mBaronItems keeps its 28 entries for the
// laminar_b58 row while the two Carenado Baron rows get 29. The carenado_pc12 row does not pass
// through here; its strobe item stands in its own list.
std::vector<DataId> with_carenado_strobes(std::vector<DataId> items)
{
    items.push_back(DataId::valdren_lights_strobe_switch);
    return items;
}

// Nine rows share five base lists. Where two packages use one list, as thranda_beaver and
// thranda_beaver_seaplane do, a package item added to it must be in the catalogue of both. The
// lambda names each case after its folder, giving for example
// Packages/PackageDatarefsTest.EveryUsedItemIsOnTheHostOrInThePackage/laminar_b58, so a single
// package can be picked with a test filter. Folder names must stay unique here, since GoogleTest
// refuses duplicate parameter names.
INSTANTIATE_TEST_SUITE_P(
    Packages, PackageDatarefsTest,
    ::testing::Values(PackageRow{"thranda_beaver", mBeaverItems}, PackageRow{"thranda_beaver_seaplane", mBeaverItems},
                      PackageRow{"carenado_pc12", mPC12Items}, PackageRow{"thranda_kodiak", mKodiakItems},
                      PackageRow{"thranda_kodiak_amphibian", mKodiakItems},
                      PackageRow{"thranda_turbo_porter", mTurboPorterItems},
                      PackageRow{"carenado_baron_b58_v3", with_carenado_strobes(mBaronItems)},
                      PackageRow{"carenado_baron_b58_v4", with_carenado_strobes(mBaronItems)},
                      PackageRow{"laminar_b58", mBaronItems}),
    [](const ::testing::TestParamInfo<PackageRow>& info) { return std::string(info.param.package); });

} // namespace
} // namespace ZYR
