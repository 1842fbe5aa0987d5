#pragma once
#include <string>

namespace ZYR {

class IGraphicsAdapter;

namespace UI {

// How the host lays out a text it wraps: it breaks before a word that would
// pass the wrap width (a word longer than a line stays on its own line).
class WrappedText
{
public:
    static constexpr int LINE_HEIGHT = 12;

    // The number of lines, 1 for a text without a break.
    static int count_lines(const IGraphicsAdapter& graphics_adapter, const std::string& text, int wrap_width);
};

} // namespace UI
} // namespace ZYR
