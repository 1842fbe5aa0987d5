/*
 * Runs a repair job through the states idle, queued and in work, driven by a clock in seconds
 * instead of by frame time. Booking only stores a start and an end time; the header's update then
 * calls advance, which moves the state by at most one step per call and runs the action once the
 * end has passed. A start time of -1 means that nothing is booked, and saving, loading and the
 * quick return in update rely on that mark. Prices, durations, texts and predicates come from
 * callbacks that the owner may replace.
 */
#include "core/system/MaintenanceAction.h"

#include <cmath>
#include <utility>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/system/SimulationState.h"

namespace ZYR {

// The defaults let the text, urgency and availability callbacks be called before any setter has
// run. Those are called without a test, so a setter must be given a callable function; the price,
// minutes and clock callbacks may stay empty.
MaintenanceAction::MaintenanceAction(const ISimAdapter& adapter, Action action)
    : m_adapter(adapter)
    , m_action(std::move(action))
    , m_availability([] { return true; })
    , m_description_callback([](std::string& text) { text = "Unknown system overhaul"; })
    , m_status_callback([](std::string& text) { text = "Ok"; })
    , m_action_label_callback([](std::string& text) { text = "Fix"; })
    , m_urgency([] { return false; })
{
}

MaintenanceAction::~MaintenanceAction() = default;

// Sets the status and both times together: update skips a job only when it is idle and its start
// is -1, so a leftover start time would queue the job again.
void MaintenanceAction::reset_schedule()
{
    m_start_time = -1.0;
    m_end_time = -1.0;
    m_status = IDLE;
}

// Runs the action at once, whatever is booked, then drops the booking so that the same job does
// not run a second time at its end time.
bool MaintenanceAction::execute()
{
    const bool done = m_action();
    reset_schedule();
    return done;
}

void MaintenanceAction::stop()
{
    reset_schedule();
}

// Leaves the status alone; the next advance sees the start time and queues the job. The duration
// is read here once: a start of 1000 with 60 minutes gives an end of 4600, and a later change of
// the minutes does not move it.
double MaintenanceAction::enqueue(double start)
{
    m_start_time = start;
    m_end_time = start + static_cast<double>(get_required_minutes()) * 60.0;
    return m_end_time;
}

void MaintenanceAction::advance(double now)
{
    const bool refresh_labels = labels_due(now);
    // A halt also holds back the labels. Their refresh time stays as it was, so they are still due
    // on the first call after the halt.
    if (SimulationState::is_halted(m_adapter)) {
        return;
    }
    // One step per call: a job loaded after its end time is queued on the first call, in work on
    // the second and finished on the third.
    switch (m_status) {
        case IN_WORK:
            if (now >= m_end_time) {
                m_action();
                reset_schedule();
            }
            break;
        case QUEUED:
            if (now >= m_start_time) {
                m_status = IN_WORK;
            }
            break;
        default:
            if (m_start_time > -1.0) {
                m_status = QUEUED;
            }
            break;
    }
    // Comes after the state step, so the texts already show the result of an action that ran in
    // this call.
    if (refresh_labels) {
        m_action_label_callback(m_action_label);
        m_description_callback(m_description);
        m_status_callback(m_status_text);
        m_last_label_refresh = now;
    }
}

void MaintenanceAction::save_state(IDataReceiver& receiver) const
{
    // An unbooked job writes no keys, and load_state reads a missing start key as no booking.
    if (m_id.empty() || m_start_time <= -1.0 || m_end_time <= -1.0) {
        return;
    }
    receiver.set_double((m_id + ".starttime").c_str(), m_start_time);
    receiver.set_double((m_id + ".endtime").c_str(), m_end_time);
}

void MaintenanceAction::load_state(const IDataProvider& provider)
{
    if (m_id.empty()) {
        return;
    }
    const std::string start_key = m_id + ".starttime";
    const std::string end_key = m_id + ".endtime";
    m_start_time = provider.has_number(start_key.c_str()) ? provider.get_double(start_key.c_str()) : -1.0;
    if (provider.has_number(end_key.c_str())) {
        m_end_time = provider.get_double(end_key.c_str());
    } else {
        // A start without an end cannot be run, so the booking is dropped as a whole.
        m_start_time = -1.0;
    }
    // A valid booking leaves the status as it is; on a new, idle job the next advance queues it
    // from the loaded start time.
    if (m_end_time <= -1.0 || m_start_time <= -1.0) {
        m_status = IDLE;
    }
}

const char* MaintenanceAction::get_item_label() const
{
    return m_item_label.c_str();
}
const char* MaintenanceAction::get_description() const
{
    return m_description.c_str();
}
const char* MaintenanceAction::get_status_string() const
{
    return m_status_text.c_str();
}
const char* MaintenanceAction::get_action_label() const
{
    return m_action_label.c_str();
}
bool MaintenanceAction::is_urgent() const
{
    return m_urgency();
}
bool MaintenanceAction::is_available() const
{
    return m_availability();
}
unsigned MaintenanceAction::get_status() const
{
    return m_status;
}
unsigned MaintenanceAction::get_group_id() const
{
    return m_group_id;
}
void MaintenanceAction::set_available_in_flight(bool available)
{
    m_available_in_flight = available;
}
bool MaintenanceAction::get_available_in_flight() const
{
    return m_available_in_flight;
}
double MaintenanceAction::get_start_time() const
{
    return m_start_time;
}
double MaintenanceAction::get_end_time() const
{
    return m_end_time;
}
const char* MaintenanceAction::get_id() const
{
    return m_id.c_str();
}

// A price callback takes precedence over the fixed price, and the result is rounded up to a whole
// number: 120.2 becomes 121.
float MaintenanceAction::get_price() const
{
    return std::ceil(m_price_callback ? m_price_callback() : m_price);
}

unsigned MaintenanceAction::get_required_minutes() const
{
    return m_minutes_callback ? m_minutes_callback() : m_required_minutes;
}

// Gives 1 unless the job is in work, then the minutes left rounded up: 90 seconds left gives 2.
float MaintenanceAction::get_estimated_minutes_to_end() const
{
    if (m_status != IN_WORK) {
        return 1.0f;
    }
    return static_cast<float>(std::ceil((m_end_time - clock_now()) / 60.0));
}

void MaintenanceAction::set_id(const char* id)
{
    m_id = id ? id : "";
}
void MaintenanceAction::set_item_label(const char* label)
{
    m_item_label = label ? label : "";
}
void MaintenanceAction::set_action_callback(Action action)
{
    m_action = std::move(action);
}
void MaintenanceAction::set_description_callback(TextCallback callback)
{
    m_description_callback = std::move(callback);
}
void MaintenanceAction::set_status_string_callback(TextCallback callback)
{
    m_status_callback = std::move(callback);
}
void MaintenanceAction::set_action_label_callback(TextCallback callback)
{
    m_action_label_callback = std::move(callback);
}
void MaintenanceAction::set_urgent_callback(Predicate callback)
{
    m_urgency = std::move(callback);
}
void MaintenanceAction::set_availability_callback(Predicate callback)
{
    m_availability = std::move(callback);
}
void MaintenanceAction::set_price(float price)
{
    m_price = price;
}
void MaintenanceAction::set_price_callback(PriceCallback callback)
{
    m_price_callback = std::move(callback);
}
void MaintenanceAction::set_required_minutes(unsigned minutes)
{
    m_required_minutes = minutes;
}
void MaintenanceAction::set_required_minutes_callback(MinutesCallback callback)
{
    m_minutes_callback = std::move(callback);
}
void MaintenanceAction::set_time_callback(Clock clock)
{
    m_clock = std::move(clock);
}
void MaintenanceAction::set_group_id(unsigned group)
{
    m_group_id = group;
}

} // namespace ZYR
