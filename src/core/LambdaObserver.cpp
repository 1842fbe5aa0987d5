/*
 * Polls a getter on each update and compares the result with the last value it stored.
 */
#include "core/LambdaObserver.h"

#include <utility>

#include "helpers/Helpers.h"

namespace ZYR {

LambdaObserver::LambdaObserver(std::function<float()> getter, std::function<void()> callback)
    : m_callback(std::move(callback))
    , m_getter(std::move(getter))
{
}

LambdaObserver::~LambdaObserver() = default;

void LambdaObserver::update(float)
{
    const float value = m_getter();
    // The first update has nothing to compare with, so it counts as a change.
    if (m_seen && Helpers::float_eq(value, m_last)) {
        return;
    }
    // Stored before the suspension test: a move from 1 to 2 while suspended is not reported after
    // resume.
    m_seen = true;
    m_last = value;
    if (!m_suspended) {
        m_callback();
    }
}

void LambdaObserver::suspend()
{
    m_suspended = true;
}

void LambdaObserver::resume()
{
    m_suspended = false;
}

} // namespace ZYR
