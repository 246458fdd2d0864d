#include "_Game/Scripts/GameManager/GamesInfo.h"

const GameInfo* GamesInfo::Find(Juego game) const {
  const auto found = std::ranges::find(gamesInfo, game, &GameInfo::game);
  return found == gamesInfo.end() ? nullptr : &*found;
}

// A game's music is in the library under its clip's own name.
std::vector<Orvane::AudioAsset> GamesInfo::Sounds() const {
  std::vector<Orvane::AudioAsset> sounds;
  for (const GameInfo& info : gamesInfo) {
    if (!info.backgroundMusicCode.empty()) sounds.push_back({info.backgroundMusicCode, {info.backgroundMusicCode}});
    sounds.insert(sounds.end(), info.librarySounds.begin(), info.librarySounds.end());
  }
  return sounds;
}
