#pragma once

#include "core/IUpdate.h"

namespace ZYR {

// Pays the pilot for flying, into the economy's account.
class IReward : public IUpdate
{
public:
    ~IReward() override = default;
};

} // namespace ZYR
