/*
 * Builds a birth year digit by digit on the label and tests it after each one. The label's text is
 * the only store of what was typed. Opening the popup empties it, and closing the popup drops
 * whoever waits on OnOverAge.
 */
#include "Orvane/Parental/AgeVerification.h"

#include <charconv>
#include <chrono>

namespace Orvane {
namespace {

// A label that still shows a placeholder for a digit is not a whole year yet.
constexpr char kBlank = '_';

std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

}  // namespace

int AgeVerification::CurrentYear() {
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900, so 125 stands for 2025.
  return local.tm_year + 1900;
}

void AgeVerification::OnFirstFrame() {
  for (std::size_t i = 0; i < num_buttons.size(); ++i) {
    num_buttons[i]->onClick.Add(*this, [this, i] { PutChar(static_cast<int>(i)); });
  }
  _popup->OnOpen.Add(*this, &AgeVerification::ClearSolution);
  _popup->OnClose.Add(*this, [this] { OnOverAge.Clear(); });
}

void AgeVerification::ClearSolution() { solution->SetText(""); }

void AgeVerification::PutChar(int i) {
  solution->SetText(solution->Text() + std::to_string(i));
  CheckSolution();
}

void AgeVerification::CheckSolution() {
  const std::string entry = WithoutSpaces(solution->Text());
  if (std::ranges::count(entry, kBlank) > 0) return;

  int year = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), year);
  // from_chars stops at the first character that is no digit, so the end must be checked too:
  // "19a" would otherwise pass as 19.
  const bool isYear = error == std::errc() && end == entry.data() + entry.size() && !entry.empty();
  const int age = CurrentYear() - year;
  // In 2025, "19" gives an age of 2006 and has only two digits, so it waits for more. "1990" gives
  // 35 and passes; "2010" gives 15 and, having four digits, is shaken off and cleared.
  if (isYear && age >= MIN_AGE_YEARS && age <= MAX_AGE_YEARS) {
    // The subscribers are taken out before Close, whose OnClose handler clears OnOverAge;
    // otherwise nobody would be left to call.
    Event<> passed = std::exchange(OnOverAge, {});
    _popup->Close();
    passed.Raise();
  } else if (entry.size() >= kYearDigits) {
    if (shakeAnimator) shakeAnimator->SetTrigger("shake");
    ClearSolution();
  }
}

}  // namespace Orvane
