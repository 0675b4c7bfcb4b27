/*
 * Builds the sheep scene object by object and hands the manager references to what it made. The
 * lists are filled in step, so index i means the same sheep in the controllers, the fence places
 * and the shadow places. The manager's object is inactive during the wiring and is switched on as
 * the last step, when its fields are filled. RegisterScene gives Build to the scene manager, which
 * calls it to make the scene.
 */
#include "activities/counting/sheep/SheepScene.h"

#include <string>

#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "activities/counting/sheep/Sheep_Controller.h"
#include "activities/counting/sheep/Sheep_GameManager.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/anim/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace SheepCounting {

namespace Kit = Activities::SceneKit;
namespace Counting = ZentriExerciseNumbers::CountingSceneKit;

namespace {

// Sets the length of the lists below. There is one waiting place fewer, since the start point
// takes the sheep at the front.
constexpr int kSheep = 4;

Engine::Transform* Point(const std::string& name, Engine::Vector3 at) {
  auto* point = Engine::GameObject::Create(name);
  point->transform()->SetPosition(at);
  return point->transform();
}

// Makes a hand that starts switched off. The tap hand gets an animator with a "fadein" trigger;
// the drag hand gets none.
Engine::RectTransform* Hand(const char* name, Engine::Transform* canvas, bool animated) {
  auto* hand = Kit::HandImage(name, canvas, {}, {90, 90});
  // Placed up and right of the first sheep (by the manager), the fingertip rests just beyond that
  // sheep's lower right corner and the hand hangs below the queue: it hides no sheep.
  hand->rectTransform()->SetPivot({0.29f, 2.03f});
  if (animated) Kit::TriggerAnimator(hand->gameObject(), name, {{"fadein", 0.3f, ""}});
  hand->gameObject()->SetActive(false);
  return static_cast<Engine::RectTransform*>(hand->transform());
}

void Build(Engine::Scene) {
  Counting::MainCamera();
  Counting::Backdrop({0.7f, 0.88f, 0.6f, 1});
  auto* canvas = Kit::Canvas("Canvas");
  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<Sheep_GameManager>();

  m->startPoint = Point("StartPoint", {-2, -1.5f, 0});
  // Waiting places at x = 0.5, 2.5 and 4.5, the same x as the first three sheep. The spacing of 2
  // also sets the walking time: one place further is 2 * 0.8 = 1.6 s in AppearSheep.
  for (int i = 0; i < kSheep - 1; ++i)
    m->waitPoint.emplace_back(Point("WaitPoint" + std::to_string(i), {0.5f + 2.0f * i, -1.5f, 0.5f}));
  // The hedge the sheep jump onto and the tree, drawn behind the sheep.
  auto* fence = Counting::Target("Fence", {-6, 1, 1}, {5, 2, 1}, "fence");
  Counting::Show(fence->gameObject(), EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::Hedge),
                 {6, 1.2f})
      ->sortingOrder = -1;
  auto* tree = Counting::Target("Tree", {6, 3, 1}, {2, 2, 1});
  Counting::Show(tree->gameObject(), Counting::Picture("tree"), {3.5f, 3.5f})->sortingOrder = -1;
  for (int i = 0; i < kSheep; ++i) {
    // Places at x = -7.5, -6.5, -5.5 and -4.5, filled from the left, with the shadow places 0.7
    // lower at the same x.
    m->pointList.emplace_back(Point("FencePlace" + std::to_string(i), {-7.5f + 1.0f * i, 1.5f, 0}));
    m->shadowTransform.emplace_back(Point("ShadowPlace" + std::to_string(i), {-7.5f + 1.0f * i, 0.8f, 0.2f}));
  }
  m->tutorialPoint = {m->startPoint, m->pointList[1]};

  // One controller serves the four sheep. The flags are added as Bool because Sheep_Controller
  // sets them with SetBool; their names must match the strings there.
  auto controller = Kit::TriggerController("Sheep", {{"jump", 0.5f, ""}});
  for (const char* flag : {"walk", "move", "Idle02"})
    controller->AddParameter(flag, Engine::AnimatorControllerParameterType::Bool);
  for (int i = 0; i < kSheep; ++i) {
    auto* loader =
        Counting::Character("Sheep" + std::to_string(i), {0.5f + 2.0f * i, -1.5f, 0}, {1.8f, 1.6f, 1},
                            Counting::Model("sheep", "sheep", {}, {2, 2}), controller);
    Counting::Touchable(loader->gameObject(), true);
    auto* sheep = loader->gameObject()->AddComponent<Sheep_Controller>();
    // The shadow is an object of its own and not a child of the sheep, so it does not follow the
    // jump; Landing moves it to its shadow place.
    auto* shadow = Engine::GameObject::Create("SheepShadow" + std::to_string(i));
    shadow->transform()->SetPosition({0.5f + 2.0f * i, -2.2f, 0.2f});
    shadow->AddComponent<Engine::MeshRenderer>();
    sheep->shadowObj = shadow;
    m->sheepController.emplace_back(sheep);
  }

  m->uiCanvas = canvas;
  m->canvasTransform = static_cast<Engine::RectTransform*>(canvas->transform());
  m->handTransform = Hand("TapHand", canvas->transform(), true);
  m->dragHandTransform = Hand("DragHand", canvas->transform(), false);
  m->backButton = Kit::BackButton(canvas->transform());
  // Must stay after the wiring: the manager wakes here and can then rely on its references.
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &Build);
  Counting::UseContentRows();
}

}  // namespace SheepCounting
