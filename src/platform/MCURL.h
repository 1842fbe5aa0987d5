#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace ZYR {

// One synchronous HTTP request, made directly through the platform's HTTP
// client. Create, configure, execute once, destroy. Blocks: run it on a worker
// thread only. The URL and the header lines may carry the aircraft key, so
// nothing of them is ever logged.
class MCURL
{
public:
    MCURL(const char* url, const char* scratch_name);
    virtual ~MCURL();

    void add_header(const char* line);
    void set_timeout(unsigned int seconds);
    void set_post_data(const char* body);
    bool execute(std::string& response);
    const std::string& get_error() const;

    // A transfer slower than one byte per second for this long is broken off,
    // so a server that goes silent cannot hold a worker forever.
    void set_stall_timeout(unsigned int seconds);
    // A response body larger than this fails the request.
    void set_max_response_size(std::size_t bytes);
    // Lets plain http:// through, but only to a loopback host (tests).
    void allow_loopback_http();

    static constexpr unsigned int mDefaultTimeout = 5;
    static constexpr unsigned int mDefaultStallTimeout = 60;
    static constexpr std::size_t mDefaultMaxResponseSize = 8u * 1024u * 1024u;

private:
    std::string mUrl;
    std::string mScratchName;
    std::vector<std::string> mHeaders;
    std::string mBody;
    unsigned int mTimeout = mDefaultTimeout;
    std::string mError;
    unsigned int mStallTimeout = mDefaultStallTimeout;
    std::size_t mMaxResponseSize = mDefaultMaxResponseSize;
    bool mLoopbackHttp = false;
};

} // namespace ZYR
