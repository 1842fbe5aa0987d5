/*
 * Renders OpenGL into a block of memory through OSMesa and reads the pixels back from there.
 * create() sizes mBuffer and makes a context that draws into it, begin_frame() prepares the view
 * for a frame, and save_png(), pixel() and area() copy out of the buffer. Its rows run from the
 * bottom of the screen up, four bytes to a pixel. A null mContext stands for having no context,
 * and the drawing and reading methods then do nothing or return an empty result.
 */
#include "GLContext.h"

#include "HostFont.h"

#include <GL/osmesa.h>
#include <lodepng.h>

#include <algorithm>

namespace zyr_standin {

GLContext& GLContext::instance()
{
    static GLContext mInstance;
    return mInstance;
}

bool GLContext::create(int width, int height)
{
    // The old context goes even when the new size is refused, so after a failed create() there is
    // none.
    destroy();
    if (width <= 0 || height <= 0) {
        return false;
    }
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
    if (context == nullptr) {
        return false;
    }
    // The memory has to exist before the context is made current, as OSMesa draws straight into
    // it, and it must not be resized while in use. 1024 by 768 takes 3145728 bytes.
    mBuffer.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    if (!OSMesaMakeCurrent(context, mBuffer.data(), GL_UNSIGNED_BYTE, width, height)) {
        OSMesaDestroyContext(context);
        mBuffer.clear();
        return false;
    }
    mContext = context;
    mWidth = width;
    mHeight = height;
    return true;
}

void GLContext::destroy()
{
    // The font's texture belongs to the context that is about to go, so its name must not be used
    // in the next one.
    HostFont::forget_texture();
    if (mContext != nullptr) {
        OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
        // The context is released before the buffer is cleared, because it holds a pointer into
        // it.
        OSMesaDestroyContext(static_cast<OSMesaContext>(mContext));
        mContext = nullptr;
    }
    mBuffer.clear();
    mWidth = mHeight = 0;
}

void GLContext::begin_frame()
{
    if (mContext == nullptr) {
        return;
    }
    OSMesaMakeCurrent(static_cast<OSMesaContext>(mContext), mBuffer.data(), GL_UNSIGNED_BYTE, mWidth, mHeight);
    glViewport(0, 0, mWidth, mHeight);
    // glClear respects the scissor box, so one left enabled by earlier drawing would keep part of
    // the old picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The scene leaves the far plane in the depth buffer where it drew nothing.
    glClearDepth(1.0);
    glDepthFunc(GL_LESS);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel. Vertices given by x and y alone have z = 0, which lies within the -1
    // to 1 range.
    glOrtho(0.0, mWidth, 0.0, mHeight, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GLContext::end_frame()
{
    if (mContext != nullptr) {
        glFinish();
    }
}

void GLContext::active_texture(int unit)
{
    using ActiveTexture = void (*)(GLenum);
    static ActiveTexture mActive = reinterpret_cast<ActiveTexture>(OSMesaGetProcAddress("glActiveTexture"));
    if (mContext != nullptr && mActive != nullptr && unit >= 0 && unit < 8) {
        mActive(static_cast<GLenum>(GL_TEXTURE0 + unit));
    }
}

bool GLContext::save_png(const std::string& path, int left, int top, int right, int bottom) const
{
    if (mContext == nullptr) {
        return false;
    }
    glFinish();
    if (!clamp_to_screen(left, top, right, bottom)) {
        return false;
    }
    const unsigned w = static_cast<unsigned>(right - left);
    const unsigned h = static_cast<unsigned>(top - bottom);
    std::vector<unsigned char> image(static_cast<size_t>(w) * h * 4);
    // The buffer's first row is the bottom of the screen; PNG rows run top down.
    for (unsigned row = 0; row < h; ++row) {
        // With top = 100, PNG row 0 comes from buffer row 99, and the last PNG row comes from row
        // bottom.
        const size_t source_row = static_cast<size_t>(top - 1) - row;
        const unsigned char* source = mBuffer.data() + (source_row * static_cast<size_t>(mWidth) + left) * 4;
        std::copy(source, source + w * 4, image.begin() + static_cast<long>(row * w * 4));
    }
    return lodepng::encode(path, image, w, h) == 0;
}

std::vector<unsigned char> GLContext::pixel(int x, int y) const
{
    if (mContext == nullptr || x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return {0, 0, 0, 0};
    }
    glFinish();
    const unsigned char* p = mBuffer.data() + (static_cast<size_t>(y) * mWidth + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::vector<unsigned char> GLContext::area(int left, int top, int right, int bottom) const
{
    std::vector<unsigned char> out;
    if (mContext == nullptr) {
        return out;
    }
    glFinish();
    if (!clamp_to_screen(left, top, right, bottom)) {
        return out;
    }
    for (int row = bottom; row < top; ++row) {
        const unsigned char* source = mBuffer.data() + (static_cast<size_t>(row) * mWidth + left) * 4;
        out.insert(out.end(), source, source + static_cast<size_t>(right - left) * 4);
    }
    return out;
}

// Right and top are exclusive edges, so they may equal the screen size. On a width of 100, -10 to
// 20 becomes 0 to 20, while 120 to 150 becomes 100 to 100 and is refused, as are swapped edges.
bool GLContext::clamp_to_screen(int& left, int& top, int& right, int& bottom) const
{
    left = std::clamp(left, 0, mWidth);
    right = std::clamp(right, 0, mWidth);
    bottom = std::clamp(bottom, 0, mHeight);
    top = std::clamp(top, 0, mHeight);
    return left < right && bottom < top;
}

} // namespace zyr_standin

// Mesa keeps a few allocations of its first context for the life of the process;
// the leak checker of sanitizer builds is told they are Mesa's, not ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libOSMesa.so\n";
}
