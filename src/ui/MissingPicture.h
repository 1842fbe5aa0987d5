#pragma once
#include <string>

namespace ZYR {

class Color;
class IGraphicsAdapter;

namespace UI {

// The place of a picture that is not installed: a closed frame, and inside it the
// file's name over "not installed" when they fit, so the pilot knows what is missing.
// The texts are measured once, when it is made.
class MissingPicture
{
public:
    static constexpr const char* NOT_INSTALLED = "not installed";

    MissingPicture(const IGraphicsAdapter& graphics, const std::string& path);
    // Edges in host coordinates (y up); the frame lies on them.
    void draw(IGraphicsAdapter& graphics, const Color& frame, const Color& text, int left, int top, int right,
              int bottom) const;

private:
    std::string name;
    int name_width;
    int notice_width;
};

} // namespace UI
} // namespace ZYR
