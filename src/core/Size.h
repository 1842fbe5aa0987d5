#pragma once

namespace ZYR {

// Integer width and height of a window or an area of it.
class Size
{
public:
    Size(int width, int height);
    virtual ~Size();

    int width() const;
    int height() const;

private:
    int m_width;
    int m_height;
};

} // namespace ZYR
