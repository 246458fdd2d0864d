// Asks whether to leave the app, with both heroes waving goodbye.
#include "Orvane/Popups/ExitPanel.h"
#include "Orvane/Popups/PopupTemplates.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Stage.h"
#include "_Game/Scripts/Menus/Window.h"

void BuildExitPopup(GameObject& root) {
  const Orvane::PopupFrame frame = Orvane::AddPopup(root, "ExitPanel", {.size = {880, 860}});
  // The frame and the heroes go in before the answers, so the buttons are drawn over them.
  AddWindowFrame(frame.window, {.titleCode = "exit_question"});
  AddSmallHero(frame.window, Character::Rook, {-150, -30}, "wave");
  AddSmallHero(frame.window, Character::Fenn, {150, -30}, "wave");

  const auto addAnswer = [&frame](const char* name, float x, const ButtonLook& look) -> Button& {
    // At 370 wide and centred at -200 and 200, the two answers leave 30 between them.
    return ReportTaps(AddClickSound(AddTileButton(frame.window, name, {.at = {x, -230}, .size = {370, 290}}, look)));
  };
  auto& panel = frame.popup.Object().Add<Orvane::ExitPanel>();
  panel._popup = frame.popup;
  // No handler is added here: the panel is handed both buttons, with the popup they belong to.
  panel.exitButton = addAnswer("ConfirmExit", -200, {Palette::kRed, "icons/exit", "exit_leave"});
  panel.closeButtons = {addAnswer("CancelExit", 200, {Palette::kGrass, "icons/play", "exit_stay"})};
}
