/*
 * Models an oxygen bottle that drains according to the lever, the people aboard and the altitude.
 * Duration tables, one per head count, must be set before update() can drain anything. The lever
 * is moved by host commands, by set_valve_position_ratio() or by loading a state, and the pressure
 * left drives the quantity ratio, the refill job and the saved state. Loading reuses update() to
 * account for time spent away.
 */
#include "airframe/OxygenSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "airframe/IPeopleCountProvider.h"
#include "airframe/StateValue.h"
#include "airframe/TipMessage.h"
#include "core/IDataReceiver.h"
#include "core/ISystemVisitor.h"
#include "core/LinearInterpolation.h"
#include "core/system/MaintenanceAction.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const char* const kPressureKey = "system.oxygen.pressionpsi";
const char* const kLeverKey = "system.oxygen.leverratio";
// Remaining-time estimates use this fixed altitude; the drain in update() uses the real one.
const float kReferenceAltitudeFt = 15000.0f;
const double kLeverMessageS = 5.0;

} // namespace

OxygenSystem::OxygenSystem(ISimAdapter& adapter, const IPeopleCountProvider& people, float max_pressure_psi,
                           unsigned max_people)
    : System(adapter)
    , mPeople(people)
    , mMaxPeople(max_people)
    , mPressure(max_pressure_psi)
    , mMaxPressure(max_pressure_psi)
{
    set_id("system.oxygen");
    set_name("Oxygen System");
    // Builds one handler per command: 1 opens, 0 closes and -1 toggles, where a partly open lever
    // counts as open and goes to 0.
    const auto valve = [this](int action) {
        return [this, action](ISimAdapter::CommandPhase phase) {
            // Acting on the begin phase alone keeps a held key from toggling the lever repeatedly.
            if (phase == ISimAdapter::COMMAND_BEGIN) {
                if (action < 0) {
                    mLever = mLever > 0.0f ? 0.0f : 1.0f;
                } else {
                    mLever = static_cast<float>(action);
                }
            }
            return ISimAdapter::COMMAND_HANDLED;
        };
    };
    mHandles[0] = adapter.on_command(CommandId::oxy_crew_valve_on, valve(1));
    mHandles[1] = adapter.on_command(CommandId::oxy_crew_valve_off, valve(0));
    mHandles[2] = adapter.on_command(CommandId::oxy_crew_valve_toggle, valve(-1));
    MaintenanceAction* action = get_overhaul_action();
    action->set_action_label_callback([](std::string& text) { text = "Fill"; });
    // With a 1800 psi bottle, filling is offered at 1620 psi or less and becomes urgent at 450 psi
    // or less.
    action->set_availability_callback([this] { return mPressure <= 0.9 * mMaxPressure; });
    action->set_urgent_callback([this] { return mPressure <= 0.25 * mMaxPressure; });
    action->set_status_string_callback([this](std::string& text) {
        Helpers::format_into(text, "%.0f PSI (Max %.0f PSI)", mPressure, static_cast<double>(mMaxPressure));
    });
    // The price follows the missing share: a half-empty bottle costs 25, a full one nothing.
    action->set_price_callback([this] { return (1.0f - get_oxygen_quantity_ratio()) * 50.0f; });
    action->set_required_minutes(10);
}

OxygenSystem::~OxygenSystem()
{
    // The handlers capture this object, so they must be gone before it is destroyed.
    for (unsigned handle : mHandles) {
        get_adapter().unregister_command(handle);
    }
}

void OxygenSystem::set_duration(unsigned people, float seconds)
{
    // Two points with the same duration make a flat curve, so altitude has no effect between them.
    set_duration(people, Points{{0.0f, seconds}, {50000.0f, seconds}});
}

void OxygenSystem::set_duration(unsigned people, Points seconds_by_altitude_ft)
{
    // Refusing zero people means update() finds no table for an empty cabin and drains nothing.
    // Setting the same count again replaces its table.
    if (people >= 1) {
        mDurations[people] = std::make_unique<LinearInterpolation>(std::move(seconds_by_altitude_ft));
    }
}

void OxygenSystem::set_valve_position_ratio(float ratio)
{
    // NaN or infinity would otherwise spread from the lever into the pressure, so such input
    // leaves the lever unchanged.
    if (!std::isfinite(ratio)) {
        return;
    }
    mLever = Helpers::limit_between(ratio, 0.0f, 1.0f);
    // Starts the period in which get_message() shows the lever position.
    mLeverMessageTime = static_cast<int>(get_adapter().get_elapsed_time());
}

float OxygenSystem::get_valve_position_ratio() const
{
    return mLever;
}

