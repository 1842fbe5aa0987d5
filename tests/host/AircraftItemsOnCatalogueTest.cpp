// The host items each aircraft definition names itself must be on the stand-in host: the
// host's own ones on its catalogue, the package's own ones in the aircraft's test package.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "CatalogueNames.h"
#include "host/DataRefTable.h"

namespace ZYR {
namespace {

// One row of the table. The aircraft only labels a failure, and the package is read just for an id
// that the host's own table does not name.
struct DataRefUse {
    const char* aircraft;
    // The test package that carries the package's own items; null for host items only.
    const char* package;
    DataId id;
};

// Every row leaves the package null, so each id here has to be named by the host table; one named
// only by a package table would stop the test at the check for a package.
const DataRefUse mDataRefUses[] = {
    {"Centurion", nullptr, DataId::aircraft_weight_acf_m_empty},
    {"Centurion", nullptr, DataId::operation_failures_rel_tire1},
    {"Centurion", nullptr, DataId::operation_failures_rel_tire2},
    {"Centurion", nullptr, DataId::operation_failures_rel_tire3},
    {"Centurion", nullptr, DataId::flightmodel2_misc_custom_slider_ratio},
    {"Centurion", nullptr, DataId::aircraft_controls_acf_ailn_tab},
    {"Centurion", nullptr, DataId::aircraft_controls_acf_flap_cm},
    {"Centurion", nullptr, DataId::cockpit_gyros_dg_drift_ele_deg},
    {"Centurion", nullptr, DataId::cockpit2_switches_beacon_on},
    {"Centurion", nullptr, DataId::cockpit2_switches_strobe_lights_on},
    {"Centurion", nullptr, DataId::flightmodel2_lights_strobe_flash_now},
    {"Centurion", nullptr, DataId::cockpit2_switches_navigation_lights_on},
    {"Centurion", nullptr, DataId::cockpit2_switches_landing_lights_on},
    {"Centurion", nullptr, DataId::cockpit2_switches_taxi_light_on},
    {"Centurion", nullptr, DataId::flightmodel_engine_engn_running},
    {"Centurion", nullptr, DataId::flightmodel_engine_engn_tacrad},
    {"Centurion", nullptr, DataId::flightmodel_engine_engn_thro},
    {"Centurion", nullptr, DataId::flightmodel_engine_engn_trq},
    {"Centurion", nullptr, DataId::flightmodel_forces_faxil_plug_acf},
    {"Centurion", nullptr, DataId::flightmodel_forces_l_plug_acf},
    {"Centurion", nullptr, DataId::operation_sound_engine_volume_ratio},
};

// Turns each id into its name and looks for that exact name in a catalogue: the host's when the
// host table names the id, otherwise the one of the row's package.
TEST(AircraftItemsOnCatalogue, EveryDataRefAnAircraftNamesIsOnTheStandIn)
{
    const std::set<std::string> catalogue = ZYRTest::catalogue_names(ZYR_SOURCE_DIR "/sdk/catalogue/datarefs.tsv");
    for (const DataRefUse& use : mDataRefUses) {
        SCOPED_TRACE(std::string(use.aircraft) + " DataId " + std::to_string(static_cast<int>(use.id)));
        // A host name settles the row, whatever package it gives; the package's table is asked
        // only when this look-up gives null.
        if (const char* name = ZYRTest::host_dataref_name(use.id)) {
            EXPECT_EQ(catalogue.count(name), 1u) << name;
            continue;
        }
        const char* name = ZYRTest::package_dataref_name(use.id);
        // This assertion and the next end the whole test, not just the row: both pointers are used
        // as strings below, which a null one cannot be.
        ASSERT_NE(name, nullptr) << "bound in no table";
        ASSERT_NE(use.package, nullptr) << name << " is the package's own: name its test package";
        const std::set<std::string> own =
            ZYRTest::catalogue_names(std::string(ZYR_SOURCE_DIR "/tests/packages/") + use.package + "/standin/datarefs.tsv");
        EXPECT_EQ(own.count(name), 1u) << name;
    }
}

} // namespace
} // namespace ZYR
