#pragma once

#include "core/system/System.h"

namespace ZYR {

class ISimAdapter;

// The engine as a whole for maintenance and display. Its hours between overhauls
// and its running state may come from another part of the engine, and it can
// drive the host's hour meter.
class EngineDescription : public System
{
public:
    EngineDescription(ISimAdapter& adapter, unsigned engine, const char* name);
    ~EngineDescription() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override;
    double get_maximum_tbo_h() const override;
    double get_tbo_h() const override;
    double get_past_tbo_h() const override;

    void set_engine_name(const char* name);
    // From now on update writes the host hobbs time from the reference's total hours.
    void enable_default_hobbs_dref_update();
    void set_tbo_reference_system(const System& reference);
    unsigned get_engine_number() const;

private:
    unsigned m_engine_number;
    bool m_hobbs_update = false;
    const System* m_tbo_reference = nullptr;
};

} // namespace ZYR
