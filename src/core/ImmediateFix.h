#pragma once

#include "core/IMaintainer.h"

namespace ZYR {

// The shop of the mode without economy: a job is done, free, the moment it is added.
class ImmediateFix : public IMaintainer
{
public:
    ImmediateFix();
    ~ImmediateFix() override;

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

private:
    std::list<const IMaintenanceAction*> m_actions;
};

} // namespace ZYR
