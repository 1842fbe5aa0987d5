/*
 * Stands in for an account that cannot be reached: spending is refused, and refresh and withdraw
 * leave an error text saying why.
 */
#include "economy/FSEconomyBank.h"

#include "core/IFSEconomyIdProvider.h"

namespace ZYR {

FSEconomyBank::FSEconomyBank(const IFSEconomyIdProvider& provider)
    : mIdProvider(provider)
{
}

FSEconomyBank::~FSEconomyBank() = default;

const char* FSEconomyBank::service_error() const
{
    // The key is asked for on every call, so one set later changes the text at the next refresh or
    // withdrawal.
    const char* key = mIdProvider.get_fseconomy_aircraft_id();
    return key == nullptr || key[0] == '\0' ? ERROR_NO_KEY : ERROR_NO_SERVICE;
}

void FSEconomyBank::refresh()
{
    set_error(service_error());
}

bool FSEconomyBank::can_spend(double) const
{
    return false;
}

bool FSEconomyBank::withdraw(double, const char*)
{
    set_error(service_error());
    return false;
}

// The balance lives with the service.
void FSEconomyBank::save_state(IDataReceiver&) const {}

void FSEconomyBank::load_state(const IDataProvider&) {}

} // namespace ZYR
