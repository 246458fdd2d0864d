// Hippos: watches the balls come, and taps when it expects one worth eating in front of its mouth.
#include "Engine/Graphics/Camera.h"
#include "_Game/Games/0_Bichos/Ctrl_Hipo.h"
#include "_Game/Games/0_Bichos/Ctrl_PelotaHipo.h"
#include "_Game/Games/0_Bichos/HippoFigure.h"
#include "drive/Bots/Bots.h"

namespace {

using namespace Bichos;

constexpr Vec2 kReach = Vec2{300, 250} / kPixelsPerUnit;  // about the mouth
// The tap lands a reaction after the decision and the snap takes its own time, so a ball is judged
// by where it will be after both.
constexpr float kLookAhead = kReactionSeconds + HippoFigure::kSnapTime;
constexpr float kAimError = 0.15f;  // world units

class BichosBot : public Bot {
 public:
  using Bot::Bot;

 private:
  Routine Play() override {
    const Ctrl_Hipo& hippo = Scenes::Find<Ctrl_GameHipos>()->HippoOf(player);
    for (;;) {
      co_await UntilLive();
      // Drawn once for each tap: drawing it anew every frame would let some lucky frame trigger
      // the tap, and the misjudgement would blur away.
      const Vec2 aim = hippo.Object().Position() + Vec2{Error(kAimError), Error(kAimError)};
      co_await Until([&] { return NearlyReady(hippo) && BallIsComing(*hippo.game, aim); });
      co_await React();
      co_await Tap(&hippo.Object());
    }
  }

  static bool NearlyReady(const Ctrl_Hipo& hippo) {
    // True a reaction early, because Play still waits for React, which never lasts less than
    // kReactionSeconds, before it taps.
    return !hippo.comiendo || hippo.anim->StateTime() > HippoFigure::kBiteLength - kReactionSeconds;
  }

  static bool BallIsComing(const Ctrl_GameHipos& game, Vec2 aim) {
    return std::ranges::any_of(game.lPelotas, [aim](const auto& ball) {
      // Assumes a straight path at the present speed.
      const Vec2 expected = ball->Object().Position() + ball->body->Velocity() * kLookAhead;
      return ball->iValor > 0 && Rect::Around(aim, kReach).Contains(expected);
    });
  }
};

}  // namespace

template <>
void AttachBot<Juego::Bichos>(GameObject& seat, int player) {
  seat.Add<BichosBot>(player);
}
