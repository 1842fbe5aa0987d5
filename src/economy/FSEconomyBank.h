#pragma once

#include "economy/Bank.h"

namespace ZYR {

class IFSEconomyIdProvider;

// The FSEconomy account of the aircraft named by the provider's key. The
// service's requests are not known here, so every exchange with it answers
// an error text instead of guessing at them.
class FSEconomyBank : public Bank
{
public:
    static constexpr const char* ERROR_NO_KEY = "No FSEconomy aircraft key is set";
    static constexpr const char* ERROR_NO_SERVICE = "The FSEconomy service cannot be reached from this build";

    explicit FSEconomyBank(const IFSEconomyIdProvider& provider);
    ~FSEconomyBank() override;

    void refresh() override;
    bool can_spend(double amount) const override;
    bool withdraw(double amount, const char* description) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

private:
    const char* service_error() const;

    const IFSEconomyIdProvider& mIdProvider;
};

} // namespace ZYR
