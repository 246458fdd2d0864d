// Lets fingers and the wheel slide a larger content behind its object's rectangle. It glides, and springs back.
#pragma once

#include "Engine/UI/PointerTarget.h"

class ScrollView : public PointerTarget {
 public:
  enum class Axis { Horizontal, Vertical };

  // The content starts from the view's left or top edge; whoever fills it gives it its size.
  ScrollView(GameObject& content, Axis axis) : content_(content), axis_(axis) {}

  GameObject& Content() const { return *content_; }

  // How far the content has slid from its start, and the farthest that it can.
  float Offset() const { return offset_; }
  float Reach() const;
  void SetOffset(float offset);

  bool Touched() const { return finger_.has_value(); }
  bool Moving() const;

  void OnPointerDown(const Touch& touch) override;
  void OnPointerUp(const Touch& touch, bool click) override;
  bool Drags() const override { return true; }
  void OnDrag(const Touch& touch) override;
  void OnWheel(float notches) override;

 private:
  void OnLateFrame() override;
  Vec2 Forward() const { return axis_ == Axis::Vertical ? Vec2{0, 1} : Vec2{-1, 0}; }
  float Overshoot() const { return offset_ - std::clamp(offset_, 0.f, Reach()); }

  Ref<GameObject> content_;
  Axis axis_;
  std::optional<int> finger_;
  float offset_ = 0, speed_ = 0;
};

// A clipped view with an empty content.
ScrollView& AddScrollView(GameObject& parent, const Place& place, ScrollView::Axis axis = ScrollView::Axis::Vertical);
