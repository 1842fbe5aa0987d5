/*
 * Turns lines, polygons, rectangles and circles into coloured vertices for the shared GLState, and
 * hands out images. A shape whose point count suits a batch goes through begin, vertex and
 * end_operation; other shapes are drawn on their own between begin_single and end_single. The
 * scissor is state outside the vertices, so the scissor calls flush the waiting shapes before they
 * change it. The host's matrices turn the scissor corners into window pixels.
 */
#include "host/xplane/OpenGL.h"

#include <GL/gl.h>

#include <cmath>

#include "host/Color.h"
#include "host/IGraphicsMatrixProvider.h"
#include "host/xplane/GLState.h"
#include "host/xplane/OpenGLImage.h"

namespace ZYR {

namespace {

GLState::Colour colour_of(Color const& colour)
{
    return {colour.get_red_ratio(), colour.get_green_ratio(), colour.get_blue_ratio(), colour.get_alpha_ratio()};
}

// Whole pixels, the coordinates truncated towards zero.
float pixel(float coordinate)
{
    // The fraction is dropped on both sides of zero, so 0.9 and -0.9 both give 0.
    return static_cast<float>(static_cast<GLint>(coordinate));
}

float pixel(int coordinate)
{
    return static_cast<float>(coordinate);
}

// The points as one shape: with as many points as the kind takes, drawn together with the
// shapes of that kind around it, else on its own in the mode.
void shape(const Points& points, GLState::Kind kind, std::size_t batched, GLenum mode, Color const& colour)
{
    GLState& gl = GLState::get();
    const GLState::Colour c = colour_of(colour);
    // Two points as a strip are the same as one separate line, and a three-point polygon is a
    // triangle, so these can join a batch. Any other count, zero included, goes on its own.
    const bool single = points.size() != batched;
    if (single)
        gl.begin_single(points.size());
    else
        gl.begin(kind, batched);
    for (const Point& p : points)
        gl.vertex(pixel(p.x), pixel(p.y), c);
    if (single)
        gl.end_single(mode, false);
    gl.end_operation();
}

} // namespace

OpenGL::OpenGL(IGraphicsMatrixProvider& matrix_provider, IOpenGLTextureHelper& texture_helper)
    : matrix_provider(matrix_provider)
    , texture_helper(texture_helper)
{
}

OpenGL::~OpenGL()
{
    // The cache is static, so pointers handed out by cache_image end here. Images from new_image
    // are not in it and must be deleted by their holder.
    OpenGLImage::clear_cache();
}

void OpenGL::draw_abs_line(int x1, int y1, int x2, int y2, Color const& colour, int width)
{
    GLState& gl = GLState::get();
    // The width is not part of a vertex, so it is set before the points. It is not put back
    // afterwards.
    gl.set_line_width(static_cast<GLfloat>(width));
    const GLState::Colour c = colour_of(colour);
    gl.begin(GLState::Kind::LINES, 2);
    gl.vertex(pixel(x1), pixel(y1), c);
    gl.vertex(pixel(x2), pixel(y2), c);
    gl.end_operation();
}

void OpenGL::draw_abs_line(const Points& points, Color const& colour, int width)
{
    GLState::get().set_line_width(static_cast<GLfloat>(width));
    // Five points give four joined segments; the last point is not joined to the first.
    shape(points, GLState::Kind::LINES, 2, GL_LINE_STRIP, colour);
}

void OpenGL::draw_abs_poly(const Points& points, Color const& colour)
{
    // GL_POLYGON fills only convex outlines correctly, so the points must go round a convex shape
    // in order.
    shape(points, GLState::Kind::TRIANGLES, 3, GL_POLYGON, colour);
}

void OpenGL::draw_abs_rect(int x1, int y1, int x2, int y2, Color const& colour)
{
    GLState& gl = GLState::get();
    const GLState::Colour c = colour_of(colour);
    // The corners go round the edge; listing them crosswise would fold the quad into a bow tie.
    gl.begin(GLState::Kind::QUADS, 4);
    gl.vertex(pixel(x1), pixel(y1), c);
    gl.vertex(pixel(x2), pixel(y1), c);
    gl.vertex(pixel(x2), pixel(y2), c);
    gl.vertex(pixel(x1), pixel(y2), c);
    gl.end_operation();
}

void OpenGL::draw_circle(int x, int y, int radius, Color const& colour)
{
    draw_circle(x, y, radius, colour, colour);
}

void OpenGL::draw_circle(int x, int y, int radius, Color const& centre, Color const& edge)
{
    const float cx = static_cast<float>(x);
    const float cy = static_cast<float>(y);
    const double r = radius;
    const GLState::Colour rim = colour_of(edge);
    GLState& gl = GLState::get();
    // One centre and 46 rim points, since i runs from 0 to 45 inclusive.
    gl.begin_single(47);
    gl.vertex(cx, cy, colour_of(centre));
    // One 45th of a full turn, 8 degrees: the point at i = 45 falls on the first again and closes
    // the fan.
    const float step = 0.13962634f;
    for (int i = 0; i <= 45; ++i) {
        const float a = static_cast<float>(i) * step;
        gl.vertex(static_cast<float>(cx - r * std::cos(static_cast<double>(a))),
                  static_cast<float>(cy + r * std::sin(static_cast<double>(a))), rim);
    }
    gl.end_single(GL_TRIANGLE_FAN, false);

    // A smoothed rim in the edge colour, at whatever line width was last set.
    gl.begin_single(301);
    for (int i = 0; i <= 300; ++i) {
        // Steps of 1.2 degrees: i = 75 is a quarter turn and gives (cx, cy + r).
        const float a = 6.2831855f * static_cast<float>(i) / 300.0f;
        gl.vertex(static_cast<float>(cx + r * std::cos(static_cast<double>(a))),
                  static_cast<float>(cy + r * std::sin(static_cast<double>(a))), rim);
    }
    gl.end_single(GL_LINE_LOOP, true);
    gl.end_operation();
}

IGraphicsImage* OpenGL::new_image(const char* path)
{
    // Nothing is read yet: the caller owns the image and must call load before it can draw.
    return new OpenGLImage(path, extra_graphics_library, texture_helper);
}

IGraphicsImage* OpenGL::cache_image(const char* path)
{
    // The cache keeps ownership, and equal paths share one object, so the caller must not delete
    // it.
    return OpenGLImage::load_from_cache(path, extra_graphics_library, texture_helper);
}

void OpenGL::multMatrixVec4f(float* out, const float* matrix, const float* vector)
{
    for (int i = 0; i < 4; ++i) {
        // With an identity matrix whose element 12 is 10, the vector (3, 0, 0, 1) gives out[0] = 3
        // + 10 = 13. The whole vector is read again for each row, so out must not be the same
        // array.
        out[i] =
            vector[0] * matrix[i] + vector[1] * matrix[i + 4] + vector[2] * matrix[i + 8] + vector[3] * matrix[i + 12];
    }
}

void OpenGL::modelview_to_window_coords(int* out, const float* point, const float* modelview, const float* projection,
                                        const int* viewport)
{
    float eye[4];
    float clip[4];
    multMatrixVec4f(eye, modelview, point);
    multMatrixVec4f(clip, projection, eye);
    // Identity matrices leave clip[3] at the point's own w, which begin_scissor sets to 1.
    const float ndc_x = clip[0] / clip[3];
    const float ndc_y = clip[1] / clip[3];
    // Maps -1..1 onto the viewport: 0.5 with a viewport starting at 100 and 800 wide gives 0.75 *
    // 800 + 100 = 700.
    out[0] =
        static_cast<int>((ndc_x * 0.5f + 0.5f) * static_cast<float>(viewport[2]) + static_cast<float>(viewport[0]));
    out[1] =
        static_cast<int>((ndc_y * 0.5f + 0.5f) * static_cast<float>(viewport[3]) + static_cast<float>(viewport[1]));
}

void OpenGL::begin_scissor(int left, int top, int right, int bottom)
{
    // Identity and an empty viewport stand in for matrices the host does not give.
    float projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float modelview[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int viewport[4] = {0, 0, 0, 0};
    matrix_provider.get_projection_matrix(projection);
    matrix_provider.get_modelview_matrix(modelview);
    matrix_provider.get_viewport(viewport);
    // glScissor wants the lower left corner and a size, so bottom pairs with left. Top must lie
    // above bottom in the window, as a negative height is refused by OpenGL.
    const float lower_left[4] = {static_cast<float>(left), static_cast<float>(bottom), 0.0f, 1.0f};
    const float upper_right[4] = {static_cast<float>(right), static_cast<float>(top), 0.0f, 1.0f};
    int ll[2];
    int ur[2];
    modelview_to_window_coords(ll, lower_left, modelview, projection, viewport);
    modelview_to_window_coords(ur, upper_right, modelview, projection, viewport);
    // Shapes still waiting were asked for before the clipping and must be drawn without it.
    GLState::get().flush();
    glEnable(GL_SCISSOR_TEST);
    glScissor(ll[0], ll[1], ur[0] - ll[0], ur[1] - ll[1]);
}

void OpenGL::end_scissor()
{
    // Shapes still waiting belong inside the box, so they are drawn before the test goes off.
    // Pairs do not nest: one end removes the clipping altogether.
    GLState::get().flush();
    glDisable(GL_SCISSOR_TEST);
}

} // namespace ZYR
