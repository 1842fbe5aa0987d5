/*
 * Computes a drag coefficient from airspeed and altitude and keeps it for get_valueprovider_value.
 * The add methods fill two parallel lists, altitudes and airspeed functions, which update searches
 * for the pair around the current altitude. Functions must be added from the lowest altitude to
 * the highest, because update takes the first and last entries as the ends of the range.
 */
#include "airframe/PolynomialDragCoefficient.h"

#include "core/IRatioProvider.h"
#include "core/LinearInterpolation.h"
#include "core/Polynomial.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// The host's elevation is in metres, the registered altitudes in feet: 1000 m becomes about 3281
// ft.
const float kFeetPerMetre = 3.2808399f;
// A blended coefficient this low is not a coefficient: the previous one stays.
const float kNoCoefficient = -1000.0f;

} // namespace

PolynomialDragCoefficient::PolynomialDragCoefficient(const ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

PolynomialDragCoefficient::~PolynomialDragCoefficient() = default;

void PolynomialDragCoefficient::add_polynomial_coefficients(float altitude_ft, float min_ias, float max_ias,
                                                            const std::vector<double>& coefficients)
{
    auto polynomial = std::make_unique<Polynomial>(coefficients);
    polynomial->limit_x_range(min_ias, max_ias);
    mAltitudes.push_back(altitude_ft);
    mFunctions.push_back(std::move(polynomial));
}

void PolynomialDragCoefficient::add_linear_interpolation(float altitude_ft, Points points)
{
    mAltitudes.push_back(altitude_ft);
    mFunctions.push_back(std::make_unique<LinearInterpolation>(std::move(points)));
}

void PolynomialDragCoefficient::add_ratio_provider(const IRatioProvider& provider)
{
    mRatios.push_back(&provider);
}

float PolynomialDragCoefficient::get_valueprovider_value() const
{
    return mValue;
}

void PolynomialDragCoefficient::update(float)
{
    // With no functions, or lists of unequal length, the last value stays.
    if (mFunctions.empty() || mFunctions.size() != mAltitudes.size()) {
        return;
    }
    float factor = 1.0f;
    for (const IRatioProvider* ratio : mRatios) {
        factor *= ratio->get_ratioprovider_value();
    }
    const float ias = mSimAdapter.get_float(DataId::flightmodel_position_indicated_airspeed);
    const float altitude =
        static_cast<float>(mSimAdapter.get_double(DataId::flightmodel_position_elevation)) * kFeetPerMetre;
    // Below the lowest altitude the first function is used alone, with no extrapolation; above the
    // highest, or with just one function, the last.
    if (altitude < mAltitudes.front()) {
        mValue = factor * mFunctions.front()->get_y_value(ias);
        return;
    }
    if (altitude > mAltitudes.back() || mFunctions.size() == 1) {
        mValue = factor * mFunctions.back()->get_y_value(ias);
        return;
    }
    for (std::size_t i = 0; i + 1 < mAltitudes.size(); ++i) {
        if (mAltitudes[i] <= altitude && altitude <= mAltitudes[i + 1]) {
            const float low = mFunctions[i]->get_y_value(ias);
            const float high = mFunctions[i + 1]->get_y_value(ias);
            // Between 0 and 10000 ft with coefficients 0.02 and 0.04, an altitude of 2500 ft gives
            // 0.025 before the factor.
            const float span = mAltitudes[i + 1] - mAltitudes[i];
            // Two functions at one altitude: the first of them.
            const float coefficient = span > 0.0f ? low + (high - low) * (altitude - mAltitudes[i]) / span : low;
            // A coefficient that is not a number fails this test too, so it never replaces the
            // previous value.
            if (coefficient > kNoCoefficient) {
                mValue = factor * coefficient;
            }
            return;
        }
    }
}

} // namespace ZYR
