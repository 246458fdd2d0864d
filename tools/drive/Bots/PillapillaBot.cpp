// Tag: keeps a thumb on the stick and steers round the hedges, to the cap, after its holder or away from the chaser.
#include "Engine/Navigation/NavMesh.h"
#include "_Game/Games/5_Pillapilla/Ctrl_CorredorTag.h"
#include "_Game/Games/5_Pillapilla/Ctrl_GameTag.h"
#include "drive/Bots/Bots.h"

namespace {

constexpr float kAimError = 12;  // degrees
constexpr float kSecondsBetweenCorrections = 0.15f;
constexpr float kAnticipation = 0.45f;  // seconds
constexpr float kThumbReach = 80;       // pixels
// In world units.
constexpr float kBootDetour = 6, kCornerPassed = 0.8f, kRefugeReached = 3;

class PillapillaBot : public Bot {
 public:
  using Bot::Bot;

 private:
  struct Situation {
    Vec2 rival;
    std::optional<int> holder;
  };

  Routine Play() override {
    game_ = Scenes::Find<Pillapilla::Ctrl_GameTag>();
    mesh_ = Scenes::Find<NavMesh>();
    for (;;) {
      co_await UntilLive();
      co_await React();
      const GameObject& stick = game_->lJoysticks[player - 1]->Object();
      Press(ScreenPointOf(stick));
      while (Manager().IsLive()) {
        const float angle = AngleOf(WayTo(Target())) + stick.Rotation() + Error(kAimError);
        Move(ScreenPointOf(stick) + Direction(angle) * kThumbReach);
        co_await Seconds(kSecondsBetweenCorrections);
      }
      Lift();
    }
  }

  // It sees late, and guesses that its rival has kept on the same way.
  void OnFrame() override {
    const int rival = RivalOf(player);
    const Vec2 onward = game_->Runner(rival).body->Velocity() * kAnticipation;
    seen_ = eyes_.See({PositionOf(rival) + onward, game_->Holder()});
  }

  Vec2 PositionOf(int who) const { return game_->Runner(who).Object().Position(); }
  float DistanceTo(Vec2 point) const { return glm::distance(PositionOf(player), point); }
  // How much nearer to that point it is than its rival.
  float Lead(Vec2 point) const { return glm::distance(seen_.rival, point) - DistanceTo(point); }

  Vec2 Target() const {
    if (!seen_.holder) return game_->goGorra->Position();
    for (const auto& boot : game_->lGOBotas) {
      if (DistanceTo(boot->Position()) < kBootDetour && Lead(boot->Position()) > 0) return boot->Position();
    }
    return seen_.holder == player ? Refuge() : seen_.rival;
  }

  Vec2 Refuge() const {
    const auto safety = [this](const Ref<GameObject>& spot) {
      return DistanceTo(spot->Position()) < kRefugeReached ? -INFINITY : Lead(spot->Position());
    };
    return std::ranges::max(game_->lPuntosPosibles, {}, safety)->Position();
  }

  Vec2 WayTo(Vec2 target) const {
    for (const Vec2 corner : mesh_->FindPath(PositionOf(player), target)) {
      if (DistanceTo(corner) > kCornerPassed) return corner - PositionOf(player);
    }
    return target - PositionOf(player);
  }

  Ref<Pillapilla::Ctrl_GameTag> game_;
  Ref<NavMesh> mesh_;
  Perception<Situation> eyes_;
  Situation seen_{};
};

}  // namespace

template <>
void AttachBot<Juego::Pillapilla>(GameObject& seat, int player) {
  seat.Add<PillapillaBot>(player);
}
