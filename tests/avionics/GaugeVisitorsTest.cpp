/*
 * Sends the repair, wear and publishing visitors over a panel with many kinds of gauge and checks
 * the effect on each. The panel is itself visitable and passes a visitor on to every gauge in its
 * list, so one accept covers them all. Repair and wear are read back from the gauges through their
 * common base. Publishing goes to a recording host, whose stored getters and setters the test then
 * calls to see which items can be written and which values are accepted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "../manager/ManagerFixture.h"
#include "AvionicsFixture.h"
#include "OilEngine.h"
#include "aircraft/SystemsRepairVisitor.h"
#include "aircraft/WearOutVisitor.h"
#include "airframe/IGyroDataSource.h"
#include "avionics/AirspeedIndicator.h"
#include "avionics/AltimeterIndicator.h"
#include "avionics/Amperometer.h"
#include "avionics/AttitudeIndicator.h"
#include "avionics/ChronoCrown.h"
#include "avionics/EGTIndicator.h"
#include "avionics/FlapsIndicator.h"
#include "avionics/FuelFlowIndicator.h"
#include "avionics/FuelQuantityIndicator.h"
#include "avionics/GMeter.h"
#include "avionics/IAttitudeDataSource.h"
#include "avionics/MaxValueIndicator.h"
#include "avionics/OilPressureIndicator.h"
#include "avionics/OilTemperatureIndicator.h"
#include "avionics/RMI.h"
#include "avionics/RPMIndicator.h"
#include "avionics/VerticalSpeedIndicator.h"
#include "publisher/InternalDataPublisher.h"

namespace ZYR::AvionicsTest {
namespace {

// A gyro at full speed that is neither spinning up nor slowing down, so the attitude gauge has a
// steady source.
struct StillGyro : IGyroDataSource {
    float get_gyro_speed_ratio() const override { return 1.0f; }
    int get_gyro_speed_derivative_sign() const override { return 0; }
};

struct Level : IAttitudeDataSource {
    float get_pitch() const override { return 0.0f; }
    float get_roll() const override { return 0.0f; }
};

// One gauge of each kind this aircraft's panel can have.
struct Panel : ISystemVisitable {
    explicit Panel(ISimAdapter& sim, const ISimCamera& camera)
        : asi(sim)
        , altimeter(sim)
        , amps(sim, 0)
        , adi(sim, 0, gyro, level)
        , crown(sim, camera, 0, 0, 0)
        , egt(sim, 0)
        , flaps(sim, 40.0f)
        , ff(sim, 0)
        , fuel(sim, 0, 0, 100.0f)
        , gmeter(sim)
        , max(sim, "engine/max", {})
        , oil_engine(sim, 0)
        , oil_press(sim, oil_engine)
        , oil_temp(sim, oil_engine)
        , rmi(sim, power)
        , rpm(sim, 0)
        , vsi(sim)
    {
    }
    // The tests and accept both work from this list, so a gauge added as a member but not here
    // would go unchecked. The pointers refer to members and do not pass on ownership. The oil
    // engine is left out because it only feeds two of the gauges.
    std::vector<Indicator*> all()
    {
        return {&asi, &altimeter, &amps, &adi, &crown, &egt, &flaps, &ff, &fuel, &gmeter, &max, &oil_press, &oil_temp, &rmi, &rpm, &vsi};
    }
    void accept(ISystemVisitor& visitor) override
    {
        for (Indicator* gauge : all()) {
            gauge->accept(visitor);
        }
    }
    StillGyro gyro;
    Level level;
    Ratio power{1.0f};
    AirspeedIndicator asi;
    AltimeterIndicator altimeter;
    Amperometer amps;
    AttitudeIndicator adi;
    ChronoCrown crown;
    EGTIndicator egt;
    FlapsIndicator flaps;
    FuelFlowIndicator ff;
    FuelQuantityIndicator fuel;
    GMeter gmeter;
    MaxValueIndicator max;
    OilEngine oil_engine;
    OilPressureIndicator oil_press;
    OilTemperatureIndicator oil_temp;
    RMI rmi;
    RPMIndicator rpm;
    VerticalSpeedIndicator vsi;
};

class GaugeVisitorsTest : public AvionicsFixture
{
protected:
    // Built together with the fixture, before SetUp runs. The simulator and camera come from the
    // base fixture and so exist by then.
    Panel panel{sim, camera};
};

TEST_F(GaugeVisitorsTest, RepairCalibratesEveryGauge)
{
    for (Indicator* gauge : panel.all()) {
        // Each gauge starts well worn, so a zero running time afterwards must come from the repair
        // and not from a fresh gauge.
        gauge->set_status(0.2f);
    }
    SystemsRepairVisitor repair;
    panel.accept(repair);
    for (Indicator* gauge : panel.all()) {
        EXPECT_EQ(gauge->get_running_time(), 0.0f) << gauge->get_name();
    }
}

TEST_F(GaugeVisitorsTest, WearOutLeavesTheCrownAndTheLoadmeter)
{
    WearOutVisitor wear(WORNOUT_PRIVATE_OLD);
    panel.accept(wear);
    for (Indicator* gauge : panel.all()) {
        // Status is worked out from the error ratio: a ratio of 0.3 gives 0.7, which lies inside
        // the band expected below.
        const float status = 1.0f - gauge->get_error_ratio();
        // These two must stay exactly as new, while the others have to land between 0.5 and 0.75.
        // The wear is checked as a range, with a small margin for float rounding.
        if (gauge == &panel.crown || gauge == &panel.amps) {
            EXPECT_EQ(status, 1.0f) << gauge->get_name();
        } else {
            EXPECT_GE(status, 0.5f - 1e-5f) << gauge->get_name();
            EXPECT_LE(status, 0.75f + 1e-5f) << gauge->get_name();
        }
    }
}

TEST_F(GaugeVisitorsTest, PublisherItemsAndWritableOnes)
{
    struct Writer : ManagerTest::RecordingPublisher {
        void publish_float(const char* name, std::function<float()> getter, std::function<void(float)> setter) override
        {
            // The setter is kept before the base call, since the move below gives it away. The
            // test needs it later to write values as a client would.
            float_setters[name] = setter;
            RecordingPublisher::publish_float(name, std::move(getter), std::move(setter));
        }
        void publish_int(const char* name, std::function<int()> getter, std::function<void(int)> setter) override
        {
            int_setters[name] = setter;
            RecordingPublisher::publish_int(name, std::move(getter), std::move(setter));
        }
        std::map<std::string, std::function<void(float)>> float_setters;
        std::map<std::string, std::function<void(int)>> int_setters;
    } host;
    InternalDataPublisher publisher(host);
    panel.accept(publisher);
    for (const char* name :
         {"tavermond/zyr/indicator.asi/value", "tavermond/zyr/indicator.asi/copilot_value",
          "tavermond/zyr/indicator.altimeter/value", "tavermond/zyr/indicator.amps[0]/value",
          "tavermond/zyr/instruments.attitude.0/pitch", "tavermond/zyr/instruments.attitude.0/roll",
          "tavermond/zyr/indicator.egt[0]/value_f", "tavermond/zyr/indicator.egt[0]/value_c",
          "tavermond/zyr/indicator.flaps/value", "tavermond/zyr/indicator.ff[0]/value",
          "tavermond/zyr/indicator.fuelquantity[0]/value", "tavermond/zyr/indicator.fuelquantity[0]/ratio",
          "tavermond/zyr/indicator.gmeter/max", "tavermond/zyr/engine/max", "tavermond/zyr/indicator.oilpressure[0]/value",
          "tavermond/zyr/indicator.oiltemperature[0]/value_c", "tavermond/zyr/indicator.oiltemperature[0]/value_f",
          "tavermond/zyr/rmi/heading",
          "tavermond/zyr/rmi/nav2", "tavermond/zyr/indicator.rpm[0]/value", "tavermond/zyr/indicator.vsi/value"}) {
        // A name found among the floats but not among the writable items is published for reading
        // only.
        EXPECT_EQ(host.floats.count(name), 1u) << name;
        EXPECT_EQ(host.writable.count(name), 0u) << name;
    }
    // Indexing adds an empty function for a name that was not published, and the assert below
    // catches that before any call. References into a std::map stay valid when other keys are
    // added, so all three can be taken up front.
    auto& reference = host.float_setters["tavermond/zyr/indicator.egt[0]/reference"];
    auto& tap = host.int_setters["tavermond/zyr/indicator.rpm[0]/tap"];
    auto& crown = host.int_setters["tavermond/zyr/chrono.crown"];
    ASSERT_TRUE(reference && tap && crown);
    reference(0.5f);
    EXPECT_FLOAT_EQ(panel.egt.get_reference_needle_ratio(), 0.5f);
    // Values outside 0 to 1 must leave the needle at the 0.5 set before. NaN needs its own case
    // because every ordering comparison with it is false, so a test for too low or too high alone
    // would let it through.
    for (float bad : {-0.1f, 1.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        reference(bad);
        EXPECT_FLOAT_EQ(panel.egt.get_reference_needle_ratio(), 0.5f) << bad;
    }
    tap(1);
    // The tap is checked on the gauge and through the published getter, so both ends must agree on
    // the same state.
    EXPECT_TRUE(panel.rpm.get_tap());
    EXPECT_EQ(host.ints["tavermond/zyr/indicator.rpm[0]/tap"](), 1);
    // The crown position wraps instead of being refused or held at a limit: 75 reads back as 75 -
    // 60 = 15.
    crown(75);
    EXPECT_EQ(host.ints["tavermond/zyr/chrono.crown"](), 15);
    // Gauges without an id have no tap.
    EXPECT_EQ(host.ints.count("tavermond/zyr//tap"), 0u);
}

} // namespace
} // namespace ZYR::AvionicsTest
