#pragma once
#include <set>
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

} // namespace ZYRTest
