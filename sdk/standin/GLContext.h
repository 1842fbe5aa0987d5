#pragma once
#include <string>
#include <vector>

namespace zyr_standin {

// An offscreen OpenGL context the size of the host's screen, made only when a test asks.
class GLContext
{
public:
    static GLContext& instance();

    bool create(int width, int height);
    void destroy();
    bool is_current() const { return mContext != nullptr; }
    // Clears the screen and sets window pixel coordinates, origin lower left.
    void begin_frame();
    // Finishes the frame's drawing.
    void end_frame();
    void active_texture(int unit);
    // Writes the rectangle (left, top, right, bottom, y up) as an RGBA PNG; false without a context.
    bool save_png(const std::string& path, int left, int top, int right, int bottom) const;
    // RGBA of one screen pixel; all zero without a context.
    std::vector<unsigned char> pixel(int x, int y) const;
    // RGBA of the pixels of the rectangle (left, top, right, bottom, y up) that lie on the
    // screen, row by row from the bottom; empty without a context.
    std::vector<unsigned char> area(int left, int top, int right, int bottom) const;

private:
    GLContext() = default;
    // Cuts the rectangle to the screen; false when nothing of it is left.
    bool clamp_to_screen(int& left, int& top, int& right, int& bottom) const;
    void* mContext = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<unsigned char> mBuffer;
};

} // namespace zyr_standin
