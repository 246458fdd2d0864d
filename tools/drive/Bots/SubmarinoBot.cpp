// Jetpack race: picks the best height from what is on the screen, and holds or lets go to stay there.
#include "Engine/Graphics/Screen.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/4_Submarino/Ctrl_DetectorIAJetpack.h"
#include "_Game/Games/4_Submarino/Scene.h"
#include "drive/Bots/Bots.h"

namespace {

using namespace Submarino;

constexpr float kGlanceSeconds = 0.07f;
constexpr float kAimError = 15, kHeightStep = 41;     // pixels
constexpr float kCoinReach = 60, kDangerReach = 165;  // above and below
constexpr float kTail = 110, kHorizon = 520;          // behind and ahead
constexpr float kAnticipation = kReactionSeconds + 0.12f;

struct Glance {
  float target;
  float heading;  // the height that the pilot is about to reach
};

class SubmarinoBot : public Bot {
 public:
  using Bot::Bot;

 private:
  Routine Play() override {
    const auto& game = *Scenes::Find<Ctrl_GameJetpack>();
    const Body& body = *(player == 1 ? game.bodyP1 : game.bodyP2);
    GameObject& pieces = *(player == 1 ? game.pfMinaP1 : game.pfMinaP2).parent;
    const GameObject* button = pieces.Parent()->Find("Thrust");
    if (!button) co_return;
    Perception<Glance> eyes;
    for (bool holding = false;;) {
      co_await Seconds(kGlanceSeconds);
      const Vec2 pilot = body.Object().LocalPosition();
      const float climb = pieces.ToWorld().Inverse().Vector(body.Velocity()).y;
      const Glance seen = eyes.See({BestHeight(pieces, pilot) + Error(kAimError), pilot.y + climb * kAnticipation});
      const bool hold = Manager().IsLive() && seen.heading < seen.target;
      if (std::exchange(holding, hold) != hold) hold ? Press(ScreenPointOf(*button)) : Lift();
    }
  }

  static float BestHeight(GameObject& pieces, Vec2 pilot) {
    const Transform toLane = pieces.ToWorld().Inverse();
    std::vector<std::pair<Vec2, int>> ahead;
    for (const Collider* piece : pieces.GetAll<Collider>()) {
      Vec2 at = toLane.Point(piece->Object().Position());
      if (!piece->Enabled() || at.x > Screen::Size().x / 2) continue;
      at.x = (at.x - pilot.x) / (piece->Object().tag == kMissileTag ? 2 : 1);  // as soon as a mine half as far
      if (at.x > -kTail && at.x < kHorizon) ahead.emplace_back(at, Ctrl_DetectorIAJetpack::WorthOf(piece->Object()));
    }

    float best = 0, bestWorth = -INFINITY;
    for (float height = -kPilotReach; height <= kPilotReach; height += kHeightStep) {
      float worth = -std::abs(height - pilot.y) / 1000;
      for (const auto& [at, points] : ahead) worth += Worth(at, points, pilot.y, height);
      if (worth > bestWorth) std::tie(best, bestWorth) = std::pair(height, worth);
    }
    return best;
  }

  // Near things weigh more, and a danger that is close counts all along the way there.
  static float Worth(Vec2 at, int points, float from, float to) {
    const float weight = points * (1.2f - at.x / kHorizon);
    if (points > 0) return at.x > 0 && std::abs(at.y - to) < kCoinReach ? weight : 0;
    const bool crosses = at.x < kHorizon * 0.7f && (at.y - from) * (at.y - to) < 0;
    return weight *
           (crosses + 2 * Clamp01(1 - std::abs(at.y - to) / kDangerReach) + (std::abs(at.y - to) < kDangerReach));
  }
};

}  // namespace

template <>
void AttachBot<Juego::Submarino>(GameObject& seat, int player) {
  seat.Add<SubmarinoBot>(player);
}
