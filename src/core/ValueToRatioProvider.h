/*
 * Adapts a value source to a ratio through a curve. The constructor is private, so objects come
 * from the static factory.
 */
#pragma once

#include <initializer_list>
#include <memory>

#include "core/CurveConverter.h"

namespace ZYR {

class ValueToRatioProvider : public CurveConverter<IRatioProvider, IValueProvider>
{
public:
    ~ValueToRatioProvider() override;

    float get_ratioprovider_value() const override;

    static std::unique_ptr<ValueToRatioProvider> from_linear_interpolation(const IValueProvider& source, Points points);

private:
    // The base builds the object in with_points and needs this to reach the private constructor.
    friend class CurveConverter<IRatioProvider, IValueProvider>;
    explicit ValueToRatioProvider(const IValueProvider& source);
};

} // namespace ZYR
