#pragma once
// Test fixture of the popups: a base scene with an event system on a 1920 × 1080 screen, the
// popup scenes registered, and taps on named objects through injected touches.
#include <gtest/gtest.h>

#include <string>

#include "engine/popups/PopupScenes.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class PopupTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    PopupScenes::Register();
    Engine::SceneManager::RegisterScene("Base", [](Engine::Scene) {
      auto* system = Engine::GameObject::Create("EventSystem");
      system->AddComponent<Engine::EventSystem>();
      system->AddComponent<Engine::StandaloneInputModule>();
    });
    Engine::SceneManager::LoadScene("Base");
    Step();
  }

  // Frames until the popup loaded now has started (an additive load takes three).
  static void Settle() { StepFrames(4); }

  static Engine::GameObject* Object(const std::string& path) { return Engine::GameObject::Find(path); }
  static std::string TextAt(const std::string& path) {
    auto* go = Object(path);
    auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "<missing " + path + ">";
  }
  // A finger down and up on the centre of the named object.
  static void Tap(const std::string& path) {
    auto* go = Object(path);
    ASSERT_NE(go, nullptr) << path;
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners(corners);
    Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    Engine::Input::TouchDown(0, centre);
    Engine::Input::TouchUp(0);
    StepFrames(2);
  }
  static void Press(Engine::KeyCode key) {
    Engine::Input::PressKey(key);
    StepFrames(2);
  }
  static bool Loaded(const char* scene) { return Engine::SceneManager::IsSceneLoaded(scene); }
};
