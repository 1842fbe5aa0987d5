/*
 * Draws a number of running hours when built and reports a failure once the system has used more
 * than that since its overhaul. The used hours are not kept here but derived from the system's
 * remaining and maximum hours. The draw is saved and loaded under a key made from the system's id,
 * so it survives a restart.
 */
#include "core/system/RandomFailure.h"

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/system/SimulationState.h"
#include "core/system/System.h"

namespace ZYR {

// The id and name are copied here, so the system must have both before this is built. The key is
// made from the parameter because m_key is declared, and so initialised, before m_system.
RandomFailure::RandomFailure(const System& system, unsigned min_minutes, unsigned max_minutes)
    : m_key(std::string(system.id()) + ".random.expected")
    , m_system(system)
{
    unsigned minutes = min_minutes;
    if (max_minutes > min_minutes) {
        // The maximum itself is never drawn: with 600 to 1200 minutes, a draw of 1234 gives 600 +
        // 34 = 634.
        minutes = min_minutes + Random::draw() % (max_minutes - min_minutes);
    } else {
        Log::log() << "RandomFailure: " << system.name() << " has a maximum of " << max_minutes
                   << " minutes, not above its minimum of " << min_minutes << "; it fails at the minimum" << std::endl;
    }
    // Integer division keeps whole hours only, so 634 minutes become 10 hours.
    m_expected_h = static_cast<float>(minutes / 60);
    const std::string name = system.name();
    m_message = name + " is failing. This is a mechanical failure that you cannot prevent.";
    m_description = name + " random failure.";
}

RandomFailure::~RandomFailure() = default;

// Two random failures on one system need different suffixes, or they would save to the same key. A
// null suffix leaves the bare id.
void RandomFailure::set_custom_id(const char* suffix)
{
    m_key = std::string(m_system.id()) + (suffix ? suffix : "");
}

bool RandomFailure::is_failing() const
{
    // A status of 0 counts as failing even with damages off or the system stopped.
    if (m_system.get_status() <= 0.0f) {
        return true;
    }
    if (SimulationState::damages_on() && m_system.is_running()) {
        // With a maximum of 2000 hours and a draw of 10, this holds once fewer than 1990 hours
        // remain.
        return m_system.get_tbo_h() < m_system.get_maximum_tbo_h() - m_expected_h;
    }
    return false;
}

const char* RandomFailure::get_message() const
{
    return m_message.c_str();
}

const char* RandomFailure::get_description() const
{
    return m_description.c_str();
}

void RandomFailure::save_state(IDataReceiver& receiver) const
{
    receiver.set_float(m_key.c_str(), m_expected_h);
}

// The saved draw replaces the one made at construction; without a saved number the new draw stays.
void RandomFailure::load_state(const IDataProvider& provider)
{
    if (provider.has_number(m_key.c_str())) {
        m_expected_h = provider.get_float(m_key.c_str());
    }
}

float RandomFailure::get_expected_failure_h() const
{
    return m_expected_h;
}

const std::string& RandomFailure::get_state_key() const
{
    return m_key;
}

} // namespace ZYR
