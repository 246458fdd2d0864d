/*
 * Finds objects by name, touches them where a finger would reach them, and builds longer journeys
 * out of such taps. Pursue() drives those journeys: it repeats a move until a goal holds, clearing
 * popups and ads first, so a move need not succeed and may simply be tried again on the next turn.
 * GoToMenu(), OpenModeWindow() and StartMatch() are goals and moves handed to it. Time passes only
 * through the harness, and failures leave as DriveError.
 */
#include "drive/Navigation.h"

#include <fmt/format.h>

#include "Engine/Core/Scenes.h"
#include "Engine/UI/Pointers.h"
#include "Engine/UI/ScrollView.h"
#include "Orvane/Popups/PopupManager.h"
#include "Sdk/Overlay/TestAds.h"
#include "Sdk/UserMessaging/LocalConsentForm.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "drive/Sight.h"

namespace {

constexpr std::int64_t kFinger = 100;  // none that a script or a bot uses
constexpr double kLookSeconds = 0.25, kPatienceSeconds = 90;
constexpr double kRestSeconds = 0.3;
constexpr int kDragFrames = 8, kMostDrags = 12;

// Buttons that put away what the app shows unasked, and buttons that lead back towards the menu.
constexpr std::array kDismissButtons{Sdk::TestAds::kCloseButton, Sdk::LocalConsentForm::kAccept, "CancelExit"};
// TapAnyOf() takes the first name that can be tapped, so the order is a priority: "Pause" is
// pressed only when none of the others can be.
constexpr std::array kBackButtons{"Home", "Close", "Play", "Pause"};

// Several objects can share a name, so all are collected and TapPoint() picks the first that a
// touch would reach.
std::vector<GameObject*> Named(std::string_view name) {
  std::vector<GameObject*> found;
  Scenes::Everything().Visit(false, [&](GameObject& object) {
    if (object.name == name) found.push_back(&object);
  });
  return found;
}

std::optional<Vec2> TapPoint(std::string_view name) {
  for (const GameObject* object : Named(name)) {
    const Vec2 point = ScreenPointOf(*object);
    if (Reaches(point, *object)) return point;
  }
  return std::nullopt;
}

// The finger rests before it lifts, so that the list does not glide on.
void Drag(Harness& app, Vec2 from, Vec2 by) {
  InputFeed::FingerDown(kFinger, from);
  // Runs from 0 to kDragFrames inclusive, so the finger begins exactly at the start and ends
  // exactly at the full distance, nine frames later.
  for (int frame = 0; frame <= kDragFrames; ++frame) {
    InputFeed::FingerMove(kFinger, from + by * (static_cast<float>(frame) / kDragFrames));
    app.RunFrame();
  }
  app.Wait(kRestSeconds);
  InputFeed::FingerUp(kFinger);
  app.Wait(kRestSeconds);
}

// Drags the object's list one stroke towards showing it, if it is in a list that can be touched.
bool DragTowards(Harness& app, const GameObject& object) {
  const auto* list = object.GetInParents<ScrollView>();
  if (!list) return false;
  // A stroke is at most 45% of the list's size each way, so a finger that starts in the middle
  // stays inside the list. In a list 1000 high, an object 700 from the middle takes one stroke of
  // 450 and a second of 250.
  const Vec2 middle = ScreenPointOf(list->Object()), stroke = list->Object().Size() * 0.45f;
  if (!Reaches(middle, list->Object())) return false;
  Drag(app, middle, glm::clamp(middle - ScreenPointOf(object), -stroke, stroke));
  return true;
}

bool TapAnyOf(Harness& app, std::span<const char* const> names) {
  const auto name = std::ranges::find_if(names, CanTap);
  if (name != names.end()) Tap(app, *name);
  return name != names.end();
}

bool PopupIsOpen() { return Orvane::PopupManager::Instance()->openPopupCount() > 0; }

bool Dismiss(Harness& app) {
  // Buttons come before Escape, which is pressed only if a popup is open and none of the buttons
  // can be tapped.
  if (TapAnyOf(app, kDismissButtons)) return true;
  if (!PopupIsOpen()) return false;
  app.HoldKey(Key::Escape);
  return true;
}

// Dismisses whatever turns up, and otherwise makes the next move, until the goal is reached.
void Pursue(Harness& app, std::string_view what, const std::function<bool()>& goal, const std::function<void()>& move) {
  // The limit is in the harness's time and is checked between moves, so a move under way is not
  // cut short.
  const double deadline = app.Elapsed() + kPatienceSeconds;
  while (!goal()) {
    if (app.Elapsed() > deadline) throw DriveError(fmt::format("cannot reach {} from {}", what, Scenes::ActiveName()));
    if (!Dismiss(app)) move();
    // Gives the move up to a quarter of a second to take effect, and goes on as soon as the goal
    // holds.
    app.Until(goal, kLookSeconds);
  }
}

bool MenuTakesTaps() {
  // The menu scene can be active while a popup or the transition is still over it, so each of
  // these is tested as well.
  return Scenes::ActiveName() == GameManager::kMenuScene && Pointers::Enabled() && !PopupIsOpen() &&
         !Manager().transitionPrefab->ActiveSelf() && CanTap("Sound");
}

void TapIfThere(Harness& app, std::string_view name) {
  // Tap() throws when the name is not there, which would end Pursue() instead of letting it look
  // again.
  if (CanTap(name)) Tap(app, name);
}

void OpenModeWindow(Harness& app, Juego game) {
  const auto tapCard = [&] {
    const auto cards = Named(NameOf(game));
    // A card that exists but cannot be tapped is dragged one stroke nearer, and the next turn of
    // Pursue() tries again. With no card yet, nothing happens this turn.
    if (CanTap(NameOf(game))) return Tap(app, NameOf(game));
    if (!cards.empty()) DragTowards(app, *cards.front());
  };
  Pursue(
      app, NameOf(game), [] { return CanTap("OnePlayer"); }, tapCard);
}

}  // namespace

