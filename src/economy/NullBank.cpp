/*
 * Stands in for a bank where money plays no role: spending checks and withdrawals succeed, and
 * refreshes, deposits and saved state are ignored.
 */
#include "economy/NullBank.h"

namespace ZYR {

NullBank::NullBank() = default;

NullBank::~NullBank() = default;

void NullBank::refresh() {}

bool NullBank::can_spend(double) const
{
    return true;
}

bool NullBank::withdraw(double, const char*)
{
    return true;
}

void NullBank::deposit(double, const char*) {}

void NullBank::save_state(IDataReceiver&) const {}

void NullBank::load_state(const IDataProvider&) {}

} // namespace ZYR
