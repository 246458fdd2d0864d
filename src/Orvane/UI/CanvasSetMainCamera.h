// Puts a canvas in front of the scene's main camera.
#pragma once

#include "Engine/UI/Canvas.h"

namespace Orvane {

class CanvasSetMainCamera : public Component {
 public:
  Ref<Canvas> _canvas;

  void SetCamera() { _canvas->SetCamera(Camera::Main()); }

 private:
  void OnFirstFrame() override { SetCamera(); }
};

}  // namespace Orvane
