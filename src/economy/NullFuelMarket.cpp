/*
 * Stands in for a fuel market without prices: quotes are zero, purchases of whatever quantity
 * succeed, and nothing is saved or loaded.
 */
#include "economy/NullFuelMarket.h"

namespace ZYR {

double NullFuelMarket::get_price_per_litre(const char*) const
{
    return 0.0;
}

double NullFuelMarket::get_price_lt(float) const
{
    return 0.0;
}

bool NullFuelMarket::can_buy_lt(float) const
{
    return true;
}

bool NullFuelMarket::buy_lt(float)
{
    return true;
}

void NullFuelMarket::save_state(IDataReceiver&) const {}

void NullFuelMarket::load_state(const IDataProvider&) {}

} // namespace ZYR
