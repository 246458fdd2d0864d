// The gate that keeps children out of the parents' area: a popup with ten digit buttons on which a grown-up types a
// birth year. A year that gives an age in the accepted range closes the gate and runs whatever asked for it.
#pragma once

#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"
#include "Engine/UI/Button.h"
#include "Orvane/Popups/Popup.h"
#include "Orvane/Utility/Singleton.h"

namespace Orvane {

class AgeVerification : public Singleton<AgeVerification> {
 public:
  static constexpr int MIN_AGE_YEARS = 18;
  static constexpr int MAX_AGE_YEARS = 120;
  static constexpr int kYearDigits = 4;

  Ref<Popup> _popup;
  Ref<Label> solution;                   // the digits typed so far, "19"
  Ref<Animator> shakeAnimator;           // takes the trigger "shake" on a wrong year
  std::vector<Ref<Button>> num_buttons;  // the button at index i types the digit i

  // Raised once when the gate is passed. Closing the gate in any other way drops the subscribers.
  Event<> OnOverAge;

  Popup& popup() const { return *_popup; }

  void PutChar(int i);
  void CheckSolution();

  // The year of the device's local date.
  static int CurrentYear();

 private:
  void OnFirstFrame() override;
  void ClearSolution();
};

}  // namespace Orvane
