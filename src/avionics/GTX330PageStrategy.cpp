/*
 * Keeps a FUNC press as a pending request until the page is deactivated or the request is cleared.
 * The key handler itself switches nothing; the request shows only in the number that get_next_mode
 * returns.
 */
#include "avionics/GTX330PageStrategy.h"

#include "host/BitmapFont.h"

namespace ZYR {

GTX330PageStrategy::GTX330PageStrategy(ISimAdapter& adapter, const BitmapFont& font, int number)
    : GTX330Strategy(adapter)
    , mFont(font)
    , mNumber(number)
{
}

GTX330PageStrategy::~GTX330PageStrategy() = default;

void GTX330PageStrategy::on_func_press()
{
    mNextRequested = true;
}

int GTX330PageStrategy::get_next_mode() const
{
    // Page 2 gives 2 % 6 + 1 = 3, and page 6 gives 0 + 1 = 1.
    return mNextRequested ? mNumber % PAGES + 1 : mNumber;
}

void GTX330PageStrategy::deactivate()
{
    mNextRequested = false;
}

const BitmapFont& GTX330PageStrategy::get_font() const
{
    return mFont;
}

void GTX330PageStrategy::clear_next_request()
{
    mNextRequested = false;
}

void GTX330PageStrategy::write(const char* text, int x, int y) const
{
    mFont.write(text, static_cast<unsigned>(x), static_cast<unsigned>(y));
}

void GTX330PageStrategy::write(const char* text, int x, int y, float scale) const
{
    mFont.write(text, static_cast<unsigned>(x), static_cast<unsigned>(y), scale, 0, 1.0f);
}

} // namespace ZYR
