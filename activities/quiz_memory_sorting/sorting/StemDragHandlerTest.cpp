/*
 * Checks the drag handler in a small 3D world with real colliders, a camera and simulated touches.
 * The fixture writes presses, releases and the owner's own steps into one log, so a test can
 * compare their order as well as their number. Screen points come from world points through the
 * camera, which keeps the expected positions readable. Tests step once after building their
 * objects and before the first touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/common/ActivitySceneTest.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/quiz_memory_sorting/sorting/StemDragHandler.h"
#include "platform/anim/Material.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace ZentriStemCommon {
namespace {

using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

// A camera at (0, 0, -10) looking along +z; draggable boxes on "Touch", other boxes on layer 0.
class StemDragHandlerTest : public Engine::TestWorld {
 protected:
  // The layers are created before their numbers are read, and the camera is tagged so that it can
  // be found as the main one.
  StemDragHandlerTest() {
    Engine::Screen::SetResolution(1000, 500);
    ZentriExerciseNumbers::DragHandler::EnsureLayers();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Engine::Camera>();
    touch = Engine::LayerMask::NameToLayer("Touch");
    uppermost = Engine::LayerMask::NameToLayer("Uppermost");
    presses = DragHandler::OnPress.Add([this](DragHandler* h) { log.push_back("press " + h->gameObject()->name()); });
  }
  // The events are static and outlive the fixture, while the listeners hold `this`. Left in place,
  // they would be called in later tests with a fixture that is gone.
  ~StemDragHandlerTest() override {
    DragHandler::OnPress.Remove(presses);
    DragHandler::OnRelease.Remove(releases);
  }
  // Kept apart from the constructor because the handler acts differently when nobody listens to
  // releases, and some tests need that case.
  void ListenToReleases() {
    releases = DragHandler::OnRelease.Add([this](DragHandler* h, Engine::Transform* target) {
      log.push_back("release " + h->gameObject()->name() + ">" + (target ? target->name() : std::string("none")));
    });
  }
  // The default layer 0 lies outside "Touch" and "Uppermost", so such a box can be named as the
  // target of a release.
  GameObject* Box(const std::string& name, Vector3 at, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<Engine::BoxCollider>();
    go->SetLayer(layer);
    return go;
  }
  DragHandler* Handler(const std::string& name, Vector3 at, bool draggable = true) {
    auto* go = Box(name, at, touch);
    // The child shows whether a layer change reaches the objects below the handler too.
    auto* part = GameObject::Create("Model", go->transform());
    part->AddComponent<Engine::MeshRenderer>();
    auto* h = go->AddComponent<DragHandler>();
    // Must follow AddComponent, because the handler's Awake sets draggable to false.
    h->SetDraggable(draggable);
    // The callbacks run after this function has returned, so they keep a copy of the name and not
    // the reference.
    std::string own = name;
    h->onPointerDown = [this, own] { log.push_back("own down " + own); };
    h->onPointerUp = [this, own] { log.push_back("own up " + own); };
    return h;
  }
  Vector2 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world); }
  static bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; }

  Engine::Camera* camera = nullptr;
  int touch = 0, uppermost = 0;
  int presses = 0, releases = 0;
  std::vector<std::string> log;
};

// Follows one full drag, then both ways for the owner to end it.
TEST_F(StemDragHandlerTest, ADraggablePressLiftsFollowsAndStaysMarkedDraggingAfterTheRelease) {
  ListenToReleases();
  auto* h = Handler("Cow", {-2, 0, 0});
  Box("Ground", {3, 1, 0.5f});
  Step();
  EXPECT_TRUE(h->GetComponent<Engine::Collider>()->isTrigger);
  EXPECT_TRUE(Near(h->OriginPosition(), {-2, 0, 0}));
  Input::TouchDown(0, ScreenOf({-2, 0, 0}));
  Step();
  EXPECT_TRUE(h->isDragging);
  EXPECT_EQ(h->gameObject()->layer(), uppermost);
  EXPECT_EQ(h->transform()->Find("Model")->gameObject()->layer(), uppermost);
  // The object was gripped at its centre and keeps its depth of 10 from the camera, so the pointer
  // over (3, 1, 0) puts it exactly there.
  Input::TouchMove(0, ScreenOf({3, 1, 0}));
  Step();
  EXPECT_TRUE(Near(h->transform()->position(), {3, 1, 0}));
  Input::TouchUp(0);
  Step();
  EXPECT_EQ(h->gameObject()->layer(), touch);
  EXPECT_EQ(h->transform()->Find("Model")->gameObject()->layer(), touch);
  EXPECT_TRUE(h->isDragging);
  // The shared event comes before the owner's step, on the press and on the release. The target is
  // Ground and not Cow, because the release ray leaves out the layer that Cow is on.
  EXPECT_EQ(log, (std::vector<std::string>{"press Cow", "own down Cow", "release Cow>Ground", "own up Cow"}));
  h->GoBackToOriginPosition();
  EXPECT_FALSE(h->isDragging);
  EXPECT_TRUE(Near(h->transform()->position(), {-2, 0, 0}));
  // Set by hand to show that MoveTo clears the mark by itself, not only through
  // GoBackToOriginPosition.
  h->isDragging = true;
  h->MoveTo({1, 1, 1});
  EXPECT_FALSE(h->isDragging);
  EXPECT_TRUE(Near(h->transform()->position(), {1, 1, 1}));
}

// The drag covers a real distance, so an unchanged position shows that the moves were ignored.
TEST_F(StemDragHandlerTest, ANotDraggablePressOnlyRaisesThePress) {
  auto* h = Handler("Pig", {0, 0, 0}, false);
  Step();
  ActivityTest::Drag(ScreenOf({0, 0, 0}), ScreenOf({2, 2, 0}));
  EXPECT_FALSE(h->isDragging);
  EXPECT_TRUE(Near(h->transform()->position(), {0, 0, 0}));
  EXPECT_EQ(h->gameObject()->layer(), touch);
  // Nobody listens to releases: none is raised, the owner's step still runs.
  EXPECT_EQ(log, (std::vector<std::string>{"press Pig", "own down Pig", "own up Pig"}));
}

// Both objects lie on the camera's axis, 10 and 12 units away, so one screen point covers both.
// The nearer one takes the press although it cannot be dragged, and the one behind gets neither
// event nor movement.
TEST_F(StemDragHandlerTest, APressWhoseRayFirstHitsAnotherTouchableIsIgnored) {
  auto* behind = Handler("Behind", {0, 0, 2});
  Handler("Front", {0, 0, 0}, false);
  Step();
  ActivityTest::Drag(ScreenOf({0, 0, 0}), ScreenOf({3, 0, 0}));
  EXPECT_FALSE(behind->isDragging);
  EXPECT_TRUE(Near(behind->transform()->position(), {0, 0, 2}));
  EXPECT_EQ(log, (std::vector<std::string>{"press Front", "own down Front", "own up Front"}));
}

// The flag only stops the layer changes made by press and release; a direct SetLayer call still
// works, as the cases at the end show.
TEST_F(StemDragHandlerTest, WithoutWorkingWithLayerTheLayersNeverChange) {
  auto* h = Handler("Duck", {0, 0, 0});
  h->workingWithLayer = false;
  Step();
  Input::TouchDown(0, ScreenOf({0, 0, 0}));
  Step();
  EXPECT_TRUE(h->isDragging);
  EXPECT_EQ(h->gameObject()->layer(), touch);
  Input::TouchUp(0);
  Step();
  EXPECT_EQ(h->gameObject()->layer(), touch);
  struct Case {
    DragHandler::eLayer value;
    int layer;
  };
  // The value 7 is no named layer and must end on layer 0.
  for (auto c : {Case{DragHandler::eLayer::Uppermost, uppermost}, Case{DragHandler::eLayer::Touch, touch},
                 Case{static_cast<DragHandler::eLayer>(7), 0}}) {
    h->SetLayer(c.value);
    EXPECT_EQ(h->transform()->Find("Model")->gameObject()->layer(), c.layer) << static_cast<int>(c.value);
  }
}

// The press stores an offset of (0, 1, 0), the extra offset over a grip at the centre, and the
// object takes it up with the first move.
TEST_F(StemDragHandlerTest, AnAdditionalOffsetShiftsTheObjectOnceAtTheFirstMove) {
  auto* h = Handler("Hen", {0, 0, 0});
  h->additionalOffset = {0, 1, 0};
  Step();
  Input::TouchDown(0, ScreenOf({0, 0, 0}));
  Step();
  // No move yet: the object stays.
  Step();
  EXPECT_TRUE(Near(h->transform()->position(), {0, 0, 0}));
  // A tiny move is enough to trigger a drag step, and x stays almost 0 while y jumps to 1.
  Input::TouchMove(0, ScreenOf({0.01f, 0, 0}));
  Step();
  EXPECT_NEAR(h->transform()->position().y, 1, 1e-2f);
  Input::TouchMove(0, ScreenOf({2.01f, 0, 0}));
  Step();
  EXPECT_NEAR(h->transform()->position().x, 2, 2e-2f);
  // Still 1 after the second move: the offset is fixed at the press and does not add up from move
  // to move.
  EXPECT_NEAR(h->transform()->position().y, 1, 1e-2f);
  Input::TouchUp(0);
  Step();
}

}  // namespace
}  // namespace ZentriStemCommon
