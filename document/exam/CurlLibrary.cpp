// Loading of libcurl at the first FTP transfer.
#include "document/exam/CurlLibrary.h"

#include <QLibrary>

#include <mutex>

namespace {

// The symbol is cast to the type of the pointer it is stored in, so each member's declaration must
// match libcurl's signature exactly.
template <class Function>
bool Resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

CurlLibrary Load()
{
    CurlLibrary curl;
    // libcurl has kept the interface version 4 (libcurl.so.4) since 2006.
    static QLibrary library(QStringLiteral("curl"), 4);
    // Without the library the result keeps its null pointers and loaded stays false.
    if (!library.load())
        return curl;
    // The chain stops at the first missing function and leaves the later pointers null, so callers
    // must check loaded before they call through any of them.
    curl.loaded = Resolve(library, "curl_global_init", curl.global_init) &&
                  Resolve(library, "curl_easy_init", curl.easy_init) &&
                  Resolve(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                  Resolve(library, "curl_easy_reset", curl.easy_reset) &&
                  Resolve(library, "curl_easy_setopt", curl.easy_setopt) &&
                  Resolve(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                  Resolve(library, "curl_easy_perform", curl.easy_perform) &&
                  Resolve(library, "curl_easy_strerror", curl.easy_strerror) &&
                  Resolve(library, "curl_slist_append", curl.slist_append) &&
                  Resolve(library, "curl_slist_free_all", curl.slist_free_all);
    // Initialisation waits until every function is found, and its failure clears loaded as well.
    if (curl.loaded)
        curl.loaded = curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return curl;
}

} // namespace

const CurlLibrary &Curl()
{
    static CurlLibrary curl;
    static std::once_flag once;
    // Threads arriving together wait for the one load. A failed load is remembered and not tried
    // again.
    std::call_once(once, [] { curl = Load(); });
    return curl;
}
