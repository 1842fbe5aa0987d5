#pragma once

#include "core/IStateful.h"

namespace ZYR {

// Fuel prices per litre by airport.
class IFuelMarket : public IStateful
{
public:
    // 0 when the airport has no price and no default is set.
    virtual double get_price_per_litre(const char* airport) const = 0;
    ~IFuelMarket() override = default;
};

} // namespace ZYR
