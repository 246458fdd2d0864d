/*
 * Slides the content along one axis by `offset_`: directly under a dragging finger, and by
 * `speed_` in OnLateFrame when no finger leads. The wheel only adds to the speed. Offsets from 0
 * to Reach are in range; Overshoot is the signed distance beyond them, which stiffens a drag and
 * drives the spring back.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace {

// Rates are per second, of an exponential decay.
constexpr float kGlideFriction = 3, kOvershootFriction = 30, kSpringBack = 12, kSpeedSmoothing = 20;
constexpr float kStretchResistance = 0.35f;
constexpr float kWheelSpeed = 600;  // a notch
constexpr float kRestingSpeed = 8, kRestingOvershoot = 0.5f;

// Independent of the frame rate: two half frames multiply to the same factor as one whole frame.
float Decay(float rate) { return std::exp(-rate * Time::RealDelta()); }

}  // namespace

float ScrollView::Reach() const {
  // A content of 1000 in a view of 400 can slide 600; one smaller than the view cannot slide.
  return std::max(glm::dot(content_->Size() - Object().Size(), glm::abs(Forward())), 0.f);
}

void ScrollView::SetOffset(float offset) {
  offset_ = offset;
  content_->SetAt(Forward() * offset);
}

bool ScrollView::Moving() const {
  return std::abs(speed_) > kRestingSpeed || std::abs(Overshoot()) > kRestingOvershoot;
}

// The newest finger leads, so a hand resting on the view does not hold it still.
void ScrollView::OnPointerDown(const Touch& touch) {
  finger_ = touch.fingerId;
  speed_ = 0;
}

void ScrollView::OnPointerUp(const Touch& touch, bool) {
  if (finger_ == touch.fingerId) finger_.reset();
}

void ScrollView::OnDrag(const Touch& touch) {
  // Once the leading finger has lifted, the next one that drags takes over.
  if (finger_.value_or(touch.fingerId) != touch.fingerId) return;
  finger_ = touch.fingerId;
  const float slide = glm::dot(touch.delta, Forward());
  // The product is positive only when the slide leads farther out. There 10 pixels move the
  // content 3.5, while the way back is at full rate.
  SetOffset(offset_ + slide * (Overshoot() * slide > 0 ? kStretchResistance : 1));
  // A frame of no length would divide by zero.
  if (Time::RealDelta() > 0) speed_ = glm::mix(slide / Time::RealDelta(), speed_, Decay(kSpeedSmoothing));
}

void ScrollView::OnWheel(float notches) { speed_ -= notches * kWheelSpeed; }

void ScrollView::OnLateFrame() {
  if (Touched() || !Moving()) return;
  const float overshoot = Overshoot();
  // Beyond the edge the speed dies much faster, so the spring soon prevails.
  speed_ *= Decay(overshoot == 0 ? kGlideFriction : kOvershootFriction);
  SetOffset(offset_ + speed_ * Time::RealDelta() - overshoot * (1 - Decay(kSpringBack)));
}

ScrollView& AddScrollView(GameObject& parent, const Place& place, ScrollView::Axis axis) {
  GameObject& view = parent.AddChild("ScrollView", place);
  const Anchor start = axis == ScrollView::Axis::Vertical ? Anchors::kTop : Anchors::kLeft;
  view.Add<Mask>();
  return view.Add<ScrollView>(view.AddChild("Content", {.anchor = start, .pivot = start.min}), axis);
}
