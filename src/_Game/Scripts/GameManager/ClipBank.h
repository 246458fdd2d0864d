// The clips that the windows and the games play. Of a list, one is picked at random.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"

struct ClipBank {
  using Clips = std::vector<AudioClip>;

  // Menu and windows
  AudioClip audioClick{"ui/click"};
  AudioClip audioClick2{"ui/click2"};
  AudioClip audiotick{"ui/tick"};
  AudioClip menuBackgroundAudio{"music/menu"};
  AudioClip menuBackgroundIntro{"ui/menu-intro"};
  AudioClip audioFinBucleVictoria{"music/victory"};  // the ending loop after a win
  AudioClip audioFinBucleDerrota{"music/defeat"};    // and after a loss
  Clips rookPositiveAudios = Takes("voices/rook-positive");
  Clips fennPositiveAudios = Takes("voices/fenn-positive");
  Clips rookNegativeAudios = Takes("voices/rook-negative");
  Clips fennNegativeAudios = Takes("voices/fenn-negative");

  // Hippos
  AudioClip audio1Puntos{"games/bichos/one-point"};
  AudioClip audio2Puntos{"games/bichos/two-points"};
  AudioClip audioNPuntos{"games/bichos/no-points"};
  Clips audiosComer = Takes("games/bichos/comer");  // bites

  // Tug of war
  Clips ropeAudios = Takes("games/sokatira/rope");
  AudioClip tagSuccess{"games/sokatira/success"};
  AudioClip tagAlmostFail{"games/sokatira/almost-fail"};
  AudioClip tagFail{"games/sokatira/fail"};

  // Balloon race
  AudioClip fireTapAudio{"games/globo/tap"};
  AudioClip fireCelebrationAudio{"games/globo/celebration"};

  // Horse race
  AudioClip gallopingAudio{"games/skate/galloping"};
  AudioClip obstacleHitAudio{"games/skate/obstacle-hit"};
  AudioClip horseRaceCelebrationAudio{"games/skate/celebration"};

  // Jetpack race
  AudioClip hitAudio{"games/submarino/hit"};
  AudioClip obstacleAudio{"games/submarino/obstacle"};
  AudioClip collectAudio{"games/submarino/collect"};
  AudioClip clockAudio{"games/submarino/clock"};
  AudioClip flappingWingsAudio{"games/submarino/flapping-wings"};

  // Tag
  AudioClip mudAudio{"games/pillapilla/mud"};
  AudioClip pointAudio{"games/pillapilla/point"};
  AudioClip dizzyAudio{"games/pillapilla/dizzy"};
  AudioClip tagAudio{"games/pillapilla/tag"};
  AudioClip itemAudio{"games/pillapilla/item"};

  // Bottle caps
  AudioClip explosionAudio{"games/chapas/explosion"};
  AudioClip maybeThrowAudio{"games/chapas/maybe-throw"};
  AudioClip throwAudio{"games/chapas/throw"};
  AudioClip capCrashAudio{"games/chapas/cap-crash"};

  // Jump-rope lanes. The three guitar slots are named back to front: the best hit plays guitarFail.
  AudioClip jumpAudio{"games/comba/jump"};
  AudioClip jumpFallAudio{"games/comba/jump-fall"};
  AudioClip failAudio{"games/comba/fail"};
  AudioClip guitarSuccess{"games/comba/hit-weak"};
  AudioClip guitarAlmostFail{"games/comba/hit-good"};
  AudioClip guitarFail{"games/comba/hit-best"};

  // Ships and asteroids
  std::string shieldAudio = "games/asteroides/shield";  // an id of the sound library
  AudioClip brokenAsteroidAudio{"games/asteroides/broken-asteroid"};
  AudioClip shipImpactAudio{"games/asteroides/ship-impact"};
  AudioClip destroyedShipAudio{"games/asteroides/destroyed-ship"};

  // Pinball
  AudioClip golAudio{"games/pinball/gol"};
  AudioClip bumperAudio{"games/pinball/bumper"};
  AudioClip leverAudio{"games/pinball/lever"};

 private:
  static Clips Takes(const std::string& name) { return {{name + "-1"}, {name + "-2"}, {name + "-3"}}; }
};

// At full volume, through the audio manager.
void PlayClip(const AudioClip& clip);
void PlayClip(std::span<const AudioClip> clips);
