#include "fuel_oil_prop/FuelSelectorPumpTip.h"

#include <cstdio>

#include "engine/EngineConfiguration.h"
#include "helpers/Helpers.h"
#include "engine/Cylinders.h"
#include "fuel_oil_prop/FuelPump.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "host/ISimAdapter.h"

namespace ZYR {

FuelSelectorPumpTip::FuelSelectorPumpTip(const ISimAdapter& adapter, EngineConfiguration& engine,
                                         const FuelSelector& selector)
    : m_sim(adapter)
    , m_selector(selector)
{
    engine.accept(*this);
}

FuelSelectorPumpTip::~FuelSelectorPumpTip() = default;

void FuelSelectorPumpTip::visit(Cylinders& cylinders)
{
    m_cylinders = &cylinders;
}

void FuelSelectorPumpTip::visit(FuelPump& pump)
{
    m_fuel_pump = &pump;
}

void FuelSelectorPumpTip::update(float dt)
{
    const float p = m_selector.get_selector_position();
    if (m_last_position <= -100.0f) {
        m_last_position = p;
        return;
    }
    if (m_sim.get_int(DataId::flightmodel_failures_onground_any) == 0 && m_cylinders != nullptr &&
        m_cylinders->get_rpm() > 500.0f && !Helpers::float_eq(p, m_last_position) && m_fuel_pump != nullptr &&
        !m_fuel_pump->is_running()) {
        m_tip_time_left = 20.0f;
    } else if (m_tip_time_left > 0.0f) {
        m_tip_time_left -= dt;
    }
    m_last_position = p;
}

int FuelSelectorPumpTip::get_message(char* buffer) const
{
    if (!(m_tip_time_left > 0.0f)) {
        return 0;
    }
    return std::sprintf(buffer, "Turn on the fuel pump before you switch tank. Then, monitor the fuel pressure before "
                                "switching the pump off.");
}

int FuelSelectorPumpTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
