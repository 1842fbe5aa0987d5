#include "engine/FuelFlow.h"

#include "helpers/Helpers.h"
#include "core/IRatioProvider.h"
#include "core/ISystemVisitor.h"
#include "core/IValueProvider.h"
#include "engine/FiniteValues.h"
#include "host/ISimAdapter.h"

namespace ZYR {

FuelFlow::FuelFlow(ISimAdapter& adapter, const IValueProvider& base_flow, const IRatioProvider& gate,
                   unsigned engine_number)
    : m_sim(adapter)
    , m_base_flow(base_flow)
    , m_gate(gate)
    , m_ff_value(0.0f)
    , m_engine_number(engine_number)
{
}

FuelFlow::~FuelFlow() = default;

void FuelFlow::update(float dt)
{
    if (m_sim.is_sim_paused() || m_sim.get_int(DataId::operation_override_override_engines) == 0) {
        return;
    }
    if (!(m_gate.get_ratioprovider_value() > 0.0f)) {
        if (m_ff_kg_s > 0.0f) {
            m_ff_kg_s -= 0.008f * dt;
        }
    } else {
        float flow = m_base_flow.get_valueprovider_value();
        for (const IRatioProvider* boost : m_ratio_boosts) {
            flow *= boost->get_ratioprovider_value();
        }
        for (const IValueProvider* boost : m_value_boosts) {
            flow += boost->get_valueprovider_value();
        }
        m_ff_kg_s = flow;
    }
    m_ff_kg_s = Helpers::limit_between(FiniteValues::or_fallback(m_ff_kg_s, 0.0f), 0.0f, MAX_FLOW_KGS);
    m_ff_value.set_value(m_ff_kg_s);
    m_sim.set_float(DataId::flightmodel_engine_engn_ff, static_cast<int>(m_engine_number), m_ff_kg_s);
}

void FuelFlow::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void FuelFlow::on_enable()
{
    m_sim.set_int(DataId::operation_override_override_fuel_flow, 1);
}

void FuelFlow::on_disable()
{
    m_sim.set_int(DataId::operation_override_override_fuel_flow, 0);
}

void FuelFlow::add_boost_ratio_provider(const IRatioProvider& boost) { m_ratio_boosts.push_back(&boost); }
void FuelFlow::add_boost_value_provider(const IValueProvider& boost) { m_value_boosts.push_back(&boost); }
float FuelFlow::get_ff_kg_s() const { return m_ff_kg_s; }
const IValueProvider& FuelFlow::get_ff_kg_s_valueprovider() const { return m_ff_value; }
unsigned FuelFlow::get_engine_number() const { return m_engine_number; }

} // namespace ZYR
