#pragma once
#include <map>
#include <string>

#include "economy/IFuelMarket.h"

namespace ZYR {

class IBank;
class ISimAdapter;

// The prices of the user's file "fuel_prices.cfg" in the settings folder:
// one "<airport>=<price per litre>" line each, "default" for the others.
// Purchases and sales at the nearest airport are booked with the bank.
class FuelPriceList : public IFuelMarket
{
public:
    static constexpr const char* FILE_NAME = "fuel_prices.cfg";
    static constexpr const char* DEFAULT_KEY = "default";

    // A sale is paid at sale_factor times the price.
    FuelPriceList(const ISimAdapter& adapter, IBank& bank, double sale_factor = 1.0);
    ~FuelPriceList() override;

    double get_price_per_litre(const char* airport) const override;
    double get_price_lt(float litres) const override;
    bool can_buy_lt(float litres) const override;
    bool buy_lt(float litres) override;
    // The prices are the user's file, not state.
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

private:
    std::string nearest_airport() const;

    const ISimAdapter& mAdapter;
    IBank& mBank;
    double mSaleFactor;
    std::map<std::string, double> mPrices;
};

} // namespace ZYR
