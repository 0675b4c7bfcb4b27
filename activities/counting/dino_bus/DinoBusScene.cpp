/*
 * Builds the dinosaur bus scene in code and registers it under its name. Build makes the camera
 * and the stage first, since the bus and the dinosaurs are wired to the stage's manager, and then
 * adds the route, the bus, the dinosaurs and the scenery. Door events travel from the bus's
 * animator to the manager, and the dinosaurs are handed over in its objs list.
 */
#include "activities/counting/dino_bus/DinoBusScene.h"
#include "activities/common/ActivityStage.h"

#include <string>

#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "activities/counting/counting_frame/Path.h"
#include "activities/counting/dino_bus/Bus.h"
#include "activities/counting/dino_bus/NumbersDinoGameManager.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using Lessons::LessonCharacterLoader;

namespace ZentriExerciseNumbersDino {

namespace Kit = Activities::SceneKit;
namespace Counting = ZentriExerciseNumbers::CountingSceneKit;

namespace {

// The curve the bus drives along.
void BuildRoute() {
  auto* route = Engine::GameObject::Create("Route");
  auto* creator = route->AddComponent<VeskCurveEditor::PathCreator>();
  // The route runs leftwards from x 7 to x -16, while the bus is placed at x 18, so it enters from
  // the right and keeps its direction when it leaves.
  creator->path.points = {{7, 0, 0}, {3, 1, 0}, {-6, 1, 0}, {-16, 0, 0}};
  route->AddComponent<VeskCurveEditor::Example::PathPlacer>()->spacing = 1;
}

// The bus, whose door's animation events reach the manager.
void BuildBus(NumbersDinoGameManager* m) {
  auto busController = Kit::TriggerController(
      "Bus", {{"OpenDoor", 0.5f, "OnOpenedDoor"}, {"CloseDoor", 0.5f, "OnClosedDoor"}, {"Drive", 1.0f, ""}});
  // Both wheel names contain "wheel", the text by which Bus finds the parts it turns.
  auto* busLoader = Counting::Character(
      "Bus", {18, 0, 0}, {4, 2, 1},
      Counting::Model("bus_model", "bus", {"wheel_front", "wheel_back"}, {5, 5}), busController);
  // Bus looks this child up by exactly this name.
  auto* inside = Engine::GameObject::Create("InsidePos");
  inside->transform()->SetParent(busLoader->transform(), false);
  inside->transform()->SetLocalPosition({-1.5f, -0.5f, -1});
  Counting::Touchable(busLoader->gameObject(), false);
  auto* bus = busLoader->gameObject()->AddComponent<Bus>();
  bus->driveSpeed = 4;
  Engine::Ref<LessonCharacterLoader> busRef = busLoader;
  Engine::Ref<NumbersDinoGameManager> manager = m;
  // The receiver is attached from OnLoad because the animator is asked for only once the model has
  // been loaded. The weak-style checks on busRef and manager make a late call do nothing.
  busLoader->OnLoad.push_back([busRef, manager] {
    auto* animator = busRef ? busRef->CharacterAnimator() : nullptr;
    if (!animator) return;
    animator->eventReceiver = [manager](const Engine::AnimationEvent& e) {
      if (!manager) return;
      if (e.functionName == "OnClosedDoor") manager->OnClosedDoor();
      if (e.functionName == "OnOpenedDoor") manager->OnOpenedDoor();
    };
  });
}

void BuildDinos(NumbersDinoGameManager* m) {
  auto dinoController = Kit::TriggerController("Dinosaur", {{"Jump", 0.5f, ""}});
  for (int i = 0; i < 6; ++i) {
    // The six stand 2 units apart, from x -8 to x 2, and enter objs in that order from left to
    // right.
    auto* dino = Counting::Character(
        "Dino" + std::to_string(i), {-8.0f + 2.0f * i, -2.5f, 0}, {1.6f, 1.6f, 1},
        Counting::Model("dinosaur", "dinosaur", {"Bip001"}, {1.8f, 1.8f}), dinoController);
    dino->transform()->SetLocalScale(Engine::Vector3::one() * (i % 2 == 0 ? 1.0f : 0.9f));
    Counting::Touchable(dino->gameObject(), true);
    m->objs.emplace_back(dino->gameObject());
  }
}

void BuildHedgeAndTree() {
  // The hedge the dinosaurs wait along and the tree, drawn behind them.
  auto* fence = Counting::Target("Fence", {-3, -2.5f, 1}, {14, 2, 1}, "fence");
  // Centred on x -3 and 14 wide, the hedge reaches from x -10 to x 4, past both ends of the row of
  // dinosaurs.
  Counting::Show(fence->gameObject(), EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::Hedge),
                 {14, 1.2f})
      ->sortingOrder = -1;
  auto* tree = Counting::Target("Tree", {-8, 3, 1}, {2, 2, 1});
  Counting::Show(tree->gameObject(), Counting::Picture("tree"), {3.5f, 3.5f})->sortingOrder = -1;
}

void Build(Engine::Scene) {
  auto* camera = Counting::MainCamera();
  Counting::KeepTheWideView(camera);
  Counting::FitTheDay(Counting::Backdrop({0.72f, 0.9f, 0.6f, 1}), camera);
  auto stage = Kit::BuildStage<NumbersDinoGameManager, CountDataCollection>(
      {.manager = "GameManager", .canvasFirst = true, .gauge = false});
  stage.managerObject->GetComponent<CountDataCollection>()->SetCanvasRect({0, 0, 1000, 500});
  auto* m = stage.manager;
  // The route comes before the bus because Bus::Awake searches the scene for its PathPlacer and
  // would otherwise be left without points.
  BuildRoute();
  BuildBus(m);
  BuildDinos(m);
  BuildHedgeAndTree();
  m->backButton = stage.backButton;
  auto* hand = Counting::HintHand(stage.root);
  // The hint hand stays over the back button.
  stage.Activate({hand->transform()});
}

}  // namespace

void RegisterScene() {
  // Only hands Build over; the objects are made when the scene is loaded.
  Engine::SceneManager::RegisterScene(kSceneName, &Build);
  Counting::UseContentRows();
}

}  // namespace ZentriExerciseNumbersDino
