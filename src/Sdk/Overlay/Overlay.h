// What the stand-ins draw with: a canvas above the whole app, in a plain style that is nothing like the game's.
#pragma once

#include "Engine/Graphics/Label.h"
#include "Engine/UI/Button.h"

namespace Sdk {

// A canvas that outlives the scenes, and leaves the screen when this is closed or destroyed.
class Overlay {
 public:
  // From back to front.
  enum class Level { Banner = 30000, Form, FullScreenAd };

  static constexpr Color kInk = Color::Hex(0x2E3550), kSoftInk = Color::Hex(0x666F8E);
  static constexpr Color kAccent = Color::Hex(0x4468C9), kPale = Color::Hex(0xDCE6FA);

  Overlay() = default;
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;
  ~Overlay() { Close(); }

  // An empty canvas, in place of any earlier one.
  GameObject& Open(std::string name, Level level);
  void Close();
  bool IsOpen() const { return static_cast<bool>(canvas_); }

  // Whether a form or a full-screen ad is up. On a phone such a screen is the platform's own, above the app, and it
  // takes the back key: the app must not act on a key pressed under it.
  static bool CoversApp();

 private:
  Ref<GameObject> canvas_;
};

// Covers the screen and keeps every finger from the app.
void AddBackdrop(GameObject& canvas, Color color);

GameObject& AddPanel(GameObject& parent, const Place& place, Color color = kWhite);

// It works while the game is suspended. Its picture goes on its `face`.
Button& AddOverlayButton(GameObject& parent, std::string name, const Place& place);

}  // namespace Sdk
