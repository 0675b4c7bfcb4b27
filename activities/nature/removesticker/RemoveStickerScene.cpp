#include "activities/nature/removesticker/RemoveStickerScene.h"

#include "activities/common/SceneKit.h"
#include "activities/nature/removesticker/RemoveStickerGameManager.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/Animation.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace RemoveSticker {

namespace Kit = Activities::SceneKit;

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<RemoveStickerGameManager>();
  m->stageParent = Kit::Rect("Stages", root, {0, -20}, {900, 440});
  // A little smaller than the layout, leaving the top corners to the back button and the count.
  m->stageParent->SetLocalScale({0.9f, 0.9f, 1});
  auto* erazer = Kit::Image("Erazer", root, {}, {60, 60});
  erazer->raycastTarget = false;
  erazer->SetColor({0.95f, 0.6f, 0.7f, 1});
  m->erazer = erazer->gameObject();
  m->erazerEffect = Kit::Effect("RubEffect", erazer->transform())->gameObject();
  erazer->gameObject()->SetActive(false);
  // The stage count, large on a gold plate in the top right corner.
  auto* plate = Kit::Image("StagePlate", root, {420, 220}, {110, 52});
  plate->raycastTarget = false;
  EngineCore::UI::Theme::SetProp(plate, EngineCore::UI::Theme::Prop::Plate, {0.98f, 0.75f, 0.2f, 1});
  m->text = Kit::Text("StageCount", plate->transform(), {}, {100, 46});
  m->text->SetFontSize(32);
  m->text->SetText("1/2");
  // The hand's picture is its first child, which carries the hand's "tutorial" clip.
  auto* hand = Kit::Rect("TutorialHand", m->stageParent.Get(), {}, {70, 70});
  auto* handPicture = Kit::HandImage("Hand", hand, {}, {70, 70});
  handPicture->preserveAspect = true;
  auto* motion = handPicture->gameObject()->AddComponent<Engine::Animation>();
  motion->playAutomatically = false;
  motion->AddClip(Engine::AnimationClip::Create("tutorial", 2.5f), "tutorial");
  hand->gameObject()->SetActive(false);
  m->hand = hand->gameObject();
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2NatureRemovestk>("MasterTableZentri2NatureRemovestk");
}

}  // namespace RemoveSticker
