#include "engine/MixtureStopBehavior.h"

#include "engine/Cylinders.h"
#include "engine/IMixtureDataProvider.h"
#include "engine/Starter.h"

namespace ZYR {

MixtureStopBehavior::MixtureStopBehavior(const IMixtureDataProvider& mixture, const Starter& starter,
                                         const Cylinders& cylinders, float mixture_limit, float crank_time_limit_s)
    : m_mixture(mixture)
    , m_starter(starter)
    , m_cylinders(cylinders)
    , m_mixture_limit(mixture_limit)
    , m_crank_time_limit_s(crank_time_limit_s)
{
}

MixtureStopBehavior::~MixtureStopBehavior() = default;

void MixtureStopBehavior::update(float dt)
{
    if (m_starter.is_running() && !m_starter.is_failing() && !m_cylinders.is_running() && !m_cylinders.is_failing()) {
        m_crank_time_s += dt;
    } else if (m_cylinders.get_rpm() < 1.0f) {
        m_crank_time_s = 0.0f;
    }
}

float MixtureStopBehavior::get_max_allowed_ratio() const
{
    if (m_cylinders.is_running()) {
        return 1.0f;
    }
    return m_crank_time_s > m_crank_time_limit_s && m_mixture.get_commanded_mixture_ratio() > m_mixture_limit ? 0.0f
                                                                                                             : 1.0f;
}

} // namespace ZYR
