#include "engine/ThrottleCrankValueFuelBoost.h"

#include "engine/FiniteValues.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/IThrottleDataProvider.h"

namespace ZYR {

ThrottleCrankValueFuelBoost::ThrottleCrankValueFuelBoost(const IThrottleDataProvider& throttle,
                                                         const IMixtureDataProvider& mixture, float min, float max)
    : m_throttle(throttle)
    , m_mixture(mixture)
    , m_min(min)
    , m_max(max)
{
}

ThrottleCrankValueFuelBoost::~ThrottleCrankValueFuelBoost() = default;

void ThrottleCrankValueFuelBoost::update(float)
{
    const float thr = FiniteValues::or_fallback(m_throttle.get_commanded_throttle_ratio(), m_last_throttle);
    const float m = m_mixture.get_commanded_mixture_ratio();
    if (thr > m_last_throttle && thr > 0.3f) {
        m_value = FiniteValues::or_fallback((m_min + (m_max - m_min) * m) * (thr - m_last_throttle), 0.0f);
    } else {
        m_value = 0.0f;
    }
    m_last_throttle = thr;
}

float ThrottleCrankValueFuelBoost::get_valueprovider_value() const { return m_value; }

} // namespace ZYR
