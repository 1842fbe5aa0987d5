#pragma once

#include <initializer_list>
#include <memory>

#include "core/CurveConverter.h"

namespace ZYR {

class RatioToValueProvider : public CurveConverter<IValueProvider, IRatioProvider>
{
public:
    ~RatioToValueProvider() override;

    float get_valueprovider_value() const override;

    static std::unique_ptr<RatioToValueProvider> from_linear_interpolation(const IRatioProvider& source, Points points);
    static std::unique_ptr<RatioToValueProvider>
    from_polynomial_coefficients(const IRatioProvider& source, std::initializer_list<double> coefficients);

private:
    friend class CurveConverter<IValueProvider, IRatioProvider>;
    explicit RatioToValueProvider(const IRatioProvider& source);
};

} // namespace ZYR
