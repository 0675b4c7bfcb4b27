#pragma once
// Test fixture: a fresh world whose first scene has loaded, so the engine worker exists and runs
// its pass in every Step.
#include <string>

#include "platform/runtime/Errors.h"
#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"

namespace Utils::Engine {

class ThreadingTestWorld : public ::Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    ::Engine::SceneManager::RegisterScene("Main",
                                          [](::Engine::Scene) { ::Engine::GameObject::Create("MainRoot"); });
    ::Engine::SceneManager::LoadScene("Main");
  }

  // Expects `action` to throw ArgumentNullException naming `param`.
  template <class F>
  static void ExpectArgumentNull(F action, const std::string& param) {
    try {
      action();
      ADD_FAILURE() << "no error for " << param;
    } catch (const ::Engine::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), param);
    }
  }
};

}  // namespace Utils::Engine
