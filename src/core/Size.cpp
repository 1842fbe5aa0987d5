#include "core/Size.h"

namespace ZYR {

Size::Size(int width, int height)
    : m_width(width)
    , m_height(height)
{
}

Size::~Size() = default;

int Size::width() const
{
    return m_width;
}

int Size::height() const
{
    return m_height;
}

} // namespace ZYR
