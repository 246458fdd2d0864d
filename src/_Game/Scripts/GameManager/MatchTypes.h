// What the menu chooses for a match.
#pragma once

#include <array>
#include <string_view>

enum class Character { Rook = 0, Fenn = 1, None = 999 };

// Play mode: one player against the computer, which takes player 2's side, or two on one device.
enum class ModoJuego { Solo = 1, MultiLocal = 2 };

// The ten games. A new one goes last, and kLastJuego names it: the names, the catalogue and the bots' table are each
// held to that count by the compiler.
enum class Juego {
  Bichos,      // hippos
  Sokatira,    // tug of war
  Globo,       // balloon race
  Skate,       // horse race
  Submarino,   // jetpack race
  Pillapilla,  // tag
  Chapas,      // bottle caps
  Comba,       // jump-rope lanes
  Asteroides,  // ships and asteroids
  Pinball,
};

inline constexpr Juego kLastJuego = Juego::Pinball;
inline constexpr int kJuegoCount = static_cast<int>(kLastJuego) + 1;

inline constexpr std::array kJuegoNames{"Bichos",     "Sokatira", "Globo", "Skate",      "Submarino",
                                        "Pillapilla", "Chapas",   "Comba", "Asteroides", "Pinball"};
static_assert(kJuegoNames.size() == kJuegoCount, "every game has a name");

constexpr const char* NameOf(Juego game) { return kJuegoNames.at(static_cast<int>(game)); }
constexpr const char* NameOf(Character character) { return character == Character::Rook ? "Rook" : "Fenn"; }
constexpr Character RivalOf(Character character) {
  return character == Character::Rook ? Character::Fenn : Character::Rook;
}

// Player 1 sits at the bottom of the screen and player 2 at the top.
inline constexpr std::array kPlayers{1, 2};
constexpr int RivalOf(int player) { return 3 - player; }
