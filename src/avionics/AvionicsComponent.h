#pragma once

#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

// The base of every avionics device over one of the host's: it mirrors its failure into
// the host failure item, runs while the host avionics bus and battery are on, and may be
// hidden from the master's update and visits.
class AvionicsComponent : public System
{
public:
    explicit AvionicsComponent(ISimAdapter& adapter);
    ~AvionicsComponent() override;

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void update(float dt) override;
    bool is_running() const override;
    void overhaul() override;
    virtual void set_visible(bool visible);
    // The device's own power switch; none here.
    virtual void set_power_switch(bool on);

    bool is_visible() const;

protected:
    // Without one nothing is written for the component.
    void set_failure_id(DataId id);

private:
    DataId mFailureId = DataId::DATAID_NONE;
    bool mHasFailureId = false;
    bool mVisible = true;
};

} // namespace ZYR
