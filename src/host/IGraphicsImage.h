#pragma once
#include <cstddef>

namespace ZYR {

// A PNG picture drawn as a textured rectangle. Source rectangles are picture
// pixels from the top-left corner, y downwards.
class IGraphicsImage
{
public:
    virtual void load() = 0;
    virtual void draw(unsigned x1, unsigned y1, unsigned x2, unsigned y2) const = 0;
    virtual void draw(unsigned sx1, unsigned sy1, unsigned sx2, unsigned sy2, unsigned dx1, unsigned dy1, unsigned dx2,
                      unsigned dy2) const = 0;
    virtual void draw(unsigned sx1, unsigned sy1, unsigned sx2, unsigned sy2, unsigned dx1, unsigned dy1, unsigned dx2,
                      unsigned dy2, float alpha) const = 0;
    virtual bool loaded() const = 0;
    // Nearest-pixel filtering from the next load on.
    virtual void sharpen(bool sharp) = 0;
    virtual const char* error() const = 0;
    virtual unsigned width() const = 0;
    virtual unsigned height() const = 0;
    virtual void set_width_perc(float perc) = 0;
    virtual void set_height_perc(float perc) = 0;
    virtual float get_width_perc() const = 0;
    virtual float get_height_perc() const = 0;
    virtual ~IGraphicsImage() = default;

    // One piece of the picture: a source rectangle and where it goes, as the nine-value draw takes them.
    struct Piece {
        unsigned sx1, sy1, sx2, sy2;
        unsigned dx1, dy1, dx2, dy2;
    };
    // Draws every piece with the same alpha, as the nine-value draw of each would; an image
    // that can sets its state and binds its texture once for them all.
    virtual void draw_pieces(const Piece* pieces, std::size_t count, float alpha) const
    {
        for (std::size_t i = 0; i < count; ++i) {
            const Piece& p = pieces[i];
            draw(p.sx1, p.sy1, p.sx2, p.sy2, p.dx1, p.dy1, p.dx2, p.dy2, alpha);
        }
    }
};

} // namespace ZYR
