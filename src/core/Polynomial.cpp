#include "core/Polynomial.h"

#include "helpers/Helpers.h"

namespace ZYR {

Polynomial::Polynomial(std::initializer_list<double> coefficients)
    : m_coefficients(coefficients)
{
}

Polynomial::Polynomial(const std::vector<double>& coefficients)
    : m_coefficients(coefficients)
{
}

Polynomial::~Polynomial() = default;

void Polynomial::limit_x_range(float lowest_x, float highest_x)
{
    m_has_range = true;
    m_min_x = lowest_x;
    m_max_x = highest_x;
}

float Polynomial::get_y_value(float x) const
{
    if (m_has_range) {
        if (x > m_max_x) {
            x = m_max_x;
        } else if (x < m_min_x) {
            x = m_min_x;
        }
    }
    float sum = 0.0f;
    float power = 1.0f;
    for (double c : m_coefficients) {
        sum = static_cast<float>(static_cast<double>(sum) + static_cast<double>(power) * c);
        power = power * x;
    }
    return sum;
}

const std::vector<double>& Polynomial::get_coefficients() const
{
    return m_coefficients;
}

Polynomial* Polynomial::from_lagrange(Points points)
{
    const size_t n = points.size();
    std::vector<double> result(n, 0.0);
    std::vector<double> term(n, 0.0);
    for (size_t j = 0; j < n; ++j) {
        std::fill(term.begin(), term.end(), 0.0);
        if (n > 0) {
            term[0] = points[j].y;
        }
        double denominator = 1.0;
        for (size_t k = 0; k < n; ++k) {
            if (Helpers::float_eq(points[j].x, points[k].x)) {
                continue;
            }
            const float xk = points[k].x;
            denominator *= static_cast<double>(points[j].x - xk);
            // term *= (x - xk), keeping the n lowest coefficients
            for (size_t i = n; i-- > 0;) {
                const double lower = i > 0 ? term[i - 1] : 0.0;
                term[i] = -static_cast<double>(xk) * term[i] + lower;
            }
        }
        for (size_t i = 0; i < n; ++i) {
            result[i] += term[i] / denominator;
        }
    }
    return new Polynomial(result);
}

} // namespace ZYR
