/*
 * Keeps a local balance that starts from the constructor's value and is replaced by a stored one
 * on load.
 */
#include "economy/StandaloneBank.h"

#include <cmath>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"

namespace ZYR {

StandaloneBank::StandaloneBank(double initial_balance)
{
    set_balance(initial_balance);
}

StandaloneBank::~StandaloneBank() = default;

void StandaloneBank::refresh()
{
    set_error("");
}

void StandaloneBank::save_state(IDataReceiver& receiver) const
{
    receiver.set_double(KEY_BALANCE, get_balance());
}

void StandaloneBank::load_state(const IDataProvider& provider)
{
    // A missing entry, or one that is NaN or infinite, leaves the current balance as it is.
    if (provider.has_number(KEY_BALANCE)) {
        const double balance = provider.get_double(KEY_BALANCE);
        if (std::isfinite(balance)) {
            set_balance(balance);
        }
    }
}

} // namespace ZYR
