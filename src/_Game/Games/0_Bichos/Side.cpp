/*
 * Builds everything on one player's side of the pond: a hippo with its rider, score plate and,
 * where someone has to be taught, a tapping hand. All of it hangs from a child of the canvas
 * turned by SideRotation, so a single set of coordinates serves both players. AddSide fills in the
 * Ctrl_Hipo first and connects the reactions afterwards. From then on the bite clip's timed
 * callbacks work the mouth, while onEaten and onMatchEnded set off the effects, faces and
 * gestures.
 */
#include "_Game/Games/0_Bichos/Ctrl_Hipo.h"
#include "_Game/Games/0_Bichos/HippoFigure.h"
#include "_Game/Games/0_Bichos/Scene.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"
#include "_Game/Scripts/Tools/PointingHand.h"

namespace Bichos {
namespace {

// From the middle of the pond, as the player sees it. A hippo's object stands where its mouth bites.
constexpr Vec2 kMouth{0, -270}, kTail{0, -920};
constexpr Vec2 kScore{-365, -705}, kHint{370, -620};
constexpr Vec2 kMouthSize{180, 130};
constexpr Color kMud = Color::Hex(0x7A6A5C);

// The water that a lunge throws up.
ParticlesDef Splash() {
  ParticlesDef splash = Effects::Drops(kWhite, 8);
  splash.area = {260, 40};
  splash.direction = {0, 180};
  splash.speed = {300, 520};
  splash.lifetime = {0.3f, 0.45f};
  // Nothing is thrown up when the scene appears; the drops wait to be started.
  splash.playOnEnable = false;
  return splash;
}

void GiveMouth(Ctrl_Hipo& hippo, const HippoFigure& figure) {
  hippo.anim = figure.animator;
  hippo.colliderComer = hippo.Object().Add<BoxCollider>(kMouthSize, ColliderDef{.trigger = true});
  // The mouth starts shut. The bite clip calls for it to open at kGapeTime and to close at
  // kSnapTime, so a ball that touches it between bites meets a disabled collider.
  hippo.colliderComer->SetEnabled(false);
  hippo.partículasHostiaca = AddParticles(hippo.Object(), Splash());
  figure.bite.At(HippoFigure::kGapeTime, [&hippo] { hippo.ActivarColliderComer(); })
      .At(HippoFigure::kSnapTime, [&hippo] { hippo.DesactivarColliderComer(); })
      .At(HippoFigure::kBiteLength, [&hippo] { hippo.AnimacionTerminadaComer(); });
}

// The ball itself is gone at once, so its picture stays behind to be seen going down.
void Swallow(GameObject& mouth, GameObject& ball) {
  constexpr float kGulp = 0.16f;
  // Takes the last of the ball's images without a check, so a ball must have at least one.
  const Sprite& look = ball.GetAll<Image>().back()->sprite;
  auto& morsel = AddImage(mouth, look).Object();
  // Has to come before the clip is built, which reads morsel.At(). Move's keys are offsets from
  // the starting place: a morsel at (40, 30) from the mouth moves by (-40, -30) and ends in its
  // middle.
  morsel.SetPosition(ball.Position());
  morsel.SetRotation(ball.Rotation());
  morsel.Add<Animator>()
      .Add("gulp", kGulp)
      .Move(morsel, {{0, {}}, {kGulp, -morsel.At(), Ease::Out}})
      .Scale(morsel, {{0, 1}, {kGulp, 0.3f, Ease::In}});
  morsel.Destroy(kGulp);
}

void ReactToBalls(Ctrl_Hipo& hippo, const HippoFigure& figure, Hero& rider) {
  auto& mouth = hippo.Object();
  const std::array effects{&AddEffect(mouth, {Effects::Puffs(kMud, 7)}),
                           &AddEffect(mouth, {Effects::Sparkles(Palette::kGold, 6)}),
                           &AddEffect(mouth, {Effects::Ring(Palette::kGold, 380), Effects::Stars(6)})};
  // The figure and the effects array are locals of functions that will have returned, so the
  // handler keeps copies. The rest are references to objects in the scene.
  hippo.onEaten.Add(hippo, [&, figure, effects](GameObject& ball, int points) {
    Swallow(mouth, ball);
    // Points pick the effect: 0 or less gives mud, 1 sparkles, and 2 or more the ring with stars.
    // A ball worth 3 is clamped to 2.
    effects[std::clamp(points, 0, 2)]->Restart();
    figure.ShowEyes(points > 0 ? "happy" : "yuck");
    // An ordinary ball of 1 point leaves the rider still, and so does any ball once the match is
    // decided.
    if (points != 1 && !hippo.game->Decided()) rider.Gesture(points > 0 ? "hop" : "flinch");
  });
}

void ReactToEnd(Ctrl_Hipo& hippo, Animator& figure, int player) {
  auto& confetti = AddEffect(hippo.Object(), {Effects::Ring(kWhite, 700), Effects::ConfettiBurst()});
  hippo.game->onMatchEnded.Add(hippo, [&, player](int winner) {
    // Any winner other than this player, whatever its value, makes the hippo sad.
    figure.SetBool(winner == player ? "cheer" : "sad", true);
    if (winner == player) confetti.Restart();
  });
}

// There is no button to find, so a hand taps the bank until the first ball is eaten.
void AddHint(GameObject& side, Ctrl_Hipo& hippo) {
  auto& hand = AddPointingHand(side, kHint);
  AnimatePresses(hand.Add<Animator>().Add("tap", 0.9f).Loop(), hand, {{0.45f}});
  // This is the hippo's own event, so one player's first ball leaves the other player's hand
  // tapping. The end of the match hides both.
  hippo.onEaten.Add(hand, [&hand](GameObject&, int) { hand.SetActive(false); });
  hippo.game->onMatchEnded.Add(hand, [&hand](int) { hand.SetActive(false); });
}

}  // namespace

void AddSide(GameObject& canvas, Ctrl_GameHipos& game, int player) {
  auto& side = canvas.AddChild("Side", {.rotation = SideRotation(player)});
  // The hippo's look goes with the side, Rook's for player 1 and Fenn's for player 2. The rider
  // alone follows the character chosen.
  const HippoFigure figure = AddHippoFigure(side, player == 1 ? Character::Rook : Character::Fenn, {.at = kTail});
  auto& rider = AddHero(figure.saddle, Manager().CharacterOf(player), {.scale = Vec2(0.42f)});
  const ScorePlate score = AddScorePlate(side, player, {.at = kScore, .size = {320, 110}});

  auto& hippo = side.AddChild("Hippo", {.at = kMouth}).Add<Ctrl_Hipo>();
  // The numbers cross over: player 1 has the bottom hippo, kept in hipo2, and player 2 the top
  // one, in hipo1.
  hippo.iJugador = player == 1 ? kBottomHippo : kTopHippo;
  // Needed before ReactToEnd and AddHint, which subscribe through hippo.game at once.
  hippo.game = game;
  hippo.txtPuntos = score.label;
  hippo.txtPuntosAnimator = score.animator;
  hippo.goCentro = canvas;
  (player == 1 ? game.hipo2 : game.hipo1) = hippo;
  (player == 1 ? game.p1Skeleton : game.p2Skeleton) = figure.skeleton;

  GiveMouth(hippo, figure);
  ReactToBalls(hippo, figure, rider);
  ReactToEnd(hippo, figure.animator, player);
  ReactToResult(game, rider, player);
  // In a solo match nobody taps for player 2, so that side gets no hand.
  if (player == 1 || !Manager().IsSolo()) AddHint(side, hippo);
}

}  // namespace Bichos
