#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

class LowStatusFailure;
class TimeDamage;

// A part that matters only for its condition, wear and overhaul; configured entirely by its creator.
class GenericSystem : public System
{
public:
    // 0: an engine part (listed on the engine page of its index); 1: another system; others: not listed.
    enum Type : uint32_t {
        ENGINE_PART = 0,
        OTHER_SYSTEM = 1
    };

    GenericSystem(ISimAdapter& adapter, const char* name, const char* id);
    ~GenericSystem() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override;
    void overhaul() override;

    void set_is_running(std::function<bool()> predicate);
    void set_failure_simvar(DataId id);
    void set_type(Type type);
    Type get_type() const;
    void set_index(unsigned index);
    unsigned get_index() const;
    // Fails at this status.
    void set_failure_status_level(float level);
    // Running from status 1, the part reaches `level` after its maximum TBO hours of running;
    // set the maximum TBO first.
    void set_tbo_damage_level(float level);
    void set_prevents_autostart_if_running(bool prevents);
    bool prevents_autostart_if_running() const;

private:
    std::function<bool()> m_running;
    Type m_type = ENGINE_PART;
    std::unique_ptr<LowStatusFailure> m_low_status_failure;
    std::unique_ptr<TimeDamage> m_time_damage;
    DataId m_failure_id = DATAID_NONE;
    unsigned m_index = 0;
    bool m_prevents_autostart = false;
};

} // namespace ZYR
