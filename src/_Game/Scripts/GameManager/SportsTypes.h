// The sports that have a difficulty of their own, and the other enumerations of GameManager_Sports.
#pragma once

#include <cstdint>

enum class OlympicGames : std::int32_t {
  BASKETBALL,
  ARCHERY,
  HORSE_RIDING,  // the horse race
  HOCKEY,
  ATHLETICS,  // the balloon race
  SUMO,
  TENNIS,
  SWIMMING,
  LONG_JUMP,
  FENCING,
  DIVING
};

enum class Difficulty : std::int32_t { VERY_EASY, EASY, NORMAL, HARD, VERY_HARD };
enum class GameModes : std::int32_t { OLYMPICS, SINGLE_GAME };
enum class PlayerAmount : std::int32_t { ONE_PLAYER = 1, TWO_PLAYERS };
enum class AfterInterstitial : std::int32_t { NONE, REPLAY, NEXT_OLYMPIC_GAME, RETURN_MENU };
