#pragma once
#include <map>
#include <string>
#include <vector>

#include "host/IGraphicsImage.h"

namespace ZYR {

class IExtraGraphicsLibrary;
class IOpenGLTextureHelper;

// A PNG file decoded into RGBA pixels and uploaded once as a mip-mapped texture. Its
// quads wait in GLState, so that pieces drawn one after another under the same texture
// go to OpenGL in one call.
class OpenGLImage : public IGraphicsImage
{
public:
    // A null library (one made before the host services exist) never draws.
    OpenGLImage(const char* path, IExtraGraphicsLibrary* extra_graphics_library, IOpenGLTextureHelper& texture_helper);
    ~OpenGLImage() override = default;
    OpenGLImage(const OpenGLImage&) = delete;
    OpenGLImage& operator=(const OpenGLImage&) = delete;

    void load() override;
    void draw(unsigned x1, unsigned y1, unsigned x2, unsigned y2) const override;
    void draw(unsigned sx1, unsigned sy1, unsigned sx2, unsigned sy2, unsigned dx1, unsigned dy1, unsigned dx2,
              unsigned dy2) const override;
    void draw(unsigned sx1, unsigned sy1, unsigned sx2, unsigned sy2, unsigned dx1, unsigned dy1, unsigned dx2,
              unsigned dy2, float alpha) const override;
    void draw_pieces(const Piece* pieces, std::size_t count, float alpha) const override;
    bool loaded() const override { return is_loaded; }
    void sharpen(bool flag) override { sharp = flag; }
    // lodepng's text; after a failed load the path, a colon and its text.
    const char* error() const override;
    unsigned width() const override;
    unsigned height() const override;
    void set_width_perc(float perc) override { width_perc = perc; }
    void set_height_perc(float perc) override { height_perc = perc; }
    float get_width_perc() const override { return width_perc; }
    float get_height_perc() const override { return height_perc; }

    // The shared image for the path, loaded on first request; never null. Path
    // keys are compared byte by byte.
    static IGraphicsImage* load_from_cache(const char* path, IExtraGraphicsLibrary* extra_graphics_library,
                                           IOpenGLTextureHelper& texture_helper);
    static void clear_cache();

private:
    // Sets the host state and binds the texture; false when the image cannot draw.
    bool prepare() const;
    // One corner-to-corner quad of the bound texture, in white with the alpha.
    static void quad(unsigned x1, unsigned y1, unsigned x2, unsigned y2, float u1, float v1, float u2, float v2,
                     float alpha);

    std::string path;
    IExtraGraphicsLibrary* extra_graphics_library;
    IOpenGLTextureHelper& texture_helper;
    unsigned image_width = 0;
    unsigned image_height = 0;
    unsigned error_code = 0;
    // The path and lodepng's reason, after a failed load.
    std::string error_text;
    bool sharp = false;
    float width_perc = 1.0f;
    float height_perc = 1.0f;
    bool is_loaded = false;
    int texture_id = 0;
    std::vector<unsigned char> pixels;

    static std::map<std::string, OpenGLImage*> mCache;
};

} // namespace ZYR
