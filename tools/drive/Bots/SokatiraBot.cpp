// Tug of war: watches the arrow come, and taps when it expects it in the middle.
#include "_Game/Games/1_Sokatira/Ctrl_FuerzaTugWar.h"
#include "_Game/Games/1_Sokatira/Ctrl_GameTugWar.h"
#include "drive/Bots/Bots.h"

namespace {

constexpr float kTimingError = 0.06f;  // seconds

class SokatiraBot : public Bot {
 public:
  using Bot::Bot;

 private:
  Routine Play() override {
    const auto& game = *Scenes::Find<Sokatira::Ctrl_GameTugWar>();
    const auto& meter = *game.lBarrasMov[player - 1];
    // Positive while the arrow nears the middle and negative once it is past. With x at -200, iDir
    // 1 and velMov 400 it gives 0.5 s, and at x 200 it gives -0.5 s.
    const auto secondsToMiddle = [&meter] { return -meter.goFlecha->At().x * meter.iDir / meter.velMov; };
    for (;;) {
      co_await UntilLive();
      // An approach noticed with less than the reaction time left is passed over.
      co_await Until([&] { return secondsToMiddle() > kReactionSeconds; });
      co_await Seconds(secondsToMiddle() + Error(kTimingError));
      co_await Tap(game.lBotTirar[player - 1].Get());
      // Waits for the arrow to pass the middle, so that one approach gets one tap.
      co_await Until([&] { return secondsToMiddle() < 0; });
    }
  }
};

}  // namespace

template <>
void AttachBot<Juego::Sokatira>(GameObject& seat, int player) {
  seat.Add<SokatiraBot>(player);
}
