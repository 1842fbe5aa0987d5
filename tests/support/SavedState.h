#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "core/CyphredFileDataContainer.h"
#include "core/FileDataContainer.h"
#include "core/system/ScrambleKeys.h"

namespace ZYRTest {

// An empty store that reads a plain state file, or with scrambled one written under the
// stand-alone economy.
inline std::unique_ptr<ZYR::FileDataContainer> state_file_reader(bool scrambled)
{
    if (scrambled) {
        return std::make_unique<ZYR::CyphredFileDataContainer>(
            ZYR::ScrambleKeys::get_key(ZYR::ScrambleKeyId::standalone_economy).c_str());
    }
    return std::make_unique<ZYR::FileDataContainer>();
}

// Whether a saved key is a session's time, which follows the wall clock.
inline bool is_session_time(const std::string& key)
{
    static const std::regex session_time(R"(\.(time|lastsessionendtime)$)");
    return std::regex_search(key, session_time);
}

// Every key and value of a saved state file but the session's times.
inline std::map<std::string, std::string> saved_items(const std::string& path)
{
    ZYR::FileDataContainer file;
    EXPECT_TRUE(file.load(path.c_str())) << path;
    std::map<std::string, std::string> items;
    std::istringstream lines(file.to_string());
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equal = line.find('=');
        const std::string key = line.substr(0, equal);
        if (equal != std::string::npos && !is_session_time(key)) {
            items[key] = line.substr(equal + 1);
        }
    }
    return items;
}

// The state file at path as if its session had ended the seconds earlier: every session time
// moves back by them, as a gap between two sessions leaves them.
inline void move_session_back(const std::string& path, double seconds)
{
    ZYR::FileDataContainer file;
    ASSERT_TRUE(file.load(path.c_str())) << path;
    std::istringstream lines(file.to_string());
    int moved = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string key = line.substr(0, line.find('='));
        if (line.find('=') != std::string::npos && is_session_time(key)) {
            file.set_double(key.c_str(), file.get_double(key.c_str()) - seconds);
            ++moved;
        }
    }
    EXPECT_GT(moved, 0) << path;
    ASSERT_TRUE(file.save(path.c_str())) << path;
}

// A frame of gyro wander moves a horizon by up to a few hundredths of a degree.
inline bool is_horizon_item(const std::string& key)
{
    return key.rfind("instruments.attitude.", 0) == 0;
}

// Each item saved again as it was: texts equal, numbers within the tolerance the key's value allows.
inline void expect_items_kept(const std::map<std::string, std::string>& before,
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

// How often each line of a log comes, without its time stamp.
inline std::map<std::string, int> log_line_counts(const std::string& log)
{
    std::map<std::string, int> counts;
    std::istringstream lines(log);
    const std::regex stamp(R"(^\[ZYR [0-9:]+\] )");
    for (std::string line; std::getline(lines, line);) {
        ++counts[std::regex_replace(line, stamp, "")];
    }
    return counts;
}

} // namespace ZYRTest
