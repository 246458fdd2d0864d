// The menu's switches for sound and music, and the button that steps through the languages.
#include "Orvane/Audio/ToggleAudioChannelButton.h"
#include "Orvane/Localization/SetLanguageCallbacks.h"
#include "_Game/Scripts/Menus/Ctrl_Settings.h"
#include "_Game/Scripts/Menus/MenuParts.h"

namespace {

constexpr float kStride = 146;

// Positions count from 0 at the left, so the three settings stand at 0, 146 and 292. The click
// sound and ReportTaps are added here for all of them.
Button& AddSetting(GameObject& row, std::string name, int position, const Sprite& icon) {
  const Place place{.at = {position * kStride, 0}, .size = kCornerButtonSize};
  return ReportTaps(AddClickSound(AddButton(row, std::move(name), place, {.icon = icon})));
}

// `icons` with "-on" and "-off" names its two pictures.
GameObject& AddSwitch(GameObject& row, std::string name, int position, Orvane::AudioChannelType channel,
                      const std::string& icons) {
  // The switch shows its "-on" picture until one of the two events below changes it.
  Button& button = AddSetting(row, std::move(name), position, icons + "-on");
  // Relies on the face having a child named "Icon" with an Image, so a switch must be built with
  // an icon.
  Image& icon = *button.face->Find("Icon")->Get<Image>();
  auto& toggle = button.Object().Add<Orvane::ToggleAudioChannelButton>();
  toggle._button = button;
  toggle._channelType = channel;
  // The image is captured by reference, as it belongs to the button. The name is copied, because
  // it may be a temporary string that is gone after this call: "icons/sound" becomes
  // "icons/sound-on" only when the event fires.
  toggle.toggleON.Add(icon, [&icon, icons] { icon.sprite = icons + "-on"; });
  toggle.toggleOFF.Add(icon, [&icon, icons] { icon.sprite = icons + "-off"; });
  return button.Object();
}

// Returns the label that names the language.
Label& AddLanguageButton(GameObject& row, int position) {
  Button& button = AddSetting(row, "Language", position, "icons/language");
  // The callbacks component sits on the button's own object, so the handler and its target go
  // together.
  button.onClick.Add(button.Object().Add<Orvane::SetLanguageCallbacks>(), &Orvane::SetLanguageCallbacks::NextLanguage);
  const Place corner{.at = {-8, 18}, .size = {84, 56}, .anchor = Anchors::kBottomRight};
  return AddText(AddPlate(*button.face, corner, kWhite, 28).Object(), "language_short", kFillParent, Plain(30));
}

}  // namespace

void BuildSettingsButtons(GameObject& canvas) {
  using Channel = Orvane::AudioChannelType;
  GameObject& row =
      canvas.AddChild("Settings", {.at = {kCornerButtonInset, -kCornerButtonInset}, .anchor = Anchors::kTopLeft});
  auto& settings = row.Add<Ctrl_Settings>();
  // A braced list is evaluated from left to right, so sound is entry 0 and music entry 1, the same
  // order as in the row.
  settings.aSonidoOp = {AddSwitch(row, "Sound", 0, Channel::SFX, "icons/sound"),
                        AddSwitch(row, "Music", 1, Channel::music, "icons/music")};
  settings.txtIdioma = AddLanguageButton(row, 2);
}
