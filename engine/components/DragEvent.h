#pragma once
// Touch helpers: an invisible touch area, an alpha-tested image touch area, and a horizontal
// swipe detector.
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

// Draws nothing but still receives touches.
class RaycastTargetOnly : public Engine::Graphic {
 public:
  void SetMaterialDirty() {}
  void SetVerticesDirty() {}

 protected:
  void OnPopulateMesh(Engine::VertexHelper& vh) override { vh.Clear(); }
};

// Touches on parts of the image more transparent than `value` are ignored.
class AlphaHitTestMinimumThreshold : public Engine::MonoBehaviour {
 public:
  float value = 0.5f;

 protected:
  void Awake() override;
};

// A swipe of more than `distance` pixels within `dragTime` seconds: right to left calls
// `onRightEvent`, left to right `onLeftEvent`. Nothing while locked or a popup scene is open.
class DragEvent : public Engine::MonoBehaviour {
 public:
  float distance = 10;
  float dragTime = 1;
  std::function<void()> onLeftEvent;
  std::function<void()> onRightEvent;
  bool isLock = false;
  float beginPos = 0;
  float beginDragTime = 0;

 protected:
  void Update() override;
};

// The sum of the advances of the label's characters at its font size.
class TextWidthCalculator : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> label;
  int Calculate();
};
