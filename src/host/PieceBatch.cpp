/*
 * Buffers pieces in a fixed array and hands them to the picture on overflow or at finish.
 */
#include "host/PieceBatch.h"

namespace ZYR {

PieceBatch::PieceBatch(const IGraphicsImage& image, float alpha)
    : mImage(image)
    , mAlpha(alpha)
{
}

void PieceBatch::add(const IGraphicsImage::Piece& piece)
{
    // A 65th piece draws the 64 held, then takes slot 0.
    if (mCount == SIZE)
        finish();
    mPieces[mCount++] = piece;
}

void PieceBatch::finish()
{
    if (mCount > 0)
        mImage.draw_pieces(mPieces, mCount, mAlpha);
    mCount = 0;
}

} // namespace ZYR
