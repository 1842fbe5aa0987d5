#pragma once
#include <map>
#include <string>

#include "economy/IFuelMarket.h"

namespace ZYR {

class ISimAdapter;

// The prices of the user's file "fuel_prices.cfg" in the settings folder:
// one "<airport>=<price per litre>" line each, "default" for the others.
class FuelPriceList : public IFuelMarket
{
public:
    static constexpr const char* FILE_NAME = "fuel_prices.cfg";
    static constexpr const char* DEFAULT_KEY = "default";

    explicit FuelPriceList(const ISimAdapter& adapter);
    ~FuelPriceList() override;

    double get_price_per_litre(const char* airport) const override;
    // The prices are the user's file, not state.
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

private:
    std::map<std::string, double> mPrices;
};

} // namespace ZYR
