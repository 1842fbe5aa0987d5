#pragma once

#include "core/IValueUpdater.h"

namespace ZYR {

// Takes a value from 1 to 0 in a fixed number of seconds.
class TimeReducer : public IValueUpdater
{
public:
    explicit TimeReducer(float seconds);
    ~TimeReducer() override;

    double get_value_diff(float dt) const override;

private:
    float m_seconds;
};

} // namespace ZYR
