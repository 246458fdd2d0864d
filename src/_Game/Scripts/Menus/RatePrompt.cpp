// The manager of the remote popups, and the one popup that it drives: the prompt that asks for a rating, with both
// heroes cheering under a row of stars.
#include "Engine/Animation/Motions.h"
#include "Orvane/Popups/PopupTemplates.h"
#include "Orvane/RemoteConfigTools/Popups/RatePopup.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Screens.h"
#include "_Game/Scripts/Menus/Stage.h"
#include "_Game/Scripts/Menus/Window.h"

namespace {

constexpr Vec2 kPromptSize{880, 1100};
constexpr int kStars = 5;
constexpr float kStarStride = 130, kStarSize = 120;
constexpr Vec2 kAnswerSize{370, 250};

void AddStars(GameObject& window) {
  for (int i = 0; i < kStars; ++i) {
    // Centres the row on the window: with five stars, i - 2 times 130 gives -260, -130, 0, 130 and
    // 260.
    const float x = (i - (kStars - 1) / 2.0f) * kStarStride;
    // Every second star sits 24 higher, at 274 instead of 250.
    GameObject& star = AddImage(window, "fx/star", {.at = {x, 250 + (i % 2) * 24.0f}, .size = {kStarSize, 0}}).Object();
    // The stars arrive from left to right, the first after 0.15 seconds and the last after 0.47.
    PopIn(star, 0.15f + 0.08f * i);
    // Periods from 2.2 to 3.4 keep the stars from swaying in step.
    Sway(star, 8, 2.2f + 0.3f * i);
  }
}

void BuildRatePrompt(GameObject& object) {
  // The frame has two parts to keep apart: what the player sees hangs on its window, while the
  // RatePopup component goes on the object of its popup.
  const Orvane::PopupFrame frame = Orvane::AddPopup(object, "RatePopup", {.size = kPromptSize});
  AddWindowFrame(frame.window, {.ribbon = Palette::kGold, .titleCode = "parents_rate"});
  AddText(frame.window, "rate_question", {.at = {0, 395}, .size = {760, 100}}, Plain(60));
  AddStars(frame.window);
  AddSmallHero(frame.window, Character::Rook, {-190, -140}, "cheer");
  AddSmallHero(frame.window, Character::Fenn, {190, -140}, "cheer");

  // Returns the button, since RatePopup is given its buttons through fields and no click handler
  // is added here. At 200 either side of the middle, two answers 370 wide leave a gap of 30.
  const auto addAnswer = [&frame](const char* name, float x, const ButtonLook& look) -> Button& {
    return ReportTaps(AddClickSound(AddTileButton(frame.window, name, {.at = {x, -300}, .size = kAnswerSize}, look)));
  };
  auto& prompt = frame.popup.Object().Add<Orvane::RatePopup>();
  prompt._popup = frame.popup;
  prompt._popupName = "RatePopup";
  prompt._priority = 10;
  prompt.rateButton = addAnswer("Rate", -200, {Palette::kGold, "icons/star", "rate_yes"});
  prompt.notShowAgainButton = addAnswer("NotAgain", 200, {Palette::kRed, "icons/close", "rate_never"});
  // Closing is kept apart from the refusal in notShowAgainButton. This button has the click sound
  // but, unlike the two answers, does not pass through ReportTaps.
  prompt.closeButtons = {AddClickSound(AddCloseButton(frame.window, "RateLater"))};
}

}  // namespace

void BuildRemotePopups(GameObject& object) {
  auto& manager = object.Add<Orvane::RemoteConfigPopupsManager>();
  // Both names come from one constant, so the scene at start and the menu scene cannot drift
  // apart.
  manager.appStartTargetScene = manager.menuSceneName = GameManager::kMenuScene;
  // The store is a side trip within the menu, not a return to it.
  manager.ignoredSceneNames = {"ORV_CrossPromoStore", "LoadingScene"};
  BuildRatePrompt(object);
}
