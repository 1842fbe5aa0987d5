/*
 * Computes pressure, temperature, density and speed of sound at a height from one day's sea-level
 * values, and turns indicated into true airspeed. Air::at first makes its inputs usable, then
 * works out temperature, pressure and density in that order, since each needs the one before. Its
 * sigma is what true_airspeed_ms takes. Nothing is kept between calls.
 */
#include "Air.h"

#include <algorithm>
#include <cmath>

namespace zyr_standin {

namespace {

constexpr double mGasConstant = 287.053;  // J/(kg K), dry air
constexpr double mGravity = 9.80665;      // m/s^2
constexpr double mLapse = 0.0065;         // K/m
constexpr double mTropopause = 11000.0;   // m
constexpr double mPaPerInhg = 3386.389;
constexpr double mMsPerKt = 0.514444;

} // namespace

Air::Point Air::at(const Day& day, double elevation_m)
{
    const double sea_c = std::isfinite(day.sea_level_c) ? day.sea_level_c : 15.0;
    const double sea_inhg = std::isfinite(day.sea_level_inhg) && day.sea_level_inhg > 0.0f ? day.sea_level_inhg : 29.92;
    // Below the sea the lapse goes on; far above the tropopause the formulas still hold.
    const double h = std::isfinite(elevation_m) ? std::clamp(elevation_m, -1000.0, 30000.0) : 0.0;
    // The 180 K floor keeps t positive: the lapse takes off at most 71.5 K, leaving 108.5 K for
    // the divisions and the root.
    const double t0 = std::max(sea_c + 273.15, 180.0);
    const double p0 = sea_inhg * mPaPerInhg;
    const double exponent = mGravity / (mGasConstant * mLapse);
    const double low = std::min(h, mTropopause);
    double t = t0 - mLapse * low;
    double p = p0 * std::pow(t / t0, exponent);
    if (h > mTropopause) {
        p *= std::exp(-mGravity * (h - mTropopause) / (mGasConstant * t));
    }
    const double rho = p / (mGasConstant * t);
    Point point;
    point.pressure_inhg = static_cast<float>(p / mPaPerInhg);
    point.temperature_c = static_cast<float>(t - 273.15);
    point.rho_kgm3 = static_cast<float>(rho);
    point.sigma = static_cast<float>(rho / mStandardRho);
    point.speed_sound_ms = static_cast<float>(std::sqrt(1.4 * mGasConstant * t));
    return point;
}

float Air::true_airspeed_ms(float indicated_kt, float sigma)
{
    // Written as !(sigma > 0) so that NaN is refused along with zero and negatives.
    if (!std::isfinite(indicated_kt) || !(sigma > 0.0f)) {
        return 0.0f;
    }
    return static_cast<float>(indicated_kt * mMsPerKt / std::sqrt(static_cast<double>(sigma)));
}

} // namespace zyr_standin
