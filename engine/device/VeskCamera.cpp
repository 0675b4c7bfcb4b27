#include "engine/device/VeskCamera.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"

float VeskCamera::SizeSetter::Calculate(float min, float max) {
  if (min > max)
    throw Engine::ArgumentOutOfRangeException(Engine::Format("min {0} is greater than max {1}", min, max));
  float ratio = static_cast<float>(Engine::Screen::height()) / static_cast<float>(Engine::Screen::width());
  return min + (max - min) * ((ratio - MIN_RATIO) / (MAX_RATIO - MIN_RATIO));
}

void VeskCamera::ApplySize(float size) {
  if (auto* camera = GetComponent<Engine::Camera>()) camera->orthographicSize = size;
}

void VeskCamera::CalculateAndApplySize(float minSize, float maxSize) {
  ApplySize(SizeSetter::Calculate(minSize, maxSize));
}

void VeskCamera::CalculateAndApplySize(const std::any&, const std::any&) {
  throw Engine::NotImplementedException("CalculateAndApplySize");
}
