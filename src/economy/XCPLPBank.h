#pragma once

#include "economy/Bank.h"

namespace ZYR {

// The account of the X-CPL-Pilot career plug-in. Its messages are not known
// here, so every exchange answers an error text instead of guessing at them.
class XCPLPBank : public Bank
{
public:
    static constexpr const char* ERROR_NO_PROTOCOL = "The X-CPL-Pilot account cannot be reached from this build";

    XCPLPBank();
    ~XCPLPBank() override;

    // The career plug-in's signature.
    static const char* get_xcplp_signature();

    void refresh() override;
    bool can_spend(double amount) const override;
    bool withdraw(double amount, const char* description) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
};

} // namespace ZYR
