#include "activities/phonics/phonics_match/MatchPhonicsScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/phonics/phonics_match/MatchPhonicsGameManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"

namespace ZentriExerciseMatch_Phonics {

namespace Kit = Activities::SceneKit;

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();

  auto* cones = Kit::Rect("Cones", root, {0, -130}, {900, 200});
  for (int m = 0; m < 3; ++m) {
    auto* slot = Kit::Rect("Slot" + std::to_string(m), cones, {-300.0f + 300.0f * m, 0}, {150, 200});
    auto* button = Kit::Button("Cone", slot, {}, {120, 160});
    auto* corn = button->gameObject()->AddComponent<MatchPhonicsMatchObject_Corn>();
    corn->order = m;
    corn->letterImage = Kit::Image("Letter", button->transform(), {0, -40}, {60, 60});
    corn->letterImage->raycastTarget = false;
    corn->iceCreamParent = Kit::Rect("IceCreamAnchor", button->transform(), {0, 80}, {10, 10});
    corn->flagParent = Kit::Rect("FlagAnchor", button->transform(), {0, 150}, {10, 10});
  }

  auto* iceCreams = Kit::Rect("IceCreams", root, {0, 170}, {900, 150});
  for (int i = 0; i < 3; ++i) {
    auto* button =
        Kit::Button("IceCream" + std::to_string(i), iceCreams, {-300.0f + 300.0f * i, 0}, {100, 120});
    auto* ice = button->gameObject()->AddComponent<MatchPhonicsMatchObject_IceCream>();
    ice->canvas = canvas;
    ice->iceCreamImage = button->GetComponent<Engine::Image>();
    ice->order = i;
    ice->particle = Kit::Rect("Particle", button->transform())->gameObject();
    ice->particle->SetActive(false);
  }

  auto* flags = Kit::Rect("Flags", root, {0, 30}, {900, 100});
  for (int j = 0; j < 3; ++j) {
    auto* button = Kit::Button("Flag" + std::to_string(j), flags, {-150.0f + 150.0f * j, 0}, {90, 70});
    auto* flag = button->gameObject()->AddComponent<MatchPhonicsMatchObject_Flag>();
    flag->canvas = canvas;
    flag->flagImage = Kit::Image("Picture", button->transform(), {}, {80, 60});
    flag->flagImage->raycastTarget = false;
    flag->order = j;
    flag->particle = Kit::Rect("Particle", button->transform())->gameObject();
    flag->particle->SetActive(false);
  }

  auto* hands = Kit::Rect("TutorialHands", root, {}, {10, 10});
  auto* tutorialHands = hands->gameObject()->AddComponent<TutorialHands>();
  tutorialHands->startObject = Kit::Rect("Start", hands, {}, {10, 10});
  tutorialHands->destinationObject = Kit::Rect("Destination", hands, {}, {10, 10});
  auto* hand = Kit::Image("Hand", tutorialHands->startObject.Get(), {}, {60, 60});
  hand->raycastTarget = false;
  tutorialHands->hand = hand->transform();

  auto* panel = Kit::Image("BlockAllPanel", root, {}, {1000, 500});
  panel->SetColor({0, 0, 0, 0});
  auto* finish = Kit::Button("FinishReviewButton", root, {380, -200}, {120, 60});
  finish->gameObject()->SetActive(false);
  auto* back = Kit::BackButton(root);

  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->AddComponent<LineDataCollection>();
  auto* manager = managerObject->AddComponent<MatchPhonicsGameManager>();
  manager->flagParent = flags;
  manager->cornParent = cones;
  manager->iceCreamParent = iceCreams;
  manager->finishReviewButton = finish;
  manager->blockAllPanel = panel->gameObject();
  manager->backButton = back;
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriPhonicsMatching>("MasterTableZentriPhonicsMatching");
}

}  // namespace ZentriExerciseMatch_Phonics
