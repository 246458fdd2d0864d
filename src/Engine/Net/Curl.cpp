/*
 * Opens libcurl at run time and looks up each listed function by name, so callers get either a
 * complete table or null.
 */
#include "Engine/Net/Curl.h"

#include <dlfcn.h>

#include <optional>

namespace Engine {

namespace {

std::optional<CurlLibrary> Open() {
  // Never closed: the library keeps global state until the app ends.
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  CurlLibrary curl;
  bool found = true;
  const auto find = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
    found = found && function;
  };
#define CURL_FIND(name) find(curl.name, "curl_" #name);
  CURL_FUNCTIONS(CURL_FIND)
#undef CURL_FIND
  if (!found || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
  return curl;
}

}  // namespace

const CurlLibrary* Curl() {
  // The language runs this initializer once, even if several threads arrive together. A failure is
  // kept as well, so it is not retried.
  static const std::optional<CurlLibrary> curl = Open();
  return curl ? &*curl : nullptr;
}

}  // namespace Engine
