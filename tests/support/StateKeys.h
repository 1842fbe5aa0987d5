#pragma once
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/DataContainer.h"

namespace ZYRTest {

// The keys a part wrote into a store.
inline std::set<std::string> state_keys(const ZYR::DataContainer& data)
{
    std::set<std::string> keys;
    const std::string text = data.to_string();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        keys.insert(line.substr(0, line.find('=')));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return keys;
}

// Every key and value of a saved state but the session times, which follow the wall clock.
inline std::map<std::string, std::string> state_items(const ZYR::DataContainer& data)
{
    std::map<std::string, std::string> found;
    std::istringstream lines(data.to_string());
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equal = line.find('=');
        const std::string key = line.substr(0, equal);
        const bool session_time = key.size() > 5 && key.compare(key.size() - 5, 5, ".time") == 0;
        if (equal != std::string::npos && !session_time) {
            found[key] = line.substr(equal + 1);
        }
    }
    return found;
}

} // namespace ZYRTest
