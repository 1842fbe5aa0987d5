#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IActivated.h"
#include "core/IMessenger.h"
#include "core/IRunnable.h"
#include "core/IStateful.h"
#include "core/IStatusProvider.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "core/system/SimulationFrame.h"

namespace ZYR {

class IDamage;
class IFailure;
class IRatioProvider;
class ISimAdapter;
class MaintenanceAction;

// Base of every simulated part: condition, damages and failures, hours between
// overhauls, the overhaul job and the part's saved state.
class System : public ISystemVisitable,
               public IStateful,
               public IActivated,
               public IUpdate,
               public IMessenger,
               public IStatusProvider,
               public IRunnable
{
public:
    // A damage or failure text logged at most once a minute.
    struct DamageRecord {
        std::string text;
        double time;
    };

    explicit System(ISimAdapter& adapter);
    ~System() override;

    System(const System&) = delete;
    System& operator=(const System&) = delete;

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;
    bool is_running() const override = 0;
    virtual bool is_failing() const;
    virtual double get_maximum_tbo_h() const;
    virtual void set_tbo_h(double hours);
    virtual double get_tbo_h() const;
    virtual double get_past_tbo_h() const;
    virtual void set_status(float status);
    float get_status() const override;
    virtual void set_position(float x, float y, float z);
    virtual void set_tbo_counter_ratioprovider(const IRatioProvider& provider);
    virtual const char* get_failure_label() const;
    virtual void overhaul();

    void set_id(const std::string& id);
    const char* id() const;
    void set_name(const std::string& name);
    const char* name() const;
    uint32_t get_uuid() const;
    MaintenanceAction* get_overhaul_action() const;
    void add_failure(const IFailure& failure);
    void add_damage(const IDamage& damage);
    void set_maximum_tbo_h(double hours);
    double get_total_time_h() const;
    double get_last_session_end_time() const;
    // The wall clock of every system (seconds since the epoch); an empty function restores
    // the real one. For tests.
    static void set_time_source(std::function<double()> source);
    // That wall clock, as the parts' saved times use it: in an open frame, the one read as
    // the frame opened.
    static double wall_time() { return SimulationFrame::clock(); }
    bool is_position_set() const;
    float get_x() const;
    float get_y() const;
    float get_z() const;

protected:
    ISimAdapter& get_adapter() const { return m_adapter; }
    void push_damage_or_failure_log(const std::string& kind, const std::string& text);
    // The wall clock of every system, seconds since the epoch.
    static double now() { return SimulationFrame::clock(); }

private:
    // Out of the frame's path: a part fails or is damaged seldom.
    void fail(const IFailure& failure);
    void log_damage(const IDamage& damage);
    bool counts_hours() const;
    void count_tbo(float dt);

    static uint32_t mLastUUID;

    // What every frame's update reads first, side by side.
    ISimAdapter& m_adapter;
    std::unique_ptr<MaintenanceAction> m_overhaul_action;
    const IRatioProvider* m_tbo_ratio = nullptr;
    std::vector<const IFailure*> m_failures;
    std::vector<const IDamage*> m_damages;
    // Kept in double: a long-lived part loses less than a float's step at 1 in a frame.
    double m_status = 1.0;
    double m_tbo_h = 0.0;
    double m_past_tbo_h = 0.0;
    double m_maximum_tbo_h = 0.0;
    bool m_failing = false;
    bool m_position_set = false;
    uint32_t m_uuid;
    double m_last_save_time;
    std::string m_name;
    std::string m_id;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_z = 0.0f;
    std::string m_failure_message;
    std::vector<DamageRecord> m_damage_log;
};

} // namespace ZYR
