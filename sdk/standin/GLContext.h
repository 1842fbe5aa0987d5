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

private:
    GLContext() = default;
    void* mContext = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<unsigned char> mBuffer;
};

} // namespace zyr_standin
