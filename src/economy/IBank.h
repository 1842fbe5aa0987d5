#pragma once

#include "core/IStateful.h"

namespace ZYR {

// An account that pays for maintenance and fuel. refresh may run on a worker
// thread; every operation is safe against one running there.
class IBank : public IStateful
{
public:
    // Brings the balance up to date in the account's own way.
    virtual void refresh() = 0;
    virtual double get_balance() const = 0;
    virtual bool can_spend(double amount) const = 0;
    // False, with the reason in get_error, when the amount cannot be paid.
    virtual bool withdraw(double amount, const char* description) = 0;
    virtual void deposit(double amount, const char* description) = 0;
    // The last error; empty when the last operation went well.
    virtual const char* get_error() const = 0;
    // The currency text shown after amounts.
    virtual const char* get_currency() const = 0;
    ~IBank() override = default;
};

} // namespace ZYR
