/*
 * Turns elapsed time into a decrease: 10 seconds and dt 0.5 give -0.05.
 */
#include "core/TimeReducer.h"

namespace ZYR {

TimeReducer::TimeReducer(float seconds)
    : m_seconds(seconds)
{
}

TimeReducer::~TimeReducer() = default;

double TimeReducer::get_value_diff(float dt) const
{
    return -dt / m_seconds;
}

} // namespace ZYR
