#pragma once

#include <vector>

namespace ZYR {

// The deviation of one cylinder's fuel flow from the engine's mean, signed.
struct FuelFlowSpreadData {
    unsigned cylinder;
    float ff_spread_kgs;
};

// The per-cylinder fuel-flow deviations of the injector set in use.
class IFuelFlowSpread
{
public:
    virtual ~IFuelFlowSpread() = default;
    virtual const std::vector<FuelFlowSpreadData>& get_ff_spread_data() const = 0;
};

} // namespace ZYR
