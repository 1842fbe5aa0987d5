#pragma once

#include "core/TimeReducer.h"

namespace ZYR {

// Reduces a quantity over time.
class TimeQuantityReducer : public TimeReducer
{
public:
    using TimeReducer::TimeReducer;
};

} // namespace ZYR
