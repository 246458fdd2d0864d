// Each game sounds every clip of its own and those of a match's end, all at full volume, and nothing else.
#include <set>

#include "Engine/Audio/Audio.h"
#include "Support/AppTest.h"

namespace {

using Clips = std::vector<AudioClip>;

struct GameSounds {
  Juego game;
  Clips own;  // every clip the game plays; a match between two bots comes to play them all
};

void PrintTo(const GameSounds& row, std::ostream* out) { *out << NameOf(row.game); }

Clips Join(std::initializer_list<Clips> lists) {
  Clips all;
  for (const Clips& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

std::vector<GameSounds> Table() {
  const ClipBank b;
  const AudioClip shield{b.shieldAudio};
  return {
      {Juego::Bichos, Join({b.audiosComer, {b.audio1Puntos, b.audio2Puntos, b.audioNPuntos}})},
      {Juego::Sokatira, Join({b.ropeAudios, {b.tagSuccess, b.tagAlmostFail, b.tagFail}})},
      {Juego::Globo, {b.fireTapAudio, b.fireCelebrationAudio}},
      {Juego::Skate, {b.gallopingAudio, b.obstacleHitAudio, b.horseRaceCelebrationAudio}},
      {Juego::Submarino, {b.hitAudio, b.obstacleAudio, b.collectAudio, b.clockAudio, b.flappingWingsAudio}},
      {Juego::Pillapilla, {b.mudAudio, b.pointAudio, b.dizzyAudio, b.tagAudio, b.itemAudio}},
      {Juego::Chapas, {b.explosionAudio, b.maybeThrowAudio, b.throwAudio, b.capCrashAudio}},
      {Juego::Comba, {b.jumpAudio, b.jumpFallAudio, b.failAudio, b.guitarSuccess, b.guitarAlmostFail, b.guitarFail}},
      {Juego::Asteroides, {shield, b.brokenAsteroidAudio, b.shipImpactAudio, b.destroyedShipAudio}},
      {Juego::Pinball, {b.golAudio, b.bumperAudio, b.leverAudio}},
  };
}

// What the end of any match may add: the two voices and the ending loop.
Clips EndOfMatch() {
  const ClipBank b;
  return Join({b.rookPositiveAudios,
               b.fennPositiveAudios,
               b.rookNegativeAudios,
               b.fennNegativeAudios,
               {b.audioFinBucleVictoria, b.audioFinBucleDerrota}});
}

std::set<std::string> Names(const Clips& clips) {
  std::set<std::string> names;
  for (const AudioClip& clip : clips) names.insert(clip.name);
  return names;
}

struct GameSoundsTest : AppTest, testing::WithParamInterface<GameSounds> {
  std::vector<PlayedSound> heard;
};

// From the first frame of play to the ending loop, with a bot on each side.
TEST_P(GameSoundsTest, AMatchSoundsEachOfTheGamesOwnClipsAndTheEndsAtFullVolumeAndNothingElse) {
  const GameSounds& row = GetParam();
  options.fps = 30;
  BeginMatch(App(), row.game, Lineup::BotAgainstBot, Character::Rook);
  Audio::OnPlay().Add(*this, [this](const PlayedSound& sound) { heard.push_back(sound); });
  ASSERT_TRUE(FinishMatch(App()).ended);
  Wait(3);

  const std::set<std::string> ends = Names(EndOfMatch());
  std::set<std::string> games;
  for (const PlayedSound& sound : heard) {
    EXPECT_EQ(sound.volume, 1) << sound.clip.name;
    if (!ends.contains(sound.clip.name)) games.insert(sound.clip.name);
  }
  EXPECT_EQ(games, Names(row.own));
}

INSTANTIATE_TEST_SUITE_P(, GameSoundsTest, testing::ValuesIn(Table()),
                         [](const auto& row) { return NameOf(row.param.game); });

}  // namespace
