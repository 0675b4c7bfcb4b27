#include "activities/nature/naturesort/NatureSortingScene.h"

#include <cmath>
#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/nature/naturesort/NatureSortingGameManager.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace NatureSorting {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {
// How much further the second three boats lie than the next three places in the row.
constexpr float kSecondBundleGap = 300;
const Engine::Color kBoatColours[] = {
    {0.9f, 0.35f, 0.3f, 1}, {0.3f, 0.6f, 0.9f, 1}, {0.35f, 0.75f, 0.45f, 1}};
constexpr float kBobSeconds = 2.4f, kBobHeight = 6;

// A boat rides the swell while its animator plays "Bob": it rises and sinks a little once a cycle,
// and rests at its place while the animator is off.
class BoatBob : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> anim;
  Engine::Vector2 rest;

 protected:
  void Update() override {
    float lift = 0;
    if (anim && anim->isActiveAndEnabled()) {
      auto state = anim->GetCurrentAnimatorStateInfo(0);
      if (state.IsName("Bob"))
        lift = std::sin((state.normalizedTime - std::floor(state.normalizedTime)) * 6.2832f) * kBobHeight;
    }
    GetComponent<Engine::RectTransform>()->SetAnchoredPosition({rest.x, rest.y + lift});
  }
};

Engine::Animator* BobAnimator(Engine::GameObject* boat, Engine::Vector2 rest) {
  auto controller = Engine::AnimatorController::Create("Boat");
  controller->AddLayer("Base Layer")
      .AddState("Bob", Engine::AnimationClip::Create("Boat_Bob", kBobSeconds, true));
  auto* animator = boat->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  auto* bob = boat->AddComponent<BoatBob>();
  bob->anim = animator;
  bob->rest = rest;
  return animator;
}
}  // namespace

// An island (k = 0 the left one) with its word on a plate and its three spots for the objects.
NatureSortingIsland* Island(int k, Engine::Transform* root) {
  auto* image =
      Kit::Image(k == 0 ? "IslandLeft" : "IslandRight", root, {k == 0 ? -240.0f : 240.0f, 90}, {380, 200});
  // The island's square picture keeps its shape within the wider box that takes the drops.
  image->preserveAspect = true;
  auto* island = image->gameObject()->AddComponent<NatureSortingIsland>();
  island->side = k == 0 ? NatureSortingIsland::Side::LEFT : NatureSortingIsland::Side::RIGHT;
  island->image = image;
  // The island's word on a plate above it, so that it reads over the sky.
  auto* plate = Kit::Image("KeywordPlate", image->transform(), {0, 125}, {230, 80});
  plate->raycastTarget = false;
  Theme::SetProp(plate, Theme::Prop::Plate, {0.55f, 0.78f, 0.45f, 1});
  island->label = Kit::Text("Keyword", image->transform(), {0, 125}, {200, 64});
  island->label->SetFontSize(40);
  for (int s = 0; s < 3; ++s) {
    auto* spot =
        Kit::Rect("Spot" + std::to_string(s), image->transform(), {-110.0f + 110.0f * s, -20}, {90, 90});
    island->spots.emplace_back(spot);
  }
  auto* winter = Kit::Effect("WinterEffect", image->transform());
  winter->gameObject()->SetActive(false);
  island->particleEffectForWinter = winter->gameObject();
  return island;
}

