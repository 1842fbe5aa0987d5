#include "ui/TextCharacters.h"

namespace ZYR {
namespace UI {

namespace {

// The bytes of the character that starts at `at`: a lead byte takes only the
// continuation bytes that really follow it.
std::size_t step(const std::string& text, std::size_t at)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    std::size_t n = 1;
    while (n <= extra && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

} // namespace

int TextCharacters::count(const std::string& text)
{
    int n = 0;
    for (std::size_t at = 0; at < text.size(); at += step(text, at))
        ++n;
    return n;
}

std::size_t TextCharacters::offset(const std::string& text, int index)
{
    std::size_t at = 0;
    for (int k = 0; k < index && at < text.size(); ++k)
        at += step(text, at);
    return at;
}

std::string TextCharacters::part(const std::string& text, int first, int length)
{
    const std::size_t from = offset(text, first);
    const std::size_t to = offset(text, first + length);
    return text.substr(from, to - from);
}

} // namespace UI
} // namespace ZYR
