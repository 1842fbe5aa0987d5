#pragma once

#include "core/LambdaValueUpdater.h"

namespace ZYR {

// Reduces a quantity by what its callable answers for the frame.
class LambdaQuantityReducer : public LambdaValueUpdater
{
public:
    using LambdaValueUpdater::LambdaValueUpdater;
};

} // namespace ZYR
