#include "HostFixture.h"
#include "RotationModel.h"

#include <cmath>
#include <vector>

namespace {

class EngineRotationTest : public HostFixture
{
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        host().set_int("sim/aircraft/engine/acf_num_engines", 2);
    }
    float speed(int engine) const { return host().get_float_array("sim/flightmodel/engine/ENGN_tacrad")[engine]; }
};

TEST_F(EngineRotationTest, WithoutTheOverrideTheHostLeavesTheSpeed)
{
    host().set_float_array("sim/flightmodel/engine/ENGN_TRQ", {500, 500});
    host().run_frames(10);
    EXPECT_FLOAT_EQ(speed(0), 0.0f);
}

TEST_F(EngineRotationTest, TorqueSpinsTheEngineAgainstThePropellerLoadAndTheStarterCranks)
{
    host().set_int("sim/operation/override/override_engines", 1);
    host().set_float_array("sim/flightmodel/engine/ENGN_TRQ", {474, 0});
    host().set_int_array("sim/flightmodel2/engines/starter_making_torque", {0, 1});
    host().run_seconds(60.0, 0.05f);
    // About 180 hp hold 2700 rpm at the default pitch.
    EXPECT_NEAR(speed(0) * 60 / (2 * M_PI), 2700.0, 60.0);
    // The starter alone settles below its free speed of 250 rpm.
    EXPECT_GT(speed(1) * 60 / (2 * M_PI), 200.0);
    EXPECT_LT(speed(1) * 60 / (2 * M_PI), 250.0);
    EXPECT_FLOAT_EQ(host().get_float_array("sim/flightmodel/engine/POINT_tacrad")[0], speed(0));

    // Coarser pitch loads the propeller more; without torque friction brings it to rest.
    host().set_float_array("sim/flightmodel/engine/POINT_pitch_deg_use", {30, 0});
    host().run_seconds(30.0, 0.05f);
    EXPECT_LT(speed(0) * 60 / (2 * M_PI), 2400.0);
    host().set_float_array("sim/flightmodel/engine/ENGN_TRQ", {0, 0});
    host().set_int_array("sim/flightmodel2/engines/starter_making_torque", {0, 0});
    host().run_seconds(300.0, 0.05f);
    EXPECT_FLOAT_EQ(speed(0), 0.0f);
    EXPECT_FLOAT_EQ(speed(1), 0.0f);
}

TEST(RotationModelTest, NoTimeOrGarbageKeepsAFiniteSpeed)
{
    using zyr_standin::RotationModel;
    EXPECT_FLOAT_EQ(RotationModel::step({10.0f, 100.0f, false, 20.0f}, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(RotationModel::step({NAN, 100.0f, false, 20.0f}, -1.0f), 0.0f);
    EXPECT_TRUE(std::isfinite(RotationModel::step({10.0f, INFINITY, true, NAN}, 0.1f)));
    EXPECT_FLOAT_EQ(RotationModel::step({1.0f, -1000.0f, false, 20.0f}, 0.1f), 0.0f) << "never backwards";
}

} // namespace
