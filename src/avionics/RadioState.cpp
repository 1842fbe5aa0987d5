/*
 * Copies a receiver's frequencies and power switch between the host and saved data. The three
 * items are chosen at construction, while the key prefix is passed with each call. Frequencies and
 * power load separately, so the caller can decide how the switch comes back.
 */
#include "avionics/RadioState.h"

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "host/ISimAdapter.h"

namespace ZYR {

RadioState::RadioState(ISimAdapter& adapter, DataId active, DataId standby, DataId power)
    : mAdapter(adapter)
    , mActive(active)
    , mStandby(standby)
    , mPower(power)
{
}

void RadioState::save(const std::string& id, IDataReceiver& receiver) const
{
    receiver.set_int((id + ".actfreq").c_str(), mAdapter.get_int(mActive));
    receiver.set_int((id + ".sbyfreq").c_str(), mAdapter.get_int(mStandby));
    receiver.set_int((id + ".power").c_str(), mAdapter.get_int(mPower));
}

void RadioState::load_frequencies(const std::string& id, const IDataProvider& provider)
{
    restore(mAdapter, provider, id + ".actfreq", mActive);
    restore(mAdapter, provider, id + ".sbyfreq", mStandby);
}

void RadioState::load_power(const std::string& id, const IDataProvider& provider, bool saved_power, int on_value)
{
    // With saved_power set but no saved key, the host's switch stays as it is, and on_value is not
    // used.
    if (saved_power) {
        restore(mAdapter, provider, id + ".power", mPower);
    } else {
        mAdapter.set_int(mPower, on_value);
    }
}

int RadioState::get_power() const
{
    return mAdapter.get_int(mPower);
}

void RadioState::set_power(int value)
{
    mAdapter.set_int(mPower, value);
}

void RadioState::restore(ISimAdapter& adapter, const IDataProvider& provider, const std::string& key, DataId item)
{
    // Data without this key leaves the host's value alone instead of overwriting it with a
    // substitute.
    if (provider.has_number(key.c_str())) {
        adapter.set_int(item, provider.get_int(key.c_str()));
    }
}

} // namespace ZYR
