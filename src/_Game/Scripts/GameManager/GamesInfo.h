// The games catalogue: all that the rest of the app knows about each game.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Graphics/Sprite.h"
#include "Orvane/Audio/AudioAsset.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

// Names a scene of the build list.
struct SceneReference {
  std::string scenePath;

  operator const std::string&() const { return scenePath; }
};

inline constexpr Vec2 kGameCardSize{420, 290};
inline constexpr Vec2 kTutorialPictureSize{720, 640};

struct GameInfo {
  Juego game{};
  std::string gameNameTextCode;  // also the preference key that says its tutorial was seen
  std::string gameTutorialTextCode;
  SceneReference scene;
  std::string backgroundMusicCode;  // an id of the sound library; empty leaves the music as it is
  Sprite gameSprite;                // kGameCardSize; for the menu's card and the end window

  std::function<void(GameObject& root)> buildScene;
  std::function<void(GameObject& picture)> buildTutorial;  // fills an object of kTutorialPictureSize
  std::vector<Orvane::AudioAsset> librarySounds;           // any that it plays by id, besides its music
};

// Names the pictures in a game's folder of art: for the pinball, Art("card") is "games/pinball/card".
struct GameArt {
  Juego game;

  Sprite operator()(std::string_view name) const;
};

// A game's entry, with all that follows from its name: its title and tutorial codes ("game_pinball",
// "tutorial_pinball"), its scene ("Games/Pinball"), its music ("music/pinball") and its card.
GameInfo GameInfoOf(Juego game, std::function<void(GameObject& root)> buildScene,
                    std::function<void(GameObject& picture)> buildTutorial,
                    std::vector<Orvane::AudioAsset> librarySounds = {});

struct GamesInfo {
  std::vector<GameInfo> gamesInfo;  // in the order of Juego

  // Null if it has no entry.
  const GameInfo* Find(Juego game) const;

  // The sound library that these games need.
  std::vector<Orvane::AudioAsset> Sounds() const;
};

const GamesInfo& Catalogue();
