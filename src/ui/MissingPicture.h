#pragma once
#include <string>

namespace ZYR {

class Color;
class IGraphicsAdapter;

namespace UI {

// The place of a picture that is not installed: a closed frame, and inside it the
// file's name over "not installed" when they fit, so the pilot knows what is missing.
class MissingPicture
{
public:
    static constexpr const char* NOT_INSTALLED = "not installed";

    // Edges in host coordinates (y up); the frame lies on them.
    static void draw(IGraphicsAdapter& graphics, const std::string& path, const Color& frame, const Color& text,
                     int left, int top, int right, int bottom);
};

} // namespace UI
} // namespace ZYR
