#include "Engine/Host/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Device.h"

using Engine::Renderer;
using Engine::SdlHandle;
using Engine::SurfaceOver;

namespace {

constexpr int kShortestSide = 90, kLongestSide = 8192;
constexpr float kShareOfDesktop = 0.9f;
constexpr float kIconSide = 128;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

struct Video {
  explicit Video(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no display is available");

    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      SDL_Quit();
      throw std::runtime_error("no display is available: the game needs an X11 or Wayland desktop");
    }
  }
  ~Video() { SDL_Quit(); }
};

glm::ivec2 SizeForDesktop() {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  return Screen::kReferenceSize * (desktop.h * kShareOfDesktop / Screen::kReferenceSize.y);
}

// Where there is no GPU, Mesa's software rasteriser starts a thread for every core, and every frame wakes and feeds
// them all. At the size of a phone's screen a few draw a frame in a few milliseconds, and each one more costs more
// CPU than it saves: with fifteen threads a match took a third more CPU than with four. A setting of the user's wins.
void LimitRasteriserThreads(glm::ivec2 size) {
  setenv("LP_NUM_THREADS", std::to_string(RasteriserThreads(size)).c_str(), 0);
}

SDL_Window* Open(const WindowOptions& options) {
  const glm::ivec2 size = options.size ? *options.size : SizeForDesktop();
  LimitRasteriserThreads(size);

  // Asking for OpenGL here saves the renderer from closing the window to open it again.
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  for (const Uint32 attempt : {flags | SDL_WINDOW_OPENGL, flags}) {
    constexpr int kCentered = SDL_WINDOWPOS_CENTERED;
    if (auto* window = SDL_CreateWindow(Application::kName, kCentered, kCentered, size.x, size.y, attempt))
      return window;
  }
  Fail("cannot open a window");
}

void SetIcon(SDL_Window* window, const Sprite& icon) {
  if (icon.Size().x <= 0) return;
  Bitmap bitmap = icon.Rasteriser(kIconSide / icon.Size().x)();
  SDL_SetWindowIcon(window, SurfaceOver(bitmap).get());
}

}  // namespace

int RasteriserThreads(glm::ivec2 size) {
  constexpr int kPixelsPerThread = 1 << 17;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp((size.x * size.y + kPixelsPerThread - 1) / kPixelsPerThread, 2, std::max(2, cores));
}

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
  glm::ivec2 size{};
  const char* end = text.data() + text.size();
  const char* cross = std::from_chars(text.data(), end, size.x).ptr;
  if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, size.y).ptr != end) return std::nullopt;
  return size == glm::clamp(size, kShortestSide, kLongestSide) ? std::optional(size) : std::nullopt;
}

struct Window::Parts {
  Video video;
  SdlHandle<SDL_Window> window;
  SdlHandle<SDL_Renderer> sdl;
  std::optional<Renderer> renderer;
  Sprite icon;  // set after the first frame is shown, so as not to hold it up

  explicit Parts(const WindowOptions& options) : video(options.offscreen), window(Open(options)) {
    sdl.reset(SDL_CreateRenderer(window.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!sdl) Fail("cannot draw in the window");
    renderer.emplace(*sdl);
  }
};

Window::Window(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {
  SDL_SetWindowMinimumSize(parts_->window.get(), kShortestSide, kShortestSide);
  SDL_StopTextInput();
  parts_->icon = options.icon;
  Measure();
}

Window::~Window() = default;

void Window::Measure() {
  glm::ivec2 pixels{};
  SDL_GetRendererOutputSize(parts_->sdl.get(), &pixels.x, &pixels.y);
  Screen::SetWindowSize(pixels);

  float dotsPerInch = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(parts_->window.get()), &dotsPerInch, nullptr, nullptr);
  if (dotsPerInch > 0) Device::Current().dotsPerInch = dotsPerInch;

  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(parts_->window.get()), &mode);
  if (mode.refresh_rate > 0) Screen::SetRefreshRate(mode.refresh_rate);
}

void Window::Draw() { parts_->renderer->DrawFrame(); }
void Window::Present() {
  SDL_RenderPresent(parts_->sdl.get());
  if (parts_->icon) SetIcon(parts_->window.get(), std::exchange(parts_->icon, {}));
}

Bitmap Window::Capture() {
  Bitmap bitmap(Screen::WindowSize().x, Screen::WindowSize().y);
  SDL_RenderReadPixels(parts_->sdl.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       bitmap.width * sizeof(Pixel));
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

bool Window::SavePng(const std::filesystem::path& file) {
  Bitmap bitmap = Capture();
  return IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) == 0;
}

Vec2 Window::FractionAt(int x, int y) const {
  glm::ivec2 size{1, 1};
  SDL_GetWindowSize(parts_->window.get(), &size.x, &size.y);
  return Vec2(x, size.y - y) / Vec2(size);
}
