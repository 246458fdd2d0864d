// Lets a test open a window without the leak checker blaming it for the graphics driver.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Closing the last window unloads the OpenGL driver, which leaves behind what it allocated and never freed; the leak
// checker would then report that memory as ours. While one of these lives, what this thread allocates is not counted
// as a leak. Declare it before the window, so that it outlives it.
struct DriverAllocationsUncounted {
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocationsUncounted() { __lsan_disable(); }
  ~DriverAllocationsUncounted() { __lsan_enable(); }
#else
  DriverAllocationsUncounted() = default;
#endif
  DriverAllocationsUncounted(const DriverAllocationsUncounted&) = delete;
  DriverAllocationsUncounted& operator=(const DriverAllocationsUncounted&) = delete;
};
