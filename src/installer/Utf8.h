#pragma once
#include <string>

namespace ZYR {

// UTF-8 to and from wide characters (one character per code point).
class Utf8
{
public:
    Utf8() = delete;

    static std::string encode(const std::wstring& text);
    // False at the first broken sequence when strict; otherwise a broken
    // sequence becomes U+FFFD and the result is always true.
    static bool decode(const std::string& bytes, std::wstring& text, bool strict);
};

} // namespace ZYR
