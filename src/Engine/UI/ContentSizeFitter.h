// Makes its object as tall as its content, when asked: the text of a label on it, laid out at the object's width, or
// else what the vertical layout on it stacks, or else the fitted children under it, one above the other. A fitter
// reads the heights of the boxes inside it, so those are fitted first.
#pragma once

#include "Engine/Core/GameObject.h"

class ContentSizeFitter : public Component {
 public:
  float extra = 0;  // on top of the content: room for a frame around it

  void Fit();
  // The fitters under `root` and on it, each after every fitter inside it, so one pass in this order sizes them all.
  static std::vector<Ref<ContentSizeFitter>> InnermostFirst(GameObject& root);
};
