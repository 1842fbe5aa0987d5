/*
 * Presents one engine as a System whose running state and overhaul hours are forwarded to a
 * reference system once one is set, and otherwise come from the simulator and the base class. The
 * choice is made on each call, so a reference set late takes effect at once.
 */
#include "engine/EngineDescription.h"

#include <string>

#include "core/ISystemVisitor.h"
#include "host/ISimAdapter.h"

namespace ZYR {

EngineDescription::EngineDescription(ISimAdapter& adapter, unsigned engine, const char* name)
    : System(adapter)
    , m_engine_number(engine)
{
    // The same id as the engine's cylinders: both read the keys saved under it.
    set_id("system.engine[" + std::to_string(engine) + "]");
    set_name(name != nullptr ? name : "");
}

EngineDescription::~EngineDescription() = default;

void EngineDescription::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

void EngineDescription::update(float dt)
{
    System::update(dt);
    if (!m_hobbs_update) {
        return;
    }
    // The hours are written as seconds: 1.5 h becomes 5400.
    const double total_h = m_tbo_reference != nullptr ? m_tbo_reference->get_total_time_h() : get_total_time_h();
    get_adapter().set_float(DataId::time_hobbs_time, static_cast<float>(total_h * 3600.0));
}

bool EngineDescription::is_running() const
{
    // The reference wins over the simulator flag, which is not read at all while one is set.
    if (m_tbo_reference != nullptr) {
        return m_tbo_reference->is_running();
    }
    return get_adapter().get_int(DataId::flightmodel_engine_engn_running, static_cast<int>(m_engine_number)) != 0;
}

double EngineDescription::get_maximum_tbo_h() const
{
    return m_tbo_reference != nullptr ? m_tbo_reference->get_maximum_tbo_h() : System::get_maximum_tbo_h();
}

double EngineDescription::get_tbo_h() const
{
    return m_tbo_reference != nullptr ? m_tbo_reference->get_tbo_h() : System::get_tbo_h();
}

double EngineDescription::get_past_tbo_h() const
{
    return m_tbo_reference != nullptr ? m_tbo_reference->get_past_tbo_h() : System::get_past_tbo_h();
}

void EngineDescription::set_engine_name(const char* name)
{
    set_name(name != nullptr ? name : "");
}

void EngineDescription::enable_default_hobbs_dref_update()
{
    m_hobbs_update = true;
}

void EngineDescription::set_tbo_reference_system(const System& reference)
{
    // Only the address is kept, so the reference must outlive this object. It must not be this
    // object either, or is_running would call itself without end.
    m_tbo_reference = &reference;
}

unsigned EngineDescription::get_engine_number() const
{
    return m_engine_number;
}

} // namespace ZYR