bool CanTap(std::string_view name) { return TapPoint(name).has_value(); }

void Tap(Harness& app, std::string_view name) {
  // Each pass drags one stroke and looks again. It gives up after 12 drags, or at once if the
  // object is in no list that can be touched.
  for (int drags = 0; !CanTap(name); ++drags) {
    const auto objects = Named(name);
    if (objects.empty()) throw DriveError(fmt::format("nothing named '{}' is visible", name));
    if (drags == kMostDrags || !DragTowards(app, *objects.front()))
      throw DriveError(fmt::format("'{}' is covered", name));
  }
  // No frame has run since CanTap() held, so the point is still there.
  InputFeed::FingerDown(kFinger, *TapPoint(name));
  app.RunFrame();
  InputFeed::FingerUp(kFinger);
  app.RunFrame();
}

void GoToMenu(Harness& app) {
  app.SetInBackground(false);
  Pursue(app, "the menu", MenuTakesTaps, [&] { TapAnyOf(app, kBackButtons); });
}

void StartMatch(Harness& app, Juego game, ModoJuego mode, Character character) {
  const auto picked = [&] { return Manager().character == character; };
  const auto playing = [] { return Manager().InGameScene() && Manager().estado == MatchStep::kPlay; };
  // In order of preference. The first name opens the chosen mode, and the others are used when it
  // cannot be tapped.
  const std::array onwards{mode == ModoJuego::Solo ? "OnePlayer" : "TwoPlayers", "Play", "Resume"};
  GoToMenu(app);
  OpenModeWindow(app, game);
  // If the wanted character is already picked, no tap is made.
  Pursue(app, NameOf(character), picked, [&] { TapIfThere(app, "NextCharacter"); });
  Pursue(app, "play", playing, [&] { TapAnyOf(app, onwards); });
}
