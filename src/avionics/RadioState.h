#pragma once

#include <string>

#include "host/DataId.h"

namespace ZYR {

class IDataProvider;
class IDataReceiver;
class ISimAdapter;

// The host items a receiver carries from one flight to the next: its active and standby
// frequency and its power switch, under the receiver's id + ".actfreq", ".sbyfreq", ".power".
class RadioState
{
public:
    RadioState(ISimAdapter& adapter, DataId active, DataId standby, DataId power);

    void save(const std::string& id, IDataReceiver& receiver) const;
    void load_frequencies(const std::string& id, const IDataProvider& provider);
    // With the saved power kept, the saved switch returns (when saved); else the radio is
    // switched on to on_value.
    void load_power(const std::string& id, const IDataProvider& provider, bool saved_power, int on_value);
    int get_power() const;
    void set_power(int value);

    // Writes the key's value into the host item when the key is present.
    static void restore(ISimAdapter& adapter, const IDataProvider& provider, const std::string& key, DataId item);

private:
    ISimAdapter& mAdapter;
    DataId mActive;
    DataId mStandby;
    DataId mPower;
};

} // namespace ZYR
