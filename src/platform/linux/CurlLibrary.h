#pragma once
#include <string>
#include <vector>

#include <curl/curl.h>

namespace ZYR {

// libcurl, opened at run time on the first request, so that the plug-in loads
// and runs on machines without it or with either of its Debian flavours. Only
// the few functions the request needs are looked up.
class CurlLibrary
{
public:
    // The library of the process, opened on the first call. When no libcurl
    // could be opened that is logged once, and loaded() is false.
    static const CurlLibrary& get();
    // Opens the process's library afresh under other names, or pretends an
    // older version (tests; no request may run meanwhile).
    static void reopen_for_test(const std::vector<std::string>& sonames);
    static void set_version_for_test(unsigned int version_num);

    // Opens the library under the first of the names that loads.
    explicit CurlLibrary(const std::vector<std::string>& sonames);
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    bool loaded() const { return mHandle != nullptr; }
    const std::string& soname() const { return mSoname; }
    // CURLOPT_PROTOCOLS_STR came with 7.85; older ones take CURLOPT_PROTOCOLS.
    bool has_protocols_str() const { return mVersion >= 0x075500; }
    // curl_url and its companions came with 7.62.
    bool has_url_api() const
    {
        return url != nullptr && url_cleanup != nullptr && url_set != nullptr && url_get != nullptr;
    }

    static const std::vector<std::string> mSonames;

    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL* handle) = nullptr;
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...) = nullptr;
    CURLcode (*easy_perform)(CURL* handle) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;
    curl_slist* (*slist_append)(curl_slist* list, const char* line) = nullptr;
    void (*slist_free_all)(curl_slist* list) = nullptr;
    CURLU* (*url)() = nullptr;
    void (*url_cleanup)(CURLU* handle) = nullptr;
    CURLUcode (*url_set)(CURLU* handle, CURLUPart part, const char* content, unsigned int flags) = nullptr;
    CURLUcode (*url_get)(const CURLU* handle, CURLUPart part, char** content, unsigned int flags) = nullptr;
    void (*free_text)(void* pointer) = nullptr;

private:
    bool bind();

    void* mHandle = nullptr;
    std::string mSoname;
    unsigned int mVersion = 0;
};

} // namespace ZYR
