/*
 * Works out whether a generator is running from its engine, the host's generator switch and an
 * optional field source, and writes the result to the host's annunciators at each update. While
 * the field is off it also puts a failure on the host generator, keeping the earlier failure value
 * to give back later. The switch position lives in the host, so saving and loading go through the
 * adapter.
 */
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
    , mEngine(engine)
    , mFailureId(number == 0 ? DataId::operation_failures_rel_genera0 : DataId::operation_failures_rel_genera1)
    , mNumber(number)
{
    set_id(Helpers::format("system.electrical.alternator[%u]", number));
    set_name("Alternator");
}

Alternator::~Alternator() = default;

// A field source that was never set does not count; one that is set must read above 0.
bool Alternator::is_running() const
{
    if (mField != nullptr && !(mField->get_ratioprovider_value() > 0.0f)) {
        return false;
    }
    return mEngine.is_running() && is_switch_on();
}

bool Alternator::is_switch_on() const
{
    return get_adapter().get_int(DataId::cockpit_electrical_generator_on, static_cast<int>(mNumber)) > 0;
}

void Alternator::update(float dt)
{
    System::update(dt);
    ISimAdapter& adapter = get_adapter();
    const int index = static_cast<int>(mNumber);
    const int off = !is_running() || is_failing() ? 1 : 0;
    adapter.set_int(DataId::cockpit2_annunciators_generator_off, index, off);
    adapter.set_int(DataId::cockpit_warnings_annunciators_generator_off, index, off);
    adapter.set_int(DataId::cockpit_warnings_annunciators_low_voltage, off);
    adapter.set_int(DataId::cockpit2_annunciators_low_voltage, off);
    if (mForceOn) {
        adapter.set_int(DataId::cockpit_electrical_generator_on, index, 1);
    }
    if (mField != nullptr && !(mField->get_ratioprovider_value() > 0.0f)) {
        // Just the first update with the field off takes the host's value, since a later one would
        // read back the 6 written below. If the host held 0, mHeldFailure goes from -1 to 0; when
        // the field returns, 0 is written back and -1 again marks that nothing is held.
        if (mHeldFailure < 0) {
            mHeldFailure = adapter.get_int(mFailureId);
        }
        adapter.set_int(mFailureId, 6);
        return;
    }
    if (mHeldFailure >= 0) {
        adapter.set_int(mFailureId, mHeldFailure);
        mHeldFailure = -1;
    }
}

void Alternator::save_state(IDataReceiver& receiver) const
{
    System::save_state(receiver);
    receiver.set_bool(Helpers::format("system.electrical.alternator[%u].on", mNumber).c_str(),
                      get_adapter().get_int(DataId::cockpit_electrical_generator_on, static_cast<int>(mNumber)) == 1);
}

void Alternator::load_state(const IDataProvider& provider)
{
    System::load_state(provider);
    ISimAdapter& adapter = get_adapter();
    const std::string key = Helpers::format("system.electrical.alternator[%u].on", mNumber);
    if (provider.has_key(key.c_str())) {
        adapter.set_int(DataId::cockpit_electrical_generator_on, static_cast<int>(mNumber),
                        provider.get_bool(key.c_str()) ? 1 : 0);
    }
    // Comes after the saved switch is applied, so a start with engines running turns the generator
    // on even if it was saved off.
    if (adapter.get_int(DataId::operation_prefs_startup_running) != 0) {
        adapter.set_int(DataId::cockpit_electrical_generator_on, static_cast<int>(mNumber), 1);
    }
}

void Alternator::set_force_on(bool force)
{
    mForceOn = force;
}
// Keeps the address, so the source must outlive this object.
void Alternator::set_field_ratioprovider(const IRatioProvider& field)
{
    mField = &field;
}
unsigned Alternator::get_number() const
{
    return mNumber;
}

} // namespace ZYR
