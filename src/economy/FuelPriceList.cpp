/*
 * Reads the user's price file once, on construction, and then values fuel at the nearest airport.
 * get_price_lt gives the signed amount on which both can_buy_lt and buy_lt decide, so the check
 * and the booking follow the same rule. Without a readable file the list stays empty and fuel
 * costs nothing.
 */
#include "economy/FuelPriceList.h"

#include <cmath>
#include <cstdlib>

#include "core/FileDataContainer.h"
#include "core/Log.h"
#include "economy/IBank.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/INavDataAdapter.h"
#include "host/ISimFilesAdapter.h"

namespace ZYR {

FuelPriceList::FuelPriceList(const ISimAdapter& adapter, IBank& bank, double sale_factor)
    : mAdapter(adapter)
    , mBank(bank)
    , mSaleFactor(sale_factor)
{
    const ISimFilesAdapter* files = adapter.get_files_adapter();
    if (files == nullptr) {
        return;
    }
    char folder[ISimFilesAdapter::PATH_SIZE] = "";
    files->get_settings_folder_path(folder, sizeof folder);
    if (folder[0] == '\0') {
        return;
    }
    // The name is appended without a separator, so the folder path has to end with one.
    const std::string path = std::string(folder) + FILE_NAME;
    std::string content;
    if (!FileDataContainer::read_file(path.c_str(), content)) {
        return;
    }
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            end = content.size();
        }
        std::string line = content.substr(start, end - start);
        // Moved on before the checks below, so a skipped line cannot stall the loop.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos || equals == 0) {
            continue;
        }
        char* stop = nullptr;
        const std::string value = line.substr(equals + 1);
        const double price = std::strtod(value.c_str(), &stop);
        // Text that does not start with a number leaves stop at the beginning and is refused; text
        // after a number is ignored, so "1.5 x" reads as 1.5.
        if (stop == value.c_str() || !std::isfinite(price) || price < 0.0) {
            Log::log(("Ignoring the fuel price line " + line + "\n").c_str());
            continue;
        }
        // The key is taken as written, spaces included, and a later line for the same airport
        // replaces the earlier one.
        mPrices[line.substr(0, equals)] = price;
    }
}

FuelPriceList::~FuelPriceList() = default;

double FuelPriceList::get_price_per_litre(const char* airport) const
{
    auto found = mPrices.find(airport != nullptr ? airport : "");
    // Lines without a key are never stored, so a null or empty airport ends up at the default
    // price.
    if (found == mPrices.end()) {
        found = mPrices.find(DEFAULT_KEY);
    }
    return found != mPrices.end() ? found->second : 0.0;
}

std::string FuelPriceList::nearest_airport() const
{
    const INavDataAdapter* nav = mAdapter.get_navdata_adapter();
    char icao[64] = "";
    if (nav != nullptr) {
        nav->get_nearest_airport_icao(icao);
        // Ends the text whatever the adapter wrote, so building the string cannot run past the
        // buffer.
        icao[sizeof icao - 1] = '\0';
    }
    return icao;
}

double FuelPriceList::get_price_lt(float litres) const
{
    if (!std::isfinite(litres) || litres == 0.0f) {
        return 0.0;
    }
    const double price = get_price_per_litre(nearest_airport().c_str()) * litres;
    // At 2.0 per litre and a factor of 0.9, 50 litres cost 100, while -50 litres give -100 * 0.9 =
    // -90, which buy_lt deposits as 90.
    return litres < 0.0f ? price * mSaleFactor : price;
}

bool FuelPriceList::can_buy_lt(float litres) const
{
    const double price = get_price_lt(litres);
    return price <= 0.0 || mBank.can_spend(price);
}

bool FuelPriceList::buy_lt(float litres)
{
    const double price = get_price_lt(litres);
    if (price > 0.0) {
        // The formatted text is a temporary that lives until withdraw returns; the bank's answer
        // is passed on as it is.
        return mBank.withdraw(price, Helpers::format("Fuel purchase: %.1f litres", litres).c_str());
    }
    if (price < 0.0) {
        mBank.deposit(-price, Helpers::format("Fuel sale: %.1f litres", -litres).c_str());
    }
    // Reached by sales and by a price of 0, which succeeds without a booking.
    return true;
}

void FuelPriceList::save_state(IDataReceiver&) const {}

void FuelPriceList::load_state(const IDataProvider&) {}

} // namespace ZYR
