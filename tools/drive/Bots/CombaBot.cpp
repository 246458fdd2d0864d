// Jump rope: follows each ball down its slide, and taps when it thinks the ball is on the button.
#include "_Game/Games/7_Comba/Ctrl_CarrilJumpRope.h"
#include "_Game/Games/7_Comba/Ctrl_SaltoJumpRope.h"
#include "_Game/Games/7_Comba/Ctrl_gameJumpRope.h"
#include "drive/Bots/Bots.h"

namespace {

using namespace Comba;

// Seconds. Now and then its eye is on another slide, and its timing is far worse.
constexpr float kTimingError = 0.09f, kDistractedError = 0.35f;
constexpr float kDistraction = 0.15f;

class CombaBot : public Bot {
 public:
  using Bot::Bot;

 private:
  Routine Play() override {
    const auto& lanes = Scenes::Find<Ctrl_gameJumpRope>()->LanesOf(player);
    for (int finger = 0;;) {
      for (int lane = 0; lane < kLanes; ++lane) {
        for (const auto& ball : lanes[lane]->lSaltos) {
          if (std::ranges::find(seen_, ball) != seen_.end()) continue;
          seen_.push_back(ball);
          Start(Follow(ball, finger ^= 1));
        }
      }
      std::erase_if(seen_, [](const auto& ball) { return !ball; });
      co_await NextFrame();
    }
  }

  Routine Follow(Ref<Ctrl_SaltoJumpRope> ball, int finger) {
    const GameObject* button = ball->carril->goBoton.Get();
    const float early = Error(dice.Chance(kDistraction) ? kDistractedError : kTimingError);
    const auto secondsToButton = [&] {
      return (ball->Object().LocalPosition().y - button->LocalPosition().y) / ball->fVelocidad;
    };
    co_await React();
    co_await Until([&] { return !ball || (Manager().IsLive() && secondsToButton() <= early); });
    if (ball) co_await Tap(button, finger);
  }

  std::vector<Ref<Ctrl_SaltoJumpRope>> seen_;
};

}  // namespace

template <>
void AttachBot<Juego::Comba>(GameObject& seat, int player) {
  seat.Add<CombaBot>(player);
}
