#include "Engine/Navigation/NavAgent.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"

namespace {

constexpr float kLongestStray = 0.02f;  // pushed further than this off its way, an agent plans anew

}  // namespace

NavAgent::NavAgent(NavMesh& mesh) : mesh_(mesh) {}

void NavAgent::OnFirstFrame() { body_ = Object().Get<Body>(); }

void NavAgent::OnDisable() {
  velocity_ = {};
  if (body_) body_->SetVelocity({});
}

void NavAgent::OnStep() {
  if (!body_) return;
  Walk(Time::Delta());
  body_->SetVelocity(velocity_);
}

void NavAgent::OnFrame() {
  if (!body_ && Time::Delta() > 0) Object().SetPosition(Walk(Time::Delta()));
}

float NavAgent::RemainingDistance() {
  if (plannedFor_ != destination_) Plan();
  float distance = 0;
  Vec2 from = expectedAt_;
  for (const Vec2 corner : corners_) distance += glm::distance(std::exchange(from, corner), corner);
  return distance;
}

void NavAgent::Plan() {
  plannedFor_ = destination_;
  expectedAt_ = Object().Position();
  corners_ = mesh_ && destination_ ? mesh_->FindPath(expectedAt_, *destination_) : std::vector<Vec2>{};

  // The way starts on the mesh. Going back there first would waste a stride, or all of them under a steady push.
  if (corners_.size() > 1) corners_.erase(corners_.begin());
}

// Returns where that much walking leads. A plan is kept while it holds, or the agent could dither between two ways.
Vec2 NavAgent::Walk(float seconds) {
  const Vec2 start = Object().Position();
  if (plannedFor_ != destination_ || glm::distance(start, expectedAt_) > kLongestStray) Plan();

  Vec2 at = start;
  float stride = std::max(speed, 0.f) * seconds;
  while (!corners_.empty() && glm::distance(at, corners_.front()) <= stride) {
    stride -= glm::distance(at, corners_.front());
    at = corners_.front();
    corners_.erase(corners_.begin());
  }
  if (!corners_.empty()) at += Normalized(corners_.front() - at) * stride;

  velocity_ = (at - start) / seconds;
  return expectedAt_ = at;
}
