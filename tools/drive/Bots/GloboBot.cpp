// Balloon race: drums on its pump button as fast as a quick child, never quite in time and never on the same spot.
#include "_Game/Games/2_Globo/AT_Button.h"
#include "drive/Bots/Bots.h"

namespace {

// In seconds. Each match the bot finds a pace of its own about kTapInterval, and each tap strays from it.
constexpr float kTapInterval = 0.2f, kPaceError = 0.015f, kTapError = 0.035f;
constexpr float kHoldSeconds = 0.05f;
// How far from the middle of the button a finger may land, in pixels: well inside it.
constexpr Vec2 kAimError{60, 22};

class GloboBot : public Bot {
 public:
  using Bot::Bot;

 private:
  Routine Play() override {
    const GameObject* button = FindButton();
    const float pace = kTapInterval + Error(kPaceError);
    for (;;) {
      if (!Manager().IsLive()) {
        co_await UntilLive();
        co_await React();
      }
      const double next = Time::Now() + pace + Error(kTapError);
      Press(ScreenPointOf(*button) + Vec2{Error(kAimError.x), Error(kAimError.y)});
      co_await Seconds(kHoldSeconds);
      Lift();
      co_await Seconds(std::max(next - Time::Now(), 0.0));
    }
  }

  const GameObject* FindButton() const {
    for (const Globo::AT_Button* button : Scenes::FindAll<Globo::AT_Button>()) {
      if (button->m_playerIndex == player) return &button->Object();
    }
    return nullptr;
  }
};

}  // namespace

template <>
void AttachBot<Juego::Globo>(GameObject& seat, int player) {
  seat.Add<GloboBot>(player);
}
