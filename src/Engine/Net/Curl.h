// libcurl, opened when the first request is made rather than when the app starts: with the two dozen libraries that
// it brings in, loading it took about 7 ms, a fifteenth of the time to the first frame. Private to the engine.
#pragma once

#include <curl/curl.h>

// Each is the function of that name with "curl_" before it.
// clang-format off
#define CURL_FUNCTIONS(X) \
  X(global_init) \
  X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_strerror) \
  X(multi_init) X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle) X(multi_perform) X(multi_poll) \
  X(multi_wakeup) X(multi_info_read)
// clang-format on

namespace Engine {

struct CurlLibrary {
#define CURL_DECLARE(name) decltype(&curl_##name) name = nullptr;
  CURL_FUNCTIONS(CURL_DECLARE)
#undef CURL_DECLARE
};

// Opened and set up once, on any thread; null if the library is missing, lacks a function or fails to start.
const CurlLibrary* Curl();

}  // namespace Engine
