// The window in which player 1 picks a character, and then one player or two.
#include "Engine/Animation/Motions.h"
#include "Engine/UI/Canvas.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/Menus/Ctrl_Menu.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Stage.h"
#include "_Game/Scripts/Menus/Window.h"

namespace {

constexpr Vec2 kWindowSize{920, 1380}, kStageSize{820, 790}, kFeet{0, -175};
// The stage reaches 410 to either side, so a hero centred at 640 has 230 to spare for its own
// half-width.
constexpr float kWings = 640;  // this far to the side, a hero is off the stage

// All that changes with the character.
struct Showcase {
  // Copies of a showcase go into the animator's callbacks and still refer to the same hero and
  // images, which must therefore live as long as the animator.
  Hero& hero;
  Image &backdrop, &podium;

  void Show(Character character) const {
    const CharacterColors& colors = Palette::Of(character);
    hero.SetCharacter(character);
    backdrop.color = Mix(colors.main, kWhite, 0.55f);
    podium.color = colors.main;
  }
};

// One hero leaps off to that side, and the other in from the opposite one.
void AddSwitch(Animator& animator, const char* trigger, float side, const Showcase& showcase) {
  constexpr float kEnd = Ctrl_Menu::kSwitchSeconds, kHalf = kEnd / 2;
  const Vec2 exit{side * kWings, 120}, entrance{-exit.x, exit.y};
  GameObject& figure = showcase.hero.Object();
  // For "left", side is -1: the hero flies to (-640, 120) by 0.25 seconds, jumps unseen to (640,
  // 120), and lands in the middle at 0.5. The two keys at the same time make that jump, and the
  // turn flips from 20 to -20 with it.
  animator.Add(trigger, kEnd)
      .Move(figure, {{0, {}}, {kHalf, exit, Ease::In}, {kHalf, entrance}, {kEnd, {}, Ease::Out}})
      .Turn(figure, {{0, 0}, {kHalf, side * -20}, {kHalf, side * 20}, {kEnd, 0}})
      .At(kHalf, [showcase] { showcase.Show(Manager().character); })
      .At(kEnd, [showcase] { showcase.hero.Gesture("hop"); });
}

Animator& AnimatePicker(GameObject& stage, const Showcase& showcase) {
  auto& animator = stage.Add<Animator>();
  animator.Add("opening", 0);
  animator.Add("rook", 0).At(0, [showcase] { showcase.Show(Character::Rook); });
  animator.Add("fenn", 0).At(0, [showcase] { showcase.Show(Character::Fenn); });
  // "opening" takes no time and leads straight on: to "rook" if the bool is set, and otherwise to
  // "fenn" by the transition without a condition. The menu sets the bool in the same call that
  // opens the window.
  animator.AddTransition({.from = "opening", .to = "rook", .when = [](const Animator& a) { return a.Bool("rook"); }});
  animator.AddTransition({.from = "opening", .to = "fenn"});
  AddSwitch(animator, "left", -1, showcase);
  AddSwitch(animator, "right", 1, showcase);
  return animator;
}

GameObject& AddName(GameObject& stage, Character character) {
  const Place place{.at = {0, -322}, .size = {400, 110}};
  GameObject& name = PopIn(AddLabel(stage, NameOf(character), place, Outlined(84)).Object());
  // Both names start hidden; the menu shows one of them and hides the other after each choice.
  name.SetActive(false);
  return name;
}

void BuildPicker(GameObject& panel, Ctrl_Menu& menu) {
  // White here and on the podium is a mere start: Show colours both for the character.
  Image& backdrop = AddPlate(panel, {.at = {0, 178}, .size = kStageSize}, kWhite, 56);
  GameObject& stage = backdrop.Object().AddChild("Picker", kFillParent);
  // Clips the hero at the stage's edge, without which a leap would carry it across the rest of the
  // window.
  stage.Add<Mask>();
  AddRays(stage, {0, 60}, 900, kWhite.WithAlpha(0.7f));
  Image& podium = AddPodium(stage, kFeet, kWhite);
  Hero& hero = AddHero(stage, Character::Rook, {.at = kFeet}, "wave");
  menu.characterSelectorAnimator = AnimatePicker(stage, {hero, backdrop, podium});
  menu.rookText = AddName(stage, Character::Rook);
  menu.fennText = AddName(stage, Character::Fenn);

  const auto addArrow = [&stage](const char* name, float x, const Sprite& icon) -> Button& {
    // Centred 312 from the middle and 140 wide, an arrow ends at 382, inside the mask's 410.
    return ReportTaps(AddButton(stage, name, {.at = {x, 0}, .size = {140, 190}}, {.icon = icon}));
  };
  addArrow("PreviousCharacter", -312, "icons/arrow-left").onClick.Add(menu, &Ctrl_Menu::FlechaIzquierda);
  addArrow("NextCharacter", 312, "icons/arrow-right").onClick.Add(menu, &Ctrl_Menu::FlechaDerecha);
}

}  // namespace

void BuildModeWindow(GameObject& canvas, Ctrl_Menu& menu) {
  // The window is given the same closing time that the menu waits before it hides the object, so
  // the two stay in step.
  const WindowParts window = AddWindow(canvas, "ModeWindow", kWindowSize, Ctrl_Menu::kCloseSeconds);
  menu.vModoJuego = window.object;
  menu.txtNombreJuegoAct = AddWindowFrame(window.panel, {});
  BuildPicker(window.panel, menu);

  const auto addMode = [&window](const char* name, float x, const ButtonLook& look) -> Button& {
    // No click sound is added, because the menu's handlers for these buttons play their own. The
    // tiles span -410 to 410, the width of the stage above them.
    return ReportTaps(AddTileButton(window.panel, name, {.at = {x, -420}, .size = {394, 340}}, look));
  };
  addMode("OnePlayer", -213, {Palette::kGrass, "icons/one-player", "one_player"})
      .onClick.Add(menu, &Ctrl_Menu::Click1Player);
  addMode("TwoPlayers", 213, {Palette::kViolet, "icons/two-players", "two_players"})
      .onClick.Add(menu, &Ctrl_Menu::Click2Players);
  ReportTaps(AddCloseButton(window.panel)).onClick.Add(menu, &Ctrl_Menu::CerrarVentanaModoJuego);
}
