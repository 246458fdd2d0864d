/*
 * Turns a bot's decisions into finger events and supplies its random errors. Press drops touches
 * outside running play, while Lift always goes through, so a finger put down before a pause can
 * still come up.
 */
#include "drive/Bots/Bot.h"

#include "Engine/Host/Application.h"
#include "Engine/Input/Input.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace {

constexpr float kTapSeconds = 0.05f;

}

// Two seeds per frame keep both sides apart: frame 10 adds 21 and 22, frame 11 adds 23 and 24.
Bot::Bot(int player) : player(player), dice(Application::Settings().seed * 104729 + Time::Frame() * 2 + player) {}

void Bot::Press(Vec2 point, int finger) {
  const GameManager& manager = Manager();
  if (manager.estado != MatchStep::kPlay || manager.pauseGame || manager.gameEnd) return;
  InputFeed::FingerDown(DeviceOf(finger), point);
}

void Bot::Move(Vec2 point, int finger) { InputFeed::FingerMove(DeviceOf(finger), point); }

void Bot::Lift(int finger) { InputFeed::FingerUp(DeviceOf(finger)); }

Routine Bot::Tap(const GameObject* button, int finger) {
  Press(ScreenPointOf(*button), finger);
  co_await Seconds(kTapSeconds);
  Lift(finger);
}

Routine Bot::UntilLive() {
  co_await Until([] { return Manager().IsLive(); });
}

// Three even draws add up to nearly a bell.
float Bot::Error(float deviation) {
  // Each draw has a variance of a third of deviation squared, so three sum to exactly that
  // deviation, and never stray beyond three times it.
  float sum = 0;
  for (int draw = 0; draw < 3; ++draw) sum += dice.Float(-deviation, deviation);
  return sum;
}

void Bot::OnDisable() {
  Lift(0);
  Lift(1);
}