// Boat k with its object, which the child drags to an island.
NatureSortingDragObject* Boat(int k, Engine::Transform* boats, Engine::Transform* drag,
                              NatureSortingGameManager* m) {
  // Three boats in sight at a time: the second three wait a screen's width further right, out of
  // sight on the widest screens, until the bundle sails on to them.
  float x = -300.0f + 300.0f * static_cast<float>(k) + (k >= 3 ? kSecondBundleGap : 0.0f);
  auto* boatImage = Kit::Image("Boat" + std::to_string(k), boats, {x, -30}, {220, 90});
  Theme::SetProp(boatImage, Theme::Prop::Ship, kBoatColours[k % 3]);
  boatImage->raycastTarget = false;
  auto* boat = boatImage->gameObject()->AddComponent<NatureSortingDragObject>();
  boat->boatAnimator = BobAnimator(boatImage->gameObject(), {x, -30});
  auto* object = Kit::Image("Object", boatImage->transform(), {0, 60}, {90, 90});
  boat->instance = object;
  Kit::TriggerAnimator(object->gameObject(), "NatureSortingObject", {{"Touch", 0.5f}, {"Idle02", 0.5f}});
  object->gameObject()->AddComponent<NatureSortingDragObjectInfo>();
  auto* piece = object->gameObject()->AddComponent<Activities::DragPiece>();
  piece->settings.dragParent = drag;
  piece->settings.returnHomeOnTap = true;
  piece->dropTest = Activities::DropOnComponent<NatureSortingIsland>();
  piece->mayPress = [boat = Engine::Ref<NatureSortingDragObject>(boat)](const Activities::DragPiece&) {
    return boat && !boat->isDragOver && !boat->isTutorial;
  };
  Engine::Ref<NatureSortingGameManager> game = m;
  piece->onTap = [game, boat = Engine::Ref<NatureSortingDragObject>(boat)](Activities::DragPiece&) {
    if (game && boat) game->OnTap(boat.Get());
  };
  piece->onBeginDrag = [game, boat = Engine::Ref<NatureSortingDragObject>(boat)](Activities::DragPiece&) {
    if (game && boat) game->OnBeginDrag(boat.Get());
  };
  piece->onFollow = [game, boat = Engine::Ref<NatureSortingDragObject>(boat)](Activities::DragPiece&) {
    if (game && boat) game->OnDrag(boat.Get());
  };
  piece->onDrop = [game, boat = Engine::Ref<NatureSortingDragObject>(boat)](
                      Activities::DragPiece&, Engine::GameObject* target, const auto&) {
    if (game && boat) game->OnDrop(boat.Get(), target);
  };
  boat->piece = piece;
  return boat;
}

void BuildScene(Engine::Scene) {
  auto stage = Kit::BuildStage<NatureSortingGameManager, LineDataCollection>(
      {.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* m = stage.manager;
  auto* root = stage.root;
  for (int k = 0; k < 2; ++k) m->natureSortingIsland_List.emplace_back(Island(k, root));
  auto* boats = Kit::Rect("Boats", root, {0, -150}, {900, 140});
  auto* drag = Kit::Rect("DragLayer", root, {}, {10, 10});
  for (int k = 0; k < NatureSortingGameManager::maxSortingCount; ++k)
    m->sortingDragObject_List.emplace_back(Boat(k, boats, drag, m));

  auto* countPlate = Kit::Image("CountPlate", root, {0, 215}, {170, 76});
  countPlate->raycastTarget = false;
  Theme::SetProp(countPlate, Theme::Prop::Plate, {0.95f, 0.8f, 0.35f, 1});
  auto* count = Kit::Text("Count", root, {0, 215}, {140, 60});
  count->SetFontSize(40);
  count->SetText("0/6");
  auto* hand = Kit::HandImage("TutorialHand", root, {0, -90}, {70, 70});
  hand->preserveAspect = true;
  auto* handEnd = Kit::Rect("TutorialHandEnd", root, {240, 90}, {10, 10});
  auto* endParticle = Kit::Effect("EndParticle", root, 2);
  endParticle->gameObject()->SetActive(false);
  auto* blocker = Kit::Image("AllBlockPanel", root, {}, {2000, 1200});
  blocker->SetColor({0, 0, 0, 0});

  m->boatParent = boats;
  m->secondBoatBundlePosition = -900 - kSecondBundleGap;
  m->dragLayer = drag;
  m->sortingCountPanel = count;
  m->tutorialHands = hand;
  m->tutorialHandsEndPos = handEnd;
  m->endParticle = endParticle->gameObject();
  m->allBlockPanel = blocker->gameObject();
  m->backButton = stage.backButton;
  stage.Activate();
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2NatureSort>("MasterTableZentri2NatureSort");
}

}  // namespace NatureSorting
