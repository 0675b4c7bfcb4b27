#include "engine/components/DragEvent.h"

#include "engine/state/CommonGlobalStateData.h"
#include "platform/input/Input.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void AlphaHitTestMinimumThreshold::Awake() {
  if (auto* image = GetComponent<Engine::Image>()) image->alphaHitTestMinimumThreshold = value;
}

void DragEvent::Update() {
  if (isLock || CommonGlobalStateData::IsPopupScene()) return;
  float x = Engine::Input::mousePosition().x;
  if (Engine::Input::GetMouseButtonDown(0)) {
    beginPos = x;
    beginDragTime = Engine::Time::realtimeSinceStartup();
  } else if (Engine::Input::GetMouseButtonUp(0)) {
    if (Engine::Time::realtimeSinceStartup() - beginDragTime > dragTime) return;
    if (beginPos - x > distance) {
      if (onRightEvent) onRightEvent();
    } else if (x - beginPos > distance) {
      if (onLeftEvent) onLeftEvent();
    }
  }
}

int TextWidthCalculator::Calculate() {
  auto* text = label.Get();
  if (!text || !text->font()) return 0;
  float width = 0;
  for (char32_t c : Engine::Utf8::CodePoints(text->text()))
    width += text->font()->Advance(c, static_cast<float>(text->fontSize()));
  return static_cast<int>(width);
}
