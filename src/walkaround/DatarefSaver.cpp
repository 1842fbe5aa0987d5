/*
 * Saves the current host value under a key; on load it only remembers the number, and the first
 * update writes it to the host. load_state must therefore run before that update, since a later
 * value is stored but not written. A negative index, the default, addresses the dataref as a
 * whole, another index one array element.
 */
#include "walkaround/DatarefSaver.h"

#include <cmath>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"
#include "host/ISimAdapter.h"

namespace ZYR {

DatarefSaver::DatarefSaver(ISimAdapter& adapter, DataId id, const char* key, bool is_float)
    : mSimAdapter(adapter)
    , mKey(key ? key : "")
    , mDataId(id)
    , mFloat(is_float)
{
}

void DatarefSaver::save_state(IDataReceiver& receiver) const
{
    if (mFloat) {
        const float value = mIndex < 0 ? mSimAdapter.get_float(mDataId) : mSimAdapter.get_float(mDataId, mIndex);
        if (std::isfinite(value)) {
            receiver.set_float(mKey.c_str(), value);
        }
    } else {
        receiver.set_int(mKey.c_str(),
                         mIndex < 0 ? mSimAdapter.get_int(mDataId) : mSimAdapter.get_int(mDataId, mIndex));
    }
}

void DatarefSaver::load_state(const IDataProvider& provider)
{
    if (!provider.has_number(mKey.c_str())) {
        return;
    }
    // Read as a double first so the int limits can be tested before conversion: 3000000000 is
    // refused for an int dataref but accepted for a float one.
    const double read = provider.get_double(mKey.c_str());
    const bool fits_int = read >= -2147483648.0 && read <= 2147483647.0;
    if (!std::isfinite(read) || (!mFloat && !fits_int)) {
        Log::log() << "State value " << mKey << " out of range, default kept" << std::endl;
        return;
    }
    if (mFloat) {
        mFloatValue = provider.get_float(mKey.c_str());
    } else {
        mIntValue = provider.get_int(mKey.c_str());
    }
    mHasValue = true;
}

void DatarefSaver::update(float)
{
    if (mRestored) {
        return;
    }
    // Set before the value check, so an update with nothing loaded also uses up the single
    // restore.
    mRestored = true;
    if (!mHasValue) {
        return;
    }
    if (mFloat) {
        if (mIndex < 0) {
            mSimAdapter.set_float(mDataId, mFloatValue);
        } else {
            mSimAdapter.set_float(mDataId, mIndex, mFloatValue);
        }
    } else if (mIndex < 0) {
        mSimAdapter.set_int(mDataId, mIntValue);
    } else {
        mSimAdapter.set_int(mDataId, mIndex, mIntValue);
    }
}

} // namespace ZYR
