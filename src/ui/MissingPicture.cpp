#include "ui/MissingPicture.h"

#include "host/Color.h"
#include "host/IGraphicsAdapter.h"

namespace ZYR {
namespace UI {

namespace {
// Two lines of the host's text, with the room they need above and below the middle.
constexpr int LINES_HEIGHT = 32;

std::string file_name(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

MissingPicture::MissingPicture(const IGraphicsAdapter& graphics, const std::string& path)
    : name(file_name(path))
    , name_width(static_cast<int>(graphics.measure_string(name.c_str())))
    , notice_width(static_cast<int>(graphics.measure_string(NOT_INSTALLED)))
{
}

void MissingPicture::draw(IGraphicsAdapter& graphics, const Color& frame, const Color& text, int left, int top,
                          int right, int bottom) const
{
    graphics.draw_abs_line(left, top, right, top, frame, 1);
    graphics.draw_abs_line(right, top, right, bottom, frame, 1);
    graphics.draw_abs_line(right, bottom, left, bottom, frame, 1);
    graphics.draw_abs_line(left, bottom, left, top, frame, 1);
    const int w = right - left;
    if (top - bottom < LINES_HEIGHT || name_width > w || notice_width > w) {
        return;
    }
    const int middle = top - (top - bottom) / 2;
    graphics.draw_string(name.c_str(), text, left + (w - name_width) / 2, middle + 4, w);
    graphics.draw_string(NOT_INSTALLED, text, left + (w - notice_width) / 2, middle - 12, w);
}

} // namespace UI
} // namespace ZYR
