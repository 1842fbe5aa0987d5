// The host takes the oxygen bottle's pressure only while its own oxygen system is overridden.
// An aircraft whose hypoxia effect takes that system over sets the override while enabled and
// writes its bottle; one that leaves the host its own hypoxia model never touches either.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeCamera.h"
#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "PackageFiles.h"
#include "aircraft/AircraftConfiguration.h"
#include "airframe/OxygenSystem.h"
#include "core/GeneralSettings.h"
#include "core/Log.h"
#include "core/SystemExtractor.h"

namespace ZYR {
namespace {

// One row of the table at the end. takes_the_host_system picks the branch of checks the aircraft
// must pass; description goes to the fake host before the aircraft is built.
struct Case {
    const char* name;
    ProductId product;
    const char* description;
    bool takes_the_host_system;
};

class HostOxygenOverrideTest : public ::testing::TestWithParam<Case>
{
protected:
    // The settings are a single shared instance, so it is dropped before and after a case and no
    // aircraft's settings reach the next one.
    HostOxygenOverrideTest() { GeneralSettings::destroy_instance(); }
    ~HostOxygenOverrideTest() override
    {
        // This body runs before the members are destroyed, so the pending lines are flushed while
        // the capture still exists.
        Log::flush_pending();
        GeneralSettings::destroy_instance();
    }

    ZYRTest::LogCapture logger;
    ZYRTest::PackageFiles files;
    ZYRTest::FakeCamera camera;
    // Declared after files and camera, and so destroyed before them: it is handed pointers to
    // both.
    FakeSimAdapter sim;
};

TEST_P(HostOxygenOverrideTest, TheBottleIsWrittenOnlyUnderTheOverrideTheAircraftHolds)
{
    const Case& c = GetParam();
    sim.set_files_adapter(&files);
    sim.set_sim_camera(&camera);
    sim.set_value(DataId::aircraft_engine_acf_num_engines, 1);
    sim.set_plane_descr(c.description);
    std::unique_ptr<AircraftConfiguration> aircraft(AircraftConfiguration::from_product_id(c.product, sim));
    ASSERT_NE(aircraft, nullptr);
    aircraft->init();
    OxygenSystem* oxygen = SystemExtractor<OxygenSystem>(*aircraft).extract();
    ASSERT_NE(oxygen, nullptr);

    aircraft->on_enable();
    oxygen->set_valve_position_ratio(1.0f);
    // Twenty frames of half a second make 10 s of breathing with the valve fully open.
    for (int frame = 0; frame < 20; ++frame) {
        aircraft->update(0.5f);
        sim.advance_time(0.5);
    }
    const DataId override_id = DataId::operation_override_override_oxygen_system;
    const DataId bottle = DataId::cockpit2_oxygen_indicators_o2_bottle_pressure_psi;
    if (c.takes_the_host_system) {
        EXPECT_EQ(sim.value(override_id), 1);
        EXPECT_GT(sim.write_count(bottle), 0);
        // Written before the frame's breath is drawn.
        EXPECT_NEAR(sim.value(bottle), oxygen->get_oxygen_pressure_psi(), 0.1);
        EXPECT_LT(oxygen->get_oxygen_pressure_psi(), oxygen->get_max_oxygen_pressure_psi()) << "breathed from";
    } else {
        // Counts, not values: a write of 0 would leave the value looking untouched.
        EXPECT_EQ(sim.write_count(override_id), 0);
        EXPECT_EQ(sim.write_count(bottle), 0);
    }

    aircraft->on_disable();
    // Outside the branch on purpose. An aircraft that took the system must have put the override
    // back, and for the others 0 must still stand.
    EXPECT_EQ(sim.value(override_id), 0) << "let go with the aircraft";
}

INSTANTIATE_TEST_SUITE_P(
    Aircraft, HostOxygenOverrideTest,
    ::testing::Values(Case{"CenturionV3", CARENADO_TC210M_V3, "", true},
                      Case{"CenturionV4", CARENADO_TC210M_V4, "", true}, Case{"PC12", CARENADO_PC12, "", false},
                      Case{"Kodiak", THRANDA_KODIAK, "Quest Kodiak 100", false},
                      Case{"KodiakAmphibian", THRANDA_KODIAK, "Quest Kodiak 100 Amphibian", false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ZYR
