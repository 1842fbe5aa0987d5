#pragma once

#include "core/TimeReducer.h"

namespace ZYR {

// Reduces a quality (the oil's, for one) over time.
class TimeQualityReducer : public TimeReducer
{
public:
    using TimeReducer::TimeReducer;
};

} // namespace ZYR
