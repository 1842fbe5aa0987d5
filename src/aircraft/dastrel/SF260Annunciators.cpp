/*
 * Turns the state of the electrics, fuel system, engine and pitot heat into eight on/off lamp
 * values. Each lamp's ratio provider calls is_lit, which takes a fresh snapshot through read and
 * hands it to the static lit, where the rules are. No reading is cached between asks, so no update
 * call is needed. Cylinders and fuel system come in through setters after construction.
 */
#include "aircraft/dastrel/SF260Annunciators.h"

#include "airframe/PitotSystem.h"
#include "avionics/Alternator.h"
#include "avionics/Battery.h"
#include "core/GeneralSettings.h"
#include "core/LambdaRatioProvider.h"
#include "engine/Cylinders.h"
#include "fuel_oil_prop/DualPumpFuelPump.h"
#include "fuel_oil_prop/ElectricFuelFeed.h"
#include "fuel_oil_prop/FuelSystem.h"
#include "host/ISimAdapter.h"

namespace ZYR::XPlane::Dastrel {

namespace {
constexpr int TANKS = 4;
}

SF260Annunciators::SF260Annunciators(const ISimAdapter& adapter, const GeneralSettings& settings,
                                     const IRatioProvider& test, const IRatioProvider& avionics_bus,
                                     const Battery& battery, const Alternator& alternator, const PitotSystem& pitot,
                                     const DualPumpFuelPump* pump, const ElectricFuelFeed* tip_pump)
    : mAdapter(adapter)
    , mSettings(settings)
    , mTest(test)
    , mAvionicsBus(avionics_bus)
    , mBattery(battery)
    , mAlternator(alternator)
    , mPitot(pitot)
    , mPump(pump)
    , mTipPump(tip_pump)
{
    // Each lambda keeps this and its own copy of the index, so the object must stay at one
    // address. Index 27 goes to slot 0, index 34 to slot 7.
    for (unsigned index = FIRST; index <= LAST; ++index) {
        mRatios[index - FIRST] =
            std::make_unique<LambdaRatioProvider>([this, index] { return is_lit(index) ? 1.0f : 0.0f; });
    }
}

// Defaulted here because deleting a LambdaRatioProvider needs its full type, which the header only
// forward declares.
SF260Annunciators::~SF260Annunciators() = default;

void SF260Annunciators::set_cylinders(const Cylinders* cylinders, float low_voltage_rpm)
{
    mCylinders = cylinders;
    // While this limit is 0, its default, no rpm counts as slow.
    mLowVoltageRpm = low_voltage_rpm;
}

void SF260Annunciators::set_fuel_system(const FuelSystem* fuel_system)
{
    mFuelSystem = fuel_system;
}

const IRatioProvider& SF260Annunciators::get_ratioprovider(unsigned index) const
{
    // The index is not checked here, so it must lie within FIRST to LAST.
    return *mRatios[index - FIRST];
}

bool SF260Annunciators::is_lit(unsigned index) const
{
    return lit(index, read(), mLowVoltageRpm);
}

SF260Annunciators::Readings SF260Annunciators::read() const
{
    Readings readings;
    readings.test = mTest.get_ratioprovider_value() > 0.0f;
    readings.avionics_bus = mAvionicsBus.get_ratioprovider_value();
    readings.battery_ratio = mBattery.get_ratioprovider_value();
    readings.battery_runs = mBattery.is_running();
    readings.alternator_runs = mAlternator.is_running();
    if (mCylinders != nullptr) {
        readings.rpm = mCylinders->get_rpm();
    }
    if (mFuelSystem != nullptr) {
        readings.fuel_psi = mFuelSystem->get_fuel_pressure_psi();
    }
    if (mPump != nullptr) {
        readings.has_pump = true;
        readings.main_pump_on = mPump->is_main_on();
        readings.aux_pump_on = mPump->is_aux_on();
    }
    if (mTipPump != nullptr) {
        readings.tip_switch_on = mTipPump->is_switch_on();
        readings.tip_feeding = mTipPump->is_feeding();
    }
    readings.pitot_heat_on = mPitot.is_heat_on();
    readings.left_main_only = mSettings.get_setting(sf260_low_fuel_lamp_mode);
    // Tank 0 is the left main; it also counts in the sum below.
    readings.left_main_kg = mAdapter.get_float(DataId::flightmodel_weight_m_fuel, 0);
    float total = 0.0f;
    for (int tank = 0; tank < TANKS; ++tank) {
        total += mAdapter.get_float(DataId::flightmodel_weight_m_fuel, tank);
    }
    readings.all_tanks_kg = total;
    return readings;
}

bool SF260Annunciators::lit(unsigned index, const Readings& r, float low_voltage_rpm)
{
    // The rpm is negative while the cylinders are missing: that term stays dark.
    const bool slow = r.rpm >= 0.0f && r.rpm < low_voltage_rpm;
    switch (index) {
        case INV_OUT:
            // Looks at the battery's ratio, not at whether it runs: bus 0 with battery 1 lights
            // the lamp, both at 0 leave it dark.
            return r.test || (r.avionics_bus <= 0.0f && r.battery_ratio > 0.0f);
        case LOW_VOLT:
            return r.test || (r.battery_runs && (!r.alternator_runs || slow));
        case FUEL_PRESS:
            // Exactly 14 psi is dark, and so is the -1 of a missing fuel system.
            return r.test || (r.battery_runs && r.fuel_psi >= 0.0f && r.fuel_psi < MIN_FUEL_PSI);
        case FUEL_LOW:
            // With 15 kg in the left main and 30 kg in all, the lamp is lit in left-main mode (15
            // < 17.28) but dark in total mode (30 > 24.48).
            return r.test ||
                (r.battery_runs &&
                 (r.left_main_only ? r.left_main_kg < LOW_FUEL_LEFT_MAIN_KG : r.all_tanks_kg < LOW_FUEL_ALL_TANKS_KG));
        case MAIN_OFF:
            // Without has_pump, a missing pump would read as switched off and light the lamp.
            return r.test || (r.battery_runs && r.has_pump && !r.main_pump_on);
        case AUX_OFF:
            // A running main pump keeps this dark too, so it never lights without MAIN_OFF.
            return r.test || (r.battery_runs && r.has_pump && !r.main_pump_on && !r.aux_pump_on);
        case TIP_NO_TRANS:
            return r.test || (r.battery_runs && r.tip_switch_on && !r.tip_feeding);
        case PITOT_OFF:
            // No test and no dimmer: the pitot heat alone decides.
            return r.battery_runs && !r.pitot_heat_on;
        default:
            return false;
    }
}

} // namespace ZYR::XPlane::Dastrel
