#pragma once
#include "host/IGraphicsLibrary.h"

namespace ZYR {

class IExtraGraphicsLibrary;
class IGraphicsMatrixProvider;
class IOpenGLTextureHelper;

// The drawing library: OpenGL in the coordinates the host has set up for the current
// drawing callback. Shapes wait in GLState, which draws those of one kind that follow one
// another in one call.
class OpenGL : public IGraphicsLibrary
{
public:
    OpenGL(IGraphicsMatrixProvider& matrix_provider, IOpenGLTextureHelper& texture_helper);
    // Deletes every cached image.
    ~OpenGL() override;
    OpenGL(const OpenGL&) = delete;
    OpenGL& operator=(const OpenGL&) = delete;

    void draw_abs_line(int x1, int y1, int x2, int y2, Color const& colour, int width) override;
    void draw_abs_line(const Points& points, Color const& colour, int width) override;
    void draw_abs_poly(const Points& points, Color const& colour) override;
    void draw_abs_rect(int x1, int y1, int x2, int y2, Color const& colour) override;
    void draw_circle(int x, int y, int radius, Color const& colour) override;
    void draw_circle(int x, int y, int radius, Color const& centre, Color const& edge) override;
    IGraphicsImage* new_image(const char* path) override;
    IGraphicsImage* cache_image(const char* path) override;
    void begin_scissor(int left, int top, int right, int bottom) override;
    void end_scissor() override;

    // Images made before this is called never draw.
    void set_extra_graphics_library(IExtraGraphicsLibrary& library) { extra_graphics_library = &library; }

    // Window x and y of a point (x, y, z, w): gluProject without the depth.
    static void modelview_to_window_coords(int* out, const float* point, const float* modelview,
                                           const float* projection, const int* viewport);
    // out = matrix × vector, the 4×4 matrix stored column by column.
    static void multMatrixVec4f(float* out, const float* matrix, const float* vector);

private:
    IGraphicsMatrixProvider& matrix_provider;
    IOpenGLTextureHelper& texture_helper;
    IExtraGraphicsLibrary* extra_graphics_library = nullptr;
};

} // namespace ZYR
