/*
 * Decodes a picture file to RGBA pixels, makes a texture of them and queues textured quads in
 * GLState. load must succeed before anything is drawn; the draw calls pass through prepare, which
 * refuses an image that is not loaded and makes its texture the bound one. GLState is told of each
 * bind, and waiting quads are flushed first, as they would otherwise come out with the wrong
 * picture. A static map keeps the shared images by path until clear_cache deletes them.
 */
#include "host/xplane/OpenGLImage.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <lodepng.h>

#include "core/Log.h"
#include "helpers/Files.h"
#include "host/IExtraGraphicsLibrary.h"
#include "host/IOpenGLTextureHelper.h"
#include "host/xplane/GLState.h"

namespace ZYR {

namespace {

// A corner as the signed whole pixel the host takes: a text placed left of the screen's edge
// comes as a large unsigned value.
float pixel(unsigned coordinate)
{
    // 4294967291 comes out as -5; converted straight to float it would lie billions of pixels to
    // the right.
    return static_cast<float>(static_cast<GLint>(coordinate));
}

// The decoder's own code for a file it cannot open.
const unsigned mCannotOpen = 78;

} // namespace

std::map<std::string, OpenGLImage*> OpenGLImage::mCache;

// Only stores its arguments; the file is first touched in load. The texture helper is kept by
// reference and must outlive the image.
OpenGLImage::OpenGLImage(const char* path, IExtraGraphicsLibrary* extra_graphics_library,
                         IOpenGLTextureHelper& texture_helper)
    : path(path != nullptr ? path : "")
    , extra_graphics_library(extra_graphics_library)
    , texture_helper(texture_helper)
{
}

void OpenGLImage::load()
{
    // lodepng adds the decoded pixels to the end of the vector, so those of an earlier load must
    // go first.
    pixels.clear();
    unsigned w = 0;
    unsigned h = 0;
    // Read here rather than by the decoder, which would wait on a FIFO in the file's place.
    std::string bytes;
    bool not_regular = false;
    error_code = Helpers::read_file(path.c_str(), bytes, nullptr, &not_regular)
        ? lodepng::decode(pixels, w, h, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), LCT_RGBA, 8)
        : mCannotOpen;
    bytes = std::string();
    if (error_code != 0) {
        // A failed reload also stops a picture that drew before. Its texture number is kept for a
        // later load.
        pixels.clear();
        pixels.shrink_to_fit();
        image_width = 0;
        image_height = 0;
        is_loaded = false;
        // The caller decides whether to log; what it logs names the file.
        error_text = path + ": " + (not_regular ? "not a regular file" : lodepng_error_text(error_code));
        return;
    }
    image_width = w;
    image_height = h;
    // A second load of the same image reuses its texture number.
    if (texture_id == 0)
        texture_helper.gen_textures(&texture_id, 1);
    GLState& gl = GLState::get();
    // Waiting quads need the texture bound until now, or the old picture of this one, so they are
    // drawn before either changes.
    gl.flush();
    texture_helper.bind_texture(texture_id, 0);
    gl.texture_bound(texture_id);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 4, static_cast<GLint>(image_width), static_cast<GLint>(image_height), GL_RGBA,
                      GL_UNSIGNED_BYTE, pixels.data());
    // sharp is read only here, so sharpen has to be called before load to take effect.
    const GLint filter = sharp ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    is_loaded = true;
}

bool OpenGLImage::prepare() const
{
    if (!is_loaded || extra_graphics_library == nullptr)
        return false;
    extra_graphics_library->set_graphics_state(0, 1, 0, 0, 1, 0, 0);
    GLState& gl = GLState::get();
    // Quads of the same image follow one another without a flush, which lets them share one batch.
    if (!gl.has_texture(texture_id)) {
        gl.flush();
        texture_helper.bind_texture(texture_id, 0);
        gl.texture_bound(texture_id);
    }
    return true;
}

// Stretches the used part of the picture over the rectangle: a width_perc of 0.5 ends u at 0.5 and
// shows the left half.
void OpenGLImage::draw(unsigned x1, unsigned y1, unsigned x2, unsigned y2) const
{
    if (!prepare())
        return;
    // Untinted: a colour left by an earlier primitive would otherwise tint the picture.
    quad(x1, y1, x2, y2, 0.0f, 0.0f, width_perc, height_perc, 1.0f);
    GLState::get().end_operation();
}

