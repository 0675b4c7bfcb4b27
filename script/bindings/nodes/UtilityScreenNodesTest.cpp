/*
 * Runs the two screen distribution nodes in a test world and checks where the objects end up in
 * viewport coordinates. The fixture prepares a world, a fixed screen size and an active script;
 * the helpers build cameras, objects and the list value, and Run executes one node on them. Error
 * cases are checked through a log capture.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "script/exec/Script.h"
#include "script/testing/ScriptTestNodes.h"

namespace Utils::ScriptingNodes {
namespace {

// Owns a script with one active stage, in which Run creates its nodes.
class UtilityScreenNodesTest : public ::Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    ::Engine::Screen::SetResolution(1920, 1080);
    VeskScriptTest::RegisterScriptTestNodes();
    RegisterUtilityLibraryNodes();
    script_ =
        std::make_unique<VeskScript::Script>(false, false, ::Engine::Guid::NewGuid(), "Screen", "Screen");
    // The stage has to exist before index 0 can be activated.
    script_->CreateNewStage();
    script_->Activate(0);
  }
  void TearDown() override {
    // The script and its nodes go before the world whose objects they may refer to.
    script_.reset();
    TestWorld::TearDown();
  }
  static ::Engine::Camera* MakeCamera(bool main) {
    auto* object = ::Engine::GameObject::Create("Camera");
    // The tag is what lets Camera::main find this camera; without it the camera must be given to
    // the node.
    if (main) object->SetTag("MainCamera");
    auto* camera = object->AddComponent<::Engine::Camera>();
    // With an orthographic view the viewport x does not depend on depth, so objects at different z
    // can share the same expected values.
    camera->orthographic = true;
    object->transform()->SetPosition({0, 0, -10});
    return camera;
  }
  static ::Engine::GameObject* MakeAt(::Engine::Vector3 position, const char* name = "Item") {
    auto* object = ::Engine::GameObject::Create(name);
    object->transform()->SetPosition(position);
    return object;
  }
  // Wraps the objects the way a script passes a list, as a ValueList of object values.
  static ::Engine::Value ListOf(const std::vector<::Engine::GameObject*>& objects) {
    auto list = std::make_shared<::Engine::ValueList>();
    for (auto* object : objects) list->push_back(::Engine::ObjectValue(object));
    return ::Engine::Value(list);
  }
  // Executes one node of type T directly, with its inputs set as port defaults. A null camera
  // leaves that port unset. The node must have finished by the time ExecuteNow returns, also when
  // it threw.
  template <class T>
  void Run(const ::Engine::Value& objects, ::Engine::Camera* camera = nullptr) {
    auto* node = script_->GetStage(0)->CreateNode<T>();
    node->objects.SetDefault(objects);
    if (camera) node->camera.SetDefaultValue(::Engine::ObjectValue(camera));
    node->ExecuteNow(*script_, nullptr);
    EXPECT_FALSE(node->IsExecuting());
  }

  std::unique_ptr<VeskScript::Script> script_;
};

TEST_F(UtilityScreenNodesTest, TransformsSpreadEvenlyOverTheGivenOrMainCamera) {
  struct Case {
    bool mainCamera;
    bool givenCamera;
  };
  // The first case relies on the main camera with no camera input; the second gives an untagged
  // camera, so the input has to be what is used.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SetUp();
    ::Engine::Camera* camera = MakeCamera(c.mainCamera);
    std::vector<::Engine::GameObject*> objects{MakeAt({0, 0, 0}), MakeAt({0, 1, 2}), MakeAt({5, 2, 4})};
    Run<DistributeTransformsEvenlyScriptAction>(ListOf(objects), c.givenCamera ? camera : nullptr);
    // Three objects split the width into four equal parts: 1/4, 2/4 and 3/4.
    const float expected[] = {0.25f, 0.5f, 0.75f};
    for (size_t i = 0; i < objects.size(); ++i) {
      ::Engine::Vector3 now = objects[i]->transform()->position();
      EXPECT_NEAR(expected[i], camera->WorldToViewportPoint(now).x, 1e-4f);
      // The objects start at y 0, 1 and 2, equal to their index, and spreading must leave the
      // height alone.
      EXPECT_NEAR(static_cast<float>(i), now.y, 1e-4f);
    }
    TearDown();
  }
}

TEST_F(UtilityScreenNodesTest, MissingObjectsCollidersAndCamerasAreReported) {
  ::Engine::LogCapture log;
  Run<DistributeTransformsEvenlyScriptAction>(::Engine::Value());
  EXPECT_TRUE(log.Contains("(Parameter 'objects')"));
  EXPECT_EQ(1, log.Count(::Engine::LogType::Error,
                         "Exception executing a ScriptAction [DistributeTransformsEvenly"));

  // No camera at all: the library says so and nothing moves.
  auto* lone = MakeAt({3, 0, 0});
  // This run must come before MakeCamera(true) below, since that camera would be found as the main
  // one.
  Run<DistributeTransformsEvenlyScriptAction>(ListOf({lone}));
  EXPECT_TRUE(
      log.Contains("Could not distribute transforms on screen - no camera found to retrieve screen from."));
  EXPECT_NEAR(3.0f, lone->transform()->position().x, 1e-4f);

  // An object without a collider is skipped; a collider below an object counts.
  ::Engine::Camera* camera = MakeCamera(true);
  auto* bare = MakeAt({1, 0, 0}, "Bare");
  auto* holder = MakeAt({0, 0, 0}, "Holder");
  auto* child = MakeAt({0, 0, 0}, "Child");
  child->transform()->SetParent(holder->transform());
  child->AddComponent<::Engine::BoxCollider>()->size = ::Engine::Vector3(1, 1, 1);
  Run<DistributeCollidersEvenlyScriptAction>(ListOf({bare, holder}));
  EXPECT_TRUE(
      log.Contains("Can't distribute objects evenly on screen properly with help from colliders, object Bare "
                   "has no collider."));
  EXPECT_NEAR(1.0f, bare->transform()->position().x, 1e-4f);
  // With Bare skipped one collider remains, and a single one belongs in the middle, at 1/2. The
  // collider sits on Child, so that is the transform checked.
  EXPECT_NEAR(0.5f, camera->WorldToViewportPoint(child->transform()->position()).x, 1e-4f);
}

}  // namespace
}  // namespace Utils::ScriptingNodes
