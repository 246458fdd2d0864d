// The base of a game's controller: it takes the match through its steps and sees that it ends exactly once.
#pragma once

#include <optional>

#include "Engine/Core/Event.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/Games/GameInterface.h"

class MatchController : public Component, public GameInterface {
 public:
  // With the winning player, 1 or 2.
  Event<int> onMatchEnded;

  // Kept here and not in the manager, whose flags a replay clears while this scene still runs out its frame.
  bool Decided() const { return winner_.has_value(); }

 protected:
  // Call it every frame. It makes at most one step: to the tutorial, to the countdown, or to Iniciar.
  void PollMatchSteps();

  // The tutorial is over and the countdown is about to start.
  virtual void OnCountdownBegins() {}

  // Counts the win and starts the end sequence, paused or not. Only the first call counts, and one that comes before
  // play has begun takes effect when it does.
  void DeclareWinner(int player);

 private:
  void Conclude();

  std::optional<int> winner_;
};
