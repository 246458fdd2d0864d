#include "_Game/Games/8_Asteroides/Ctrl_NavesIADetector.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "_Game/Games/8_Asteroides/Ctrl_Nave.h"
#include "_Game/Games/8_Asteroides/Layout.h"

namespace Asteroides {
namespace {

// In world units, with the percentage of draws below which each is chosen.
struct Sight {
  float below, radius;
};
constexpr std::array kSights{Sight{10, 0}, Sight{40, 6}, Sight{75, 2.26f}, Sight{100, 1.5f}};

}  // namespace

void Ctrl_NavesIADetector::OnCreate() {
  if (!circleCollider) circleCollider = Object().Get<CircleCollider>();
}

void Ctrl_NavesIADetector::OnTriggerStay(GameObject&) { naveIA->ultimoMomentoAsteroideCerca = Time::Now(); }

// The collider is measured in the table's pixels.
void Ctrl_NavesIADetector::CambiarCollider() {
  const float draw = Random::Float(0, 100);
  const auto sight = std::ranges::find_if(kSights, [draw](const Sight& each) { return draw < each.below; });
  circleCollider->SetRadius((sight == kSights.end() ? kSights.back() : *sight).radius * kPixelsPerUnit);
}

}  // namespace Asteroides
