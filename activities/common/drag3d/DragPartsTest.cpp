/*
 * Drives the drag parts through simulated touches in a small 3D world and checks positions,
 * layers, events, shadows and registrations. The fixture subscribes to the shared press and
 * release events and logs them as names, so a test can compare a whole sequence at once. Tests
 * place objects with Box or Handler, step once so that the components start, then touch at screen
 * points projected from world positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "activities/common/ActivitySceneTest.h"
#include "activities/common/drag3d/Blinker.h"
#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/CharacterRegistry.h"
#include "activities/common/drag3d/CharacterTouchable.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/common/drag3d/ScalingWhenDrag.h"
#include "activities/common/drag3d/ShadowSwitch.h"
#include "platform/anim/Material.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbers {
namespace {

using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

// A scene's game that only keeps what registers with it.
class RegisteringGame : public Engine::MonoBehaviour, public CharacterRegistry {
 public:
  // Repeats are kept, so the tests can count how often a finder registered.
  std::vector<CharacterReferenceFinder*> refs;
  void AddToRefs(CharacterReferenceFinder* finder) override { refs.push_back(finder); }
};

// A 3D scene seen by a camera at (0, 0, -10) looking along +z: touchable boxes on "Touch" and a
// target box on the default layer.
class DragPartsTest : public Engine::TestWorld {
 protected:
  // The layers are named before their numbers are read here and before any handler is created.
  DragPartsTest() {
    Engine::Screen::SetResolution(1000, 500);
    DragHandler::EnsureLayers();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Engine::Camera>();
    touch = Engine::LayerMask::NameToLayer("Touch");
    uppermost = Engine::LayerMask::NameToLayer("Uppermost");
    // The events are static and outlive the fixture, so the ids are kept for the destructor; a
    // handler left behind would write into a destroyed test.
    presses =
        DragHandler::OnPress.Add([this](DragHandler* h) { pressed.push_back(h->gameObject()->name()); });
    releases = DragHandler::OnRelease.Add([this](DragHandler* h, Engine::Transform* target) {
      released.push_back(h->gameObject()->name() + ">" + (target ? target->name() : std::string("none")));
    });
  }
  ~DragPartsTest() override {
    DragHandler::OnPress.Remove(presses);
    DragHandler::OnRelease.Remove(releases);
  }
  GameObject* Box(const std::string& name, Vector3 at, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<Engine::BoxCollider>();
    go->SetLayer(layer);
    return go;
  }
  // The order matters: the finder looks for ShadowPlane in its Awake, the handler looks for the
  // finder in its own, and draggable is set last because that Awake clears it.
  DragHandler* Handler(const std::string& name, Vector3 at, bool draggable = true) {
    auto* go = Box(name, at, touch);
    auto* shadow = GameObject::Create("ShadowPlane");
    shadow->transform()->SetParent(go->transform(), false);
    shadow->AddComponent<Engine::MeshRenderer>();
    go->AddComponent<CharacterReferenceFinder>();
    auto* h = go->AddComponent<DragHandler>();
    h->SetDraggable(draggable);
    return h;
  }
  Vector2 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world); }
  void Drag(Vector3 from, Vector3 to) { ActivityTest::Drag(ScreenOf(from), ScreenOf(to)); }

  Engine::Camera* camera = nullptr;
  int touch = 0, uppermost = 0;
  int presses = 0, releases = 0;
  std::vector<std::string> pressed, released;
};

// Both boxes lie on the ray through the screen's centre, Near 10 units from the camera and Far 13,
// so only Near may react.
TEST_F(DragPartsTest, APressTakesTheNearestTouchableAndADragFollowsOnItsPlaneOnTheTopLayer) {
  auto* near = Handler("Near", {0, 0, 0});
  auto* far = Handler("Far", {0, 0, 3});
  Step();
  Input::TouchDown(0, ScreenOf({0, 0, 0}));
  Step();
  EXPECT_EQ(pressed, std::vector<std::string>{"Near"});
  EXPECT_EQ(near->gameObject()->layer(), uppermost);
  Input::TouchMove(0, ScreenOf({2, 1, 0}));
  Step();
  // The press was at the box's centre, so the offset is about zero and the box lands on the
  // pointer's point at its own depth.
  EXPECT_LT(Vector3::Distance(near->transform()->position(), {2, 1, 0}), 1e-3f);
  EXPECT_LT(Vector3::Distance(far->transform()->position(), {0, 0, 3}), 1e-3f);
  Input::TouchUp(0);
  Step();
  EXPECT_EQ(near->gameObject()->layer(), touch);
  // No collider outside the touch layers lies under the pointer, so the target is null and is
  // logged as "none".
  EXPECT_EQ(released, std::vector<std::string>{"Near>none"});
}

// Being draggable decides only whether the object moves and changes layer; the press and its
// release are reported either way.
TEST_F(DragPartsTest, ANonDraggablePressFiresBothEventsAndDoesNotMove) {
  auto* still = Handler("Still", {-2, 0, 0}, false);
  Step();
  Drag({-2, 0, 0}, {2, 0, 0});
  EXPECT_EQ(pressed, std::vector<std::string>{"Still"});
  EXPECT_EQ(released, std::vector<std::string>{"Still>none"});
  EXPECT_LT(Vector3::Distance(still->transform()->position(), {-2, 0, 0}), 1e-3f);
  EXPECT_EQ(still->gameObject()->layer(), touch);
}

TEST_F(DragPartsTest, TouchablesAreNeverTargetsButOtherCollidersAre) {
  Handler("Held", {-3, 0, 0});
  // In front of the plane where the held one is dropped.
  Handler("Other", {3, 2, -1});
  Box("Fence", {0, -2, 0});
  Step();
  // The ray to (3, 2, 0) passes z = -1 at (2.7, 1.8), inside Other's box. Other is therefore under
  // the pointer at the drop, yet the release must report nothing.
  Drag({-3, 0, 0}, {3, 2, 0});
  // Held now lies behind Other, so this press takes Other as the nearer one. Fence is on the
  // default layer and so counts as a target.
  Drag({3, 2, -1}, {0, -2, 0});
  EXPECT_EQ(released, (std::vector<std::string>{"Held>none", "Other>Fence"}));
}

TEST_F(DragPartsTest, WithoutWorkingWithLayerTheLayerStaysAndSetLayerMapsItsValues) {
  auto* h = Handler("Plain", {0, 0, 0});
  h->workingWithLayer = false;
  Step();
  Input::TouchDown(0, ScreenOf({0, 0, 0}));
  Step();
  // With workingWithLayer on, the press would have moved the object to Uppermost by now.
  EXPECT_EQ(h->gameObject()->layer(), touch);
  Input::TouchUp(0);
  Step();
  struct Case {
    int value;
    int layer;
  };
  // 1 and 0 are the two eLayer values; 5 and -1 are neither and must give layer 0. The shadow
  // plane is checked too, because the change has to reach the children.
  for (auto c : {Case{1, uppermost}, Case{0, touch}, Case{5, 0}, Case{-1, 0}}) {
    h->SetLayer(c.value);
    EXPECT_EQ(h->gameObject()->layer(), c.layer) << c.value;
    EXPECT_EQ(h->transform()->Find("ShadowPlane")->gameObject()->layer(), c.layer) << c.value;
  }
}

TEST_F(DragPartsTest, ScalingPunchesOnlyItsOwnObjectAndResetRestoresTheScale) {
  auto* a = Handler("A", {-3, 0, 0});
  auto* b = Handler("B", {3, 0, 0});
  auto* scaleA = a->gameObject()->AddComponent<ScalingWhenDrag>();
  b->gameObject()->AddComponent<ScalingWhenDrag>();
  Step();
  Input::TouchDown(0, ScreenOf({-3, 0, 0}));
  float swingA = 0, swingB = 0;
  // A punch swings about the resting scale, so a single sample could fall near 1. The largest
  // distance over six steps, 0.18 s in all, shows whether it moved.
  for (int i = 0; i < 6; ++i) {
    Step(0.03f);
    swingA = std::max(swingA, std::abs(a->transform()->localScale().x - 1));
    swingB = std::max(swingB, std::abs(b->transform()->localScale().x - 1));
  }
  EXPECT_GT(swingA, 0.05f);
  // The swing may not exceed the punch's strength, 0.4, apart from rounding.
  EXPECT_LE(swingA, 0.4f + 1e-4f);
  EXPECT_EQ(swingB, 0);
  scaleA->ResetScale();
  EXPECT_EQ(a->transform()->localScale().x, 1.0f);
  // Further frames show that a punch still under way does not overwrite the restored scale.
  StepFrames(3);
  EXPECT_EQ(a->transform()->localScale().x, 1.0f);
  Input::TouchUp(0);
  Step();
}

TEST_F(DragPartsTest, TheShadowComesBackOverNothingAndOverATargetOnlyWhenAsked) {
  for (bool onWhenHit : {false, true}) {
    // Both cases run in one test, so each pass repeats the constructor's screen, layer and camera
    // set-up. The camera field must point to the new camera, because ScreenOf projects through it.
    SetUp();
    Engine::Screen::SetResolution(1000, 500);
    DragHandler::EnsureLayers();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Engine::Camera>();
    auto* h = Handler("Sheep", {-3, 0, 0});
    h->gameObject()->AddComponent<ShadowSwitch>()->Initialize(onWhenHit);
    Box("Fence", {3, 0, 0});
    Step();
    auto* shadow = h->CharacterRef()->Shadow();
    ASSERT_NE(shadow, nullptr);
    Input::TouchDown(0, ScreenOf({-3, 0, 0}));
    Step();
    // The press alone hides the shadow, before any movement.
    EXPECT_FALSE(shadow->enabled());
    Input::TouchMove(0, ScreenOf({3, 0, 0}));
    Step();
    Input::TouchUp(0);
    Step();
    // Released over Fence, the shadow stays hidden in the first pass and returns in the second.
    EXPECT_EQ(shadow->enabled(), onWhenHit);
    // Sheep now shares Fence's place, but the press ray sees only the touch layers and still finds
    // it. The drop at (0, 4, 0) is over nothing, which brings the shadow back in both passes.
    Drag({3, 0, 0}, {0, 4, 0});
    EXPECT_TRUE(shadow->enabled()) << onWhenHit;
  }
}

TEST_F(DragPartsTest, ATouchableRegistersOnceWhenCompleteAndEachTimeWhileIncomplete) {
  auto* game = GameObject::Create("Game")->AddComponent<RegisteringGame>();
  // There is no loader, so the set-up waits for Start, and the values assigned below are in place
  // when Step runs it. The box's collider is already there to be made a trigger.
  auto* touchable = Box("Dino", {0, 0, 0}, 0)->AddComponent<CharacterTouchable>();
  touchable->layerMask = Engine::LayerMask::GetMask({"Touch"});
  touchable->isDraggable = true;
  Step();
  auto* finder = touchable->GetComponent<CharacterReferenceFinder>();
  ASSERT_NE(finder, nullptr);
  EXPECT_EQ(touchable->gameObject()->layer(), touch);
  EXPECT_TRUE(touchable->GetComponent<Engine::Collider>()->isTrigger);
  EXPECT_EQ(finder->GameManager(), game);
  // All three parts are set by now, so this call returns early and the list keeps its single
  // entry.
  finder->Initialize(finder->GetDragHandler(), finder->GetShadowSwitch(), finder->ScalingwhenDrag());
  EXPECT_EQ(game->refs, std::vector<CharacterReferenceFinder*>{finder});

  auto* bare = Box("Stone", {3, 0, 0}, touch)->AddComponent<CharacterReferenceFinder>();
  Step();
  // Start has already registered this finder without parts. Since they are still missing, this
  // call registers it a second time, hence two entries for it below.
  bare->Initialize(nullptr, nullptr, nullptr);
  EXPECT_EQ(game->refs, (std::vector<CharacterReferenceFinder*>{finder, bare, bare}));
}

// Covers both ways of having no registry: none at the first lookup, and one destroyed after it was
// found.
TEST_F(DragPartsTest, WithoutARegistryOrOnceItIsGoneNothingIsRegistered) {
  auto* finder = Box("Dino", {0, 0, 0}, touch)->AddComponent<CharacterReferenceFinder>();
  Step();
  EXPECT_EQ(finder->GameManager(), nullptr);
  finder->Initialize(nullptr, nullptr, nullptr);

  auto* game = GameObject::Create("Game")->AddComponent<RegisteringGame>();
  // A new finder is needed, because the first has already stored its failed lookup and will not
  // search again.
  auto* late = Box("Bus", {3, 0, 0}, touch)->AddComponent<CharacterReferenceFinder>();
  Step();
  ASSERT_EQ(late->GameManager(), game);
  // The single entry is the later finder's, made by its own Start.
  EXPECT_EQ(game->refs.size(), 1u);
  Engine::Destroy(game->gameObject());
  Step();
  EXPECT_EQ(late->GameManager(), nullptr);
  // The game no longer exists, so its list cannot be read; the test only requires that this call
  // returns normally.
  late->Initialize(nullptr, nullptr, nullptr);
}

TEST_F(DragPartsTest, ABlinkEndsOnTheOriginalPicture) {
  auto* go = GameObject::Create("Snack");
  auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
  auto origin = Engine::Sprite::FromTexture(Engine::Texture2D::Create(2, 2));
  // The picture is set before the Blinker is added, because Awake remembers whatever the renderer
  // shows then.
  renderer->sprite = origin;
  auto* blinker = go->AddComponent<Blinker>();
  blinker->blinkSprite = Engine::Sprite::FromTexture(Engine::Texture2D::Create(2, 2));
  blinker->StartRoutine(blinker->Blink());
  // 0.05 s falls within the first 0.3 s, while the blink picture is showing.
  Step(0.05f);
  EXPECT_EQ(renderer->sprite, blinker->blinkSprite);
  // Together with the first step this makes 1.35 s, past the 1.2 s that two blinks take.
  StepSeconds(1.3f);
  EXPECT_EQ(renderer->sprite, origin);
}

}  // namespace
}  // namespace ZentriExerciseNumbers
