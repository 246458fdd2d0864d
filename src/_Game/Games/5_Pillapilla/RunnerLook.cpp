#include "_Game/Games/5_Pillapilla/RunnerLook.h"

#include "Engine/Core/Time.h"
#include "_Game/Games/5_Pillapilla/Ctrl_GameTag.h"
#include "_Game/Games/5_Pillapilla/Scene.h"

namespace Pillapilla {
namespace {

constexpr float kLean = 11, kLeanRate = 14;  // degrees, and how briskly it gets there
constexpr float kSideways = 0.25f;           // less of the heading than this does not turn the hero round
constexpr float kPuffsPerSecond = 12;

}  // namespace

void RunnerLook::OnLateFrame() {
  const float pace = hero->animator->Float("velocidad");
  Object().sortingOrder = OrderAt(Object().At().y);
  shield->SetActive(runner->invencible);
  for (const auto& boot : boots) boot->SetActive(runner->animator->Bool("boots"));
  dust->def.rate = runner->numBarrosTocando > 0 ? 0 : pace * kPuffsPerSecond;
  hero->animator->speed = pace > 0 ? std::sqrt(pace) : 1;
  Lean(pace);
  if (!runner->ctrl_GameTag->Decided()) hero->SetMood(runner->stunned ? "dizzy" : pace > 0 ? "run" : "idle");
}

// The heroes are drawn with their tails to the right, so they are mirrored to run that way.
void RunnerLook::Lean(float pace) {
  GameObject& figure = hero->Object();
  const float across = Direction(runner->goCharRot->LocalRotation() + 90).x;
  const float scale = figure.LocalScale().y;
  if (std::abs(across) > kSideways) figure.SetLocalScale({across > 0 ? -scale : scale, scale});
  const float lean = -across * pace * kLean;
  figure.SetLocalRotation(glm::mix(lean, figure.LocalRotation(), std::exp(-kLeanRate * Time::Delta())));
}

}  // namespace Pillapilla
