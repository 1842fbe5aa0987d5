#pragma once

#include <string>

namespace ZYR {

class IDataProvider;

// Checks numbers read back from a state file before they reach the part or
// the host: users edit these files.
class StateValue
{
public:
    StateValue() = delete;

    // Reads key into value when present. A value that is not finite or lies
    // outside min..max keeps value and logs one line naming the key; answers
    // whether value was replaced.
    static bool load_float(const IDataProvider& provider, const std::string& key, float min, float max, float& value);
};

} // namespace ZYR
