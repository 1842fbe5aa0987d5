/*
 * Feeds zeros, huge numbers, NaN and infinity into a chain of engine, mixture and heads through a
 * simulated host, and demands finite output. For each value an input is written to sim,
 * heads.frame() runs three times and the output items are read back from sim. One chain lives
 * through the whole grid, so a NaN stored inside it would still show on later frames with good
 * inputs. After each value the saved state is searched as text, and write counts at the end
 * confirm that there was output to judge.
 */
#include <cmath>
#include <string>
#include <vector>

#include "BenchHeads.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class SweepTest : public BenchFixture
{};

} // namespace

// Whatever the host feeds the chain, only finite values reach the host and the state file.
TEST_F(SweepTest, GarbageFromTheHostNeverComesBackAsNaN)
{
    // 1e30 fits in a float but its square does not: 1e60 is beyond the float maximum of about
    // 3.4e38, so this value can cause overflows that start from finite input.
    const double grid[] = {0.0, -1.0, 0.5, 1.0, 1e30, -1e30, NAN, INFINITY};
    const DataId written[] = {DataId::flightmodel_engine_engn_trq,   DataId::flightmodel_engine_engn_ff,
                              DataId::flightmodel_engine_engn_mpr,   DataId::flightmodel_engine_engn_cht_c,
                              DataId::flightmodel_engine_engn_egt_c, DataId::flightmodel_engine_engn_cowl};
    // The cowl flaps follow the common joystick axis.
    sim.set_value(DataId::joystick_joy_mapped_axis_avail,
                  JoystickHelper(sim).joystickaxis_to_int(JoystickAxis::cowl_flaps), 1);
    for (bool carburetted : {true, false}) {
        BenchEngine engine(sim, carburetted);
        BenchMixture mixture(sim, engine);
        BenchHeads heads(sim, engine, mixture);
        mixture.enable();
        engine.pump.set_switch(true);
        engine.starter.set_engaged(true);
        int frames = 0;
        for (double value : grid) {
            // An index of -1 marks an item written without an index; 0 or more is passed on as the
            // array position.
            const struct {
                DataId id;
                int index;
            } inputs[] = {
                {DataId::flightmodel_engine_engn_thro, 0},
                {DataId::flightmodel_engine_engn_mixt, 0},
                {DataId::flightmodel_engine_engn_tacrad, 0},
                {DataId::flightmodel_position_elevation, -1},
                {DataId::weather_temperature_ambient_c, -1},
                {DataId::weather_dewpoi_sealevel_c, -1},
                {DataId::weather_barometer_current_inhg, -1},
                {DataId::flightmodel_position_true_airspeed, -1},
                {DataId::flightmodel_engine_engn_heat, 0},
                {DataId::weather_sigma, -1},
                {DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0},
                {DataId::flightmodel_position_indicated_airspeed, -1},
                {DataId::joystick_joy_mapped_axis_value,
                 JoystickHelper(sim).joystickaxis_to_int(JoystickAxis::cowl_flaps)},
            };
            for (const auto& input : inputs) {
                // One input at a time, and then all of them together.
                for (int all = 0; all < 2; ++all) {
                    if (input.index < 0) {
                        sim.set_value(input.id, value);
                    } else {
                        sim.set_value(input.id, input.index, value);
                    }
                    for (int i = 0; i < 3; ++i) {
                        heads.frame(0.05f, false);
                        ++frames;
                        for (DataId id : written) {
                            ASSERT_TRUE(std::isfinite(sim.value(id, 0)))
                                << "item " << id << " after input " << input.id << " = " << value
                                << (carburetted ? " carburetted" : " injected");
                        }
                    }
                    // The first round puts the input back to 0.5, so it is tried on its own. The
                    // second leaves the value in place, so it piles up with those of the inputs
                    // before it until all 13 hold it.
                    if (all == 0) {
                        if (input.index < 0) {
                            sim.set_value(input.id, 0.5);
                        } else {
                            sim.set_value(input.id, input.index, 0.5);
                        }
                    }
                }
            }
            DataContainer state;
            heads.save_state(state);
            // A plain substring search: a key or text value containing "nan" or "inf" would fail
            // here too.
            const std::string text = state.to_string();
            EXPECT_EQ(text.find("nan"), std::string::npos) << value << "\n" << text;
            EXPECT_EQ(text.find("inf"), std::string::npos) << value << "\n" << text;
        }
        // 8 values, 13 inputs, 2 rounds and 3 frames make 624 frames. The write counts matter
        // because an item that was never written could pass the checks above.
        EXPECT_GT(frames, 100);
        EXPECT_GT(sim.write_count(DataId::flightmodel_engine_engn_trq), 0);
        EXPECT_GT(sim.write_count(DataId::flightmodel_engine_engn_cht_c), 0);
        EXPECT_GT(sim.write_count(DataId::flightmodel_engine_engn_egt_c), 0);
        EXPECT_GT(sim.write_count(DataId::flightmodel_engine_engn_cowl), 0);
        for (const auto& target : heads.cht.get_target_chts()) {
            EXPECT_TRUE(std::isfinite(target.target_cht_f)) << target.cylinder_number;
        }
    }
}
