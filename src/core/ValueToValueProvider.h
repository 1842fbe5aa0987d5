/*
 * Maps one value source to another value through a curve, given as points or as polynomial
 * coefficients. Objects come from the static factories, as the constructor is private.
 */
#pragma once

#include <initializer_list>
#include <memory>

#include "core/CurveConverter.h"

namespace ZYR {

class ValueToValueProvider : public CurveConverter<IValueProvider, IValueProvider>
{
public:
    ~ValueToValueProvider() override;

    float get_valueprovider_value() const override;

    static std::unique_ptr<ValueToValueProvider> from_linear_interpolation(const IValueProvider& source, Points points);
    static std::unique_ptr<ValueToValueProvider>
    from_polynomial_coefficients(const IValueProvider& source, std::initializer_list<double> coefficients);

private:
    // The base's building helpers create the object and need this to reach the private
    // constructor.
    friend class CurveConverter<IValueProvider, IValueProvider>;
    explicit ValueToValueProvider(const IValueProvider& source);
};

} // namespace ZYR
