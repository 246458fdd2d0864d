#include "Engine/Graphics/Image.h"
#include "_Game/Games/0_Bichos/Ctrl_CreadorPelotas.h"
#include "_Game/Games/0_Bichos/Ctrl_GameHipos.h"
#include "_Game/Games/0_Bichos/Current.h"
#include "_Game/Games/0_Bichos/Scene.h"

namespace Bichos {
namespace {

constexpr float kBallRadius = 42;
// A ball leaves its log at 4 / mass units a second, and each bite pushes it half as hard.
constexpr BodyDef kBall{.mass = 2.4f, .drag = 0.45f, .fixedRotation = true};
constexpr float kBounciness = 0.9f;

// A quarter of the shore as pond.svg has it, from the spit of land at the side round to a resting hippo's snout.
constexpr std::array<Vec2, 10> kShore{{{382, 30},
                                       {405, 85},
                                       {455, 135},
                                       {485, 220},
                                       {465, 320},
                                       {390, 400},
                                       {290, 440},
                                       {165, 440},
                                       {140, 365},
                                       {60, 328}}};

// The mouth of the log on the left; the other lies opposite.
constexpr Vec2 kLogMouth{-450, 225};
constexpr float kChuteLength = 200;

Template Ball(const std::string& look, int value, Character character = Character::None) {
  return {"Ball", [=](GameObject& object) {
            object.tag = Ctrl_PelotaHipo::kTag;
            AddImage(object, Art("wake"), {.at = {0, -12}});
            AddImage(object, Art("ball-" + look));
            auto& ball = object.Add<Ctrl_PelotaHipo>();
            ball.iValor = value;
            ball.characterTarget = character;
            ball.body = object.Add<Body>(kBall);
            ball.collider =
                object.Add<CircleCollider>(kBallRadius, ColliderDef{.trigger = true, .bounciness = kBounciness});
            object.Add<Current>(ball);
          }};
}

std::vector<Template> BallMix() {
  const Template plain = Ball("plain", 1);
  return {plain, plain, plain, Ball("rook", 1, Character::Rook), Ball("fenn", 1, Character::Fenn), Ball("mud", 0)};
}

void AddShore(GameObject& canvas) {
  std::vector<Vec2> shore(kShore.begin(), kShore.end());
  for (const Vec2 mirror : {Vec2{-1, 1}, Vec2{1, -1}}) {
    for (auto i = shore.size(); i-- > 0;) shore.push_back(shore[i] * mirror);
  }
  canvas.AddChild("Shore").Add<ChainCollider>(shore, ChainEnds::Closed);
}

// A ball comes down the log and through the shore, and is in play once it is clear of both.
void AddLog(GameObject& canvas, Ctrl_GameHipos& game, GameObject& balls, int dirX) {
  auto& log = canvas.AddChild("Log", {.at = kLogMouth * float(dirX), .rotation = dirX > 0 ? 0.f : 180.f});
  AddImage(log, Art("log"), {.pivot = {0.94f, 0.5f}});

  auto& chute = log.AddChild("Chute", {.size = {kChuteLength, kBallRadius}, .pivot = {1, 0.5f}});
  chute.tag = Ctrl_PelotaHipo::kChuteTag;
  chute.Add<BoxCollider>(Vec2{}, ColliderDef{.trigger = true});

  auto& spawner = chute.AddChild("Spawner").Add<Ctrl_CreadorPelotas>();
  spawner.pfPelotas = BallMix();
  spawner.dirX = dirX;
  spawner.goNodoPelotas = balls;
  spawner.game = game;
}

}  // namespace

void AddBalls(GameObject& canvas, Ctrl_GameHipos& game) {
  AddShore(canvas);
  auto& balls = canvas.AddChild("Balls");
  for (const int dirX : {1, -1}) AddLog(canvas, game, balls, dirX);
}

}  // namespace Bichos
