/*
 * Adds up frame times while running and draws the sum under a title. The protected constructor and
 * set_running let a derived page reuse the stopwatch with its own number, title and automatic
 * start and stop.
 */
#include "avionics/GTX330CountUpStrategy.h"

#include "core/IRatioProvider.h"

namespace ZYR {

GTX330CountUpStrategy::GTX330CountUpStrategy(ISimAdapter& adapter, const IRatioProvider& power, const BitmapFont& font)
    : GTX330CountUpStrategy(adapter, power, font, 5, "COUNT UP", 240)
{
}

// The title is kept as a pointer, not copied, so it must outlive the page; a string literal does.
GTX330CountUpStrategy::GTX330CountUpStrategy(ISimAdapter& adapter, const IRatioProvider& power, const BitmapFont& font,
                                             int number, const char* title, int title_offset)
    : GTX330PageStrategy(adapter, font, number)
    , mPower(power)
    , mTitle(title)
    , mTitleOffset(title_offset)
{
}

GTX330CountUpStrategy::~GTX330CountUpStrategy() = default;

void GTX330CountUpStrategy::update(float dt)
{
    // Losing power stops the watch as well as clearing it, so it does not resume by itself when
    // power returns.
    if (!is_powered()) {
        mRunning = false;
        clear_next_request();
        mTime = 0.0f;
    } else if (mRunning) {
        mTime += dt;
    }
}

void GTX330CountUpStrategy::draw(int x, int y, int width, int height)
{
    const int right = x + width;
    const int mid = y - height / 2;
    write(mTitle, right - mTitleOffset, mid + 50);
    write(format_time(mTime).c_str(), right - 250, mid + 10, 0.8f);
}

void GTX330CountUpStrategy::on_startstop_press()
{
    mRunning = !mRunning;
}

void GTX330CountUpStrategy::on_clr_press()
{
    mTime = 0.0f;
}

float GTX330CountUpStrategy::get_time() const
{
    return mTime;
}

bool GTX330CountUpStrategy::is_running() const
{
    return mRunning;
}

bool GTX330CountUpStrategy::is_powered() const
{
    return mPower.get_ratioprovider_value() > 0.0f;
}

void GTX330CountUpStrategy::set_running(bool running)
{
    // Leaves the time alone, so a restart continues from the old sum until it is cleared.
    mRunning = running;
}

} // namespace ZYR
