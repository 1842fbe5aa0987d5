#pragma once
// The plug-in's calls a real host answers with 0 or ignores (an accessor of another type, a
// write to a read-only item or to one whose override is off, an array access past its end, a
// host name the host lacks, a name registered twice), as the stand-in logs them: a flight
// expects none. The known harmless read-only writes are logged
// apart ("stand-in: known read-only write: ...") and allowed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "StandinHost.h"

namespace ZYRTest {

// The misuse lines of a host log, e.g. zyr-host's with --quiet.
inline std::vector<std::string> host_misuse_lines(const std::string& log)
{
    std::vector<std::string> found;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("stand-in: misuse: ", 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

inline void expect_no_host_misuse(const std::vector<std::string>& misuses)
{
    std::string listed;
    for (const std::string& line : misuses) {
        listed += line + "\n";
    }
    EXPECT_TRUE(misuses.empty()) << misuses.size() << " host misuses:\n" << listed;
}

// A zyr-host run, from its log.
inline void expect_no_host_misuse(const std::string& log)
{
    expect_no_host_misuse(host_misuse_lines(log));
}

// A flight on the stand-in in this process.
inline void expect_no_host_misuse()
{
    expect_no_host_misuse(zyr_standin::Host::get().misuses());
}

} // namespace ZYRTest
