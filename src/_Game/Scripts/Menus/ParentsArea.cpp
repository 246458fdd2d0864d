// The parents' button at the menu's top right, the birth-year gate behind it, and the parents' area behind that.
#include "Engine/Animation/Motions.h"
#include "Engine/UI/GridLayout.h"
#include "Orvane/Ads/Core/ModifyConsentButton.h"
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
constexpr Vec2 kKeyStride{250, 180};
constexpr float kKeypadTop = 110;
constexpr float kShakeSeconds = 0.45f;

// The parents' area.
constexpr Vec2 kPanelSize{960, 1460};
constexpr Vec2 kTileSize{290, 250};
constexpr float kTileStride = 300;
// The second row holds the longest words in most languages, and room for two wide tiles.
constexpr Vec2 kWideTileSize{430, 250};
constexpr float kWideTileStride = 450;
constexpr Vec2 kSocialSize{170, 170};
constexpr float kSocialStride = 200;

Button& AddKey(GameObject& parent, int digit) {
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
  animator.Add("rest", 0);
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

  GameObject& entry = window.AddChild("Entry", {.at = {0, 285}, .size = {600, 170}});
  Image& slot = AddPlate(entry, kFillParent, kWhite, 44);
  auto& gate = frame.popup.Object().Add<Orvane::AgeVerification>();
  gate._popup = frame.popup;
  gate.solution = AddLabel(slot.Object(), "", {.size = {520, 140}}, Plain(120, Palette::kInk));
  gate.shakeAnimator = AddShake(entry);
  for (int digit = 0; digit <= 9; ++digit) gate.num_buttons.push_back(AddKey(window, digit));
  AddClickSound(AddCloseButton(window, "CloseGate")).onClick.Add(frame.popup, &Orvane::Popup::Close);
  return frame.popup;
}

Button& AddTile(GameObject& parent, std::string name, const ButtonLook& look, Vec2 size = kTileSize) {
  return ReportTaps(AddClickSound(AddTileButton(parent, std::move(name), {.size = size}, look)));
}

// The cells gather in the middle of the row, so that a hidden one leaves no gap.
GameObject& AddRow(GameObject& window, float y, Vec2 cell, float stride) {
  GameObject& row = window.AddChild("Row", {.at = {0, y}, .size = {kPanelSize.x - 60, cell.y}});
  row.Add<GridLayout>(GridDef{.cell = cell, .spacing = {stride - cell.x, 0}, .align = Vec2{0.5f, 0.5f}});
  return row;
}

void AddLinks(GameObject& window, ParentalPanel& panel) {
  GameObject& first = AddRow(window, 140, kTileSize, kTileStride);
  panel.moreGamesButton = AddTile(first, "MakerGames", {Palette::kGrass, "promo/gift", "parents_more"});
  AddTile(first, "RateApp", {Palette::kGold, "icons/star", "parents_rate"}).onClick.Add(panel, [&panel] {
    panel.ClickRateApp();
  });
  AddTile(first, "WebSite", {Palette::kSky, "icons/language", "parents_web"}).onClick.Add(panel, [&panel] {
    panel.OpenKavelo();
  });

  GameObject& second = AddRow(window, -125, kWideTileSize, kWideTileStride);
  AddTile(second, "Privacy", {Palette::kViolet, "icons/shield", "parents_privacy"}, kWideTileSize)
      .onClick.Add(panel, [&panel] { panel.OpenPrivacy(); });
  AddTile(second, "Consent", {Palette::kRed, "icons/consent", "parents_consent"}, kWideTileSize)
      .Object()
      .Add<Orvane::ModifyConsentButton>();
}

void AddSocialButtons(GameObject& window, ParentalPanel& panel) {
  AddText(window, "parents_follow", {.at = {0, -320}, .size = {700, 80}}, Plain(56));
  GameObject& row = AddRow(window, -450, kSocialSize, kSocialStride);
  const std::pair<const char*, const char*> networks[] = {
      {"Instagram", "icons/camera"}, {"TikTok", "icons/note"}, {"Facebook", "icons/thumb"}, {"Twitter", "icons/bird"}};
  const Color colors[] = {Palette::kViolet, Palette::kRed, Palette::kRook.main, Palette::kSky};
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
  BuildSinglePromoButton(window, {.at = {-215, 430}});
  BuildMultiplePromoButton(window, {.at = {215, 430}});

  auto& panel = frame.popup.Object().Add<ParentalPanel>();
  panel.popup = frame.popup;
  AddLinks(window, panel);
  AddSocialButtons(window, panel);
  panel.closeButton = AddClickSound(AddCloseButton(window, "CloseParents"));
  return frame.popup;
}

}  // namespace

void BuildParentsArea(GameObject& canvas, GameObject& root) {
  BuildAgeGate(root);
  Orvane::Popup& panel = BuildParentalPanel(root);

  const Place corner{
      .at = {-kCornerButtonInset, -kCornerButtonInset}, .size = kCornerButtonSize, .anchor = Anchors::kTopRight};
  Button& button = ReportTaps(
      AddClickSound(AddButton(canvas, "Parents", corner, {.color = Palette::kViolet, .icon = "icons/lock"})));
  auto& gated = button.Object().Add<Orvane::AgeVerificationButton>();
  gated.button = button;
  gated.onClickAfterAgeVerification.Add(panel, &Orvane::Popup::Open);
}
