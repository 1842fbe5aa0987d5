#pragma once
#include <mutex>
#include <string>

#include "economy/IBank.h"

namespace ZYR {

// The common ground of the accounts: a balance and the last error, guarded
// for the worker thread that refreshes or pays.
class Bank : public IBank
{
public:
    Bank();
    ~Bank() override;

    double get_balance() const override;
    bool can_spend(double amount) const override;
    bool withdraw(double amount, const char* description) override;
    void deposit(double amount, const char* description) override;
    const char* get_error() const override;
    // Dollars for every account.
    const char* get_currency() const override;

protected:
    void set_balance(double balance);
    void set_error(const std::string& error);

private:
    mutable std::mutex mMutex;
    double mBalance = 0.0;
    // Copied out for get_error, so that a writer cannot free the text under a reader.
    std::string mError;
    mutable std::string mErrorCopy;
};

} // namespace ZYR
