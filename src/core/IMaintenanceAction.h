#pragma once

#include "core/IAction.h"

namespace ZYR {

// One job of the maintenance report: what it shows, what it costs, and the work.
class IMaintenanceAction : public IAction
{
public:
    ~IMaintenanceAction() override = default;

    // Cancels a scheduled job without doing it.
    virtual void stop() = 0;
    // Schedules the job to start at `start` (wall-clock seconds); returns its end time.
    virtual double enqueue(double start) = 0;
    virtual const char* get_item_label() const = 0;
    virtual const char* get_description() const = 0;
    virtual const char* get_status_string() const = 0;
    virtual const char* get_action_label() const = 0;
    virtual bool is_urgent() const = 0;
    virtual float get_price() const = 0;
    virtual unsigned get_required_minutes() const = 0;
    virtual float get_estimated_minutes_to_end() const = 0;
    // 0 idle, 1 queued, 2 in work
    virtual unsigned get_status() const = 0;
    virtual bool is_available() const = 0;
    // Jobs of one non-zero group exclude each other in a quotation.
    virtual unsigned get_group_id() const = 0;
    virtual void set_available_in_flight(bool available) = 0;
    virtual bool get_available_in_flight() const = 0;
};

} // namespace ZYR
