/*
 * Batches vertices and remembers OpenGL state, which saves draw calls and repeated changes.
 * Vertices pass from begin through vertex into one shared array; draw sends them out on a flush, a
 * change of kind, lack of room or end_single. The first draw saves the client array state and
 * points it at the array, and forget restores it. Entering the outermost Callback clears what is
 * known; leaving it draws what waits and clears again.
 */
#include "host/xplane/GLState.h"

#include <GL/gl.h>

#include <algorithm>
#include <iterator>

#include "host/xplane/GLFunctions.h"

namespace ZYR {

namespace {

GLenum mode_of(GLState::Kind kind)
{
    switch (kind) {
    case GLState::Kind::TRIANGLES:
        return GL_TRIANGLES;
    case GLState::Kind::LINES:
        return GL_LINES;
    case GLState::Kind::QUADS:
        break;
    }
    return GL_QUADS;
}

} // namespace

GLState& GLState::get()
{
    static GLState state;
    return state;
}

GLState::GLState()
    : mVertices(ROOM)
{
}

GLState::Callback::Callback()
{
    GLState::get().enter();
}

GLState::Callback::~Callback()
{
    GLState::get().leave();
}

void GLState::enter()
{
    // Only the outermost callback starts afresh; a nested one keeps what is known and what waits.
    if (mDepth++ == 0) {
        // Never 0, which stands for no callback.
        if (++mPass == 0)
            mPass = 1;
        forget_values();
    }
}

void GLState::leave()
{
    // A nested callback, at depth 2, leaves its vertices waiting for the outer one to draw.
    if (mDepth == 1)
        forget();
    --mDepth;
}

void GLState::forget_values()
{
    mLineWidthKnown = false;
    mGraphicsStateKnown = false;
    mTextureKnown = false;
    mCornerKnown = false;
    mColourGiven = false;
}

void GLState::forget()
{
    // Drawn first, while the client arrays still point at mVertices; the pop below takes that
    // away.
    flush();
    if (mArraysSet) {
        glPopClientAttrib();
        mArraysSet = false;
        // Drawing from arrays leaves the current colour and texture corner undefined; drawn
        // one vertex at a time, the last ones given would be current.
        if (mColourGiven)
            glColor4f(mColour.r, mColour.g, mColour.b, mColour.a);
        if (mCornerKnown)
            glTexCoord2f(mCorner[0], mCorner[1]);
    }
    forget_values();
}

void GLState::set_line_width(float width)
{
    if (mLineWidthKnown && mLineWidth == width)
        return;
    // Waiting lines were given for the old width, so they are drawn before it changes; quads and
    // triangles do not depend on it.
    if (mKind == Kind::LINES)
        flush();
    glLineWidth(width);
    if (mDepth > 0) {
        mLineWidth = width;
        mLineWidthKnown = true;
    }
}

bool GLState::has_graphics_state(const int (&values)[7]) const
{
    return mGraphicsStateKnown && std::equal(std::begin(values), std::end(values), std::begin(mGraphicsState));
}

void GLState::graphics_state_set(const int (&values)[7])
{
    if (mDepth == 0)
        return;
    std::copy(std::begin(values), std::end(values), std::begin(mGraphicsState));
    mGraphicsStateKnown = true;
}

void GLState::texture_bound(int texture)
{
    if (mDepth == 0)
        return;
    mTexture = texture;
    mTextureKnown = true;
}

void GLState::make_room(std::size_t count)
{
    // With 4094 of 4096 taken, a quad would make 4098: the waiting vertices are drawn and the quad
    // starts at index 0. The array grows only for a request larger than itself, after the flush
    // has emptied it.
    if (mCount + count <= mVertices.size())
        return;
    flush();
    if (count > mVertices.size()) {
        mVertices.resize(count);
        // Resizing may move the storage, so the next draw must hand OpenGL the new address.
        mArraysMoved = true;
    }
}

void GLState::begin(Kind kind, std::size_t count)
{
    if (mCount > 0 && kind != mKind)
        flush();
    make_room(count);
    mKind = kind;
}

void GLState::begin_single(std::size_t count)
{
    // A draw starts at index 0, so nothing else may wait in front of the single shape.
    flush();
    make_room(count);
}

void GLState::end_single(unsigned mode, bool smooth)
{
    if (mCount == 0)
        return;
    if (smooth)
        glEnable(GL_LINE_SMOOTH);
    draw(mode, mCount);
    if (smooth)
        glDisable(GL_LINE_SMOOTH);
}

void GLState::learn_texture_corner()
{
    GLfloat corner[4] = {};
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, corner);
    mCorner[0] = corner[0];
    mCorner[1] = corner[1];
    mCornerKnown = true;
}

void GLState::vertex(float x, float y, const Colour& colour)
{
    // An untextured shape under a texture samples it at the current corner.
    if (!mCornerKnown && (!mGraphicsStateKnown || mGraphicsState[1] > 0))
        learn_texture_corner();
    mVertices[mCount++] = {mCorner[0], mCorner[1], colour.r, colour.g, colour.b, colour.a, 0.0f, 0.0f, 1.0f, x, y,
                           0.0f};
    mColour = colour;
    mColourGiven = true;
}

void GLState::vertex(float x, float y, float u, float v, const Colour& colour)
{
    mVertices[mCount++] = {u, v, colour.r, colour.g, colour.b, colour.a, 0.0f, 0.0f, 1.0f, x, y, 0.0f};
    mCorner[0] = u;
    mCorner[1] = v;
    mCornerKnown = true;
    mColour = colour;
    mColourGiven = true;
}

void GLState::flush()
{
    if (mCount > 0)
        draw(mode_of(mKind), mCount);
}

void GLState::draw(unsigned mode, std::size_t count)
{
    if (!mArraysSet) {
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        // Arrays are read from memory only while no buffer is bound; the interleaved form
        // also switches off every other array the host may have left on. A GL without
        // buffers or without a second texture unit has nothing to undo.
        const GLFunctions& functions = GLFunctions::get();
        if (functions.bind_buffer != nullptr)
            functions.bind_buffer(GL_ARRAY_BUFFER, 0);
        if (functions.client_active_texture != nullptr)
            functions.client_active_texture(GL_TEXTURE0);
        mArraysSet = true;
        mArraysMoved = true;
    }
    if (mArraysMoved) {
        // Stride 0 means tightly packed, so Vertex must stay twelve floats in exactly this order.
        glInterleavedArrays(GL_T2F_C4F_N3F_V3F, 0, mVertices.data());
        mArraysMoved = false;
    }
    // Client arrays are read before the call returns, so the array can be refilled from index 0 at
    // once.
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    mCount = 0;
}

} // namespace ZYR
