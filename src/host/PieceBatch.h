#pragma once
#include <cstddef>

#include "host/IGraphicsImage.h"

namespace ZYR {

// Pieces of one picture collected for drawing together: each full batch, and the rest at
// finish, goes to the picture as one draw_pieces call (one state change, one bind).
class PieceBatch
{
public:
    static constexpr std::size_t SIZE = 64;

    PieceBatch(const IGraphicsImage& image, float alpha);
    PieceBatch(const PieceBatch&) = delete;
    PieceBatch& operator=(const PieceBatch&) = delete;

    void add(const IGraphicsImage::Piece& piece);
    // Draws what is left; call it once the text is laid out.
    void finish();

private:
    const IGraphicsImage& mImage;
    float mAlpha;
    IGraphicsImage::Piece mPieces[SIZE];
    std::size_t mCount = 0;
};

} // namespace ZYR
