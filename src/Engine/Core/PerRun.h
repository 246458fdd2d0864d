// Storage for what lasts one run of the app.
//
// Tests start the app many times in one process, so mutable state never lives in a plain static. It lives in a
// struct reached through PerRun<T>(), which is made on first use and destroyed with the Runtime. Main thread only.
#pragma once

namespace PerRunDetail {
void AtEnd(void (*destroy)());
void EndRun();
}  // namespace PerRunDetail

template <class T>
T& PerRun() {
  static T* state = nullptr;
  if (!state) [[unlikely]] {
    state = new T();
    PerRunDetail::AtEnd([] {
      delete state;
      state = nullptr;
    });
  }
  return *state;
}
