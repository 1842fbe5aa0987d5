// Every host item an aircraft definition reads or writes must be on the stand-in host's
// catalogue, and every package item in its test package's own list, or the end-to-end
// runs would read zeros where the aircraft expects values.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/DataRefTable.h"

namespace ZYR {
namespace {

// Shape of one listed item. A type text ending in ']' marks an array, and size then counts its
// elements, which the test compares with the last index read.
struct Listed {
    std::string type;
    int size = 0;
};

// name -> type and size of a catalogue-format file.
std::map<std::string, Listed> load_list(const std::string& path)
{
    std::map<std::string, Listed> items;
    std::ifstream in(path);
    // A function that returns a value cannot use ASSERT, so an unreadable file is recorded as a
    // failure and an empty map still goes back; the first lookup in it then fails as well.
    EXPECT_TRUE(in.good()) << path;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        Listed item;
        // Tabs separate the fields, so a name or a type may contain spaces.
        std::getline(fields, name, '\t');
        std::getline(fields, item.type, '\t');
        // A missing or non-numeric size ends up as 0, which fails the array check even for index
        // 0.
        fields >> item.size;
        // A name listed twice keeps the shape from its later line.
        items[name] = item;
    }
    return items;
}

// Looks the id up in the host table first and then in the custom table, so an id present in both
// would count as a host item. package_item is written on a match only; an unknown id returns
// nullptr and leaves the caller's value as it was.
const char* name_of(DataId id, bool& package_item)
{
    for (std::size_t i = 0; i < mHostDataRefCount; ++i) {
        if (mHostDataRefs[i].id == id) {
            package_item = false;
            return mHostDataRefs[i].name;
        }
    }
    for (std::size_t i = 0; i < mCustomDataRefCount; ++i) {
        if (mCustomDataRefs[i].id == id) {
            package_item = true;
            return mCustomDataRefs[i].name;
        }
    }
    return nullptr;
}

struct Item {
    DataId id;
    // Read element by element up to this index; -1 for a scalar.
    int last_element;
};

// One test package and the items its aircraft uses. folder names the directory under
// tests/packages and also becomes the test name, where gtest accepts just letters, digits and
// underscores.
struct PackageCase {
    const char* folder;
    std::vector<Item> items;
};

class PackageItemsTest : public ::testing::TestWithParam<PackageCase>
{};

TEST_P(PackageItemsTest, EveryItemUsedIsListedWithItsShape)
{
    const PackageCase& c = GetParam();
    const std::map<std::string, Listed> catalogue = load_list(ZYR_SOURCE_DIR "/sdk/catalogue/datarefs.tsv");
    const std::map<std::string, Listed> package =
        load_list(std::string(ZYR_SOURCE_DIR "/tests/packages/") + c.folder + "/standin/datarefs.tsv");
    for (const Item& item : c.items) {
        bool package_item = false;
        const char* name = name_of(item.id, package_item);
        // Has to stop the test here: the lookup below builds a std::string key from name, and
        // doing that from nullptr is undefined.
        ASSERT_NE(name, nullptr) << static_cast<int>(item.id);
        const std::map<std::string, Listed>& list = package_item ? package : catalogue;
        const auto found = list.find(name);
        // ASSERT rather than EXPECT, because found is dereferenced below and end() must not be.
        ASSERT_NE(found, list.end()) << name
                                     << (package_item ? " is not in the test package" : " is not on the catalogue");
        // A scalar has to be listed and no more; its type and size go unchecked.
        if (item.last_element >= 0) {
            EXPECT_EQ(found->second.type.back(), ']') << name;
            // Compares an index with a count: thranda_lights_strobe, read up to index 2, needs a
            // size of 3 or more.
            EXPECT_GT(found->second.size, item.last_element) << name;
        }
    }
}

// The Thranda items every Thranda definition's parts use: statics, covers, chocks, elevator
// locks, fuel switches and shut-off, avionics bus and ignition of the start scripts.
std::vector<Item> thranda_items(std::vector<Item> own)
{
    for (DataId id :
         {DataId::thranda_views_staticelements, DataId::thranda_covers_elevatorcoverl,
          DataId::thranda_covers_elevatorcoverr, DataId::thranda_covers_exhaustcoverl,
          DataId::thranda_covers_exhaustcoverr, DataId::thranda_covers_intakecover, DataId::thranda_covers_intakecoverl,
          DataId::thranda_covers_intakecoverr, DataId::thranda_covers_pitotcoverl, DataId::thranda_covers_pitotcoverr,
          DataId::thranda_covers_tiedownl, DataId::thranda_covers_tiedownr, DataId::thranda_covers_tiedownt,
          DataId::thranda_views_chocks, DataId::carenado_fuel_selector_left, DataId::carenado_fuel_selector_right,
          DataId::thranda_fuel_emergfueloilshutoff}) {
        // The shared items go in as scalars, so for them the test checks presence and not shape.
        own.push_back({id, -1});
    }
    return own;
}

const std::vector<Item> mKodiakItems = thranda_items({
    {DataId::aircraft_controls_acf_rsc_mingov_prp, -1},
    {DataId::aircraft_controls_acf_flap_cd, -1},
    {DataId::aircraft_controls_acf_flap_cl, -1},
    {DataId::aircraft_controls_acf_flap_cm, -1},
    {DataId::operation_prefs_using_experimental_fm, -1},
    {DataId::flightmodel2_misc_aoa_angle_degrees, -1},
    {DataId::flightmodel_forces_m_plug_acf, -1},
    {DataId::flightmodel_forces_fnrml_plug_acf, -1},
    {DataId::flightmodel_position_indicated_airspeed, -1},
    {DataId::flightmodel_position_y_agl, -1},
    {DataId::cockpit2_switches_beacon_on, -1},
    {DataId::cockpit2_switches_navigation_lights_on, -1},
    {DataId::cockpit2_switches_landing_lights_on, -1},
    {DataId::cockpit2_switches_taxi_light_on, -1},
    {DataId::operation_failures_rel_tire1, -1},
    {DataId::operation_failures_rel_tire2, -1},
    {DataId::operation_failures_rel_tire3, -1},
    {DataId::thranda_lights_strobe, 2},
    {DataId::thranda_tpax_pax_weight, 10},
    {DataId::thranda_electrical_avionicsbus, -1},
    {DataId::thranda_electrical_autoign, -1},
    {DataId::thranda_cockpit_actuators_fuelswl_572, -1},
    {DataId::thranda_cockpit_actuators_fuelswr_571, -1},
});

// Shorter than the Kodiak list: the experimental flight model, angle of attack, plug_acf,
// airspeed, height and passenger weight items are absent here.
const std::vector<Item> mTurboPorterItems = thranda_items({
    {DataId::aircraft_controls_acf_rsc_mingov_prp, -1},
    {DataId::aircraft_controls_acf_flap_cd, -1},
    {DataId::aircraft_controls_acf_flap_cl, -1},
    {DataId::aircraft_controls_acf_flap_cm, -1},
    {DataId::cockpit2_switches_beacon_on, -1},
    {DataId::cockpit2_switches_navigation_lights_on, -1},
    {DataId::cockpit2_switches_landing_lights_on, -1},
    {DataId::cockpit2_switches_taxi_light_on, -1},
    {DataId::operation_failures_rel_tire1, -1},
    {DataId::operation_failures_rel_tire2, -1},
    {DataId::operation_failures_rel_tire3, -1},
    {DataId::thranda_lights_strobe, 2},
    {DataId::thranda_electrical_avionicsbus, -1},
    {DataId::thranda_electrical_autoign, -1},
    {DataId::thranda_cockpit_actuators_fuelswl_572, -1},
    {DataId::thranda_cockpit_actuators_fuelswr_571, -1},
});

// Both Kodiak packages run against the same items, so a package item added to mKodiakItems has to
// be listed in both folders.
INSTANTIATE_TEST_SUITE_P(Packages, PackageItemsTest,
                         ::testing::Values(PackageCase{"thranda_kodiak", mKodiakItems},
                                           PackageCase{"thranda_kodiak_amphibian", mKodiakItems},
                                           PackageCase{"thranda_turbo_porter", mTurboPorterItems}),
                         [](const ::testing::TestParamInfo<PackageCase>& info) {
                             return std::string(info.param.folder);
                         });

} // namespace
} // namespace ZYR
