/*
 * Checks what the panel units show to visitors that walk over them: wear, repair and data
 * publishing. For publishing, a unit accepts an InternalDataPublisher that passes its items on to
 * PeerPublisher, which keeps getters and setters by name. The tests then write through a stored
 * setter, as a remote peer would, and read back through the stored getter or the unit itself. An
 * item has to be published by accept() before its name can be looked up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "../manager/ManagerFixture.h"
#include "AvionicsFixture.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "aircraft/WearOutVisitor.h"
#include "airframe/IGyroDataSource.h"
#include "avionics/GnsLightInterface.h"
#include "avionics/HSI.h"
#include "avionics/KR87Adf.h"
#include "avionics/KX165ANavCom.h"
#include "publisher/InternalDataPublisher.h"

namespace ZYR::AvionicsTest {
namespace {

// Keeps the setters too, so that the test can write as a peer does.
struct PeerPublisher : ManagerTest::RecordingPublisher {
    // Keeps a copy of the setter before the original is moved on to the base class. In the other
    // order the map would receive a moved-from function.
    void publish_int(const char* name, std::function<int()> getter, std::function<void(int)> setter) override
    {
        int_setters[name] = setter;
        RecordingPublisher::publish_int(name, std::move(getter), std::move(setter));
    }
    void publish_float(const char* name, std::function<float()> getter, std::function<void(float)> setter) override
    {
        // Copied before the move, for the same reason as in publish_int().
        float_setters[name] = setter;
        RecordingPublisher::publish_float(name, std::move(getter), std::move(setter));
    }
    std::map<std::string, std::function<void(int)>> int_setters;
    std::map<std::string, std::function<void(float)>> float_setters;
};

class PanelVisitorsTest : public AvionicsFixture
{
protected:
    void SetUp() override
    {
        AvionicsFixture::SetUp();
        set_engines(1, 0);
        // Avionics switch and battery are both on, so the radios are not without power for reasons
        // a test did not set.
        sim.set_value(DataId::cockpit2_switches_avionics_power_on, 1);
        sim.set_value(DataId::cockpit_electrical_battery_on, 1);
    }

    Ratio bus{1.0f};
    PeerPublisher host;
    // Built from host, so it must stay declared after it: members are constructed in the order of
    // declaration.
    InternalDataPublisher publisher{host};
};

TEST_F(PanelVisitorsTest, NavComIsRepairedAndNotWornOut)
{
    KX165ANavCom radio(sim, bus, 1, 0, 0, 1100, 130);
    // Wear and failure are planted through the saved state. A status of 0.2, neither new nor zero,
    // shows both that the wear visitor changes nothing and that the repair visitor restores it to
    // 1.0.
    state.set_bool("system.avionics.navcom1.isfailing", true);
    state.set_float("system.avionics.navcom1.status", 0.2f);
    radio.load_state(state);
    ASSERT_TRUE(radio.is_failing());
    WearOutVisitor wear(WORNOUT_FLYING_CLUB);
    radio.accept(wear);
    EXPECT_FLOAT_EQ(radio.get_status(), 0.2f);
    SystemsRepairVisitor repair;
    radio.accept(repair);
    EXPECT_FALSE(radio.is_failing());
    EXPECT_FLOAT_EQ(radio.get_status(), 1.0f);
    // The repair must reach the host's failure value too, not only the unit's own flag.
    EXPECT_EQ(sim.value(DataId::operation_failures_rel_navcom1), 0.0);
}

TEST_F(PanelVisitorsTest, NavComKnobsVolumesPullsAndPressRatios)
{
    // Unit number 2 appears both in the published names (navcom2) and in the commands it listens
    // to (kx165a_2).
    KX165ANavCom radio(sim, bus, 2, 0, 0, 1100, 130);
    radio.accept(publisher);
    const std::string base = "tavermond/zyr/system.avionics.navcom2/";
    for (const char* item : {"com_swap_press_ratio", "nav_swap_press_ratio", "chan_press_ratio", "mode_press_ratio"}) {
        // Stops the test before a missing name is used: operator[] would insert an empty function,
        // and calling that throws.
        ASSERT_EQ(host.floats.count(base + item), 1u) << item;
        EXPECT_EQ(host.writable.count(base + item), 0u) << item;
    }
    // Only the begin phase is sent, so the button is still held down when its ratio is read as
    // 1.0.
    sim.fire(CommandId::kx165a_2_command_5, ISimAdapter::COMMAND_BEGIN);
    EXPECT_FLOAT_EQ(host.floats[base + "chan_press_ratio"](), 1.0f);

    // Finite values are clamped to 0..1, so 1.7 reads 1.0 and -0.2 reads 0.0. Values that are not
    // finite read 0.0 instead, which is why INFINITY does not end up at 1.0 as 1.7 does.
    const struct {
        float write;
        float read;
    } volumes[] = {{0.5f, 0.5f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}, {INFINITY, 0.0f}};
    for (const auto& v : volumes) {
        host.float_setters[base + "com_volume"](v.write);
        EXPECT_FLOAT_EQ(host.floats[base + "com_volume"](), v.read) << v.write;
        host.float_setters[base + "nav_volume"](v.write);
        EXPECT_FLOAT_EQ(radio.get_nav_volume(), v.read) << v.write;
    }

    host.int_setters[base + "small_nav_knob"](4);
    EXPECT_EQ(radio.get_small_nav_knob_value(), 4);
    EXPECT_EQ(host.ints[base + "small_nav_knob"](), 4);
    host.int_setters[base + "nav_knob_pulled"](1);
    EXPECT_TRUE(radio.get_nav_knob_pull());
    // The 1 written before left the knob pulled, and 7 must leave it that way.
    host.int_setters[base + "nav_knob_pulled"](7);
    EXPECT_TRUE(radio.get_nav_knob_pull()) << "not a pull position";
    host.int_setters[base + "com_knob_pulled"](0);
    EXPECT_EQ(host.ints[base + "com_knob_pulled"](), 0);
}

TEST_F(PanelVisitorsTest, AdfIsRepairedAndPublishesItsButtons)
{
    KR87Adf adf(sim, bus, 1, 0, 0, 700, 60);
    state.set_bool("system.avionics.adf1.isfailing", true);
    adf.load_state(state);
    ASSERT_TRUE(adf.is_failing());
    SystemsRepairVisitor repair;
    adf.accept(repair);
    EXPECT_FALSE(adf.is_failing());

    adf.accept(publisher);
    const std::string base = "tavermond/zyr/system.avionics.adf1/";
    for (const char* item :
         {"adf_press_ratio", "bfo_press_ratio", "frq_press_ratio", "fltet_press_ratio", "setrst_press_ratio"}) {
        ASSERT_EQ(host.floats.count(base + item), 1u) << item;
        EXPECT_EQ(host.writable.count(base + item), 0u) << item;
    }
    // This ratio reads 1.0 with no command sent, so the ADF button counts as pressed in from the
    // start.
    EXPECT_FLOAT_EQ(host.floats[base + "adf_press_ratio"](), 1.0f);
    // Unlike the nav/com volumes, which turn NaN into 0, this volume still reads 1.0 after NaN is
    // written.
    host.float_setters[base + "volume"](NAN);
    EXPECT_FLOAT_EQ(adf.get_volume(), 1.0f);
    host.float_setters[base + "volume"](3.0f);
    EXPECT_FLOAT_EQ(host.floats[base + "volume"](), 1.0f);
    host.int_setters[base + "knob_pulled"](1);
    EXPECT_TRUE(adf.get_knob_pull());
    host.int_setters[base + "large_knob"](5);
    EXPECT_EQ(host.ints[base + "large_knob"](), 5);
}

TEST_F(PanelVisitorsTest, HsiFlagsAndGnsLightsAreReadOnly)
{
    // A gyro at full speed that is neither speeding up nor slowing down, so the flags don't depend
    // on a spin-up.
    struct StillGyro : IGyroDataSource {
        float get_gyro_speed_ratio() const override { return 1.0f; }
        int get_gyro_speed_derivative_sign() const override { return 0; }
    } gyro;
    HSI hsi(sim, gyro);
    GnsLightInterface gns(sim, 2);
    // The power value must be that of GPS 2, matching the number given to the interface and the
    // index in its published names.
    sim.set_value(DataId::cockpit2_radios_actuators_gps2_power, 1);
    sim.set_value(DataId::graphics_misc_light_attenuation_2d, 1.0);
    hsi.accept(publisher);
    gns.accept(publisher);
    for (const char* name : {"tavermond/zyr/hsi/hdg_flag", "tavermond/zyr/hsi/nav_flag", "tavermond/zyr/hsi/gs_flag",
                             "tavermond/zyr/gns[2]/brightness", "tavermond/zyr/gns[2]/glow"}) {
        ASSERT_EQ(host.floats.count(name), 1u) << name;
        EXPECT_EQ(host.writable.count(name), 0u) << name;
    }
    // Nothing has given the HSI a navigation signal, so its nav flag shows fully.
    EXPECT_FLOAT_EQ(host.floats["tavermond/zyr/hsi/nav_flag"](), 1.0f);
    // With the unit powered and an attenuation of 1.0, the glow comes out at half.
    EXPECT_FLOAT_EQ(host.floats["tavermond/zyr/gns[2]/glow"](), 0.5f);
}

} // namespace
} // namespace ZYR::AvionicsTest
