/*
 * Feeds bad numbers into the host items that the propeller, governors, disc, roll fix and
 * animation work from, one item after another, and runs a frame of the parts after each change.
 * What they write back, and some of their own getters, must be finite in each frame. For each bad
 * value the propeller and governor are also saved, and the text of that state is searched.
 */
#include <cmath>
#include <string>

#include "../engine/EngineFixture.h"
#include "core/DataContainer.h"
#include "engine/Starter.h"
#include "engine/TurbineMixtureSystem.h"
#include "fuel_oil_prop/CSU.h"
#include "fuel_oil_prop/FixedPitchPropGovernor.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/PropGovernor.h"
#include "fuel_oil_prop/PropRollFix.h"
#include "fuel_oil_prop/Propeller.h"
#include "fuel_oil_prop/PropellerAnimation.h"
#include "fuel_oil_prop/PropellerDisc.h"
#include "fuel_oil_prop/RandomPropellerStopAngleProvider.h"
#include "fuel_oil_prop/VariableMinPitch.h"

using namespace ZYR;
using namespace ZYR::EngineTest;

namespace {

class PropellerSweepTest : public EngineFixture
{};

} // namespace

// Whatever the host feeds the propeller parts, only finite values reach the host and the state file.
TEST_F(PropellerSweepTest, GarbageFromTheHostNeverComesBackAsNaN)
{
    // The large finite values matter as much as NaN and infinity: 1e30 fits a float, but 1e30 x
    // 1e30 overflows to infinity, and infinity minus infinity is NaN.
    const double grid[] = {0.0, -1.0, 0.5, 1e30, -1e30, NAN, INFINITY, -INFINITY};
    // An index of -1 marks an item that is set without an index.
    const struct {
        DataId id;
        int index;
    } inputs[] = {
        {DataId::flightmodel2_engines_prop_pitch_deg, 0},
        {DataId::flightmodel_engine_point_tacrad, 0},
        {DataId::flightmodel_engine_point_tacrad, 1},
        {DataId::cockpit2_engine_actuators_prop_rotation_speed_rad_sec, 0},
        {DataId::aircraft_prop_acf_min_pitch, 0},
        {DataId::aircraft_prop_acf_max_pitch, 0},
        {DataId::aircraft_controls_acf_rsc_mingov_prp, -1},
        {DataId::aircraft_controls_acf_rsc_redline_prp, -1},
        {DataId::flightmodel_engine_engn_tacrad, 0},
        {DataId::flightmodel_position_indicated_airspeed, -1},
        {DataId::flightmodel2_engines_prop_rotation_speed_rad_sec, 0},
        {DataId::flightmodel_engine_engn_thro, 0},
        {DataId::flightmodel_engine_engn_mixt, 0},
        {DataId::cockpit2_controls_thrust_vector_ratio, -1},
        {DataId::flightmodel2_engines_engine_rotation_angle_deg, 0},
        {DataId::flightmodel2_engines_prop_rotation_angle_deg, 0},
        {DataId::graphics_misc_cockpit_light_level_r, -1},
        {DataId::flightmodel_forces_l_prop, -1},
        {DataId::flightmodel_forces_n_prop, -1},
        {DataId::joystick_joy_mapped_axis_value, 24},
    };
    // Checked at index 0. The minimum pitch and the propeller rotation angle are also inputs, so
    // for these two the bad value has to be replaced within the same frame for the check to pass.
    const DataId written[] = {DataId::flightmodel_engine_point_pitch_deg_use,
                              DataId::flightmodel2_engines_prop_rotation_angle_deg,
                              DataId::flightmodel2_engines_prop_disc_disc_alpha_front,
                              DataId::flightmodel2_engines_prop_disc_side_width, DataId::aircraft_prop_acf_min_pitch};
    sim.set_value(DataId::flightmodel_failures_onground_any, 1);
    sim.set_value(DataId::aircraft_prop_acf_prop_type, 0, 1);
    sim.set_value(DataId::joystick_joy_mapped_axis_avail, 24, 1);
    OilSystem oil(0, sim, 20, 80);
    OilSystem right_oil(1, sim, 20, 80);
    Propeller propeller(0, sim);
    propeller.set_feather_multiplier_and_ref(1, 20, 30);
    PropGovernor governor(sim, oil, 0, 2700);
    PropGovernor master(sim, right_oil, 1, 2700);
    // Engine 0's governor follows the one of engine 1, which brings the second tacrad input into
    // play. The master, the oil systems, the condition system and the starter get no update of
    // their own; they are there for the parts that refer to them.
    governor.slave_to(master);
    governor.set_feather_rpm_pitch(1500, 80);
    CSU csu(sim, 0, 1700);
    FixedPitchPropGovernor fixed(sim, 0, {{0, 8}, {100, 1}});
    TurbineMixtureSystem condition(sim, 0, 0.5f);
    VariableMinPitch min_pitch(sim, condition, 10, 16, 2);
    PropellerDisc disc(sim, 0);
    PropRollFix roll(sim, 0.5f, 60);
    Starter starter(sim, 0);
    PropellerAnimation animation(0, sim, starter);
    RandomPropellerStopAngleProvider stop;
    animation.set_propeller_stopangle_provider(stop);
    animation.set_engine_dead_centers(4, 0);
    propeller.on_enable();
    governor.on_enable();
    disc.on_enable();

    for (double value : grid) {
        for (const auto& input : inputs) {
            // The first pass puts the input back to 0.5, the second leaves the bad value standing.
            // So the values pile up: when the third input is tried, the first two have been left
            // at the bad value, and combinations are tested as well as single inputs.
            for (int all = 0; all < 2; ++all) {
                if (input.index < 0) {
                    sim.set_value(input.id, value);
                } else {
                    sim.set_value(input.id, input.index, value);
                }
                for (int sync = 0; sync < 2; ++sync) {
                    sim.set_value(DataId::cockpit2_switches_prop_sync_on, sync);
                    // Zeroed before each frame, so the check below judges what this frame put
                    // there and not a leftover.
                    sim.set_value(DataId::flightmodel_forces_l_plug_acf, 0);
                    propeller.update(0.05f);
                    governor.update(0.05f);
                    csu.update(0.05f);
                    min_pitch.update(0.05f);
                    disc.update(0.05f);
                    roll.update(0.05f);
                    animation.update(0.05f);
                    for (DataId id : written) {
                        ASSERT_TRUE(std::isfinite(sim.value(id, 0)))
                            << "item " << id << " after input " << input.id << " = " << value;
                    }
                    ASSERT_TRUE(std::isfinite(sim.value(DataId::flightmodel_forces_l_plug_acf)))
                        << "after input " << input.id << " = " << value;
                    ASSERT_TRUE(std::isfinite(animation.get_engine_rotation_angle()))
                        << "after input " << input.id << " = " << value;
                    ASSERT_TRUE(std::isfinite(governor.get_current_pitch_ratio()))
                        << "after input " << input.id << " = " << value;
                    // Updated after the other checks because its result is read from the same
                    // pitch item as the first entry of written; running it earlier could cover up
                    // a bad value left by the governor.
                    fixed.update(0.05f);
                    ASSERT_TRUE(std::isfinite(sim.value(DataId::flightmodel_engine_point_pitch_deg_use, 0)));
                }
                if (all == 0) {
                    if (input.index < 0) {
                        sim.set_value(input.id, 0.5);
                    } else {
                        sim.set_value(input.id, input.index, 0.5);
                    }
                }
            }
        }
        // Saved while the bad inputs are still in place. The search covers the whole text, keys
        // included, so a key containing "nan" or "inf" would fail here as well.
        DataContainer state;
        propeller.save_state(state);
        governor.save_state(state);
        const std::string text = state.to_string();
        EXPECT_EQ(text.find("nan"), std::string::npos) << value << "\n" << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << value << "\n" << text;
    }
}
