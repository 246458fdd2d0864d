// Ships: watches the rocks that fly at its ship, and holds the shield up from a moment before each of them arrives
// until a moment after it expects it to have broken.
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Body.h"
#include "_Game/Games/8_Asteroides/Ctrl_GameNaves.h"
#include "_Game/Games/8_Asteroides/Layout.h"
#include "drive/Bots/Bots.h"

namespace {

using namespace Asteroides;

// Seconds before and after the strike.
constexpr float kLead = 0.15f, kLeadError = 0.07f;
constexpr float kTail = 0.06f, kTailError = 0.04f;
constexpr Vec2 kThumb{40, -60};  // from the ship, as the player sees it

// How soon each rock that flies at the ship will reach it.
std::vector<float> SecondsToStrikes(const Ctrl_GameNaves& game, const GameObject& ship) {
  std::vector<float> strikes;
  for (const auto& rock : game.posAsteroides->Children()) {
    const Body* body = rock->Get<Body>();
    if (!body || !rock->Active()) continue;
    const Vec2 towards = ship.Position() - rock->Position();
    const float speed = glm::length(body->Velocity());
    if (speed <= 0 || glm::dot(towards, body->Velocity()) <= 0) continue;
    strikes.push_back((glm::length(towards) - kShipRadius - kRockRadius * rock->LocalScale().x) / speed);
  }
  return strikes;
}

class AsteroidesBot : public Bot {
 public:
  using Bot::Bot;

 private:
  Routine Play() override {
    const auto& game = *Scenes::Find<Ctrl_GameNaves>();
    const GameObject& ship = *(player == 1 ? game.nave2 : game.nave1);
    Guess();
    bool holding = false;
    for (Perception<std::vector<float>> eyes;; co_await NextFrame()) {
      // What it saw a reaction time ago tells it how soon those rocks arrive from now.
      const auto& seen = eyes.See(SecondsToStrikes(game, ship));
      const bool wanted = std::ranges::any_of(seen, [this](float strike) {
        const float fromNow = strike - kReactionSeconds;
        return fromNow <= lead_ && fromNow >= -tail_;
      });
      if (wanted && !holding && Manager().IsLive()) {
        const Vec2 thumb = player == 1 ? kThumb : -kThumb;
        Press(Camera::Main()->WorldToScreen(ship.Position()) + thumb);
        holding = true;
      } else if (!wanted && holding) {
        Lift();
        holding = false;
        Guess();
      }
    }
  }

  void Guess() {
    lead_ = kLead + Error(kLeadError);
    tail_ = kTail + std::abs(Error(kTailError));
  }

  float lead_ = 0, tail_ = 0;
};

}  // namespace

template <>
void AttachBot<Juego::Asteroides>(GameObject& seat, int player) {
  seat.Add<AsteroidesBot>(player);
}
