/*
 * Keeps a list of labels and the index of the chosen one, saved under the station's number.
 * Options must be added before a choice is set or loaded, because both are checked against the
 * current list and a bad index leaves the old choice in place.
 */
#include "walkaround/LoadStationOptions.h"

#include <cmath>
#include <cstdio>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Log.h"

namespace ZYR {

namespace {
std::string option_key(unsigned station)
{
    char key[96];
    std::snprintf(key, sizeof key, "weightandbalance.loadstations[%d].option", static_cast<int>(station));
    return key;
}
} // namespace

void LoadStationOptions::add_option(const char* label)
{
    // A null label still takes a place in the list, so the indices of later options do not shift.
    mOptions.emplace_back(label ? label : "");
}

void LoadStationOptions::set_current_option_index(unsigned index)
{
    if (index < mOptions.size()) {
        mCurrent = index;
    }
}

void LoadStationOptions::save_state(IDataReceiver& receiver) const
{
    receiver.set_int(option_key(mStationIndex).c_str(), static_cast<int>(mCurrent));
}

void LoadStationOptions::load_state(const IDataProvider& provider)
{
    const std::string key = option_key(mStationIndex);
    if (!provider.has_number(key.c_str())) {
        return;
    }
    const double read = provider.get_double(key.c_str());
    // Only whole numbers inside the list pass: with three options 0, 1 and 2 are taken, while 3
    // and 1.5 keep the current choice.
    if (!std::isfinite(read) || read < 0.0 || read >= static_cast<double>(mOptions.size()) ||
        read != std::floor(read)) {
        // A station without options saves 0: that is no fault worth a line.
        if (!(mOptions.empty() && read == 0.0)) {
            Log::log() << "State value " << key << " out of range, default kept" << std::endl;
        }
        return;
    }
    mCurrent = static_cast<unsigned>(read);
}

} // namespace ZYR
