#pragma once
#include <cstddef>
#include <string>

namespace ZYR {
namespace UI {

// Texts are UTF-8: what a pilot sees as one character may take several bytes.
class TextCharacters
{
public:
    // The characters of a text; a stray byte counts as one.
    static int count(const std::string& text);
    // The byte offset of character `index` (clamped to the text).
    static std::size_t offset(const std::string& text, int index);
    // Characters `first` to `first + length` (clamped).
    static std::string part(const std::string& text, int first, int length);
};

} // namespace UI
} // namespace ZYR
