#pragma once

#include "core/IDamage.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class System;

// Damages a running system once its current running stretch exceeds a threshold.
// The owner must update it every frame.
class TimeDamage : public IDamage, public IUpdate
{
public:
    TimeDamage(const System& system, const ISimAdapter& adapter, float threshold_s, float seconds);
    ~TimeDamage() override;

    double get_value_diff(float dt) const override;
    const char* get_description() const override;
    void update(float dt) override;

    float get_counter() const;

private:
    const ISimAdapter& m_adapter;
    const System& m_system;
    float m_threshold;
    float m_seconds;
    float m_counter = 0.0f;
};

} // namespace ZYR
