#include "avionics/Alternator.h"

#include "helpers/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IRatioProvider.h"
#include "core/IRunnable.h"
#include "host/ISimAdapter.h"

namespace ZYR {

Alternator::Alternator(ISimAdapter& adapter, const IRunnable& engine, unsigned number)
    : System(adapter)
    , m_engine(engine)
    , m_failure_id(number == 0 ? DataId::operation_failures_rel_genera0 : DataId::operation_failures_rel_genera1)
    , m_number(number)
{
    set_id(Helpers::format("system.electrical.alternator[%u]", number));
    set_name("Alternator");
}

Alternator::~Alternator() = default;

bool Alternator::is_running() const
{
    if (m_field != nullptr && !(m_field->get_ratioprovider_value() > 0.0f)) {
        return false;
    }
    return m_engine.is_running() && is_switch_on();
}

bool Alternator::is_switch_on() const
{
    return get_adapter().get_int(DataId::cockpit_electrical_generator_on, static_cast<int>(m_number)) > 0;
}

void Alternator::update(float dt)
{
    System::update(dt);
    ISimAdapter& adapter = get_adapter();
    const int index = static_cast<int>(m_number);
    const int off = !is_running() || is_failing() ? 1 : 0;
    adapter.set_int(DataId::cockpit2_annunciators_generator_off, index, off);
    adapter.set_int(DataId::cockpit_warnings_annunciators_generator_off, index, off);
    adapter.set_int(DataId::cockpit_warnings_annunciators_low_voltage, off);
    adapter.set_int(DataId::cockpit2_annunciators_low_voltage, off);
    if (m_force_on) {
        adapter.set_int(DataId::cockpit_electrical_generator_on, index, 1);
    }
    if (m_field != nullptr && !(m_field->get_ratioprovider_value() > 0.0f)) {
        if (m_held_failure < 0) {
            m_held_failure = adapter.get_int(m_failure_id);
        }
        adapter.set_int(m_failure_id, 6);
        return;
    }
    if (m_held_failure >= 0) {
        adapter.set_int(m_failure_id, m_held_failure);
        m_held_failure = -1;
    }
}

void Alternator::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_bool(Helpers::format("system.electrical.alternator[%u].on", m_number).c_str(),
                      get_adapter().get_int(DataId::cockpit_electrical_generator_on, static_cast<int>(m_number)) == 1);
}

void Alternator::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    ISimAdapter& adapter = get_adapter();
    const std::string key = Helpers::format("system.electrical.alternator[%u].on", m_number);
    if (provider.has_key(key.c_str())) {
        adapter.set_int(DataId::cockpit_electrical_generator_on, static_cast<int>(m_number),
                        provider.get_bool(key.c_str()) ? 1 : 0);
    }
    if (adapter.get_int(DataId::operation_prefs_startup_running) != 0) {
        adapter.set_int(DataId::cockpit_electrical_generator_on, static_cast<int>(m_number), 1);
    }
}

void Alternator::set_force_on(bool force) { m_force_on = force; }
void Alternator::set_field_ratioprovider(const IRatioProvider& field) { m_field = &field; }
unsigned Alternator::get_number() const { return m_number; }

} // namespace ZYR
