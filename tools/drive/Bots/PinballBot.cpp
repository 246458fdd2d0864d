// Pinball: follows the ball a reaction time late, and flips when it expects the ball over a flipper.
#include "Engine/Graphics/Camera.h"
#include "_Game/Games/9_Pinball/Ctrl_GamePinball.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBola.h"
#include "_Game/Games/9_Pinball/Layout.h"
#include "drive/Bots/Bots.h"

namespace {

using namespace Pinball;

constexpr float kLead = 0.25f;         // it presses this early, to meet the ball with the flipper level
constexpr float kTimingError = 0.06f;  // seconds
constexpr float kSwingSeconds = 0.3f;
constexpr Vec2 kThumb{400, -700};
// The stretch that a flipper sweeps, roughly: below a line that slopes from its hub to the middle.
constexpr float kSweptAtHub = -480, kSweptSlope = 0.55f;
constexpr float kWeakStretch = 50;  // next to the hub, where a flip has no force
constexpr float kFall = 330;        // pixels a second squared

// In the table's pixels, as this player sees it.
struct Flight {
  Vec2 at, velocity;
};

class PinballBot : public Bot {
 public:
  using Bot::Bot;

 private:
  Routine Play() override {
    const auto& game = *Scenes::Find<Ctrl_GamePinball>();
    const GameObject& end = *(player == 1 ? game.goPosIniP1 : game.goPosIniP2)->Parent();
    Start(Thumb(&end, 0));
    Start(Thumb(&end, 1));
    for (Perception<Flight> eyes;; co_await NextFrame()) {
      const Transform toEnd = end.ToWorld().Inverse();
      const GameObject& ball = game.bola->Object();
      seen_ = eyes.See(ball.Active() ? Flight{toEnd.Point(ball.Position()), toEnd.Vector(game.bola->body->Velocity())}
                                     : Flight{});
    }
  }

  Routine Thumb(const GameObject* end, int finger) {
    const float side = finger == 0 ? -1 : 1;
    for (;;) {
      const float ahead = kReactionSeconds + kLead + Error(kTimingError);
      co_await Until([&] { return Lands(side, ahead); });
      Press(Camera::Main()->WorldToScreen(end->ToWorld().Point(kThumb * Vec2{side, 1})), finger);
      co_await Seconds(kSwingSeconds);
      Lift(finger);
      co_await React();
    }
  }

  bool Lands(float side, float seconds) const {
    const Vec2 at = seen_.at + (seen_.velocity + Vec2{0, -kFall * seconds / 2}) * seconds;
    const float fromHub = kFlipperPivot.x - at.x * side;
    return fromHub > kWeakStretch && fromHub < kFlipperPivot.x + kBallRadius &&
           at.y < kSweptAtHub - kSweptSlope * fromHub;
  }

  Flight seen_{};
};

}  // namespace

template <>
void AttachBot<Juego::Pinball>(GameObject& seat, int player) {
  seat.Add<PinballBot>(player);
}
