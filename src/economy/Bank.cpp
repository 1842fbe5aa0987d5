/*
 * Keeps an account's balance and last error text behind one mutex, which the methods touching
 * either take for their whole body.
 */
#include "economy/Bank.h"

#include <cmath>

namespace ZYR {

Bank::Bank() = default;

Bank::~Bank() = default;

double Bank::get_balance() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mBalance;
}

bool Bank::can_spend(double amount) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return std::isfinite(amount) && amount >= 0.0 && amount <= mBalance;
}

bool Bank::withdraw(double amount, const char*)
{
    // The balance is checked again under the same lock that changes it, because another thread may
    // have spent money since a can_spend call said yes.
    std::lock_guard<std::mutex> lock(mMutex);
    if (!std::isfinite(amount) || amount < 0.0) {
        mError = "Invalid amount";
        return false;
    }
    if (amount > mBalance) {
        mError = "Not enough money in the account";
        return false;
    }
    mBalance -= amount;
    mError.clear();
    return true;
}

void Bank::deposit(double amount, const char*)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (std::isfinite(amount) && amount > 0.0) {
        mBalance += amount;
    }
}

const char* Bank::get_currency() const
{
    return "$";
}

const char* Bank::get_error() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    // The returned pointer refers to this copy, so its text holds until the next get_error call
    // rewrites it.
    mErrorCopy = mError;
    return mErrorCopy.c_str();
}

void Bank::set_balance(double balance)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mBalance = balance;
}

void Bank::set_error(const std::string& error)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mError = error;
}

} // namespace ZYR
