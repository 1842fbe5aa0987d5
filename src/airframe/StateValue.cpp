/*
 * Reads one number by its key and passes it on only after checking it, leaving the caller's
 * default in place otherwise.
 */
#include "airframe/StateValue.h"

#include <cmath>

#include "core/IDataProvider.h"
#include "core/Log.h"

namespace ZYR {

bool StateValue::load_float(const IDataProvider& provider, const std::string& key, float min, float max, float& value)
{
    if (!provider.has_number(key.c_str())) {
        return false;
    }
    const double read = provider.get_double(key.c_str());
    // NaN compares false with both limits, so the range test alone would let it through.
    if (!std::isfinite(read) || read < min || read > max) {
        Log::log() << "State value " << key << " out of range, default kept" << std::endl;
        return false;
    }
    value = static_cast<float>(read);
    return true;
}

} // namespace ZYR
