#pragma once

#include "core/IMaxRatioRequest.h"
#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

class Cylinders;
class FuelSystem;
class ISimAdapter;

// With vapour in the fuel lines a running engine burns only by chance, with the
// probability of the liquid share.
class VaporLockBehavior : public IUpdate, public IMaxRatioRequest, public IMessenger
{
public:
    VaporLockBehavior(const ISimAdapter& adapter, const Cylinders& cylinders, const FuelSystem& fuel_system);
    ~VaporLockBehavior() override;

    void update(float dt) override;
    float get_max_allowed_ratio() const override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

    bool is_vapor_locked() const;

private:
    const ISimAdapter& m_sim;
    const Cylinders& m_cylinders;
    const FuelSystem& m_fuel_system;
    bool m_hold = false;
    float m_max_ratio = 0.0f;
    float m_last_draw_time = 0.0f;
    float m_first_update_time = -1.0f;
};

} // namespace ZYR
