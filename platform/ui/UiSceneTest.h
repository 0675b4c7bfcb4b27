#pragma once
// Test scenes for the UI: an overlay canvas on a 1000 × 500 screen with an event system.
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

class UiTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Screen::SetResolution(1000, 500);
    auto* system = GameObject::Create("EventSystem");
    system->AddComponent<EventSystem>();
    system->AddComponent<StandaloneInputModule>();
    auto* canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    raycaster = canvasObject->AddComponent<GraphicRaycaster>();
  }

  // A child rectangle of `size` centred at `position` (from the parent's centre).
  static RectTransform* Rect(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }
  Image* MakeImage(const char* name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
    auto* rt = Rect(name, parent ? parent : canvas->transform(), position, size);
    return rt->gameObject()->AddComponent<Image>();
  }
  // Screen point of a canvas position (the canvas centre is the screen centre).
  static Vector2 Screen(Vector2 canvasPoint) { return {500 + canvasPoint.x, 250 + canvasPoint.y}; }
  // A tap of one finger at a canvas position, and the frames that deliver it.
  void Tap(Vector2 canvasPoint) {
    Input::TouchDown(0, Screen(canvasPoint));
    Input::TouchUp(0);
    StepFrames(2);
  }

  Canvas* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;
};

}  // namespace Engine
