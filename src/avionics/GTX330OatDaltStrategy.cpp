/*
 * Computes the density altitude on each update from the ambient temperature and the pressure
 * altitude supplied by the base page, and draws both results as text.
 */
#include "avionics/GTX330OatDaltStrategy.h"

#include <cstdio>

#include "host/ISimAdapter.h"

namespace ZYR {

GTX330OatDaltStrategy::GTX330OatDaltStrategy(ISimAdapter& adapter, const BitmapFont& font)
    : GTX330PageStrategy(adapter, font, 4)
{
}

GTX330OatDaltStrategy::~GTX330OatDaltStrategy() = default;

void GTX330OatDaltStrategy::update(float)
{
    mOutsideAirTemperatureC = get_adapter().get_float(DataId::weather_temperature_ambient_c);
    // 120 ft per degree above the standard 15 degrees Celsius.
    const float temperature_ft = (mOutsideAirTemperatureC - 15.0f) * 120.0f;
    // At 25 degrees and a pressure altitude of 2000 ft this gives 10 * 120 + 2000 = 3200 ft.
    mDensityAltitudeFt = static_cast<float>(temperature_ft + pressure_altitude_ft());
}

void GTX330OatDaltStrategy::draw(int x, int y, int width, int height)
{
    const int right = x + width;
    const int mid = y - height / 2;
    char text[32];
    write("OAT", right - 270, mid + 45, 0.4f);
    // The two bytes are the degree sign in UTF-8. The literal is split because c is a hex digit
    // and would otherwise be read as part of the escape.
    std::snprintf(text, sizeof text,
                  "%.0f\xC2\xB0"
                  "c",
                  mOutsideAirTemperatureC);
    write(text, right - 120, mid + 70, 0.8f);
    write("DALT", right - 270, mid - 20, 0.4f);
    char value[32];
    std::snprintf(value, sizeof value, "%.0f", mDensityAltitudeFt);
    // Pads on the left to five characters, so 850 gets two leading spaces.
    std::snprintf(text, sizeof text, "%5s", value);
    write(text, right - 200, mid + 10, 0.8f);
    write("f", right - 55, mid);
    write("t", right - 45, mid - 15);
}

float GTX330OatDaltStrategy::get_density_altitude_ft() const
{
    return mDensityAltitudeFt;
}

} // namespace ZYR
