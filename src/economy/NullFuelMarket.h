#pragma once

#include "economy/IFuelMarket.h"

namespace ZYR {

// The market of a mode without fuel prices: every quantity is free and nothing is booked.
class NullFuelMarket : public IFuelMarket
{
public:
    double get_price_per_litre(const char* airport) const override;
    double get_price_lt(float litres) const override;
    bool can_buy_lt(float litres) const override;
    bool buy_lt(float litres) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
};

} // namespace ZYR
