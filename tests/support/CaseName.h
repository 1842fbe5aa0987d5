#pragma once

#include <cctype>
#include <string>

namespace ZYR::TestSupport {

// A case's text as a test name: gtest takes only letters, digits and underscores.
inline std::string case_name(const std::string& text)
{
    std::string name;
    for (const char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace ZYR::TestSupport
