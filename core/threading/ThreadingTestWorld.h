#pragma once
// Test fixture: a fresh world whose first scene has loaded, so the engine worker exists and runs
// its pass in every Step.
#include "platform/scene/Engine.h"
#include "platform/scene/TestWorld.h"

namespace Utils::Engine {

class ThreadingTestWorld : public ::Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    ::Engine::SceneManager::RegisterScene("Main",
                                          [](::Engine::Scene) { ::Engine::GameObject::Create("MainRoot"); });
    ::Engine::SceneManager::LoadScene("Main");
  }
};

}  // namespace Utils::Engine