void OpenGLImage::draw(unsigned sx1, unsigned sy1, unsigned sx2, unsigned sy2, unsigned dx1, unsigned dy1, unsigned dx2,
                       unsigned dy2) const
{
    draw(sx1, sy1, sx2, sy2, dx1, dy1, dx2, dy2, 1.0f);
}

void OpenGLImage::draw(unsigned sx1, unsigned sy1, unsigned sx2, unsigned sy2, unsigned dx1, unsigned dy1, unsigned dx2,
                       unsigned dy2, float alpha) const
{
    const Piece piece{sx1, sy1, sx2, sy2, dx1, dy1, dx2, dy2};
    draw_pieces(&piece, 1, alpha);
}

// All pieces share one prepare and one end_operation. Source corners are pixels of the full
// picture, not reduced by width_perc or height_perc.
void OpenGLImage::draw_pieces(const Piece* pieces, std::size_t count, float alpha) const
{
    // The count is tested first, so an empty call changes no graphics state.
    if (count == 0 || !prepare())
        return;
    const float w = static_cast<float>(image_width);
    const float h = static_cast<float>(image_height);
    for (std::size_t i = 0; i < count; ++i) {
        const Piece& p = pieces[i];
        // In a picture 128 pixels wide, sx1 = 32 becomes u = 0.25.
        quad(p.dx1, p.dy1, p.dx2, p.dy2, static_cast<float>(p.sx1) / w, static_cast<float>(p.sy1) / h,
             static_cast<float>(p.sx2) / w, static_cast<float>(p.sy2) / h, alpha);
    }
    GLState::get().end_operation();
}

// PNG rows come top first, so v = 0 is the top of the picture and y1 its upper edge. The caller
// ends the operation after its last quad.
void OpenGLImage::quad(unsigned x1, unsigned y1, unsigned x2, unsigned y2, float u1, float v1, float u2, float v2,
                       float alpha)
{
    GLState& gl = GLState::get();
    const GLState::Colour white{1.0f, 1.0f, 1.0f, alpha};
    gl.begin(GLState::Kind::QUADS, 4);
    gl.vertex(pixel(x1), pixel(y1), u1, v1, white);
    gl.vertex(pixel(x2), pixel(y1), u2, v1, white);
    gl.vertex(pixel(x2), pixel(y2), u2, v2, white);
    gl.vertex(pixel(x1), pixel(y2), u1, v2, white);
}

const char* OpenGLImage::error() const
{
    // Code 0 also covers an image not loaded yet. The text of a failure belongs to the image and
    // changes with its next load.
    return error_code == 0 ? lodepng_error_text(0) : error_text.c_str();
}

unsigned OpenGLImage::width() const
{
    // The product is cut to whole pixels: 101 at 0.5 gives 50.
    return static_cast<unsigned>(static_cast<float>(image_width) * width_perc);
}

unsigned OpenGLImage::height() const
{
    return static_cast<unsigned>(static_cast<float>(image_height) * height_perc);
}

IGraphicsImage* OpenGLImage::load_from_cache(const char* path, IExtraGraphicsLibrary* extra_graphics_library,
                                             IOpenGLTextureHelper& texture_helper)
{
    // A null path shares the entry of the empty path.
    const std::string key(path != nullptr ? path : "");
    // On a hit the library and helper passed in are ignored; the image keeps those of its first
    // request.
    auto found = mCache.find(key);
    if (found != mCache.end())
        return found->second;
    // A picture that fails is kept too: it is neither retried nor logged again.
    OpenGLImage* image = new OpenGLImage(key.c_str(), extra_graphics_library, texture_helper);
    static_cast<IGraphicsImage*>(image)->load();
    if (!image->loaded())
        Log::log((std::string("Error while loading ") + image->error() + "\n").c_str());
    mCache[key] = image;
    return image;
}

void OpenGLImage::clear_cache()
{
    // Pointers from load_from_cache are invalid after this; the next request for a path loads it
    // anew.
    for (auto& entry : mCache)
        delete static_cast<IGraphicsImage*>(entry.second);
    mCache.clear();
}

} // namespace ZYR
