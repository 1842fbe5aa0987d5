#include "core/Quotation.h"

#include <algorithm>
#include <utility>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IMaintenanceAction.h"
#include "helpers/Helpers.h"

namespace ZYR {

namespace {

const char* const kNextTimeKey = "quotation.nexttime";

} // namespace

Quotation::Quotation()
    : m_time_provider([] { return Helpers::curtime(); })
    , m_main_thread(std::this_thread::get_id())
{
}

Quotation::~Quotation() = default;

void Quotation::set_time_provider(std::function<double()> provider)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_time_provider = std::move(provider);
}

void Quotation::save_state(IDataReceiver& receiver) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_next_free_time > m_time_provider()) {
        receiver.set_double(kNextTimeKey, m_next_free_time);
    }
}

void Quotation::load_state(const IDataProvider& provider)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (provider.has_number(kNextTimeKey)) {
        m_next_free_time = provider.get_double(kNextTimeKey);
    }
}

void Quotation::update(float)
{
    std::vector<Pending> pending;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pending.swap(m_pending);
    }
    for (const Pending& p : pending) {
        if (p.quick) {
            execute_all(p.actions);
        } else {
            book(p.actions);
        }
    }
}

void Quotation::add(IMaintenanceAction& action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const unsigned group = action.get_group_id();
    if (group != 0) {
        auto same_group = std::find_if(m_selection.begin(), m_selection.end(),
                                       [group](IMaintenanceAction* a) { return a->get_group_id() == group; });
        if (same_group != m_selection.end()) {
            remove_locked(**same_group);
        }
    }
    m_selection.push_back(&action);
}

void Quotation::remove(IMaintenanceAction& action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    remove_locked(action);
}

void Quotation::remove_locked(IMaintenanceAction& action)
{
    auto it = std::find(m_selection.begin(), m_selection.end(), &action);
    if (it != m_selection.end()) {
        m_selection.erase(it);
    }
}

bool Quotation::contains(IMaintenanceAction& action) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_selection.begin(), m_selection.end(), &action) != m_selection.end();
}

void Quotation::enqueue()
{
    take_selection(false);
}

void Quotation::enqueue_quick()
{
    take_selection(true);
}

void Quotation::take_selection(bool quick)
{
    std::vector<IMaintenanceAction*> actions;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        actions.swap(m_selection);
        if (std::this_thread::get_id() != m_main_thread) {
            m_pending.push_back({quick, std::move(actions)});
            return;
        }
    }
    if (quick) {
        execute_all(actions);
    } else {
        book(actions);
    }
}

void Quotation::book(const std::vector<IMaintenanceAction*>& actions)
{
    double next;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const double now = m_time_provider();
        if (m_next_free_time < now) {
            m_next_free_time = now;
        }
        next = m_next_free_time;
    }
    for (IMaintenanceAction* action : actions) {
        next = action->enqueue(next);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_next_free_time = next;
}

void Quotation::execute_all(const std::vector<IMaintenanceAction*>& actions)
{
    for (IMaintenanceAction* action : actions) {
        action->execute();
    }
}

unsigned Quotation::get_total_minutes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    unsigned total = 0;
    for (const IMaintenanceAction* action : m_selection) {
        total += action->get_required_minutes();
    }
    return total;
}

unsigned Quotation::get_total_quick_minutes() const
{
    return 0;
}

float Quotation::get_total_price() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    float total = 0.0f;
    for (const IMaintenanceAction* action : m_selection) {
        total += action->get_price();
    }
    return total;
}

float Quotation::get_total_quick_price() const
{
    return get_total_price() * m_quick_price_factor;
}

bool Quotation::is_empty() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_selection.empty();
}

void Quotation::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_selection.clear();
}

std::list<const IMaintenanceAction*> Quotation::get_actions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::list<const IMaintenanceAction*>(m_selection.begin(), m_selection.end());
}

double Quotation::get_next_free_time() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_next_free_time;
}

bool Quotation::has_pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_pending.empty();
}

} // namespace ZYR
