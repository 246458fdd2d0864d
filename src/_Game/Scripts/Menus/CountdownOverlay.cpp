// Three, two, one, go: on one badge for a lone player, or on one for each of two.
#include "Engine/Animation/Animator.h"
#include "_Game/Scripts/GameManager/Ctrl_CuentaAtras.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/Menus/Screens.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Widgets.h"

namespace {

constexpr std::array kColors{Palette::kRed, Palette::kFenn.main, Palette::kGrass};  // of 3, 2 and 1
// With three colours, "go" comes at 2.25 seconds and the animation ends at 2.73.
constexpr float kBeat = 0.75f, kGo = kBeat * kColors.size(), kEnd = kGo + 0.48f;
constexpr float kApart = 290;  // from the middle of the screen, when there are two

struct Sign {
  GameObject& object;
  Image& badge;
  Label& number;
  GameObject &go, &ring;

  // Beats count up while the digits count down: beat 0 shows 3 in the first colour and beat 2
  // shows 1 in the last.
  void Show(std::size_t beat) const {
    badge.color = kColors.at(beat);
    number.SetText(std::to_string(kColors.size() - beat));
    ring.Restart();
  }
};

Sign AddSign(GameObject& overlay, const Place& place) {
  GameObject& object = overlay.AddChild("Sign", place);
  GameObject& ring = AddEffect(object, {Effects::Ring(kWhite, 720)});
  Image& badge = AddImage(object, "ui/badge");
  Label& number = AddLabel(badge.Object(), "", {.at = {0, 10}, .size = {300, 320}}, Outlined(250));
  GameObject& go = AddImage(object, "fx/burst", {.size = {700, 540}}).Object();
  AddText(go, "go", {.size = {500, 220}, .rotation = 6}, Outlined(170));
  return {object, badge, number, go, ring};
}

void Animate(Animation& count, const Sign& sign) {
  Keys<float> size, tilt;
  // The sum meets kGo exactly, at 0, 0.75, 1.5 and then 2.25, because these values have exact
  // binary forms. A beat such as 0.7 could round to just below kGo and add a fourth pass.
  for (float time = 0; time < kGo; time += kBeat) {
    size.insert(size.end(), {{time, 0}, {time + 0.28f, 1, Ease::Back}, {time + kBeat - 0.12f, 1}, {time + kBeat, 0}});
    // The tilt jumps from -8 back to 25 between beats. The badge has shrunk to nothing at that
    // moment, so the jump is not seen.
    tilt.insert(tilt.end(), {{time, 25}, {time + 0.35f, 0, Ease::Back}, {time + kBeat, -8, Ease::In}});
  }
  count.Scale(sign.badge.Object(), size)
      .Turn(sign.badge.Object(), tilt)
      .Scale(sign.go, {{kGo, 0}, {kGo + 0.18f, 1, Ease::Back}, {kEnd, 1.15f}})
      .Fade(sign.go, {{kEnd - 0.15f, 1}, {kEnd, 0}});
}

}  // namespace

Ctrl_CuentaAtras& BuildCountdown(GameObject& canvas) {
  GameObject& overlay = canvas.AddChild("Countdown");
  const Sign near = AddSign(overlay, {}), far = AddSign(overlay, {.at = {0, kApart}, .rotation = 180});
  auto& countdown = overlay.Add<Ctrl_CuentaAtras>();
  countdown.animator = overlay.Add<Animator>();

  // The layout is set each time the count starts, since the mode can change after the overlay is
  // built. A lone player's sign is centred; two signs stand 290 either side of the middle. The
  // signs are captured by value because the local ones end with this function, while the objects
  // they refer to stay in the overlay.
  Animation& count = countdown.animator->Add("count", kEnd).At(0, [near, far] {
    near.object.SetAt({0, Manager().IsSolo() ? 0 : -kApart});
    far.object.SetActive(!Manager().IsSolo());
  });
  for (std::size_t beat = 0; beat < kColors.size(); ++beat) {
    // The digit changes while the badge has no size. Both signs are updated, even when the far one
    // is hidden, but the tick sounds once.
    count.At(beat * kBeat, [&countdown, near, far, beat] {
      near.Show(beat);
      far.Show(beat);
      countdown.SonidoTick();
    });
  }
  // The end is reported as "go" appears, 0.48 seconds before the animation finishes.
  count.At(kGo, [&countdown] { countdown.CuentaAtrasTerminada(); });
  Animate(count, near);
  Animate(count, far);
  return countdown;
}
