/*
 * Builds one lane of the jump-rope game: the slide, its button, the recipe for its balls and the
 * effects that answer a press. AddLane runs the steps and ties them to the controller; the other
 * functions each make one piece and hand it back. Pieces meet in the Ctrl_CarrilJumpRope
 * component, whose fields the points popup reads, so they are filled in before the popup is added.
 * Lanes and players are numbered from 1.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/7_Comba/Ctrl_CarrilJumpRope.h"
#include "_Game/Games/7_Comba/Ctrl_SaltoJumpRope.h"
#include "_Game/Games/7_Comba/Ctrl_gameJumpRope.h"
#include "_Game/Games/7_Comba/Scene.h"
#include "_Game/Games/7_Comba/SideLook.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Widgets.h"

namespace Comba {
namespace {

// A ball is over its button for as long as their pictures overlap.
constexpr float kBallRadius = 58, kPadRadius = 82;
// As wide as the lane pitch, so the touch areas of neighbouring lanes meet without overlapping.
constexpr Vec2 kTouchArea{kLanePitch, 220};
constexpr int kBestGrade = 3;

// Each lane has a shape as well as a colour, on its balls and on its button.
struct LaneLook {
  const char* shape;
  Color color;
};
constexpr std::array<LaneLook, kLanes> kLooks{
    {{"heart", Palette::kRed}, {"star", Palette::kGold}, {"flower", Palette::kGrass}, {"moon", Palette::kViolet}}};

// Lanes 1 and 2 stand about the left tower and 3 and 4 about the right, the odd one on the left of
// each pair. Lane 1 is at -354 - 90 = -444, lane 2 at -264, lane 3 at 264 and lane 4 at 444.
float LaneX(int number) {
  return (number <= kLanes / 2 ? -kTowerX : kTowerX) + (number % 2 ? -kLanePitch : kLanePitch) / 2;
}

// The lambda outlives this call, so it holds `number` by value. The picture sways on an object of
// its own, which leaves the ball's own place to whatever moves the ball.
Template BallTemplate(Ctrl_gameJumpRope& game, int number) {
  return {"Ball", [&game, number](GameObject& ball) {
            ball.SetPlace({.anchor = Anchors::kBottom});
            ball.Add<CircleCollider>(kBallRadius, ColliderDef{.trigger = true});
            ball.Add<Ctrl_SaltoJumpRope>().ctrl_gameJumpRope = game;
            Sway(AddImage(ball, BallOf(number)).Object(), 14, 0.9f);
          }};
}

Button& AddLaneButton(GameObject& slide, int number) {
  auto& object = slide.AddChild(fmt::format("Lane{}", number), {.size = kTouchArea, .anchor = Anchors::kBottom});
  object.tag = Ctrl_CarrilJumpRope::kButtonTag;
  // Much smaller than the touch area: this box is for balls, not fingers. Half its height, 82, and
  // the ball's radius, 58, make the 140 pixels between centres at which contact starts.
  object.Add<BoxCollider>(Vec2{kBallRadius, 2 * kPadRadius}, ColliderDef{.trigger = true});
  auto& button = object.Add<Button>();
  button.face = AddPad(object, number);
  button.pressedPose = {.offset = {0, -12}};
  return button;
}

// An effect that also moves the button, so that the computer's presses show like a player's.
GameObject& AddPadEffect(Button& button, std::initializer_list<ParticlesDef> sprays, const Keys<float>& scales,
                         const Keys<float>& degrees) {
  // The pad's base is the face's parent, so moving it carries the shape along. The clip lasts
  // until the last scale key; turn keys later than that would not be played out.
  auto& effect = AddEffect(button.Object(), sprays);
  effect.sortingOrder = 1;
  GameObject& pad = *button.face->Parent();
  effect.Add<Animator>().Add("bounce", scales.back().time).Scale(pad, scales).Turn(pad, degrees);
  return effect;
}

// The points of a hit float up from the button, under a star for each grade.
void AddPointsPopup(Ctrl_CarrilJumpRope& lane) {
  constexpr float kSeconds = 0.8f, kStarPitch = 50;
  auto& popup = AddEffect(*lane.goBoton, {}, {.at = {0, 70}});
  popup.sortingOrder = 2;
  auto& stars = popup.AddChild("Stars");
  for (int star = 0; star < kBestGrade; ++star)
    AddImage(stars, "fx/star", {.at = {star * kStarPitch, 0}, .size = {62, 0}});
  auto& label = AddLabel(popup, "", {.size = {170, 100}}, Outlined(76));
  popup.Add<Animator>()
      .Add("rise", kSeconds)
      .Move(popup, {{0, {}}, {kSeconds, {0, 70}, Ease::Out}})
      .Scale(popup, {{0, 0.4f}, {0.2f, 1, Ease::Back}, {kSeconds - 0.15f, 1}, {kSeconds, 0, Ease::In}});

  // Every lane's popup hears every hit, so each one lets through only those of its own player and
  // lane.
  lane.ctrl_gameJumpRope->onHit.Add(popup, [&](const Ctrl_gameJumpRope::Hit& hit) {
    if (hit.player != lane.iJugador || hit.lane != lane.iCalle) return;
    label.SetText(fmt::format("+{}", hit.points));
    for (int star = 0; star < kBestGrade; ++star) stars.Child(star).SetActive(star < hit.grade);
    // Centres the stars that are showing. They stand at 0, 50 and 100, so grade 3 shifts the row
    // by -50 to -50, 0 and 50, and grade 1 leaves its only star at 0.
    stars.SetAt({(1 - hit.grade) * kStarPitch / 2, 72});
    popup.Restart();
  });
}

// The sheen down a slide, in pixels across its art: bands of its colour mixed with so much white. They are opaque,
// so they cost no more than the slide they cover.
struct Band {
  float from, to, white;
};
constexpr float kSlideArtWidth = 156;
constexpr std::array<Band, 6> kSheenBands{
    {{11, 16, 0.6f}, {30, 42, 0.5f}, {42, 106, 0.65f}, {106, 114, 0.825f}, {114, 126, 0.65f}, {133, 138, 0.6f}}};
constexpr const char* kSheen = "Sheen";

}  // namespace

// Works on a slide made by AddSlide, and can be called again to change its colour. Child number
// `band` of the sheen must be the one built from that entry of kSheenBands, so nothing else may be
// added ahead of the bands.
void PaintSlide(GameObject& slide, Color color) {
  slide.Get<Image>()->color = color;
  const GameObject& sheen = *slide.Find(kSheen);
  for (std::size_t band = 0; band < kSheenBands.size(); ++band) {
    sheen.Child(band).Get<Image>()->color = Mix(color, kWhite, kSheenBands[band].white);
  }
}

// Lanes count from 1 and the looks from 0: lane 1 gives "ball-heart". A lane outside 1 to kLanes
// would read past the table.
Sprite BallOf(int lane) { return Art(fmt::format("ball-{}", kLooks[lane - 1].shape)); }

GameObject& AddPad(GameObject& button, int lane) {
  auto& pad = AddImage(button, Art("pad-base")).Object();
  return AddImage(pad, Art(fmt::format("pad-{}", kLooks[lane - 1].shape))).Object();
}

GameObject& AddSlide(GameObject& parent, const Place& place, Color color) {
  constexpr Vec2 kEnds{0, 8};
  auto& slide = AddSlicedImage(parent, Art("slide"), kEnds, place).Object();
  auto& sheen = slide.AddChild(kSheen, kFillParent);
  for (const Band& band : kSheenBands) {
    // Anchors are shares of the width, so the bands keep their proportions on a slide of any
    // width: the first runs from 11/156 to 16/156 of it.
    AddFill(sheen, kWhite, {.anchor = {{band.from / kSlideArtWidth, 0}, {band.to / kSlideArtWidth, 1}}});
  }
  // Needs the bands to be there already; until now they are plain white.
  PaintSlide(slide, color);
  for (const float height : {0.3f, 0.5f, 0.7f}) {
    Twinkle(AddImage(slide, Art("chevron"), {.anchor = Anchors::At(0.5f, height)}).Object(), 0.4f, 1.6f);
  }
  return slide;
}

void AddLane(GameObject& half, Ctrl_gameJumpRope& game, int player, int number) {
  // Anchored to both ends of the half, the slide is 280 pixels shorter than it and starts 280
  // above the player's edge. Its bottom, where the button is anchored, is therefore at kButtonY.
  const Place place{.at = {LaneX(number), kButtonY},
                    .size = {kSlideWidth, -kButtonY},
                    .anchor = {{0.5f, 0}, {0.5f, 1}},
                    .pivot = {0.5f, 0}};
  auto& slide = AddSlide(half, place, BuiltColors(player).main);
  auto& button = AddLaneButton(slide, number);
  const auto click = player == 1 ? &Ctrl_gameJumpRope::ClickBotonP1 : &Ctrl_gameJumpRope::ClickBotonP2;
  button.onPress.Add(game, [&game, click, number] { (game.*click)(number); });
  // Only player 2's buttons are listed, in the order in which the lanes are added.
  if (player == 2) game.lBotonesP2.push_back(button);

  auto& lane = slide.Add<Ctrl_CarrilJumpRope>();
  lane.iJugador = player;
  lane.iCalle = number;
  lane.pfSalto = BallTemplate(game, number);
  lane.goPosInicio = slide.AddChild("Start", {.anchor = Anchors::kTop});
  lane.goBoton = button.Object();
  lane.ctrl_gameJumpRope = game;
  lane.goodParticles = AddPadEffect(button, {Effects::Ring(kWhite), Effects::Sparkles(kLooks[number - 1].color, 12)},
                                    {{0, 0.8f}, {0.12f, 1.12f}, {0.3f, 1}}, {{0, 0}});
  lane.badParticles = AddPadEffect(button, {Effects::Puffs(Color::Hex(0xB9B2C6))}, {{0, 0.92f}, {0.4f, 1}},
                                   {{0, 0}, {0.07f, 18}, {0.18f, -15}, {0.29f, 9}, {0.4f, 0}});
  // Comes after the fields above, as it uses the lane's button and controller at once.
  AddPointsPopup(lane);
  (player == 1 ? game.lCarrilesP1 : game.lCarrilesP2).push_back(lane);
}

}  // namespace Comba
