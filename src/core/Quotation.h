#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/IMaintainer.h"

namespace ZYR {

// The shop of the paying economies: prices a selection and books it into a wall-clock calendar,
// or does it at once at the quick price.
//
// The payment that accepts a quotation runs on a worker thread, while the jobs belong to the main
// thread (they are updated every frame and an overhaul writes host data). So an enqueue from
// another thread takes the selection as it stood when paid and leaves the booking or the work to
// the next update on the thread that created the quotation.
class Quotation : public IMaintainer
{
public:
    Quotation();
    ~Quotation() override;

    void set_time_provider(std::function<double()> provider);

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void update(float dt) override;
    void add(IMaintenanceAction& action) override;
    void remove(IMaintenanceAction& action) override;
    bool contains(IMaintenanceAction& action) const override;
    void enqueue() override;
    void enqueue_quick() override;
    unsigned get_total_minutes() const override;
    unsigned get_total_quick_minutes() const override;
    float get_total_price() const override;
    float get_total_quick_price() const override;
    bool is_empty() const override;
    void clear() override;
    std::list<const IMaintenanceAction*> get_actions() const override;

    double get_next_free_time() const;
    // Whether an enqueue from another thread is waiting for the next update.
    bool has_pending() const;

private:
    struct Pending {
        bool quick;
        std::vector<IMaintenanceAction*> actions;
    };

    void book(const std::vector<IMaintenanceAction*>& actions);
    static void execute_all(const std::vector<IMaintenanceAction*>& actions);
    void take_selection(bool quick);
    void remove_locked(IMaintenanceAction& action);

    mutable std::mutex m_mutex;
    std::vector<IMaintenanceAction*> m_selection;
    std::function<double()> m_time_provider;
    double m_next_free_time = 0.0;
    float m_quick_price_factor = 2.0f;
    std::thread::id m_main_thread;
    std::vector<Pending> m_pending;
};

} // namespace ZYR
