/*
 * Shows the pressure altitude as a flight level, refreshed on each update from the base page's
 * value.
 */
#include "avionics/GTX330PaStrategy.h"

#include <cmath>
#include <cstdio>

namespace ZYR {

GTX330PaStrategy::GTX330PaStrategy(ISimAdapter& adapter, const BitmapFont& font)
    : GTX330PageStrategy(adapter, font, 1)
{
}

GTX330PaStrategy::~GTX330PaStrategy() = default;

void GTX330PaStrategy::update(float)
{
    // Rounds to the nearest hundred feet: 5480 ft gives 55, drawn as 055. Below zero the sign
    // takes one of the three places, so -100 ft is drawn as -01.
    mFlightLevel = static_cast<int>(std::lround(pressure_altitude_ft() / 100.0));
}

void GTX330PaStrategy::draw(int x, int y, int width, int height)
{
    const int right = x + width;
    const int mid = y - height / 2;
    write("PRESSURE ALT", right - 270, mid + 50);
    write("FL", right - 220, mid - 15);
    char text[16];
    std::snprintf(text, sizeof text, "%03d", mFlightLevel);
    write(text, right - 170, mid + 10, 0.8f);
}

int GTX330PaStrategy::get_flight_level() const
{
    return mFlightLevel;
}

} // namespace ZYR
