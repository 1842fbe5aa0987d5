/*
 * Stores the settings of one HTTP request; the constructor and the setters only record values, and
 * null text becomes an empty string.
 */
#include "platform/MCURL.h"

namespace ZYR {

MCURL::MCURL(const char* url, const char* scratch_name)
    : mUrl(url ? url : "")
    , mScratchName(scratch_name ? scratch_name : "")
{
}

MCURL::~MCURL() = default;

// Lines are kept in call order and none is replaced, so adding a header twice keeps both.
void MCURL::add_header(const char* line)
{
    mHeaders.emplace_back(line ? line : "");
}

void MCURL::set_timeout(unsigned int seconds)
{
    mTimeout = seconds;
}

void MCURL::set_post_data(const char* body)
{
    mBody = body ? body : "";
}

const std::string& MCURL::get_error() const
{
    return mError;
}

void MCURL::set_stall_timeout(unsigned int seconds)
{
    mStallTimeout = seconds;
}

void MCURL::set_max_response_size(std::size_t bytes)
{
    mMaxResponseSize = bytes;
}

void MCURL::allow_loopback_http()
{
    mLoopbackHttp = true;
}

} // namespace ZYR
