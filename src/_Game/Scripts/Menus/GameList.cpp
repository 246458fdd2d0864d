// The menu's scrolling list: an illustrated card for each game of the catalogue.
#include "Engine/Animation/Motions.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/ScrollView.h"
#include "Orvane/RemoteConfigTools/LockedButtons/MenuButtonsManager.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"
#include "_Game/Scripts/Menus/Ctrl_Menu.h"
#include "_Game/Scripts/Menus/GameButton.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Window.h"

namespace {

constexpr Vec2 kCardSize{476, 416};
constexpr float kTuck = 50;        // the list runs on beneath the scalloped edges of the lawn and the hedge
constexpr float kIntroRise = 150;  // under half a card, so that a tap during the intro stays on its card
constexpr GridDef kGrid{.cell = kCardSize, .spacing = {32, 26}, .padding = {24, kTuck + 24}, .columns = 2};

GameObject& AddCard(GameObject& list, const GameInfo& info) {
  Button& button = AddButton(list, NameOf(info.game), {.size = kCardSize},
                             {.color = Palette::kCream, .radius = 56, .side = Palette::kSand});
  GameObject& face = *button.face;
  const Place top{.at = {0, -28}, .size = kGameCardSize, .anchor = Anchors::kTop, .pivot = {0.5f, 1}};
  AddImage(AddPictureFrame(face, top), info.gameSprite);
  Label& title = AddText(face, "", {.at = {0, 42}, .size = {410, 58}, .anchor = Anchors::kBottom}, Plain(46));

  auto& card = button.Object().Add<GameButton>();
  card.game = info.game;
  card._title = title.Object().Get<Orvane::SetText>();
  ReportTaps(button).onClick.Add(card, &GameButton::ClickJuego);
  return button.Object();
}

}  // namespace

void BuildGameList(GameObject& canvas, Ctrl_Menu& menu) {
  const Place between{.at = {0, kMenuFooterHeight - kTuck},
                      .size = {0, 2 * kTuck - kMenuHeaderHeight - kMenuFooterHeight},
                      .anchor = Anchors::kFill,
                      .pivot = {0.5f, 0}};
  GameObject& list = AddScrollView(canvas, between).Content();
  auto& layout = list.Add<Orvane::MenuButtonsManager>();
  for (const GameInfo& info : Catalogue().gamesInfo) {
    layout._menuButtons.push_back(AddCard(list, info).Add<Orvane::MenuLockedButton>());
    layout._defaultSettings.push_back({NameOf(info.game)});
  }
  list.Add<GridLayout>(kGrid).Arrange();

  menu.scrollAnimator = list.Add<Animator>();
  menu.scrollAnimator->Add("intro", 0.7f).Move(list, {{0, {0, -kIntroRise}}, {0.7f, {}, Ease::Back}});
}
