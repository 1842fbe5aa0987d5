/*
 * Forwards the shared engine duties, from naming and state to visiting and updating, to one owned
 * EngineDescription. The engine number and position are set at construction and have no setters. A
 * derived model that overrides a forwarding method must call this version too, or the description
 * misses that step.
 */
#include "engine/EngineConfiguration.h"

#include "engine/EngineDescription.h"
#include "fuel_oil_prop/FuelSelector.h"

namespace ZYR {

// The number is initialised before the description, which is built with it; the member order in
// the class must keep it so.
EngineConfiguration::EngineConfiguration(ISimAdapter& adapter, const FuelSelector& selector, float x, float y, float z)
    : Configuration(adapter)
    , m_engine_number(selector.get_engine_number())
    , m_x(x)
    , m_y(y)
    , m_z(z)
    , m_engine_description(new EngineDescription(adapter, m_engine_number, "Engine"))
{
}

// Defined here because deleting the description needs its complete type, which the class
// declaration lacks.
EngineConfiguration::~EngineConfiguration() = default;

const char* EngineConfiguration::get_name() const
{
    return m_engine_description->name();
}

void EngineConfiguration::save_state(IDataReceiver& receiver) const
{
    m_engine_description->save_state(receiver);
}

// Restores the description alone; number and position come from the constructor, not from saved
// state.
void EngineConfiguration::load_state(const IDataProvider& provider)
{
    m_engine_description->load_state(provider);
}

void EngineConfiguration::accept(ISystemVisitor& visitor)
{
    m_engine_description->accept(visitor);
}

void EngineConfiguration::update(float dt)
{
    m_engine_description->update(dt);
}

void EngineConfiguration::autostart() {}

unsigned EngineConfiguration::get_engine_number() const
{
    return m_engine_number;
}

float EngineConfiguration::get_x() const
{
    return m_x;
}

float EngineConfiguration::get_y() const
{
    return m_y;
}

float EngineConfiguration::get_z() const
{
    return m_z;
}

void EngineConfiguration::set_name(const char* name)
{
    m_engine_description->set_engine_name(name);
}

void EngineConfiguration::set_maximum_tbo_h(float hours)
{
    m_engine_description->set_maximum_tbo_h(static_cast<double>(hours));
}

void EngineConfiguration::set_tbo_reference_system(const System& reference)
{
    m_engine_description->set_tbo_reference_system(reference);
}

void EngineConfiguration::enable_default_hobbs_dref_update()
{
    m_engine_description->enable_default_hobbs_dref_update();
}

} // namespace ZYR
