// Horse race: drums on the run button, and jumps when it expects the hurdle under the top of its leap.
#include "_Game/Games/3_Skate/HR_JumpButton.h"
#include "_Game/Games/3_Skate/HR_RunButton.h"
#include "_Game/Games/3_Skate/HR_TrackManager.h"
#include "_Game/Games/3_Skate/HR_TrackPart.h"
#include "drive/Bots/Bots.h"

namespace {

using namespace Skate;

// In seconds.
constexpr float kTapInterval = 0.19f, kTapError = 0.03f;
// In Jump(), the lead is this plus a fresh error for each hurdle.
constexpr float kJumpLead = 0.5f, kJumpError = 0.13f;

class SkateBot : public Bot {
 public:
  using Bot::Bot;

 private:
  Routine Play() override {
    track_ = Scenes::Find<HR_GameManager>()->m_trackmanagers[player - 1];
    // Jump() reads track_, so it starts only after track_ is set, and it runs beside the drumming
    // loop.
    Start(Jump());
    for (;;) {
      co_await UntilLive();
      // Fixed before the tap, so the time that Tap() takes comes out of the interval instead of
      // lengthening it.
      const double next = Time::Now() + kTapInterval + Error(kTapError);
      co_await Tap(&track_->m_RunButton->Object());
      co_await Seconds(next - Time::Now());
    }
  }

  Routine Jump() {
    for (;;) {
      co_await Until([this] { return SecondsToHurdle().has_value(); });
      co_await React();
      // Drawn once per hurdle. Inside the condition below it would change with every check.
      const float lead = kJumpLead + Error(kJumpError);
      // A hurdle that drops out of sight during the wait counts as 0 seconds away, which ends the
      // wait.
      co_await Until([this, lead] { return Manager().IsLive() && SecondsToHurdle().value_or(0) < lead; });
      co_await Tap(&track_->m_JumpButton->Object(), 1);
      // Holds off until no hurdle is in sight, so that the one just jumped does not set off a
      // second jump.
      co_await Until([this] { return !SecondsToHurdle(); });
    }
  }

  // Only of one that is ahead and on the screen.
  std::optional<float> SecondsToHurdle() const {
    const GameObject& view = track_->Object();
    for (const auto& object : track_->m_trackParts) {
      const auto& part = *object->Get<HR_TrackPart>();
      const float x = object->LocalPosition().x + part.m_obstacle->Object().LocalPosition().x;
      const float ahead = x - track_->m_playerRT->LocalPosition().x;
      // The first match in list order is returned. The floor of 1 avoids dividing by zero while
      // the track stands still: 300 pixels ahead is 0.5 s at a rate of 600, but 300 s at rest.
      if (part.m_isObstacle && ahead > 0 && x < view.Size().x / 2) return ahead / std::max(track_->ScrollRate(), 1.f);
    }
    return std::nullopt;
  }

  Ref<HR_TrackManager> track_;
};

}  // namespace

template <>
void AttachBot<Juego::Skate>(GameObject& seat, int player) {
  seat.Add<SkateBot>(player);
}
