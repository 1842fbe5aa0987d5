/*
 * Opens libcurl at run time and hands out its functions as pointers. get() opens one process-wide
 * instance under the mutex. The constructor tries the names in order, and bind() fills the
 * pointers, so a library counts as loaded only when every required function was found. Callers
 * must check loaded() before they call through a pointer.
 */
#include "platform/linux/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "core/Log.h"

namespace ZYR {

namespace {

// Writes null into function when the symbol is absent, so an optional pointer can be tested
// afterwards.
template <typename Function>
bool look_up(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}

} // namespace

// The OpenSSL and the GnuTLS flavour, then the development link.
const std::vector<std::string> CurlLibrary::mSonames = {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"};

namespace {

std::mutex mProcessMutex;
// Never closed: a request may still be running while the plug-in is unloaded.
CurlLibrary* mProcessLibrary = nullptr;

void open_process_library(const std::vector<std::string>& sonames)
{
    // Deleting closes the old library, so references from an earlier get() and function pointers
    // copied from it are dead after this.
    delete mProcessLibrary;
    mProcessLibrary = new CurlLibrary(sonames);
    if (!mProcessLibrary->loaded()) {
        Log::log("No libcurl (libcurl.so.4 or libcurl-gnutls.so.4) could be opened: HTTP requests fail\n");
    }
}

} // namespace

const CurlLibrary& CurlLibrary::get()
{
    std::lock_guard<std::mutex> lock(mProcessMutex);
    // A failed open still leaves an object behind, so later calls do not try again.
    if (mProcessLibrary == nullptr) {
        open_process_library(mSonames);
    }
    return *mProcessLibrary;
}

void CurlLibrary::reopen_for_test(const std::vector<std::string>& sonames)
{
    std::lock_guard<std::mutex> lock(mProcessMutex);
    open_process_library(sonames);
}

void CurlLibrary::set_version_for_test(unsigned int version_num)
{
    std::lock_guard<std::mutex> lock(mProcessMutex);
    if (mProcessLibrary == nullptr) {
        open_process_library(mSonames);
    }
    mProcessLibrary->mVersion = version_num;
}

CurlLibrary::CurlLibrary(const std::vector<std::string>& sonames)
{
    for (const std::string& name : sonames) {
        // RTLD_NOW lets a library with unresolved symbols fail here and not in the middle of a
        // request; RTLD_LOCAL keeps its symbols away from libraries loaded later.
        mHandle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (mHandle == nullptr) {
            continue;
        }
        if (bind()) {
            mSoname = name;
            return;
        }
        ::dlclose(mHandle);
        mHandle = nullptr;
    }
}

CurlLibrary::~CurlLibrary()
{
    if (mHandle != nullptr) {
        ::dlclose(mHandle);
    }
}

bool CurlLibrary::bind()
{
    curl_version_info_data* (*version_info)(CURLversion) = nullptr;
    const bool required = look_up(mHandle, "curl_version_info", version_info) &&
        look_up(mHandle, "curl_global_init", global_init) && look_up(mHandle, "curl_easy_init", easy_init) &&
        look_up(mHandle, "curl_easy_cleanup", easy_cleanup) && look_up(mHandle, "curl_easy_setopt", easy_setopt) &&
        look_up(mHandle, "curl_easy_perform", easy_perform) && look_up(mHandle, "curl_easy_strerror", easy_strerror) &&
        look_up(mHandle, "curl_slist_append", slist_append) &&
        look_up(mHandle, "curl_slist_free_all", slist_free_all) && look_up(mHandle, "curl_free", free_text);
    if (!required) {
        return false;
    }
    // Optional: a library without these four still loads, and has_url_api() then reports false.
    look_up(mHandle, "curl_url", url);
    look_up(mHandle, "curl_url_cleanup", url_cleanup);
    look_up(mHandle, "curl_url_set", url_set);
    look_up(mHandle, "curl_url_get", url_get);
    const curl_version_info_data* info = version_info(CURLVERSION_NOW);
    // Version 0 makes has_protocols_str() false, which selects the older option.
    mVersion = info == nullptr ? 0 : info->version_num;
    return true;
}

} // namespace ZYR
