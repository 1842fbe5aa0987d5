/*
 * Checks three providers that turn simulator state into a float: one dataref, the maximum over
 * chosen elements of an array, and the camera heading. The tests write to the fixture's sim or to
 * a fake camera, then read the provider. The dataref and camera tests change the source again
 * after a read, so a provider that kept its first answer would fail.
 */
#include "CoreFixture.h"
#include "FakeCamera.h"
#include "core/system/DatarefValueProvider.h"
#include "core/system/SimCameraHeadingProvider.h"
#include "core/system/SimvarArrayMaxRatioProvider.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

class HostValueProviderTest : public CoreFixture
{};

const DataId kSliders = DataId::flightmodel2_misc_custom_slider_ratio;

} // namespace

TEST_F(HostValueProviderTest, DatarefReadsScalarOrElement)
{
    const DataId id = DataId::cockpit2_radios_actuators_dme_power;
    sim.set_value(id, 3);
    // Writes element 2 only and leaves the scalar at 3, so the two reads can be told apart.
    sim.set_value(id, 2, 7.75);
    DatarefValueProvider as_int(sim, id, false);
    DatarefValueProvider as_float(sim, id, true);
    EXPECT_EQ(as_int.get_valueprovider_value(), 3.0f);
    EXPECT_EQ(as_float.get_valueprovider_value(), 3.0f);
    as_int.set_array_index(2);
    as_float.set_array_index(2);
    EXPECT_EQ(as_int.get_valueprovider_value(), 7.0f); // read as an integer
    EXPECT_EQ(as_float.get_valueprovider_value(), 7.75f);
    // A negative index goes back to the scalar: 3, not the 7 of element 2.
    as_int.set_array_index(-1);
    EXPECT_EQ(as_int.get_valueprovider_value(), 3.0f);

    sim.set_active(id, false);
    EXPECT_EQ(as_float.get_valueprovider_value(), 0.0f); // a missing host item reads 0
}

TEST_F(HostValueProviderTest, ArrayMaximumOverChosenElements)
{
    sim.set_array(kSliders, {0.9, 0.2, 0.7, -0.5, 1.0});
    struct Case {
        std::vector<unsigned> indexes;
        float expected;
    };
    // The maximum has a floor of 0: element 3 alone holds -0.5 and gives 0, as does an empty
    // choice. The order of the indexes has no effect.
    const Case cases[] = {
        {{}, 0}, {{3}, 0}, {{1, 2}, 0.7f}, {{2, 1}, 0.7f}, {{3, 1}, 0.2f}, {{0, 4}, 1.0f},
    };
    for (const auto& c : cases) {
        // Built anew for each case, because set_slider_index adds to the indexes already chosen.
        SimvarArrayMaxRatioProvider max(sim, kSliders);
        for (unsigned i : c.indexes) {
            max.set_slider_index(i);
        }
        EXPECT_FLOAT_EQ(max.get_ratioprovider_value(), c.expected);
    }
}

TEST_F(HostValueProviderTest, ArrayMaximumIgnoresIndexesBeyondItsSlots)
{
    std::vector<double> values(40, 0.0);
    values[35] = 0.9; // only reachable through an index past the 30 slots
    values[29] = 0.3;
    sim.set_array(kSliders, values);
    SimvarArrayMaxRatioProvider max(sim, kSliders);
    for (unsigned i = 0; i < 40; ++i) {
        max.set_slider_index(i);
    }
    EXPECT_FLOAT_EQ(max.get_ratioprovider_value(), 0.3f);
    // Indexes 30 to 39 are refused with one message each, 40 - 30 = 10.
    EXPECT_EQ(logger.count("SimvarArrayMaxRatioProvider: index"), 10);
    EXPECT_EQ(logger.count("index 35 "), 1);
}

TEST_F(HostValueProviderTest, CameraHeading)
{
    ZYRTest::FakeCamera camera;
    SimCameraHeadingProvider heading(camera);
    camera.heading = 271.5f;
    EXPECT_EQ(heading.get_valueprovider_value(), 271.5f);
    // Negative headings pass through unchanged, not wrapped to 357.
    camera.heading = -3;
    EXPECT_EQ(heading.get_valueprovider_value(), -3.0f);
}
