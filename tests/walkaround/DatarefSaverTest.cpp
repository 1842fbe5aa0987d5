/*
 * Checks that a saved dataref value goes back into the simulated package once, and only if a
 * usable value was loaded. save_state() reads the package into a container, load_state() only
 * remembers the value found there, and the next update() writes it. A short test at the end covers
 * an activation rule backed by a lambda.
 */
#include <limits>

#include "WalkaroundFixture.h"
#include "core/DataContainer.h"
#include "walkaround/DatarefSaver.h"
#include "walkaround/LambdaActivationController.h"

namespace ZYR::WalkaroundTest {
namespace {

using DatarefSaverTest = WalkaroundFixture;

// Any package dataref serves: the saver only moves its value.
constexpr DataId kArray = DataId::flightmodel_weight_m_fuel;
constexpr DataId kScalar = DataId::flightmodel_weight_m_fixed;

// Only the element at the chosen index takes part: 4.5 returns to index 3 while index 2 keeps its
// new 9.
TEST_F(DatarefSaverTest, ElementRoundTripLeavesOtherElements)
{
    sim.set_array(kArray, {1.0, 2.0, 3.0, 4.5, 5.0});
    DatarefSaver saver(sim, kArray, "systems.ecs.switch", true);
    saver.set_index(3);
    DataContainer data;
    saver.save_state(data);
    EXPECT_FLOAT_EQ(data.get_float("systems.ecs.switch"), 4.5f);

    sim.set_array(kArray, {9.0, 9.0, 9.0, 9.0, 9.0});
    saver.load_state(data);
    saver.update(0.1f);
    EXPECT_FLOAT_EQ(sim.value(kArray, 3), 4.5f);
    EXPECT_FLOAT_EQ(sim.value(kArray, 2), 9.0f);
    EXPECT_EQ(sim.write_count(kArray), 1);

    // A second load after the restore must not write again, so the count stays at 1 and the 7 is
    // ignored.
    data.set_float("systems.ecs.switch", 7.0f);
    saver.load_state(data);
    saver.update(0.1f);
    EXPECT_EQ(sim.write_count(kArray), 1) << "restored once only";
}

TEST_F(DatarefSaverTest, WritesOnlyWhatWasLoaded)
{
    sim.set_value(kScalar, 3.0);
    DataContainer without_key;
    DatarefSaver saver(sim, kScalar, "systems.switch", false);
    saver.load_state(without_key);
    saver.update(0.1f);
    EXPECT_EQ(sim.write_count(kScalar), 0) << "nothing loaded: the package's own value stays";

    DataContainer bad;
    // Text that is not a usable number is not written, and the log names the key once.
    bad.set_string("systems.switch", "nan");
    DatarefSaver int_saver(sim, kScalar, "systems.switch", false);
    ZYRTest::LogCapture log;
    int_saver.load_state(bad);
    int_saver.update(0.1f);
    // Pending log lines must be flushed before they can be counted.
    Log::flush_pending();
    EXPECT_EQ(sim.write_count(kScalar), 0);
    EXPECT_EQ(log.count("systems.switch"), 1);

    DataContainer good;
    good.set_int("systems.switch", 2);
    DatarefSaver restoring(sim, kScalar, "systems.switch", false);
    restoring.load_state(good);
    restoring.load_state(without_key); // a later load without the key keeps the value
    restoring.update(0.1f);
    EXPECT_EQ(sim.value(kScalar), 2.0);
}

TEST(LambdaActivationControllerTest, AsksAnewEachCall)
{
    // The lambda holds a reference to this flag, so the changed answer shows that the controller
    // does not remember the first one.
    bool fitted = false;
    LambdaActivationController rule([&] { return fitted; });
    EXPECT_FALSE(rule.is_active());
    fitted = true;
    EXPECT_TRUE(rule.is_active());
    // With no function to ask, the rule counts as inactive.
    EXPECT_FALSE(LambdaActivationController({}).is_active());
}

} // namespace
} // namespace ZYR::WalkaroundTest
