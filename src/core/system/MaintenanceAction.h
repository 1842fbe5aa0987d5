#pragma once

#include <functional>
#include <string>

#include "core/IMaintenanceAction.h"
#include "core/IStateful.h"
#include "core/IUpdate.h"
#include "core/system/SimulationFrame.h"

namespace ZYR {

class ISimAdapter;

// A repair job run on wall-clock time, so that a job booked in one flight may end in a later one.
class MaintenanceAction final : public IMaintenanceAction, public IUpdate, public IStateful
{
public:
    enum Status : unsigned {
        IDLE = 0,
        QUEUED = 1,
        IN_WORK = 2
    };

    using Action = std::function<bool()>;
    using Predicate = std::function<bool()>;
    using Clock = std::function<double()>;
    using PriceCallback = std::function<float()>;
    using MinutesCallback = std::function<unsigned()>;
    using TextCallback = std::function<void(std::string&)>;

    MaintenanceAction(const ISimAdapter& adapter, Action action);
    ~MaintenanceAction() override;

    // IMaintenanceAction
    bool execute() override;
    void stop() override;
    double enqueue(double start) override;
    const char* get_item_label() const override;
    const char* get_description() const override;
    const char* get_status_string() const override;
    const char* get_action_label() const override;
    bool is_urgent() const override;
    float get_price() const override;
    unsigned get_required_minutes() const override;
    float get_estimated_minutes_to_end() const override;
    unsigned get_status() const override;
    bool is_available() const override;
    unsigned get_group_id() const override;
    void set_available_in_flight(bool available) override;
    bool get_available_in_flight() const override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    // Inline: every part's job asks each frame, and most sit idle with no label due. Then
    // nothing would change, halted or not, so the host's pause and replay are not asked.
    void update(float) override
    {
        const double now = clock_now();
        if (m_status == IDLE && m_start_time <= -1.0 && !labels_due(now)) {
            return;
        }
        advance(now);
    }

    void set_id(const char* id);
    const char* get_id() const;
    void set_item_label(const char* label);
    void set_action_callback(Action action);
    void set_description_callback(TextCallback callback);
    void set_status_string_callback(TextCallback callback);
    void set_action_label_callback(TextCallback callback);
    void set_urgent_callback(Predicate callback);
    void set_availability_callback(Predicate callback);
    void set_price(float price);
    void set_price_callback(PriceCallback callback);
    void set_required_minutes(unsigned minutes);
    void set_required_minutes_callback(MinutesCallback callback);
    // The job's own clock; an empty one restores the parts' wall clock, which every job reads
    // unless given one.
    void set_time_callback(Clock clock);
    void set_group_id(unsigned group);

    double get_start_time() const;
    double get_end_time() const;

private:
    void reset_schedule();
    void advance(double now);
    // With no callback, the parts' wall clock: in a frame, the frame's, read with no call.
    double clock_now() const { return m_clock ? m_clock() : SimulationFrame::clock(); }
    bool labels_due(double now) const { return now - 0.25 > m_last_label_refresh; }

    const ISimAdapter& m_adapter;
    // What every frame's update reads, side by side.
    unsigned m_status = IDLE;
    double m_start_time = -1.0;
    double m_end_time = -1.0;
    double m_last_label_refresh = 0.0;
    Clock m_clock;
    Action m_action;
    Predicate m_availability;
    PriceCallback m_price_callback;
    MinutesCallback m_minutes_callback;
    TextCallback m_description_callback;
    TextCallback m_status_callback;
    TextCallback m_action_label_callback;
    Predicate m_urgency;
    std::string m_item_label = "Unknown system";
    std::string m_id;
    std::string m_description;
    std::string m_status_text;
    std::string m_action_label;
    float m_price = 0.0f;
    bool m_available_in_flight = false;
    unsigned m_required_minutes = 0;
    unsigned m_group_id = 0;
};

} // namespace ZYR
