// Preloaded by the benchmark into each program that it measures drawing, the game and the bare window alike. The
// programs themselves are not changed.
//
// With no display, presenting a frame shows it nowhere, and the software renderer then skips drawing it at all.
// A display has to have the pixels, so before each present this reads one back, which makes the whole frame drawn.
// On the first present it also writes the monotonic clock's nanoseconds, as eight bytes, to the descriptor that
// BENCH_FIRST_FRAME_FD names.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

bool reported = false;  // presenting is done on one thread

void ReportFirstFrame() {
  if (std::exchange(reported, true)) return;
  const char* descriptor = std::getenv("BENCH_FIRST_FRAME_FD");
  if (!descriptor) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::int64_t nanoseconds = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
  if (write(std::atoi(descriptor), &nanoseconds, sizeof nanoseconds) != sizeof nanoseconds) std::abort();
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  next(renderer);
  ReportFirstFrame();
}
