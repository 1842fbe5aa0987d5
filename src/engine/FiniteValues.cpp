/*
 * Reads numbers from a data provider and lets them through only after a check. The loaders share
 * one pattern: an absent key returns false without a log line, a refused number returns false with
 * one, and the caller's variable is written only on success. A caller can therefore set its
 * default first and ignore the result.
 */
#include "engine/FiniteValues.h"

#include <cmath>

#include "core/IDataProvider.h"
#include "core/Log.h"
#include "host/ISimAdapter.h"

namespace ZYR {

bool FiniteValues::load_float(const IDataProvider& provider, const std::string& key, float& value)
{
    if (!provider.has_number(key.c_str())) {
        return false;
    }
    const float stored = provider.get_float(key.c_str());
    if (!std::isfinite(stored)) {
        Log::log() << "State value of " << key << " is not a number; the current value is kept" << std::endl;
        return false;
    }
    value = stored;
    return true;
}

bool FiniteValues::load_double(const IDataProvider& provider, const std::string& key, double& value)
{
    if (!provider.has_number(key.c_str())) {
        return false;
    }
    const double stored = provider.get_double(key.c_str());
    if (!std::isfinite(stored)) {
        Log::log() << "State value of " << key << " is not a number; the current value is kept" << std::endl;
        return false;
    }
    value = stored;
    return true;
}

bool FiniteValues::load_checked_float(const IDataProvider& provider, const std::string& key, float& value,
                                      const std::function<bool(float)>& valid, const char* rule)
{
    if (!provider.has_number(key.c_str())) {
        return false;
    }
    const float stored = provider.get_float(key.c_str());
    // The finite test comes first, so valid is never called with NaN or an infinity.
    if (!std::isfinite(stored) || !valid(stored)) {
        std::string text;
        // Fetched as text so that the log shows the entry as stored, not as converted to a number.
        // The value logged after it is the caller's, still unchanged here.
        provider.get_string(key.c_str(), text);
        Log::log() << "Engine data value " << key << "=" << text << " must be " << rule << "; " << value
                   << " is used instead" << std::endl;
        return false;
    }
    value = stored;
    return true;
}

bool FiniteValues::load_index(const IDataProvider& provider, const std::string& key, int count, int& index)
{
    if (!provider.has_number(key.c_str())) {
        return false;
    }
    const int stored = provider.get_int(key.c_str());
    // A count of 3 accepts 0, 1 and 2; a count of 0 refuses every index.
    if (stored < 0 || stored >= count) {
        Log::log() << "State value of " << key << " is out of range (" << stored << "); the default is kept"
                   << std::endl;
        return false;
    }
    index = stored;
    return true;
}

} // namespace ZYR
