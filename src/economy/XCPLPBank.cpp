/*
 * Answers for an account that can't be used: can_spend and withdraw return false, refresh and
 * withdraw set the error text, and saving or loading does nothing.
 */
#include "economy/XCPLPBank.h"

namespace ZYR {

XCPLPBank::XCPLPBank() = default;

XCPLPBank::~XCPLPBank() = default;

const char* XCPLPBank::get_xcplp_signature()
{
    return "com.xcplp.careerpilot";
}

void XCPLPBank::refresh()
{
    set_error(ERROR_NO_PROTOCOL);
}

bool XCPLPBank::can_spend(double) const
{
    return false;
}

bool XCPLPBank::withdraw(double, const char*)
{
    set_error(ERROR_NO_PROTOCOL);
    return false;
}

void XCPLPBank::save_state(IDataReceiver&) const {}

void XCPLPBank::load_state(const IDataProvider&) {}

} // namespace ZYR
