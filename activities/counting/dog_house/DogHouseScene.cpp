/*
 * Builds the dog house scene in code and registers it under its name. Build lays out the backdrop,
 * the manager, the house as drop target, the dog with its animator and shadow, and the canvas with
 * hands, count and back button. The manager finds none of these by itself here: Build hands them
 * over through its fields, and switches its object on as the last step.
 */
#include "activities/counting/dog_house/DogHouseScene.h"

#include <string>

#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "activities/counting/dog_house/DogHouse_DogController.h"
#include "activities/counting/dog_house/DogHouse_GameManager.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Material.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace DogHouseCounting {

namespace Kit = Activities::SceneKit;
namespace Counting = ZentriExerciseNumbers::CountingSceneKit;

namespace {

Engine::Transform* Point(const std::string& name, Engine::Vector3 at) {
  auto* point = Engine::GameObject::Create(name);
  point->transform()->SetPosition(at);
  return point->transform();
}

// Makes a hint hand that answers the triggers "fadein" and "fadeout", 0.3 s each. It starts
// inactive, so it stays out of sight until it is switched on. The cast relies on the canvas image
// having a RectTransform.
Engine::RectTransform* Hand(const char* name, Engine::Transform* canvas) {
  auto* hand = Kit::HandImage(name, canvas, {}, {90, 90});
  Counting::Beside(hand);
  Kit::TriggerAnimator(hand->gameObject(), name, {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  hand->gameObject()->SetActive(false);
  return static_cast<Engine::RectTransform*>(hand->transform());
}

// "Success" once, then "sit_idle" over and over (the manager adds its 2.1 s call); "Drag" while held.
std::shared_ptr<Engine::AnimatorController> DogController() {
  auto controller = Engine::AnimatorController::Create("Dog");
  controller->AddParameter("Drag", Engine::AnimatorControllerParameterType::Bool);
  controller->AddParameter("Success", Engine::AnimatorControllerParameterType::Trigger);
  auto& layer = controller->AddLayer("Base Layer");
  // This state has no clip and no transition of its own, so the dog stays in it until the
  // "Success" trigger fires the any-state transition.
  layer.AddState("Entry");
  auto success = Engine::AnimationClip::Create("Dog_Success", 0.5f);
  layer.AddState("Success", success).AddTransition("sit_idle").AfterExitTime(1);
  layer.AddAnyStateTransition("Success").When("Success");
  auto sit = Engine::AnimationClip::Create("sit_idle", 3.0f);
  // The state leads back into itself after the full 3 s, so each pass enters it afresh. The clip
  // has to stay longer than 2.1 s for the manager's call to fall within it.
  layer.AddState("sit_idle", sit).AddTransition("sit_idle").AfterExitTime(1);
  return controller;
}

void Build(Engine::Scene) {
  Counting::MainCamera();
  Counting::Backdrop({0.75f, 0.88f, 0.62f, 1});
  Counting::Lawn(-2.2f);
  auto* canvas = Kit::Canvas("Canvas");
  auto* managerObject = Engine::GameObject::Create("GameManager");
  // Switched off before the components are added, so that the manager does not wake while its
  // fields are still empty.
  managerObject->SetActive(false);
  managerObject->AddComponent<CountDataCollection>()->SetCanvasRect({0, 0, 1000, 500});
  auto* m = managerObject->AddComponent<DogHouse_GameManager>();
  // The first point, the tutorial dummy and the dog's own start share the position (3, -1.5, 0);
  // move them together.
  m->pointList = {Point("DogPlace", {3, -1.5f, 0}), Point("HouseSpot", {-4, -0.5f, 0.5f}),
                  Point("MiddlePoint", {0, 1, 0})};
  auto* dummy = Point("TutorialDummy", {3, -1.5f, 0});
  dummy->gameObject()->SetActive(false);
  m->tutorialDummy = dummy;

  int touch = Engine::LayerMask::NameToLayer("Touch");
  auto* house = Counting::Target("DogHouse", {-4, 0, 1}, {3, 3, 1}, "Finish");
  house->gameObject()->SetLayer(touch);
  Counting::Show(
      house->gameObject(),
      EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::House, {0.85f, 0.35f, 0.25f, 1}), {4, 4})
      ->sortingOrder = -1;

  auto* loader = Counting::Character("Dog", {3, -1.5f, 0}, {2, 2, 1},
                                     Counting::Model("dog", "dog", {}, {2.2f, 2.2f}), DogController());
  auto* dog = loader->gameObject();
  dog->SetLayer(touch);
  auto* shadow = Engine::GameObject::Create("ShadowPlane");
  // Passing false keeps the local transform, so the plane sits relative to the dog and follows it.
  shadow->transform()->SetParent(dog->transform(), false);
  shadow->AddComponent<Engine::MeshRenderer>();
  dog->AddComponent<ZentriExerciseNumbers::DragHandler>();
  auto* controller = dog->AddComponent<DogHouse_DogController>();
  // This list and the three for the shadow plane hold two entries each, so an index valid for one
  // is valid for the others.
  controller->dogRotationList = {Engine::Vector3{0, 150, 0}, Engine::Vector3{0, 180, 0}};
  controller->shadowPlane = shadow->transform();
  controller->shadowPlanePositionList = {Engine::Vector3{0, -0.6f, 0.2f}, Engine::Vector3{0, -0.5f, 0.1f}};
  controller->shadowPlaneRotationList = {Engine::Vector3{}, Engine::Vector3{}};
  controller->shadowPlaneScaleList = {Engine::Vector3::one(), Engine::Vector3::one() * 0.8f};
  m->dogController = controller;

  m->uiCanvas = canvas;
  m->clickHand = Hand("ClickHand", canvas->transform());
  m->dragHand = Hand("DragHand", canvas->transform());
  auto* count = Kit::Text("CountUI", canvas->transform(), {0, 150}, {160, 120});
  count->SetText("1");
  count->gameObject()->SetActive(false);
  m->countUI = count->gameObject();
  m->backButton = Kit::BackButton(canvas->transform());
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  // Build is handed over as a function and not called here; the objects come into being when the
  // scene is loaded.
  Engine::SceneManager::RegisterScene(kSceneName, &Build);
  Counting::UseContentRows();
}

}  // namespace DogHouseCounting
