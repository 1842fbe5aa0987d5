#pragma once

#include "economy/Bank.h"

namespace ZYR {

// The account of the mode without economy: no money, and nothing is ever charged.
class NullBank : public Bank
{
public:
    NullBank();
    ~NullBank() override;

    void refresh() override;
    bool can_spend(double amount) const override;
    bool withdraw(double amount, const char* description) override;
    void deposit(double amount, const char* description) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
};

} // namespace ZYR
