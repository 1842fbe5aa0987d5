#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "core/FileDataContainer.h"

namespace ZYRTest {

// Every item of a saved state but the session's clock times.
inline std::map<std::string, std::string> session_items(const ZYR::FileDataContainer& file)
{
    std::map<std::string, std::string> found;
    std::istringstream lines(file.to_string());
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

// The same keys, the same texts, and numbers within the tolerance the key is given (a
// short second session leaves them a hair apart).
inline void expect_same_items(const std::map<std::string, std::string>& before,
                              const std::map<std::string, std::string>& after,
                              const std::function<double(const std::string& key, double value)>& tolerance)
{
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [key, text] : before) {
        const auto found = after.find(key);
        ASSERT_NE(found, after.end()) << key;
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end != text.c_str() && *end == '\0') {
            EXPECT_NEAR(std::strtod(found->second.c_str(), nullptr), value, tolerance(key, value)) << key;
        } else {
            EXPECT_EQ(found->second, text) << key;
        }
    }
}

} // namespace ZYRTest
