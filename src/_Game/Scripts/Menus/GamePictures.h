// A picture for each game, of which a window shows the current game's.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

// Adds a hidden child for every value of Juego, in order, and has `draw` fill those that the catalogue knows.
inline void AddGamePictures(GameObject& container, const std::function<void(GameObject&, const GameInfo&)>& draw) {
  for (std::size_t game = 0; game < kJuegoNames.size(); ++game) {
    GameObject& picture = container.AddChild(std::string(kJuegoNames[game]) + "Picture", kFillParent);
    picture.SetActive(false);
    if (const GameInfo* info = Catalogue().Find(static_cast<Juego>(game))) draw(picture, *info);
  }
}
