#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "core/IRatioProvider.h"
#include "core/IValueProvider.h"
#include "core/LinearInterpolation.h"
#include "core/Polynomial.h"
#include "core/XYFunction.h"

namespace ZYR {

// Common part of the providers that pass one source through an owned curve.
template <class Interface, class Source>
class CurveConverter : public Interface
{
public:
    ~CurveConverter() override = default;

protected:
    explicit CurveConverter(const Source& source)
        : m_source(source)
    {
    }

    float convert() const { return m_curve->get_y_value(read(m_source)); }

    template <class Converter>
    static std::unique_ptr<Converter> with_curve(const Source& source, XYFunction* curve)
    {
        std::unique_ptr<Converter> converter(new Converter(source));
        converter->m_curve.reset(curve);
        return converter;
    }

    template <class Converter>
    static std::unique_ptr<Converter> with_points(const Source& source, Points points)
    {
        return with_curve<Converter>(source, new LinearInterpolation(std::move(points)));
    }

    template <class Converter>
    static std::unique_ptr<Converter> with_coefficients(const Source& source,
                                                        std::initializer_list<double> coefficients)
    {
        return with_curve<Converter>(source, new Polynomial(coefficients));
    }

private:
    static float read(const IValueProvider& source) { return source.get_valueprovider_value(); }
    static float read(const IRatioProvider& source) { return source.get_ratioprovider_value(); }

    std::unique_ptr<XYFunction> m_curve;
    const Source& m_source;
};

} // namespace ZYR
