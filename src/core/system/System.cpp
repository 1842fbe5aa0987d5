/*
 * Models one aircraft part that wears, fails and is overhauled. Each frame, update runs the
 * overhaul job, asks the failures, applies the damages and counts running hours, in that order. A
 * failure latches: it holds the status at 0 until an overhaul or a loaded state clears it. Status
 * runs from 0 to 1, and remaining hours count down to 0, after which a second counter takes over.
 * Saved state includes the time of saving, so that on_enable can age the part for the time between
 * sessions.
 */
#include "core/system/System.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/DataContainer.h"
#include "core/IDamage.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IFailure.h"
#include "core/IRatioProvider.h"
#include "core/Log.h"
#include "core/system/MaintenanceAction.h"
#include "core/system/SimulationFrame.h"
#include "core/system/SimulationState.h"

namespace ZYR {

uint32_t System::mLastUUID = 0;

// The source is shared by all parts. Within an open frame, the time read at its opening still
// stands.
void System::set_time_source(std::function<double()> source)
{
    SimulationFrame::set_clock_source(std::move(source));
}

// Until load_state supplies a saved time, the last save counts as the moment of construction. The
// job's callbacks capture this, so the job must not outlive the part.
System::System(ISimAdapter& adapter)
    : m_adapter(adapter)
    , m_uuid(mLastUUID++)
    , m_last_save_time(now())
{
    m_overhaul_action.reset(new MaintenanceAction(adapter, [this] {
        overhaul();
        return true;
    }));
    MaintenanceAction& action = *m_overhaul_action;
    // The job is on offer, and urgent, exactly while the part is failing.
    action.set_availability_callback([this] { return is_failing(); });
    action.set_required_minutes(60);
    action.set_price(500.0f);
    action.set_urgent_callback([this] { return is_failing(); });
    action.set_action_label_callback([](std::string& text) { text = "Fix"; });
    action.set_status_string_callback([this](std::string& text) { text = is_failing() ? get_failure_label() : "OK"; });
}

System::~System() = default;

void System::accept(ISystemVisitor&) {}

// Runs after load_state when the saved time is to count. A part saved 86400 seconds ago passes
// that whole span to each damage in one step.
void System::on_enable()
{
    // Age the part by the wall-clock time it spent parked.
    if (m_last_save_time <= 0.0 || !SimulationState::damages_on()) {
        return;
    }
    const double parked_s = now() - m_last_save_time;
    for (const IDamage* damage : m_damages) {
        m_status += damage->get_value_diff(static_cast<float>(parked_s));
    }
    m_status = std::min(1.0, std::max(0.0, m_status));
}

void System::on_disable() {}

void System::update(float dt)
{
    if (SimulationState::is_halted(m_adapter)) {
        return;
    }
    // Runs before the failures are asked, so an overhaul that ends in this frame clears the old
    // failure first and the checks below see a renewed part.
    m_overhaul_action->update(dt);

    if (!m_failing) {
        for (const IFailure* failure : m_failures) {
            if (failure->is_failing()) {
                fail(*failure);
                // The first failure in the order of adding wins and supplies the message; the
                // others are not asked.
                break;
            }
        }
    }
    if (m_failing) {
        m_status = 0.0;
    } else {
        // The status stands within 0..1 between frames: only a damage can take it out.
        bool damaged = false;
        for (const IDamage* damage : m_damages) {
            const double diff = damage->get_value_diff(dt);
            // Only losses count here; a damage that returns 0 or more neither repairs the part nor
            // writes a log line.
            if (diff < 0.0) {
                m_status += diff;
                damaged = true;
                log_damage(*damage);
            }
        }
        if (damaged) {
            m_status = std::min(1.0, std::max(0.0, m_status));
        }
    }
    if (counts_hours() && is_running()) {
        count_tbo(dt);
    }
}

// The message is stored even if the log drops the line as a repeat, and get_message offers it
// until the overhaul.
void System::fail(const IFailure& failure)
{
    m_failing = true;
    push_damage_or_failure_log("Failure", failure.get_message());
    m_failure_message = failure.get_message();
}

void System::log_damage(const IDamage& damage)
{
    // A damage acts every frame: look for its line among the last minute's before any text is
    // copied, so a frame allocates nothing while the line stands.
    const char* description = damage.get_description();
    if (description != nullptr) {
        const double time = now();
        if (std::any_of(m_damage_log.begin(), m_damage_log.end(), [time, description](const DamageRecord& record) {
                return record.time >= time - 60.0 && record.text == description;
            })) {
            return;
        }
    }
    push_damage_or_failure_log("Damage", description ? description : "");
}

bool System::counts_hours() const
{
    // With no hours between overhauls, counting only sets the remaining hours to +0: a part
    // whose count stands there already has nothing to count, and its running state, often
    // host reads, need not be asked.
    return m_maximum_tbo_h > 0.0 || m_tbo_h != 0.0 || std::signbit(m_tbo_h);
}

// Moves one frame's running time from the remaining hours to the hours past overhaul.
void System::count_tbo(float dt)
{
    float frame_s = dt;
    if (m_tbo_ratio) {
        // The ratio scales the time: at 0.5, a frame of 0.02 seconds counts as 0.01, and at 0 the
        // count stands still.
        frame_s = dt * m_tbo_ratio->get_ratioprovider_value();
    }
    const double frame_h = frame_s / 3600.0;
    if (!(m_maximum_tbo_h > 0.0)) {
        m_tbo_h = 0.0;
        return;
    }
    if (m_tbo_h > 0.0) {
        m_tbo_h -= frame_h;
        m_past_tbo_h = 0.0;
        if (m_tbo_h <= 0.0) {
            // The crossing frame counts whole: with 0.001 hours left and a frame of 0.002, the
            // past hours become 0.002 and the remaining -0.001, which the next counted frame sets
            // to 0.
            m_past_tbo_h = frame_h;
        }
        return;
    }
    m_tbo_h = 0.0;
    m_past_tbo_h += frame_h;
}

// Writes a given text at most once a minute. Repeats do not renew the record's time, so a lasting
// damage logged at 100 seconds stays quiet up to 160 and is logged again just after. The limit
// must match the one in log_damage.
void System::push_damage_or_failure_log(const std::string& kind, const std::string& text)
{
    const double time = now();
    m_damage_log.erase(std::remove_if(m_damage_log.begin(), m_damage_log.end(),
                                      [time](const DamageRecord& record) { return record.time < time - 60.0; }),
                       m_damage_log.end());
    for (const DamageRecord& record : m_damage_log) {
        if (record.text == text) {
            return;
        }
    }
    m_damage_log.push_back({text, time});
    Log::log() << kind << " - " << text << std::endl;
}

// A part without an id has no keys to save under. Hours are written only for parts that have an
// overhaul interval, matching the test in load_state.
void System::save_state(IDataReceiver& receiver) const
{
    if (m_id.empty()) {
        return;
    }
    m_overhaul_action->save_state(receiver);
    if (m_maximum_tbo_h > 0.0) {
        receiver.set_double((m_id + ".tbo").c_str(), m_tbo_h);
        receiver.set_double((m_id + ".extra_tbo").c_str(), m_past_tbo_h);
    }
    receiver.set_float((m_id + ".status").c_str(), static_cast<float>(m_status));
    receiver.set_bool((m_id + ".isfailing").c_str(), m_failing);
    // In double: single precision is minutes off on today's epoch times.
    receiver.set_double((m_id + ".time").c_str(), now());
}

// The id and the maximum hours must be set first: the keys are built from the id, and a later
// set_maximum_tbo_h would overwrite the loaded hours. A missing key leaves its field as it was.
void System::load_state(const IDataProvider& provider)
{
    if (m_id.empty()) {
        return;
    }
    m_overhaul_action->load_state(provider);
    const std::string tbo = m_id + ".tbo";
    const std::string extra = m_id + ".extra_tbo";
    const std::string status = m_id + ".status";
    const std::string failing = m_id + ".isfailing";
    const std::string time = m_id + ".time";
    if (m_maximum_tbo_h > 0.0) {
        const bool has_past = provider.has_number(extra.c_str());
        const double past = has_past ? provider.get_double(extra.c_str()) : 0.0;
        if (provider.has_number(tbo.c_str())) {
            const double loaded = provider.get_double(tbo.c_str());
            // Hours left of 0 or less are only real on a part that counts hours past its overhaul.
            if (loaded > 0.0 || past > 0.0) {
                // Cut to the present maximum: 1800 saved hours become 1500 if the interval is now
                // 1500. A saved 0 is taken with 3 past hours but refused with none.
                m_tbo_h = std::min(loaded, m_maximum_tbo_h);
            } else {
                std::string text;
                provider.get_string(tbo.c_str(), text);
                DataContainer::log_refused(tbo.c_str(), text);
            }
        }
        if (has_past) {
            m_past_tbo_h = past;
        }
    }
    if (provider.has_number(status.c_str())) {
        // A ratio: 0 destroyed, 1 as new.
        m_status = std::min(1.0f, std::max(0.0f, provider.get_float(status.c_str())));
    }
    if (provider.has_key(failing.c_str())) {
        m_failing = provider.get_bool(failing.c_str());
    }
    if (provider.has_number(time.c_str())) {
        m_last_save_time = provider.get_double(time.c_str());
    }
}

// The buffer must hold IMessenger::BUFFER_SIZE characters; a longer message is cut to leave room
// for the terminator, which the returned length leaves out.
int System::get_message(char* buffer) const
{
    if (m_failure_message.empty()) {
        return 0;
    }
    const size_t length = std::min<size_t>(m_failure_message.size(), IMessenger::BUFFER_SIZE - 1);
    std::memcpy(buffer, m_failure_message.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

int System::get_message_type() const
{
    return 2;
}

bool System::is_failing() const
{
    return m_failing;
}

double System::get_maximum_tbo_h() const
{
    return m_maximum_tbo_h;
}

// Clamped to 0 and the maximum, so a part with no overhaul interval stays at 0. The past hours are
// not changed.
void System::set_tbo_h(double hours)
{
    m_tbo_h = std::max(0.0, std::min(hours, m_maximum_tbo_h));
}

double System::get_tbo_h() const
{
    return m_tbo_h;
}

double System::get_past_tbo_h() const
{
    return m_past_tbo_h;
}

// Does not touch the failing flag; on a failed part the next running update puts the status back
// to 0.
void System::set_status(float status)
{
    m_status = std::max(0.0f, std::min(status, 1.0f));
}

float System::get_status() const
{
    return static_cast<float>(m_status);
}

void System::set_position(float x, float y, float z)
{
    m_x = x;
    m_y = y;
    m_z = z;
    // Tells a position set to 0, 0, 0 from one that was never set.
    m_position_set = true;
}

// Keeps only the address, so the provider must outlive the part. Without one, hours run at the
// frame's own time.
void System::set_tbo_counter_ratioprovider(const IRatioProvider& provider)
{
    m_tbo_ratio = &provider;
}

const char* System::get_failure_label() const
{
    return "Failed";
}

// Clears the message, the flag and the status together. Were the status left at 0, a failure that
// tests it would fire again on the next update.
void System::overhaul()
{
    m_failure_message.clear();
    m_status = 1.0;
    m_failing = false;
    m_tbo_h = m_maximum_tbo_h;
    m_past_tbo_h = 0.0;
}

// The job gets its own prefix, so a part called pump saves its start as
// pump.overhaul_action.starttime, apart from its own keys.
void System::set_id(const std::string& id)
{
    m_id = id;
    m_overhaul_action->set_id((id + ".overhaul_action").c_str());
}

const char* System::id() const
{
    return m_id.c_str();
}

void System::set_name(const std::string& name)
{
    m_name = name;
    m_overhaul_action->set_item_label(name.c_str());
    m_overhaul_action->set_action_label_callback([](std::string& text) { text = "Fix"; });
    // The name is captured by value, so the text stays valid after the argument is gone.
    m_overhaul_action->set_description_callback([name](std::string& text) { text.assign("Fix ").append(name); });
}

const char* System::name() const
{
    return m_name.c_str();
}

uint32_t System::get_uuid() const
{
    return m_uuid;
}

MaintenanceAction* System::get_overhaul_action() const
{
    return m_overhaul_action.get();
}

// The part stores a pointer and does not own the failure, which must outlive it.
void System::add_failure(const IFailure& failure)
{
    m_failures.push_back(&failure);
}

void System::add_damage(const IDamage& damage)
{
    m_damages.push_back(&damage);
}

// Also refills the remaining hours, as if just overhauled, but leaves the past hours alone.
void System::set_maximum_tbo_h(double hours)
{
    m_maximum_tbo_h = hours;
    m_tbo_h = hours;
}

// With a maximum of 2000, 1500 hours remaining gives 500 used; none remaining and 12 past gives
// 2012.
double System::get_total_time_h() const
{
    const double remaining = get_tbo_h();
    if (remaining > 0.0) {
        return get_maximum_tbo_h() - remaining;
    }
    return get_maximum_tbo_h() + get_past_tbo_h();
}

double System::get_last_session_end_time() const
{
    return m_last_save_time;
}

bool System::is_position_set() const
{
    return m_position_set;
}

float System::get_x() const
{
    return m_x;
}

float System::get_y() const
{
    return m_y;
}

float System::get_z() const
{
    return m_z;
}

} // namespace ZYR
