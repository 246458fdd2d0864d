// Notices that the device is being shaken.
#pragma once

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

class Accelerometer : public Component {
 public:
  Event<> OnShake;                    // in every frame for as long as the shake lasts
  float shakeDetectionThreshold = 2;  // in g, away from the smoothed acceleration
  float accelerometerUpdateInterval = 1.f / 60;
  float lowPassKernelWidthInSeconds = 1;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float lowPassFilterFactor = 1;
  glm::vec3 lowPassValue{};
};
