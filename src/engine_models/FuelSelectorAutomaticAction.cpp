/*
 * Points the host's tank selectors at tanks holding fuel, in a single update that then ends.
 * Unless all tanks are asked for, the left selector takes the first tank above 2, and the right
 * one is touched only with two or more engines. A selector with no tank that qualifies keeps its
 * setting.
 */
#include "engine_models/FuelSelectorAutomaticAction.h"

#include "helpers/Helpers.h"

#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

constexpr int HOST_TANKS = 9;
constexpr int ALL_TANKS = 4;

// The host's selector positions: left, right, then all.
int selector_value(int tank)
{
    return tank == 0 ? 1 : (tank == 1 ? 3 : ALL_TANKS);
}

// The first of the counted host tanks holding more than the mass, or -1.
int first_tank_above(const float* masses, int count, float kg)
{
    // The count comes from the host and may exceed the nine masses read, so both bounds are
    // needed.
    for (int i = 0; i < count && i < HOST_TANKS; ++i) {
        if (masses[i] > kg)
            return i;
    }
    return -1;
}

} // namespace

FuelSelectorAutomaticAction::FuelSelectorAutomaticAction(ISimAdapter& adapter)
    : mSim(adapter)
{
}

FuelSelectorAutomaticAction::FuelSelectorAutomaticAction(ISimAdapter& adapter, bool all_tanks)
    : mSim(adapter)
    , mAllTanks(all_tanks)
{
}

FuelSelectorAutomaticAction::~FuelSelectorAutomaticAction() = default;

void FuelSelectorAutomaticAction::update_action(float)
{
    const int tanks = mSim.get_int(DataId::aircraft_overflow_acf_num_tanks);
    const int engines = Helpers::engine_count(mSim);
    float masses[HOST_TANKS];
    for (int i = 0; i < HOST_TANKS; ++i)
        masses[i] = mSim.get_float(DataId::flightmodel_weight_m_fuel, i);

    if (mAllTanks) {
        mSim.set_int(DataId::fuel_selector_left, ALL_TANKS);
        mSim.set_int(DataId::asdg_fuel_tank_selector, ALL_TANKS);
        mSim.set_int(DataId::fuel_selector_right, ALL_TANKS);
    } else {
        const int left = first_tank_above(masses, tanks, 2.0f);
        if (left >= 0) {
            mSim.set_int(DataId::fuel_selector_left, selector_value(left));
            mSim.set_int(DataId::asdg_fuel_tank_selector, selector_value(left));
        }
        if (engines >= 2) {
            // Tank 1 is preferred for the right side. With two tanks holding 50 and 1 it fails the
            // test, tank 0 passes the limit of 10, and the right selector becomes 1.
            if (tanks >= 2 && masses[1] > 2.0f) {
                mSim.set_int(DataId::fuel_selector_right, 3);
            } else {
                const int right = first_tank_above(masses, tanks, 10.0f);
                if (right >= 0)
                    mSim.set_int(DataId::fuel_selector_right, selector_value(right));
            }
        }
    }
    end();
}

} // namespace ZYR
