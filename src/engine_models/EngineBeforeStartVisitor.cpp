/*
 * Gathers the reasons against a start while a walk over the aircraft's systems calls the visit()
 * that fits each part. Findings go through add_reason(), which blocks the start, notes whether it
 * counts as a failure and keeps the text. The limits must be set before the walk, and the order of
 * the walk matters: the battery check looks at failures found earlier, and the temperature check
 * pairs parts seen one after the other.
 */
#include "engine_models/EngineBeforeStartVisitor.h"

#include <algorithm>
#include <cstdio>

#include "avionics/Battery.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "core/system/GenericSystem.h"
#include "engine/Cylinders.h"
#include "engine/ITT.h"
#include "engine/Starter.h"
#include "engine/StartingBehavior.h"
#include "fuel_oil_prop/DualPumpFuelPump.h"
#include "fuel_oil_prop/DualSpeedFuelPump.h"
#include "fuel_oil_prop/FuelPump.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

constexpr int HOST_TANKS = 9;

// Indexes count from 0 but are shown from 1: index 0 after "Engine #" reads "Engine #1".
std::string numbered(const char* before, unsigned index, const char* after)
{
    return before + std::to_string(index + 1) + after;
}

} // namespace

EngineBeforeStartVisitor::EngineBeforeStartVisitor(ISimAdapter& adapter)
    : mSim(adapter)
{
}

EngineBeforeStartVisitor::~EngineBeforeStartVisitor() = default;

// Both flags only ever go one way. They are set before the search for a duplicate, so a repeated
// text still counts.
void EngineBeforeStartVisitor::add_reason(const std::string& text, bool failure)
{
    mCanStart = false;
    mFailuresReported = mFailuresReported || failure;
    // A twin's parts can give the same finding twice; the pilot reads it once.
    if (std::find(mReasons.begin(), mReasons.end(), text) == mReasons.end())
        mReasons.push_back(text);
}

void EngineBeforeStartVisitor::beginVisit()
{
    const int tanks = std::min(mSim.get_int(DataId::aircraft_overflow_acf_num_tanks), HOST_TANKS);
    bool fuel = false;
    for (int i = 0; i < tanks && !fuel; ++i)
        fuel = mSim.get_float(DataId::flightmodel_weight_m_fuel, i) > 1.0f;
    if (!fuel)
        add_reason("Fuel tanks are empty;", true);
}

void EngineBeforeStartVisitor::endVisit() {}

void EngineBeforeStartVisitor::visit(GenericSystem& system)
{
    // Blocks the start but is no failure, so the battery's voltage test still runs.
    if (system.prevents_autostart_if_running() && system.is_running())
        add_reason("Engine is already running;", false);
}

void EngineBeforeStartVisitor::visit(FuelPump& pump)
{
    if (pump.is_failing())
        add_reason(numbered("The electric pump #", pump.number(), " is experiencing a major failure;"), true);
}

void EngineBeforeStartVisitor::visit(DualSpeedFuelPump& pump)
{
    // The cast picks the FuelPump overload; without it this method would call itself without end.
    visit(static_cast<FuelPump&>(pump));
}

void EngineBeforeStartVisitor::visit(DualPumpFuelPump& pump)
{
    visit(static_cast<FuelPump&>(pump));
}

void EngineBeforeStartVisitor::visit(Cylinders& cylinders)
{
    if (cylinders.get_rpm() > 500.0f)
        add_reason(numbered("Engine #", cylinders.get_engine_number(), " is already running;"), false);
    mCylinders = &cylinders;
    // Called from both this visit and the StartingBehavior one, so either part of an engine may
    // come first.
    check_temps();
}

void EngineBeforeStartVisitor::visit(StartingBehavior& behavior)
{
    mStartingBehavior = &behavior;
    check_temps();
}

// Each engine once, with its own cylinders and its own starting behaviour.
void EngineBeforeStartVisitor::check_temps()
{
    if (mStartingBehavior == nullptr || mCylinders == nullptr)
        return;
    const unsigned engine = mCylinders->get_engine_number();
    // The numbers are compared first, so an engine is marked as checked only once its own pair is
    // there. With cylinders 1 and behaviour 0 nothing happens until behaviour 1 arrives. Only the
    // latest of each part is kept, so an engine's two parts must come before the next engine
    // replaces both.
    if (mStartingBehavior->get_engine_number() != engine || !mTempsChecked.insert(engine).second)
        return;
    if (mCylinders->get_cht_c() < 5.0f)
        add_reason(
            numbered("Engine #", engine, " is too cold for a safe start. You should pre-heat it using the preheater;"),
            true);
}

void EngineBeforeStartVisitor::visit(Battery& battery)
{
    const float bus_volts = mSim.get_float(DataId::cockpit2_electrical_bus_volts, 0);
    // Battery and bus must both be below the minimum, so external power on the bus passes: with a
    // minimum of 24, a battery at 22 and a bus at 28, the test goes on to the charge. An earlier
    // failure also skips this test, but not the two below. At most one finding comes from each
    // battery.
    if (!mFailuresReported && mMinBatteryVolts > 0.0f && battery.get_voltage() < mMinBatteryVolts &&
        bus_volts < mMinBatteryVolts) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "The bus voltage is lower than %.0fV. Check maintenance report to recharge the batteries or use "
                      "external power.",
                      mMinBatteryVolts);
        add_reason(text, true);
    } else if (battery.get_charge_ratio() < 0.45f) {
        add_reason("The battery is relatively low on power (less than 45%);", true);
    } else if (!battery.is_connected()) {
        add_reason("The battery is disconnected;", true);
    }
}

void EngineBeforeStartVisitor::visit(Starter& starter)
{
    // Overheating hides a failure of the same starter, so one visit gives one reason.
    if (starter.get_overheat_ratio() > 0.0f)
        add_reason(numbered("Starter #", starter.get_engine_number(), " is still overheated. Let it cool down;"), true);
    else if (starter.is_failing())
        add_reason(numbered("Starter #", starter.get_engine_number(), " is experiencing a major failure;"), true);
}

void EngineBeforeStartVisitor::visit(Tire& tire)
{
    if (tire.is_chock_visible())
        add_reason("A chock is still set;", true);
}

void EngineBeforeStartVisitor::visit(TieDown& tiedown)
{
    if (tiedown.is_running())
        add_reason("A tiedown is still set;", true);
}

void EngineBeforeStartVisitor::visit(ITT& itt)
{
    check_itt(itt.get_engine_number(), itt.get_itt_c());
}

void EngineBeforeStartVisitor::check_itt(unsigned engine, float itt_c)
{
    // A value exactly at the limit passes.
    if (mMaxIttC > 0.0f && itt_c > mMaxIttC) {
        char text[96];
        std::snprintf(text, sizeof text, "Engine #%u ITT is too high to prevent a hot start", engine + 1);
        add_reason(text, true);
    }
}

void EngineBeforeStartVisitor::set_min_batt_volt(float volts)
{
    mMinBatteryVolts = volts;
}

void EngineBeforeStartVisitor::set_max_itt_c(float celsius)
{
    mMaxIttC = celsius;
}

// Turns false with the first reason of either kind, so it can be false while failures_reported()
// is false too, as when an engine is already running.
bool EngineBeforeStartVisitor::can_start() const
{
    return mCanStart;
}

bool EngineBeforeStartVisitor::failures_reported() const
{
    return mFailuresReported;
}

// The list stays with the visitor; copy it if it must last longer.
const std::vector<std::string>& EngineBeforeStartVisitor::get_messages() const
{
    return mReasons;
}

} // namespace ZYR
