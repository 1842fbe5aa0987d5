// The Linux body of the HTTP request: libcurl's easy interface, the response
// kept in memory.
#include "platform/MCURL.h"

#include <curl/curl.h>

#include "core/Log.h"

#include <cstring>
#include <memory>
#include <mutex>

namespace ZYR {

namespace {

const char* const mInitError = "Cannot initialize system call";
const char* const mExecuteError = "Cannot execute system call";

bool global_init() {
    // Once per process: the library's global set-up must not run while
    // another thread uses it.
    static std::once_flag mOnce;
    static bool mReady = false;
    std::call_once(mOnce, [] { mReady = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK; });
    return mReady;
}

bool is_loopback_host(const char* host) {
    if (std::strcmp(host, "localhost") == 0 || std::strcmp(host, "[::1]") == 0 ||
        std::strcmp(host, "::1") == 0)
        return true;
    // 127.0.0.0/8 in dotted form only; curl would also read other spellings.
    unsigned parts = 0;
    unsigned value = 0;
    bool digits = false;
    for (const char* c = host;; ++c) {
        if (*c >= '0' && *c <= '9') {
            value = value * 10 + unsigned(*c - '0');
            if (value > 255) return false;
            digits = true;
        } else if (*c == '.' || *c == '\0') {
            if (!digits) return false;
            if (parts == 0 && value != 127) return false;
            ++parts;
            value = 0;
            digits = false;
            if (*c == '\0') break;
        } else {
            return false;
        }
    }
    return parts == 4;
}

// Plain HTTP is let through only to loopback; everything else must be HTTPS.
bool plain_http_to_loopback(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return false;
    char* scheme = nullptr;
    char* host = nullptr;
    bool ok = curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
              curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
              std::strcmp(scheme, "http") == 0 && is_loopback_host(host);
    curl_free(scheme);
    curl_free(host);
    return ok;
}

struct Sink {
    std::string* body;
    std::size_t limit;
};

size_t write_body(char* data, size_t size, size_t count, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (bytes > sink.limit - sink.body->size()) return 0; // breaks the transfer off
    sink.body->append(data, bytes);
    return bytes;
}

} // namespace

bool MCURL::execute(std::string& response) {
    response.clear();
    if (!global_init()) {
        mError = mInitError;
        return false;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        mError = mInitError;
        return false;
    }
    struct curl_slist* headers = nullptr;
    for (const std::string& line : mHeaders) {
        struct curl_slist* grown = curl_slist_append(headers, line.c_str());
        if (!grown) {
            curl_slist_free_all(headers);
            mError = mInitError;
            return false;
        }
        headers = grown;
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> header_list(headers,
                                                                           curl_slist_free_all);

    CURL* h = curl.get();
    std::string body;
    Sink sink{&body, mMaxResponseSize};
    const bool http_ok = mLoopbackHttp && plain_http_to_loopback(mUrl);
    bool set_ok = true;
    auto set = [&set_ok](CURLcode code) { set_ok = set_ok && code == CURLE_OK; };
    set(curl_easy_setopt(h, CURLOPT_URL, mUrl.c_str()));
    set(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, http_ok ? "http" : "https"));
    set(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(h, CURLOPT_NOPROGRESS, 1L));
    set(curl_easy_setopt(h, CURLOPT_TCP_KEEPALIVE, 1L));
    set(curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L));
    set(curl_easy_setopt(h, CURLOPT_USERAGENT, "curl/7.47.0"));
    if (header_list) set(curl_easy_setopt(h, CURLOPT_HTTPHEADER, header_list.get()));
    set(curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(mTimeout) * 1000L));
    set(curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L));
    set(curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(mStallTimeout)));
    set(curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(mMaxResponseSize)));
    set(curl_easy_setopt(h, CURLOPT_FAILONERROR, 0L));
    set(curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L));
    // A loopback target never goes through a proxy named in the environment.
    set(curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1"));
    if (!mBody.empty()) {
        set(curl_easy_setopt(h, CURLOPT_POST, 1L));
        set(curl_easy_setopt(h, CURLOPT_POSTFIELDS, mBody.data()));
        set(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(mBody.size())));
    }
    set(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, write_body));
    set(curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink));
    if (!set_ok) {
        mError = mInitError;
        return false;
    }
    const CURLcode result = curl_easy_perform(h);
    if (result != CURLE_OK) {
        // Only the library's generic reason: the URL and headers stay out of the log.
        Log::log((std::string("HTTP request failed: ") + curl_easy_strerror(result) + "\n").c_str());
        mError = mExecuteError;
        return false;
    }
    response.swap(body);
    return mError.empty();
}

} // namespace ZYR
