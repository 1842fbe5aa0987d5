#pragma once
#include <cstdio>
#include <string>

namespace ZYRTest {

// Runs a shell command and answers what it wrote; status is pclose's, -1 when it could not start.
inline std::string run_command(const std::string& command, int& status)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while (pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, n);
    }
    status = pipe == nullptr ? -1 : ::pclose(pipe);
    return output;
}

} // namespace ZYRTest
