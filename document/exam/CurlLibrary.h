// The libcurl functions of the FTP transfers, loaded from the shared library when the first
// transfer needs them.
#pragma once

#include <curl/curl.h>

// libcurl and the twenty-odd libraries behind it (TLS, Kerberos, LDAP, SSH,
// HTTP/2 ...) are only wanted when an exam goes to or comes from an FTP
// server; loading them with the program would cost every start the time to
// map and relocate them. The first use loads the library; a program that
// never publishes never does.
struct CurlLibrary
{
    CURLcode (*global_init)(long flags) = nullptr;
    CURL *(*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL *curl) = nullptr;
    void (*easy_reset)(CURL *curl) = nullptr;
    CURLcode (*easy_setopt)(CURL *curl, CURLoption option, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL *curl, CURLINFO info, ...) = nullptr;
    CURLcode (*easy_perform)(CURL *curl) = nullptr;
    const char *(*easy_strerror)(CURLcode code) = nullptr;
    curl_slist *(*slist_append)(curl_slist *list, const char *text) = nullptr;
    void (*slist_free_all)(curl_slist *list) = nullptr;

    // Whether every function was found.
    bool loaded = false;
};

// The library, loaded and initialised (curl_global_init) once for the
// process at the first call, from any thread; loaded is false when it or one
// of its functions could not be found.
const CurlLibrary &Curl();
