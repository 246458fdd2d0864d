// The parents' button at the menu's top right, the birth-year gate behind it, and the parents' area behind that.
#include "Engine/Animation/Motions.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/VerticalLayout.h"
#include "Orvane/Ads/Core/ModifyConsentButton.h"
#include "Orvane/Localization/SetText.h"
#include "Orvane/Parental/AgeVerification.h"
#include "Orvane/Parental/AgeVerificationButton.h"
#include "Orvane/Parental/ParentalPanel.h"
#include "Orvane/Popups/PopupTemplates.h"
#include "_Game/Scripts/GameManager/ClipBank.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Promotions.h"
#include "_Game/Scripts/Menus/Window.h"

namespace {

using Orvane::ParentalPanel;

// The gate.
constexpr Vec2 kGateSize{900, 1200};
constexpr Vec2 kKeySize{210, 160};
// From centre to centre, which leaves 40 between columns and 20 between rows.
constexpr Vec2 kKeyStride{250, 180};
constexpr float kKeypadTop = 110;
constexpr float kShakeSeconds = 0.45f;

// The parents' area. Its rows stand in a column under the ribbon, and the panel is as tall as the column and the
// bands above and below it, so that a text that needs another line pushes what follows down instead of spilling.
constexpr Vec2 kPanelSize{960, 1460};
constexpr float kRibbonBand = 187;
constexpr float kCloseBand = 195;
constexpr float kRowGap = 25;
constexpr float kFollowSize = 56;
constexpr float kFollowMargin = 24;  // above and below its line, both together
// The strides run from centre to centre as well, so each must exceed the width of its row's cells.
constexpr float kPromoStride = 430;
constexpr Vec2 kTileSize{290, 250};
constexpr float kTileStride = 300;
// The second row holds the longest words in most languages, and room for two wide tiles.
constexpr Vec2 kWideTileSize{430, 250};
constexpr float kWideTileStride = 450;
constexpr Vec2 kSocialSize{170, 170};
constexpr float kSocialStride = 200;

Button& AddKey(GameObject& parent, int digit) {
  // Digits 1 to 9 fill three rows of three, and 0 stands alone in the middle of a fourth. So 7
  // gets row 2 and column 0, at (-250, -250), and 0 gets row 3 and column 1, at (0, -430). Without
  // its own case, 0 would come out in row 0 and column -1.
  const int row = digit == 0 ? 3 : (digit - 1) / 3;
  const int column = digit == 0 ? 1 : (digit - 1) % 3;
  const Place place{.at = {(column - 1) * kKeyStride.x, kKeypadTop - row * kKeyStride.y}, .size = kKeySize};
  Button& key = AddClickSound(AddButton(parent, "Digit" + std::to_string(digit), place, {.color = Palette::kSky}));
  AddLabel(*key.face, std::to_string(digit), {.size = {kKeySize.x - 40, kKeySize.y - 30}}, Outlined(104));
  return key;
}

// A wrong year shakes the entry from side to side, with a buzz.
Animator& AddShake(GameObject& entry) {
  auto& animator = entry.Add<Animator>();
  animator.realTime = true;
  // The animator starts in this empty clip, so that the entry keeps still until a shake is asked
  // for.
  animator.Add("rest", 0);
  // The swings shrink from 44 to 8 and the last key returns to the start, so the entry is left
  // where it was.
  animator.Add("shake", kShakeSeconds)
      .Move(entry, {{0, {}},
                    {0.06f, {-44, 0}},
                    {0.14f, {40, 0}},
                    {0.22f, {-30, 0}},
                    {0.3f, {20, 0}},
                    {0.38f, {-8, 0}},
                    {kShakeSeconds, {}}})
      .At(0, [] { PlayClip(AudioClip{"ui/wrong"}); });
  return animator;
}

Orvane::Popup& BuildAgeGate(GameObject& root) {
  const Orvane::PopupFrame frame = Orvane::AddPopup(root, "AgeGate", {.size = kGateSize});
  GameObject& window = frame.window;
  AddWindowFrame(window, {.ribbon = Palette::kViolet, .titleCode = "parents_gate"});
  AddImage(window, "icons/lock", {.at = {-330, 430}, .size = {110, 110}});
  AddText(window, "parents_year", {.at = {60, 430}, .size = {620, 120}}, Plain(54));

  // The entry is an object of its own so that a shake moves the slot and the digits in it, but
  // neither the keys nor the window.
  GameObject& entry = window.AddChild("Entry", {.at = {0, 285}, .size = {600, 170}});
  Image& slot = AddPlate(entry, kFillParent, kWhite, 44);
  auto& gate = frame.popup.Object().Add<Orvane::AgeVerification>();
  gate._popup = frame.popup;
  gate.solution = AddLabel(slot.Object(), "", {.size = {520, 140}}, Plain(120, Palette::kInk));
  gate.shakeAnimator = AddShake(entry);
  // Pushed in order from 0 to 9, so a button's index in the list is its digit.
  for (int digit = 0; digit <= 9; ++digit) gate.num_buttons.push_back(AddKey(window, digit));
  // Closing is wired up here, whereas the keys are only handed to the gate.
  AddClickSound(AddCloseButton(window, "CloseGate")).onClick.Add(frame.popup, &Orvane::Popup::Close);
  return frame.popup;
}

Button& AddTile(GameObject& parent, std::string name, const ButtonLook& look, Vec2 size = kTileSize) {
  // The tile gets a size but no position, since the grid of its row places it.
  return ReportTaps(AddClickSound(AddTileButton(parent, std::move(name), {.size = size}, look)));
}

// The cells gather in the middle of the row, so that a hidden one leaves no gap.
GameObject& AddRow(GameObject& column, Vec2 cell, float stride) {
  GameObject& row = column.AddChild("Row", {.size = {kPanelSize.x - 60, cell.y}});
  // The grid wants the gap and not the stride: 300 - 290 leaves 10 between tiles. Three tiles then
  // take 890 of the row's 900, two wide ones 880, and four social buttons 770.
  row.Add<GridLayout>(GridDef{.cell = cell, .spacing = {stride - cell.x, 0}, .align = Vec2{0.5f, 0.5f}});
  return row;
}

void AddPromos(GameObject& column) {
  GameObject& row = AddRow(column, kPromoButtonSize, kPromoStride);
  BuildSinglePromoButton(row, {});
  BuildMultiplePromoButton(row, {});
}

void AddLinks(GameObject& column, ParentalPanel& panel) {
  GameObject& first = AddRow(column, kTileSize, kTileStride);
  // This button goes to the panel without a handler, while the next two get theirs here.
  panel.moreGamesButton = AddTile(first, "MakerGames", {Palette::kGrass, "promo/gift", "parents_more"});
  AddTile(first, "RateApp", {Palette::kGold, "icons/star", "parents_rate"}).onClick.Add(panel, [&panel] {
    panel.ClickRateApp();
  });
  AddTile(first, "WebSite", {Palette::kSky, "icons/language", "parents_web"}).onClick.Add(panel, [&panel] {
    panel.OpenKavelo();
  });

  GameObject& second = AddRow(column, kWideTileSize, kWideTileStride);
  AddTile(second, "Privacy", {Palette::kViolet, "icons/shield", "parents_privacy"}, kWideTileSize)
      .onClick.Add(panel, [&panel] { panel.OpenPrivacy(); });
  // The component added to this button stands in place of a handler here.
  AddTile(second, "Consent", {Palette::kRed, "icons/consent", "parents_consent"}, kWideTileSize)
      .Object()
      .Add<Orvane::ModifyConsentButton>();
}

void AddSocialButtons(GameObject& column, ParentalPanel& panel) {
  Label& follow = AddText(column, "parents_follow", {.size = {700, kFollowSize + kFollowMargin}}, Plain(kFollowSize));
  // The label's height follows its text, plus this margin: a single line of 56 makes 80.
  follow.Object().Add<ContentSizeFitter>().extra = kFollowMargin;
  // Its binder would give it its words only on its first frame, after the fitting that the first opening makes.
  follow.Object().Get<Orvane::SetText>()->CheckAndChangeText();
  GameObject& row = AddRow(column, kSocialSize, kSocialStride);
  const std::pair<const char*, const char*> networks[] = {
      {"Instagram", "icons/camera"}, {"TikTok", "icons/note"}, {"Facebook", "icons/thumb"}, {"Twitter", "icons/bird"}};
  const Color colors[] = {Palette::kViolet, Palette::kRed, Palette::kRook.main, Palette::kSky};
  // The names, the colours and the panel's buttons share the index, so a change of order in one
  // must be made in the others. The tables here have four entries, which kSocialMediaNetworks must
  // not exceed.
  for (int i = 0; i < ParentalPanel::kSocialMediaNetworks; ++i) {
    const auto [name, icon] = networks[i];
    panel.socialMediaButtons.at(i) = ReportTaps(AddClickSound(
        AddButton(row, name, {.size = kSocialSize}, {.color = colors[i], .icon = icon, .radius = kSocialSize.x / 2})));
  }
}

Orvane::Popup& BuildParentalPanel(GameObject& root) {
  const Orvane::PopupFrame frame = Orvane::AddPopup(root, "ParentalPanel", {.size = kPanelSize});
  GameObject& window = frame.window;
  AddWindowFrame(window, {.ribbon = Palette::kViolet, .titleCode = "parents_title"});
  // Adds 187 + 195 = 382 to the height of the content, so a column of 1000 gives a window of 1382.
  window.Add<ContentSizeFitter>().extra = kRibbonBand + kCloseBand;
  const Place under{
      .at = {0, -kRibbonBand}, .size = {kPanelSize.x - 60, 0}, .anchor = Anchors::kTop, .pivot = {0.5f, 1}};
  // The column hangs by its top edge, just under the ribbon's band, so it grows downwards and the
  // band for the close button is left at the bottom.
  GameObject& column = window.AddChild("Column", under);
  column.Add<VerticalLayout>().spacing = kRowGap;
  // Passes the height of the stacked rows on to the column, from which the window takes its own.
  column.Add<ContentSizeFitter>();

  auto& panel = frame.popup.Object().Add<ParentalPanel>();
  panel.popup = frame.popup;
  // The panel gets the window's fitter and not the column's.
  panel.contentSizeFitter = window.Get<ContentSizeFitter>();
  // The rows stack in the order in which they are added, so these three calls set the order on the
  // screen.
  AddPromos(column);
  AddLinks(column, panel);
  AddSocialButtons(column, panel);
  // Unlike the gate's close button, this one is left to the panel to wire up.
  panel.closeButton = AddClickSound(AddCloseButton(window, "CloseParents"));
  return frame.popup;
}

}  // namespace

void BuildParentsArea(GameObject& canvas, GameObject& root) {
  BuildAgeGate(root);
  Orvane::Popup& panel = BuildParentalPanel(root);

  // The centre lies 92 from both edges, so a button of 124 by 134 keeps 30 free at the side and 25
  // above.
  const Place corner{
      .at = {-kCornerButtonInset, -kCornerButtonInset}, .size = kCornerButtonSize, .anchor = Anchors::kTopRight};
  Button& button = ReportTaps(
      AddClickSound(AddButton(canvas, "Parents", corner, {.color = Palette::kViolet, .icon = "icons/lock"})));
  auto& gated = button.Object().Add<Orvane::AgeVerificationButton>();
  gated.button = button;
  // Opening the panel hangs on the event that follows the age check and not on the button's own
  // onClick, so a tap alone does not open it.
  gated.onClickAfterAgeVerification.Add(panel, &Orvane::Popup::Open);
}
