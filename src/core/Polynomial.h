#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/Point.h"
#include "core/XYFunction.h"

namespace ZYR {

// c0 + c1 x + c2 x^2 + ..., with an optional clamp of x.
class Polynomial : public XYFunction
{
public:
    Polynomial(std::initializer_list<double> coefficients);
    explicit Polynomial(const std::vector<double>& coefficients);
    ~Polynomial() override;

    void limit_x_range(float lowest_x, float highest_x);
    float get_y_value(float x) const override;

    const std::vector<double>& get_coefficients() const;

    // The interpolating polynomial through the points; the caller owns it.
    static Polynomial* from_lagrange(Points points);

private:
    bool m_has_range = false;
    float m_min_x = 0.0f;
    float m_max_x = 0.0f;
    std::vector<double> m_coefficients;
};

} // namespace ZYR
