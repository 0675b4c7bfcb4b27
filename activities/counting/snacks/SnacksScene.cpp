/*
 * Builds the snacks scene by code and registers it with its content. Build makes the manager
 * inactive, fills its fields while it creates the basket, friend, plate and snacks, and switches
 * it on at the end. Names, tags and triggers set here are the ones SnacksGameManager and the tests
 * look for, so they change together.
 */
#include "activities/counting/snacks/SnacksScene.h"

#include <string>

#include "activities/common/drag3d/Blinker.h"
#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "activities/counting/snacks/SnacksGameManager.h"
#include "engine/widgets/ThemeCharacters.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbersSnacks {

namespace Kit = Activities::SceneKit;
namespace Counting = ZentriExerciseNumbers::CountingSceneKit;

namespace {

Engine::GameObject* Point(const std::string& name, Engine::Vector3 at) {
  auto* point = Engine::GameObject::Create(name);
  point->transform()->SetPosition(at);
  return point;
}

void Build(Engine::Scene) {
  auto* camera = Counting::MainCamera();
  Counting::KeepTheWideView(camera);
  Counting::FitTheDay(Counting::Backdrop({0.98f, 0.85f, 0.62f, 1}), camera);
  auto* canvas = Kit::Canvas("Canvas");
  auto* managerObject = Engine::GameObject::Create("GameManager");
  // Kept inactive so that Awake doesn't run before the fields below are filled.
  managerObject->SetActive(false);
  managerObject->AddComponent<CountDataCollection>()->SetCanvasRect({0, 0, 1000, 500});
  auto* m = managerObject->AddComponent<SnacksGameManager>();

  auto* basket = Point("Basket", {7, -2, 1});
  Counting::Show(basket, Counting::Picture("basket"), {4, 4});
  // The trigger names must match those the manager sets: "start" when the tutorial begins and
  // "finish" after the last snack.
  m->basketAnimator = Kit::TriggerAnimator(basket, "Basket", {{"start", 0.5f, ""}, {"finish", 1.0f, ""}});
  m->startTr = Point("StartPos", {3, -1, 0})->transform();
  auto friendController = Kit::TriggerController("Fennix", {{"go_next", 0.5f, ""}, {"finish", 1.0f, ""}});
  auto* fennix = Counting::Character(
      "Fennix", {-4, 0.5f, 1}, {3, 3, 1},
      Counting::Model("fennix", EngineCore::UI::Theme::CharacterSprite("fennix"), {}, {3.2f, 3.2f}),
      friendController);
  // The release handler accepts a snack only on an object with this tag.
  fennix->gameObject()->SetTag("Player");
  m->fennixLoaders.emplace_back(fennix);
  // The hint hand moves here when it shows the drag.
  m->endTr = fennix->transform();
  auto* plate = Point("Plate", {-4, -3, 1});
  Counting::Show(plate, Counting::Picture("plate"), {4, 4});
  // A collider that is no goal: a snack let go there stays where it lies.
  plate->AddComponent<Engine::BoxCollider>()->size = {4, 1, 0.5f};
  // One place per snack in a zigzag row: x runs from -5.5 in steps of 0.45 to -2.35, and y changes
  // between -3 and -2.8.
  for (int i = 0; i < SnacksGameManager::totalCount; ++i)
    m->snackPositionsOnThePlate.emplace_back(
        Point("Plate" + std::to_string(i), {-5.5f + 0.45f * i, -3 + 0.2f * (i % 2), 0.5f}));

  int touch = Engine::LayerMask::NameToLayer("Touch");
  auto cookie = Counting::Picture("cookie");
  for (int i = 0; i < SnacksGameManager::totalCount; ++i) {
    // Two rows of four: snack 5 has i % 4 = 1 and i / 4 = 1 (whole-number division), which puts it
    // at x 6.0, y -2.1.
    auto* snack = Point("Snack" + std::to_string(i), {5.5f + 0.5f * (i % 4), -1.5f - 0.6f * (i / 4), 0.5f});
    snack->SetLayer(touch);
    // Smaller than the full size a snack grows to when it is picked up.
    snack->transform()->SetLocalScale(Engine::Vector3::one() * 0.8f);
    Counting::Show(snack, cookie, {1.3f, 1.3f});
    snack->AddComponent<Engine::BoxCollider>()->size = {1, 1, 0.5f};
    snack->AddComponent<ZentriExerciseNumbers::CharacterReferenceFinder>();
    snack->AddComponent<ZentriExerciseNumbers::DragHandler>();
    snack->AddComponent<ZentriExerciseNumbers::Blinker>()->blinkSprite = Counting::Picture("plate");
    m->objs.emplace_back(snack);
  }

  m->backButton = Kit::BackButton(canvas->transform());
  Counting::HintHand(canvas->transform());
  // Awake now looks up the cursor and the first loader, so the hint hand and the friend have to
  // exist by this point.
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &Build);
  Counting::UseContentRows();
}

}  // namespace ZentriExerciseNumbersSnacks
