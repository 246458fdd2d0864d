// Shows a body's object between its last two steps, and notices when a script has put it somewhere else.
#pragma once

#include "Engine/Core/Spatial.h"

class Interpolation {
 public:
  explicit Interpolation(Spatial& object) : object_(object) { BeginStep(); }

  void BeginStep() { previous_ = current_ = written_ = Read(); }
  void EndStep() { current_ = written_ = Read(); }

  // 0 is where the last step began, and 1 exactly where it ended.
  void Show(float fraction);

 private:
  // The local x, y and rotation.
  using Values = glm::vec3;

  Values Read() const { return {object_.At(), object_.LocalRotation()}; }
  void AdoptWrites();

  Spatial& object_;
  Values previous_, current_, written_;
};
