/*
 * Runs a part whose behaviour is put together from a running predicate, an optional low-status
 * failure and an optional time damage. The constructor attaches status text, availability and
 * urgency to the overhaul action; each unpaused frame then pushes an active failure to the host
 * and advances the damage. The failure and damage objects are owned here but also registered with
 * the base system, so once created they are not replaced.
 */
#include "core/system/GenericSystem.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/ISystemVisitor.h"
#include "core/Log.h"
#include "core/system/LowStatusFailure.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/TimeDamage.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

const int kHostFailed = 6;

} // namespace

GenericSystem::GenericSystem(ISimAdapter& adapter, const char* name, const char* id)
    : System(adapter)
{
    set_name(name ? name : "");
    set_id(id ? id : "");
    MaintenanceAction* action = get_overhaul_action();
    // The callbacks capture this and read the status when called, so they must not be invoked once
    // the part is gone.
    action->set_status_string_callback([this](std::string& text) {
        const double status = get_status();
        if (status > 0.8) {
            text = "OK";
        } else if (status > 0.5) {
            text = "Worn";
        } else {
            text = is_failing() ? "Fail" : "Crit.";
        }
        if (get_maximum_tbo_h() > 0.0) {
            const double total = get_total_time_h();
            // Splits decimal hours into hours and minutes: 12.75 h with a TBO of 2000 h gives " -
            // 12:45/2000 Runtime".
            const double hours = std::floor(total);
            const double minutes = std::floor((total - hours) * 60.0);
            char runtime[96];
            std::snprintf(runtime, sizeof runtime, " - %02.0f:%02.0f/%.0f Runtime", hours, minutes,
                          get_maximum_tbo_h());
            text += runtime;
        }
    });
    action->set_availability_callback([this] { return static_cast<double>(get_status()) <= 0.8; });
    // Same limit as the text above: at exactly 0.5 the part is no longer "Worn" and its overhaul
    // is urgent.
    action->set_urgent_callback([this] { return static_cast<double>(get_status()) <= 0.5; });
}

GenericSystem::~GenericSystem() = default;

void GenericSystem::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void GenericSystem::update(float dt)
{
    System::update(dt);
    if (get_adapter().is_sim_paused()) {
        return;
    }
    // Forced every frame, so that a repair on the host side does not hide the failure.
    if (m_failure_id != DATAID_NONE && is_failing()) {
        get_adapter().set_int(m_failure_id, kHostFailed);
    }
    if (m_time_damage) {
        m_time_damage->update(dt);
    }
}

bool GenericSystem::is_running() const
{
    // Calling an empty std::function would throw, so a part without a predicate counts as not
    // running.
    return m_running ? m_running() : false;
}

void GenericSystem::overhaul()
{
    System::overhaul();
    // update() only ever writes the failed value, so the host item has to be cleared here.
    if (m_failure_id != DATAID_NONE) {
        get_adapter().set_int(m_failure_id, 0);
    }
}

void GenericSystem::set_is_running(std::function<bool()> predicate)
{
    m_running = std::move(predicate);
}

void GenericSystem::set_failure_simvar(DataId id)
{
    m_failure_id = id;
}

void GenericSystem::set_type(Type type)
{
    m_type = type;
}

GenericSystem::Type GenericSystem::get_type() const
{
    return m_type;
}

void GenericSystem::set_index(unsigned index)
{
    m_index = index;
}

unsigned GenericSystem::get_index() const
{
    return m_index;
}

void GenericSystem::set_failure_status_level(float level)
{
    if (m_low_status_failure) {
        return; // the system still refers to the first one
    }
    m_low_status_failure.reset(new LowStatusFailure(*this, level));
    add_failure(*m_low_status_failure);
}

void GenericSystem::set_tbo_damage_level(float level)
{
    if (m_time_damage) {
        return; // the system still refers to the first one
    }
    // Scales the TBO time up to the time for losing the whole status: 2000 h and level 0.5 give
    // 7,200,000 / 0.5 = 14,400,000 s. A level of 1 or more, or a TBO of zero, yields an infinite,
    // negative, zero or NaN result, which the check below rejects.
    const float seconds = static_cast<float>(get_maximum_tbo_h() * 3600.0 / (1.0 - level));
    if (!std::isfinite(seconds) || !(seconds > 0.0f)) {
        Log::log() << "GenericSystem: " << name() << " gets no TBO damage: level " << level << " over "
                   << get_maximum_tbo_h() << " TBO hours" << std::endl;
        return;
    }
    m_time_damage.reset(new TimeDamage(*this, get_adapter(), 0.0f, seconds));
    add_damage(*m_time_damage);
}

void GenericSystem::set_prevents_autostart_if_running(bool prevents)
{
    m_prevents_autostart = prevents;
}

bool GenericSystem::prevents_autostart_if_running() const
{
    return m_prevents_autostart;
}

} // namespace ZYR
