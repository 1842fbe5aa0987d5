/*
 * Callers register airspeed functions and ratio factors first; each update then stores one
 * coefficient, and readers get that stored result without another calculation.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/IUpdate.h"
#include "core/IValueProvider.h"
#include "core/Point.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;
class XYFunction;

// A drag coefficient from the indicated airspeed, one airspeed function per
// altitude (ascending), blended linearly between them, times ratio factors.
class PolynomialDragCoefficient : public IUpdate, public IValueProvider
{
public:
    explicit PolynomialDragCoefficient(const ISimAdapter& adapter);
    // Defined in the .cpp, where XYFunction is a complete type, as deleting the owned functions
    // requires.
    ~PolynomialDragCoefficient() override;
    PolynomialDragCoefficient(const PolynomialDragCoefficient&) = delete;
    PolynomialDragCoefficient& operator=(const PolynomialDragCoefficient&) = delete;

    void add_polynomial_coefficients(float altitude_ft, float min_ias, float max_ias,
                                     const std::vector<double>& coefficients);
    void add_linear_interpolation(float altitude_ft, Points points);
    void add_ratio_provider(const IRatioProvider& provider);
    float get_valueprovider_value() const override;
    void update(float dt) override;

private:
    const ISimAdapter& mSimAdapter;
    // Entry i belongs to entry i of mFunctions, so the two must grow together.
    std::vector<float> mAltitudes;
    std::vector<std::unique_ptr<XYFunction>> mFunctions;
    // Not owned: the providers must outlive this object.
    std::vector<const IRatioProvider*> mRatios;
    float mValue = 0.0f;
};

} // namespace ZYR
