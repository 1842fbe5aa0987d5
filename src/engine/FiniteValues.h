#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "host/DataId.h"
#include "host/ISimAdapter.h"

namespace ZYR {

class IDataProvider;

// Guards of the engine parts against values that are not numbers: the host may
// feed anything, and users edit the state files. Nothing that is not finite may
// reach the host or a state file.
class FiniteValues
{
public:
    FiniteValues() = delete;

    // value when it is finite, else fallback. Here, as every part asks many times a frame.
    static float or_fallback(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
    static double or_fallback(double value, double fallback) { return std::isfinite(value) ? value : fallback; }
    // A host item, fallback when it is not finite.
    static float host_float(const ISimAdapter& adapter, DataId id, float fallback = 0.0f)
    {
        return or_fallback(adapter.get_float(id), fallback);
    }
    static float host_float(const ISimAdapter& adapter, DataId id, int index, float fallback = 0.0f)
    {
        return or_fallback(adapter.get_float(id, index), fallback);
    }

    // Reads a stored number into value when the key is present. One that is not finite
    // keeps value and logs a line naming the key; answers whether value was replaced.
    static bool load_float(const IDataProvider& provider, const std::string& key, float& value);
    static bool load_double(const IDataProvider& provider, const std::string& key, double& value);
    // Reads a stored index; one outside 0..count-1 keeps index, with a line naming the key.
    static bool load_index(const IDataProvider& provider, const std::string& key, int count, int& index);
    // Reads a number of a data file the user may edit into value when the key is present.
    // One that is not finite or that valid refuses keeps value, with one line naming the
    // key and the rule ("above 0"); answers whether value was replaced.
    static bool load_checked_float(const IDataProvider& provider, const std::string& key, float& value,
                                   const std::function<bool(float)>& valid, const char* rule);
};

} // namespace ZYR
