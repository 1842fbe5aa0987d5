#pragma once

#include "core/IStateful.h"

namespace ZYR {

// Fuel prices per litre by airport, and the purchases and sales of fuel.
class IFuelMarket : public IStateful
{
public:
    // 0 when the airport has no price and no default is set.
    virtual double get_price_per_litre(const char* airport) const = 0;
    // The signed price of that many litres at the nearest airport, in the bank's currency:
    // positive for a purchase (positive litres), negative for a sale (negative litres).
    virtual double get_price_lt(float litres) const = 0;
    // Whether the bank can pay that many litres (a sale always can).
    virtual bool can_buy_lt(float litres) const = 0;
    // Books a purchase or a sale with the bank. False, with the reason in the bank's error,
    // when the bank refuses it.
    virtual bool buy_lt(float litres) = 0;
    ~IFuelMarket() override = default;
};

} // namespace ZYR
