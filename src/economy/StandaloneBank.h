#pragma once

#include "economy/Bank.h"

namespace ZYR {

// The stand-alone account kept in the economy file.
class StandaloneBank : public Bank
{
public:
    static constexpr const char* KEY_BALANCE = "economy.standalone.balance";

    explicit StandaloneBank(double initial_balance);
    ~StandaloneBank() override;

    // The balance is the one in the file: nothing to fetch.
    void refresh() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
};

} // namespace ZYR