float OxygenSystem::get_oxygen_quantity_ratio() const
{
    return mMaxPressure > 0.0f ? static_cast<float>(mPressure / mMaxPressure) : 0.0f;
}

float OxygenSystem::get_oxygen_pressure_psi() const
{
    return static_cast<float>(mPressure);
}
float OxygenSystem::get_max_oxygen_pressure_psi() const
{
    return mMaxPressure;
}
unsigned OxygenSystem::get_max_people_count() const
{
    return mMaxPeople;
}
float OxygenSystem::get_ratioprovider_value() const
{
    return get_oxygen_quantity_ratio() * mLever;
}
void OxygenSystem::set_is_emergency(bool emergency)
{
    mEmergency = emergency;
}
bool OxygenSystem::get_is_emergency() const
{
    return mEmergency;
}
void OxygenSystem::set_host_system_overridden(bool overridden)
{
    mHostSystemOverridden = overridden;
}
bool OxygenSystem::is_running() const
{
    return mLever > 0.0f && mPressure > 0.0;
}
void OxygenSystem::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

float OxygenSystem::get_duration_seconds(unsigned people) const
{
    const auto found = mDurations.find(people);
    if (people == 0 || found == mDurations.end()) {
        return 0.0f;
    }
    // Assumes a fully open valve: a table value of 3600 seconds with half the pressure left gives
    // 1800.
    return found->second->get_y_value(kReferenceAltitudeFt) * get_oxygen_quantity_ratio();
}

void OxygenSystem::overhaul()
{
    System::overhaul();
    // The bottle is refilled only if the ground check passes; the base overhaul runs either way.
    if (Helpers::on_ground_safe(get_adapter())) {
        mPressure = mMaxPressure;
    }
}

void OxygenSystem::update(float dt)
{
    System::update(dt);
    ISimAdapter& sim = get_adapter();
    // Written before the early returns, so the host's valve follows the lever even when paused or
    // empty.
    sim.set_int(DataId::cockpit2_oxygen_actuators_o2_valve_on, mLever > 0.01f ? 1 : 0);
    if (mHostSystemOverridden) {
        sim.set_float(DataId::cockpit2_oxygen_indicators_o2_bottle_pressure_psi, static_cast<float>(mPressure));
    }
    const float altitude = Helpers::m_to_ft(static_cast<float>(sim.get_double(DataId::flightmodel_position_elevation)));
    if (!is_running() || sim.is_sim_paused() || dt <= 0.0f) {
        return;
    }
    // Head counts above the maximum use the maximum's table: six people with a limit of four drain
    // as four. A count without a table drains nothing.
    const unsigned people = std::min(mPeople.get_people_count(), mMaxPeople);
    const auto found = mDurations.find(people);
    if (found == mDurations.end()) {
        return;
    }
    const float duration = found->second->get_y_value(altitude);
    if (duration <= 0.0f) {
        return;
    }
    // A 1800 psi bottle at half lever, with a duration of 3600 seconds, loses 1800 * 0.5 / 3600 =
    // 0.25 psi each second. The floor of zero absorbs a step longer than the supply lasts.
    mPressure = std::max(0.0, mPressure - static_cast<double>(mMaxPressure) * mLever * dt / duration);
}

int OxygenSystem::get_message(char* buffer) const
{
    // Zero means the lever was never set this way. The stored time is in whole seconds, so a
    // change at 12.7 is kept as 12 and shown until 17.
    if (mLeverMessageTime <= 0 || mLeverMessageTime <= get_adapter().get_elapsed_time() - kLeverMessageS) {
        return 0;
    }
    return TipMessage::copy(
        buffer, Helpers::format("Oxygen lever position: %.0f%%", static_cast<double>(mLever) * 100.0).c_str());
}

void OxygenSystem::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_float(kPressureKey, static_cast<float>(mPressure));
    receiver.set_float(kLeverKey, mLever);
}

void OxygenSystem::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    // A bottle changed for a smaller one loads full, not above its maximum.
    float pressure = 0.0f;
    if (StateValue::load_float(provider, kPressureKey, 0.0f, 1e9f, pressure)) {
        mPressure = std::min(pressure, mMaxPressure);
    }
    if (StateValue::load_float(provider, kLeverKey, 0.0f, 1.0f, mLever) && mLever > 0.0f) {
        // A bottle left open drains for the time the aircraft was away; a clock set back drains nothing.
        const double away = std::max(0.0, Helpers::curtime() - get_last_session_end_time());
        // Pressure and lever must be restored before this call, since update() drains from them.
        // The whole absence is taken as one step, at the altitude and head count read now.
        update(static_cast<float>(away));
    }
}

} // namespace ZYR
