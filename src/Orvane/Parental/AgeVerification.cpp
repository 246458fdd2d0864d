#include "Orvane/Parental/AgeVerification.h"

#include <charconv>
#include <chrono>

namespace Orvane {
namespace {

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
  return local.tm_year + 1900;
}

void AgeVerification::OnFirstFrame() {
  for (std::size_t i = 0; i < num_buttons.size(); ++i) {
    num_buttons[i]->onClick.Add(*this, [this, i] { PutChar(static_cast<int>(i)); });
  }
  _popup->OnOpen.Add(*this, &AgeVerification::ClearSolution);
  _popup->OnClose.Add(*this, [this] { OnOverAge.Clear(); });
  ClearSolution();
}

void AgeVerification::ClearSolution() {
  std::string blanks;
  for (int i = 0; i < kYearDigits; ++i) blanks += i ? std::string(" ") + kBlank : std::string(1, kBlank);
  solution->SetText(blanks);
}

// The digit takes the first blank. A label with no blank left, which only a wrong year can leave, takes it on its end.
void AgeVerification::PutChar(int i) {
  std::string text = solution->Text();
  const char digit = static_cast<char>('0' + i);
  if (const auto blank = std::ranges::find(text, kBlank); blank != text.end()) {
    *blank = digit;
  } else {
    text += digit;
  }
  solution->SetText(std::move(text));
  CheckSolution();
}

void AgeVerification::CheckSolution() {
  const std::string entry = WithoutSpaces(solution->Text());
  if (std::ranges::count(entry, kBlank) > 0) return;

  int year = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), year);
  const bool isYear = error == std::errc() && end == entry.data() + entry.size() && !entry.empty();
  const int age = CurrentYear() - year;
  if (isYear && age >= MIN_AGE_YEARS && age <= MAX_AGE_YEARS) {
    Event<> passed = std::exchange(OnOverAge, {});
    _popup->Close();
    passed.Raise();
  } else if (entry.size() >= kYearDigits) {
    if (shakeAnimator) shakeAnimator->SetTrigger("shake");
    ClearSolution();
  }
}

}  // namespace Orvane
