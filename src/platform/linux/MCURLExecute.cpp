// The Linux body of the HTTP request: libcurl's easy interface, opened at run
// time, the response kept in memory.
// CURLOPT_PROTOCOLS is deprecated, but it is what libcurl before 7.85 knows.
#define CURL_DISABLE_DEPRECATION 1
#include "platform/MCURL.h"

#include "core/Log.h"
#include "platform/linux/CurlLibrary.h"

#include <cstring>
#include <memory>
#include <mutex>

namespace ZYR {

namespace {

const char* const mInitError = "Cannot initialize system call";
// CURLOPT_PROTOCOLS_STR (7.85) by its number, so that older headers build too.
const CURLoption mProtocolsStr = static_cast<CURLoption>(CURLOPTTYPE_STRINGPOINT + 318);
const char* const mExecuteError = "Cannot execute system call";

bool global_init(const CurlLibrary& curl)
{
    // Once per process: the library's global set-up must not run while
    // another thread uses it.
    static std::mutex mInitMutex;
    static const CurlLibrary* mReady = nullptr;
    std::lock_guard<std::mutex> lock(mInitMutex);
    // A failed set-up leaves mReady as it was, so the next request tries again; once it has
    // worked, requests with the same library skip the call.
    if (mReady != &curl && curl.global_init(CURL_GLOBAL_ALL) == CURLE_OK) {
        mReady = &curl;
    }
    return mReady == &curl;
}

bool is_loopback_host(const char* host)
{
    if (std::strcmp(host, "localhost") == 0 || std::strcmp(host, "[::1]") == 0 || std::strcmp(host, "::1") == 0)
        return true;
    // 127.0.0.0/8 in dotted form only; curl would also read other spellings.
    unsigned parts = 0;
    unsigned value = 0;
    bool digits = false;
    for (const char* c = host;; ++c) {
        if (*c >= '0' && *c <= '9') {
            value = value * 10 + unsigned(*c - '0');
            // Checked after each digit, which also keeps a long run of digits from overflowing
            // value.
            if (value > 255)
                return false;
            digits = true;
        } else if (*c == '.' || *c == '\0') {
            // Refuses empty parts, as in 127..0.1 or after a trailing dot.
            if (!digits)
                return false;
            if (parts == 0 && value != 127)
                return false;
            ++parts;
            value = 0;
            digits = false;
            if (*c == '\0')
                break;
        } else {
            return false;
        }
    }
    return parts == 4;
}

// Plain HTTP is let through only to loopback; everything else must be HTTPS.
bool plain_http_to_loopback(const CurlLibrary& curl, const std::string& url)
{
    if (!curl.has_url_api())
        return false;
    std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl.url(), curl.url_cleanup);
    if (!parsed || curl.url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return false;
    char* scheme = nullptr;
    char* host = nullptr;
    // The order matters: strcmp runs only once both texts have been fetched, because a failed
    // url_get leaves its pointer null.
    bool ok = curl.url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl.url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && std::strcmp(scheme, "http") == 0 &&
        is_loopback_host(host);
    // The texts from curl_url_get belong to the caller and go back through curl_free, which
    // accepts null as well.
    curl.free_text(scheme);
    curl.free_text(host);
    return ok;
}

// Hands write_body the target string and the most bytes it may hold. body points at a local of
// execute(), so a Sink is valid for that one transfer.
struct Sink {
    std::string* body;
    std::size_t limit;
};

size_t write_body(char* data, size_t size, size_t count, void* user)
{
    Sink& sink = *static_cast<Sink*>(user);
    const size_t bytes = size * count;
    // body never outgrows limit, so the subtraction cannot wrap. With limit 10 and 7 bytes held, a
    // chunk of 4 is more than the 3 left and is refused, while a chunk of 3 still fits.
    if (bytes > sink.limit - sink.body->size())
        return 0; // breaks the transfer off
    sink.body->append(data, bytes);
    return bytes;
}

} // namespace

// response stays empty on every failure, because the data gather in a local body and reach the
// caller by swap once the transfer has succeeded. An HTTP error status still counts as a finished
// transfer, since CURLOPT_FAILONERROR is off.
bool MCURL::execute(std::string& response)
{
    response.clear();
    const CurlLibrary& lib = CurlLibrary::get();
    if (!lib.loaded() || !global_init(lib)) {
        mError = mInitError;
        return false;
    }
    std::unique_ptr<CURL, void (*)(CURL*)> curl(lib.easy_init(), lib.easy_cleanup);
    if (!curl) {
        mError = mInitError;
        return false;
    }
    struct curl_slist* headers = nullptr;
    for (const std::string& line : mHeaders) {
        // slist_append returns null on failure and leaves the old list alone, so headers is
        // replaced only after the check and can still be freed.
        struct curl_slist* grown = lib.slist_append(headers, line.c_str());
        if (!grown) {
            lib.slist_free_all(headers);
            mError = mInitError;
            return false;
        }
        headers = grown;
    }
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> header_list(headers, lib.slist_free_all);

    CURL* h = curl.get();
    std::string body;
    Sink sink{&body, mMaxResponseSize};
    // Picks the one scheme libcurl may use. Without mLoopbackHttp, or with a host that is not
    // loopback, that is https, and a plain HTTP URL then fails in easy_perform.
    const bool http_ok = mLoopbackHttp && plain_http_to_loopback(lib, mUrl);
    bool set_ok = true;
    // Remembers a refusal, so one rejected option is enough to stop before the transfer.
    auto set = [&set_ok](CURLcode code) { set_ok = set_ok && code == CURLE_OK; };
    set(lib.easy_setopt(h, CURLOPT_URL, mUrl.c_str()));
    if (lib.has_protocols_str()) {
        set(lib.easy_setopt(h, mProtocolsStr, http_ok ? "http" : "https"));
    } else {
        set(lib.easy_setopt(h, CURLOPT_PROTOCOLS, long(http_ok ? CURLPROTO_HTTP : CURLPROTO_HTTPS)));
    }
    set(lib.easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    set(lib.easy_setopt(h, CURLOPT_NOPROGRESS, 1L));
    set(lib.easy_setopt(h, CURLOPT_TCP_KEEPALIVE, 1L));
    set(lib.easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L));
    set(lib.easy_setopt(h, CURLOPT_USERAGENT, "curl/7.47.0"));
    if (header_list)
        set(lib.easy_setopt(h, CURLOPT_HTTPHEADER, header_list.get()));
    set(lib.easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(mTimeout) * 1000L));
    set(lib.easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L));
    set(lib.easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(mStallTimeout)));
    set(lib.easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(mMaxResponseSize)));
    set(lib.easy_setopt(h, CURLOPT_FAILONERROR, 0L));
    set(lib.easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L));
    set(lib.easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L));
    // A loopback target never goes through a proxy named in the environment.
    set(lib.easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1"));
    // libcurl keeps just the pointer to the body, so mBody must not change until easy_perform
    // returns. The explicit size lets the body contain NUL bytes.
    if (!mBody.empty()) {
        set(lib.easy_setopt(h, CURLOPT_POST, 1L));
        set(lib.easy_setopt(h, CURLOPT_POSTFIELDS, mBody.data()));
        set(lib.easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(mBody.size())));
    }
    set(lib.easy_setopt(h, CURLOPT_WRITEFUNCTION, write_body));
    set(lib.easy_setopt(h, CURLOPT_WRITEDATA, &sink));
    if (!set_ok) {
        mError = mInitError;
        return false;
    }
    const CURLcode result = lib.easy_perform(h);
    if (result != CURLE_OK) {
        // Only the library's generic reason: the URL and headers stay out of the log.
        Log::log((std::string("HTTP request failed: ") + lib.easy_strerror(result) + "\n").c_str());
        mError = mExecuteError;
        return false;
    }
    response.swap(body);
    return mError.empty();
}

} // namespace ZYR
