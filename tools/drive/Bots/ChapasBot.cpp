// The cap race: looks up the road as far as a shot carries, pulls back the other way and lets go.
#include "_Game/Games/6_Chapas/Ctrl_Chapa.h"
#include "_Game/Games/6_Chapas/Ctrl_GameCapRace.h"
#include "_Game/Games/6_Chapas/Ctrl_TiradorChapas.h"
#include "drive/Bots/Bots.h"

namespace {

constexpr float kAimError = 15;  // degrees
constexpr float kForceError = 0.13f;
constexpr float kAimSeconds = 1;
constexpr float kReach = Chapas::Ctrl_TiradorChapas::kReach;

// To the farthest point in the middle of the road that a shot can reach.
Vec2 WayUpTheRoad(const Chapas::Ctrl_GameCapRace& game, Vec2 cap) {
  const auto& marks = game.lCheckpoints;
  for (std::size_t i = 1; i < marks.size(); ++i) {
    for (float share = 0; share < 1; share += 0.125f) {
      const Vec2 way = glm::mix(marks[i - 1]->Position(), marks[i]->Position(), share) - cap;
      if (glm::length(way) <= kReach) return way;
    }
  }
  return marks.back()->Position() - cap;
}

class ChapasBot : public Bot {
 public:
  using Bot::Bot;

 private:
  Routine Play() override {
    const auto& game = *Scenes::Find<Chapas::Ctrl_GameCapRace>();
    const auto& shooter = *game.lTiradoresChapas[player - 1];
    const auto& cap = *shooter.chapa;
    for (;;) {
      co_await Until([&] { return Manager().IsLive() && cap.goIndicadorTirar->Active(); });
      co_await React();
      const Vec2 way = WayUpTheRoad(game, cap.Object().Position());
      const float strength = glm::length(way) / kReach;
      const Vec2 aim = Direction(AngleOf(way) - cap.camChapa->Object().Rotation() + Error(kAimError));
      co_await Drag(ScreenPointOf(shooter.Object()), -aim * cap.maxDistancia * strength * (1 + Error(kForceError)));
    }
  }

  Routine Drag(Vec2 from, Vec2 pull) {
    const float seconds = kAimSeconds + Error(0.15f);
    Press(from);
    for (float time = 0; time < seconds;) {
      co_await NextFrame();
      time += Time::Delta();
      Move(from + pull * Clamp01(2 * time / seconds));
    }
    Lift();
    co_await React();
  }
};

}  // namespace

template <>
void AttachBot<Juego::Chapas>(GameObject& seat, int player) {
  seat.Add<ChapasBot>(player);
}
