/*
 * Titles a card from the catalogue on its first frame, and passes its taps on to the menu.
 */
#include "_Game/Scripts/Menus/GameButton.h"

#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/Menus/Ctrl_Menu.h"

void GameButton::OnFirstFrame() {
  const GameInfo* info = Manager()._gamesInfo->Find(game);
  _title->SetTextCode(info ? info->gameNameTextCode : "");
}

void GameButton::ClickJuego() { Ctrl_Menu::Instance()->ClickJuego(static_cast<int>(game)); }
