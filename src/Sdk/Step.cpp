/*
 * Keeps the outcome set for each step name during the run, and answers attempts through a quick
 * job.
 */
#include "Sdk/Step.h"

#include <map>
#include <string>

#include "Engine/Core/Jobs.h"
#include "Engine/Core/PerRun.h"

namespace Sdk {
namespace {

struct State {
  std::map<std::string, Outcome> outcomes;
};

}  // namespace

void Step::Set(Outcome outcome) const { PerRun<State>().outcomes[std::string(name)] = outcome; }
// An unset name gets the enum's zero value, so Succeed must stay first.
Outcome Step::Get() const { return PerRun<State>().outcomes[std::string(name)]; }

void Step::Run(const Referable& owner, std::function<void(bool)> answer) const {
  // Read now, so a later Set does not change this attempt.
  const Outcome outcome = Get();
  if (outcome == Outcome::Hang) return;
  Jobs::Start(
      owner, Jobs::Pace::Quick, [outcome](std::stop_token) { return outcome == Outcome::Succeed; }, std::move(answer));
}

}  // namespace Sdk
