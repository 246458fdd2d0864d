// A step of a stand-in that a real service could fail or never finish, and that a test can make do so:
//
//   Sdk::LocalFirebase::kFetch.Set(Sdk::Outcome::Hang);
#pragma once

#include <functional>
#include <string_view>

#include "Engine/Core/Ref.h"

namespace Sdk {

enum class Outcome { Succeed, Fail, Hang };

struct Step {
  std::string_view name;  // unique among all steps: "Firebase.Fetch"

  // Holds for every attempt that begins from now on, until the run ends. Unset, a step succeeds.
  void Set(Outcome outcome) const;
  Outcome Get() const;

  // Answers in the next frame, as no real service answers inside the call. A step that hangs never answers, nor does
  // one whose owner has died.
  void Run(const Referable& owner, std::function<void(bool succeeded)> answer) const;
};

}  // namespace Sdk
