#include "avionics/CHTIndicator.h"

#include <algorithm>

#include "engine/EngineConfiguration.h"
#include "core/Helpers.h"
#include "core/SystemExtractor.h"
#include "engine/Cylinders.h"
#include "host/ISimAdapter.h"

namespace ZYR {

CHTIndicator::CHTIndicator(ISimAdapter& adapter, EngineConfiguration& engine)
    : PoweredIndicator(adapter)
    , m_cylinders(SystemExtractor<Cylinders>(engine).extract())
{
    const unsigned number = m_cylinders != nullptr ? m_cylinders->get_engine_number() : engine.get_engine_number();
    set_id(Helpers::format("indicator.cht[%u]", number));
    set_max_error(30.0f);
    set_max_oscillation_amplitude(12.0f);
    set_name(Helpers::format("CHT Indicator #%u", engine.get_engine_number() + 1));
}

CHTIndicator::~CHTIndicator() = default;

void CHTIndicator::accept(ISystemVisitor& visitor) { visitor.visit(*this); }

void CHTIndicator::update(float dt)
{
    Indicator::update(dt);
    if (get_adapter().is_sim_paused() || m_cylinders == nullptr) {
        return;
    }
    const float target = is_powered() ? m_cylinders->get_cht_c() : 0.0f;
    m_needle = approach(m_needle, target, limited_dt(dt), 0.5f);
}

float CHTIndicator::get_value_c() const { return std::max(0.0f, get_value_with_error(m_needle)); }
float CHTIndicator::get_value_f() const { return Helpers::degc_to_degf(get_value_with_error(m_needle)); }
unsigned CHTIndicator::get_engine_number() const
{
    return m_cylinders != nullptr ? m_cylinders->get_engine_number() : 0u;
}

} // namespace ZYR
