/*
 * Counts lines by filling each one with words until the measured width passes the limit.
 */
#include "ui/WrappedText.h"

#include "host/IGraphicsAdapter.h"

namespace ZYR {
namespace UI {

int WrappedText::count_lines(const IGraphicsAdapter& graphics_adapter, const std::string& text, int wrap_width)
{
    int lines = 1;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(at, end - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        // With a wrap width of 100, "alpha" at 60 fits, "alpha beta" at 110 does not, so "beta"
        // opens line two. An empty line takes any word.
        if (!line.empty() && graphics_adapter.measure_string(longer.c_str()) > static_cast<float>(wrap_width)) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
        at = end + 1;
    }
    return lines;
}

} // namespace UI
} // namespace ZYR
