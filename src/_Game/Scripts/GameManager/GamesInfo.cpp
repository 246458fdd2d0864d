/*
 * Derives a game's codes and paths from its name in Juego, and searches the finished entries or
 * gathers their sounds. Renaming a game there therefore also changes where its scene, art, music
 * and texts are looked for.
 */
#include "_Game/Scripts/GameManager/GamesInfo.h"

#include <cctype>

namespace {

// "pinball", as its folders of art and sound and its text codes spell it.
std::string LowerNameOf(Juego game) {
  std::string name = NameOf(game);
  // The parameter is unsigned because std::tolower is undefined for negative values other than
  // EOF.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

}  // namespace

Sprite GameArt::operator()(std::string_view name) const { return fmt::format("games/{}/{}", LowerNameOf(game), name); }

GameInfo GameInfoOf(Juego game, std::function<void(GameObject& root)> buildScene,
                    std::function<void(GameObject& picture)> buildTutorial,
                    std::vector<Orvane::AudioAsset> librarySounds) {
  const std::string name = LowerNameOf(game);
  return {.game = game,
          .gameNameTextCode = "game_" + name,
          .gameTutorialTextCode = "tutorial_" + name,
          .scene = {std::string("Games/") + NameOf(game)},
          .backgroundMusicCode = "music/" + name,
          .gameSprite = GameArt{game}("card"),
          .buildScene = std::move(buildScene),
          .buildTutorial = std::move(buildTutorial),
          .librarySounds = std::move(librarySounds)};
}

// The pointer leads into the vector, so it is good only until gamesInfo is changed or destroyed.
const GameInfo* GamesInfo::Find(Juego game) const {
  const auto found = std::ranges::find(gamesInfo, game, &GameInfo::game);
  return found == gamesInfo.end() ? nullptr : &*found;
}

// A game's music is in the library under its clip's own name.
std::vector<Orvane::AudioAsset> GamesInfo::Sounds() const {
  std::vector<Orvane::AudioAsset> sounds;
  for (const GameInfo& info : gamesInfo) {
    // An empty music code adds no music, but the game's other sounds still go in. Sounds listed by
    // two games appear twice.
    if (!info.backgroundMusicCode.empty()) sounds.push_back({info.backgroundMusicCode, {info.backgroundMusicCode}});
    sounds.insert(sounds.end(), info.librarySounds.begin(), info.librarySounds.end());
  }
  return sounds;
}
