#pragma once
// The widget tests' scene: a 1000 × 500 overlay canvas with an event system on the virtual clock.
// Views are made on an inactive object so their template fields are set before they wake.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/ui/UiSceneTest.h"

namespace VazDashboard {

class WidgetTest : public Engine::UiTest {
 protected:
  // A view component on a new inactive rectangle; `Wake` activates it.
  template <class V>
  V* MakeAsleep(const char* name, Engine::Vector2 size, Engine::Vector2 position = {0, 0},
                Engine::Transform* parent = nullptr) {
    auto* rt = Rect(name, parent ? parent : canvas->transform(), position, size);
    rt->gameObject()->SetActive(false);
    return rt->gameObject()->template AddComponent<V>();
  }
  template <class V>
  static V* Wake(V* view) {
    view->gameObject()->SetActive(true);
    return view;
  }
  Engine::Text* MakeLabel(const char* name, Engine::Transform* parent, Engine::Vector2 size = {200, 40}) {
    return Rect(name, parent, {0, 0}, size)->gameObject()->AddComponent<Engine::Text>();
  }
};

}  // namespace VazDashboard
