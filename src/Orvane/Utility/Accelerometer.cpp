/*
 * Smooths the acceleration and raises the shake event when a reading strays far enough from it.
 */
#include "Orvane/Utility/Accelerometer.h"

#include "Engine/Core/Math.h"
#include "Engine/Host/Device.h"

void Accelerometer::OnFirstFrame() {
  // The defaults give 1/60: each frame closes a sixtieth of the gap.
  lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  shakeDetectionThreshold *= shakeDetectionThreshold;  // from here on it is compared with a squared length
  // Starting from a real reading keeps gravity from looking like a jolt.
  lowPassValue = Device::Current().acceleration;
}

void Accelerometer::OnFrame() {
  const glm::vec3 acceleration = Device::Current().acceleration;
  lowPassValue = glm::mix(lowPassValue, acceleration, Clamp01(lowPassFilterFactor));
  const glm::vec3 jolt = acceleration - lowPassValue;
  if (glm::dot(jolt, jolt) >= shakeDetectionThreshold) OnShake.Raise();
}
