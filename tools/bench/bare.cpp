// The yardstick of the benchmark: a window with nothing in it but a gradient, drawn at 60 frames a second with the
// game's hints and the software renderer left at its defaults. It runs until it is closed or killed.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kPacingSlack = 0.98;  // as in the game's loop
constexpr double kCycleSeconds = 4;    // the gradient's colours go round once in this time

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
  const auto mix = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(x + (y - x) * t); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255};
}

void DrawGradient(SDL_Renderer* renderer, int width, int height, double seconds) {
  const float t = static_cast<float>(0.5 + 0.5 * SDL_sin(seconds * 2 * M_PI / kCycleSeconds));
  const SDL_Color top = Mix({43, 27, 61, 255}, {250, 190, 90, 255}, t);
  const SDL_Color bottom = Mix({90, 200, 250, 255}, {30, 60, 120, 255}, t);
  const auto corner = [](float x, float y, SDL_Color color) { return SDL_Vertex{{x, y}, color, {0, 0}}; };
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const SDL_Vertex vertices[] = {corner(0, 0, top), corner(w, 0, top),    corner(w, h, bottom),
                                 corner(0, 0, top), corner(w, h, bottom), corner(0, h, bottom)};
  SDL_RenderGeometry(renderer, nullptr, vertices, 6, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  int width = 540, height = 960;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: bare-window [WIDTHxHEIGHT]\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  const bool offscreen = std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  for (bool open = true; open;) {
    const auto now = Clock::now();
    for (SDL_Event event; SDL_PollEvent(&event);) open &= event.type != SDL_QUIT;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    DrawGradient(renderer, width, height, std::chrono::duration<double>(now - start).count());
    SDL_RenderPresent(renderer);
    std::this_thread::sleep_until(now + std::chrono::duration<double>(kPacingSlack / kFramesPerSecond));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
