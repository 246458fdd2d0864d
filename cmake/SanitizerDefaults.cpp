// What every program built with AddressSanitizer starts with, its options and a graphics driver that stays loaded, so
// that running one by hand behaves as in the tests.

#include <dlfcn.h>
#include <link.h>

#include <string_view>

// The sanitizer follows the blocks of thread-local storage that libraries opened at run time (the graphics driver
// among them) ask for, and it guesses each block's size from the memory around it. Where a block happens to sit
// just past a page boundary the guess reads garbage, and the leak check at exit crashes while it scans. Told not to
// follow them, it still scans each thread's static storage, its stack and the heap, where our own pointers live.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace {

// The graphics driver as it is opened at run time: SDL opens EGL's dispatcher, that opens Mesa's EGL, and that the
// driver proper (swrast_dri.so with no GPU). Each of these, once closed, leaves blocks behind; libGL, which SDL opens
// too, leaves none.
constexpr std::string_view kEglPrefix = "libEGL", kDriverSuffix = "_dri.so";

bool IsGraphicsDriver(void* handle) {
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return false;
  std::string_view name = map->l_name;
  name.remove_prefix(name.find_last_of('/') + 1);
  return name.starts_with(kEglPrefix) || name.ends_with(kDriverSuffix);
}

}  // namespace

// The graphics driver keeps what it allocates for the whole run in its own static storage, and SDL unloads it when
// the window closes. Unloaded, that storage is gone before the leak check at exit, so every such block looks leaked,
// and its frames point into code that is no longer mapped: no suppression can name them. Left loaded, the driver's
// blocks are reachable as they were all along, while a block of our own that nothing points to is reported as ever.
// A program that opens a window again finds the driver already loaded. Every other library is closed as usual.
extern "C" int dlclose(void* handle) {
  static const auto close = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
  return IsGraphicsDriver(handle) ? 0 : close(handle);
}
