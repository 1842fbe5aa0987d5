#pragma once
#include <cstddef>
#include <vector>

namespace ZYR {

// What the plug-in has set in the host's OpenGL context during one of the host's drawing
// callbacks, so that a change repeating it is skipped, and the vertices that wait to be drawn
// together: shapes of one kind drawn one after another under the same state go to OpenGL in
// one call, from client-side arrays. The host changes the context between its callbacks, so
// outside one nothing is known and each drawing operation goes to OpenGL at its end.
// One context, one drawing thread: a single instance.
class GLState
{
public:
    static GLState& get();

    // Held for the length of a host callback that draws; callbacks may nest.
    class Callback
    {
    public:
        Callback();
        ~Callback();
        Callback(const Callback&) = delete;
        Callback& operator=(const Callback&) = delete;
    };

    GLState(const GLState&) = delete;
    GLState& operator=(const GLState&) = delete;

    // The host's graphics state: true when it is the one set last in this callback.
    bool has_graphics_state(const int (&values)[7]) const;
    void graphics_state_set(const int (&values)[7]);
    // The texture of unit 0: true when it is the one bound last in this callback.
    bool has_texture(int texture) const { return mTextureKnown && mTexture == texture; }
    void texture_bound(int texture);
    // Sets the line width unless it is the current one.
    void set_line_width(float width);
    // The host callback being run, counted from 1; 0 outside one. What the host reports
    // through its input (the mouse) holds for the length of one.
    unsigned pass() const { return mDepth > 0 ? mPass : 0; }

    // Something other than this class is about to change the context (the host draws, a
    // texture is built): draw what waits, hand the context back as found and know nothing
    // from here on.
    void forget();

    struct Colour {
        float r, g, b, a;
    };
    // Shapes that are drawn together when they follow one another: quads of four vertices,
    // triangles of three, and lines of two at the current width.
    enum class Kind { QUADS, TRIANGLES, LINES };

    // Room for count vertices of the kind, after the others of that kind that wait; filled by
    // the caller with untextured or textured vertices.
    void begin(Kind kind, std::size_t count);
    void vertex(float x, float y, const Colour& colour);
    void vertex(float x, float y, float u, float v, const Colour& colour);
    // A shape drawn on its own in one call, as the OpenGL mode (a strip, a fan, a polygon or
    // a loop) between these two, smoothed or not.
    void begin_single(std::size_t count);
    void end_single(unsigned mode, bool smooth);

    // The end of one drawing operation: outside a callback what it drew goes to OpenGL now.
    void end_operation()
    {
        if (mDepth == 0)
            forget();
    }
    // Draws the vertices that wait. Anything that changes the context calls it first.
    void flush();

    // The vertices held before they must be drawn; a single shape with more makes room.
    static constexpr std::size_t ROOM = 4096;

private:
    GLState();
    void enter();
    void leave();
    void forget_values();
    void make_room(std::size_t count);
    void draw(unsigned mode, std::size_t count);
    // The texture corner the host left current, which untextured shapes are drawn with.
    void learn_texture_corner();

    // As glInterleavedArrays takes them (GL_T2F_C4F_N3F_V3F).
    struct Vertex {
        float u, v;
        float r, g, b, a;
        float nx, ny, nz;
        float x, y, z;
    };

    int mDepth = 0;
    unsigned mPass = 0;
    bool mLineWidthKnown = false;
    float mLineWidth = 0.0f;
    bool mGraphicsStateKnown = false;
    int mGraphicsState[7] = {};
    bool mTextureKnown = false;
    int mTexture = 0;
    // The texture corner and colour in force after what was given, as immediate drawing
    // would have left them.
    bool mCornerKnown = false;
    float mCorner[2] = {};
    bool mColourGiven = false;
    Colour mColour = {};
    // The client arrays point at mVertices from the first draw until the context is handed back.
    bool mArraysSet = false;
    bool mArraysMoved = false;
    // The first mCount vertices wait, of mKind.
    Kind mKind = Kind::QUADS;
    std::size_t mCount = 0;
    std::vector<Vertex> mVertices;
};

} // namespace ZYR
