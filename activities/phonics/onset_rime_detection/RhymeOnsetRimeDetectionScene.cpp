#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionGameManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"

namespace RhymeOnsetRimeDetection {

namespace Kit = Activities::SceneKit;

namespace {

BoxsEachLesson BuildBoxSet(Engine::Transform* parent, int n) {
  BoxsEachLesson set;
  auto* root = Kit::Rect("Set" + std::to_string(n), parent, {}, {400, 200});
  auto* real = Kit::Rect("RealBox", root, {}, {400, 200});
  set.realBox = real->gameObject();
  set.realBox_leftButton = Kit::Button("Left", real, {-80, 0}, {120, 100});
  set.realBox_rightButton = Kit::Button("Right", real, {80, 0}, {120, 100});
  set.realBox_leftText = Kit::Text("Text", set.realBox_leftButton->transform());
  set.realBox_rightText = Kit::Text("Text", set.realBox_rightButton->transform());
  set.realBox_leftTextAnim =
      Kit::TriggerAnimator(set.realBox_leftButton->gameObject(), "Tile", {{"scale", 0.5f, ""}});
  set.realBox_rightTextAnim =
      Kit::TriggerAnimator(set.realBox_rightButton->gameObject(), "Tile", {{"scale", 0.5f, ""}});
  auto* notReal = Kit::Rect("NotRealBox", root, {}, {400, 200});
  set.notRealBox = notReal->gameObject();
  set.notRealBox_appearAnim =
      Kit::TriggerAnimator(notReal->gameObject(), "PseudoBox", {{"01", 1.0f, ""}, {"02", 1.0f, ""}});
  set.notRealBox_leftText = Kit::Text("Left", notReal, {-80, 0});
  set.notRealBox_rightText = Kit::Text("Right", notReal, {80, 0});
  set.notRealBox_leftTextAnim =
      Kit::TriggerAnimator(set.notRealBox_leftText->gameObject(), "Tile", {{"scale", 0.5f, ""}});
  set.notRealBox_rightTextAnim =
      Kit::TriggerAnimator(set.notRealBox_rightText->gameObject(), "Tile", {{"scale", 0.5f, ""}});
  auto* present = Kit::Rect("PresentBox", root, {}, {300, 200});
  set.presentBox = present->gameObject();
  set.presentBox_text = Kit::Text("Text", present);
  set.presentBox_appearAnim =
      Kit::TriggerAnimator(present->gameObject(), "Present", {{"drop", 1.0f, ""}, {"scale", 0.5f, ""}});
  for (auto* box : {set.realBox.Get(), set.notRealBox.Get(), set.presentBox.Get()}) box->SetActive(false);
  return set;
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* belt = Kit::Rect("Belt", root, {0, -50}, {1000, 50});
  auto* machine = Kit::Rect("Machine", root, {0, 150}, {200, 100});
  auto* boxesRect = Kit::Rect("Boxes", root, {0, 50}, {400, 200});
  auto* boxes = boxesRect->gameObject()->AddComponent<RhymeOnsetRimeDetectionBoxObjects>();
  boxes->boxInOutAnim =
      Kit::TriggerAnimator(boxesRect->gameObject(), "Box", {{"boxIn", 1.0f, ""}, {"boxOut", 1.0f, ""}});
  for (int n = 0; n < 2; ++n) boxes->boxsEachLesson.push_back(BuildBoxSet(boxesRect, n));

  auto* bottom = Kit::Rect("Bottom", root, {0, -180}, {600, 120});
  auto* yes = Kit::Button("Yes", bottom, {-150, 0}, {120, 80});
  auto* no = Kit::Button("No", bottom, {150, 0}, {120, 80});
  for (auto* button : {yes, no})
    Kit::TriggerAnimator(button->gameObject(), "Answer", {{"yes", 0.5f, ""}, {"no", 0.5f, ""}});

  auto* managerObject = Engine::GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<RhymeOnsetRimeDetectionGameManager>();
  manager->boxObjects = boxes;
  manager->beltInOutAnim =
      Kit::TriggerAnimator(belt->gameObject(), "Belt", {{"beltIn", 1.0f, ""}, {"beltOut", 1.0f, ""}});
  manager->machineAnim =
      Kit::TriggerAnimator(machine->gameObject(), "Machine", {{"stop", 1.0f, ""}, {"down", 0.75f, ""}});
  manager->bottomPanelAnim = Kit::TriggerAnimator(bottom->gameObject(), "Bottom", {{"appear", 1.0f, ""}});
  manager->buttonAffordAnim = Kit::TriggerAnimator(Kit::Rect("ButtonAfford", bottom)->gameObject(), "Afford",
                                                   {{"affordance", 1.0f, ""}});
  manager->yesButton = yes;
  manager->noButton = no;
  manager->yesButtonParticle = Kit::Effect("YesFX", yes->transform(), 0.5f);
  manager->noButtonParticle = Kit::Effect("NoFX", no->transform(), 0.5f);
  for (int n = 0; n < 4; ++n)
    manager->machineAndBoxSFX[n] = Kit::Effect("MachineFX" + std::to_string(n), machine, 0.5f);
  for (auto* hand : {&manager->tutorialHand, &manager->tutorialHandSecond}) {
    auto* rect = Kit::Rect(hand == &manager->tutorialHand ? "Hand" : "HandSecond", root);
    Kit::TriggerAnimator(rect->gameObject(), "Hand", {{"fadeout", 0.5f, ""}});
    rect->gameObject()->SetActive(false);
    *hand = rect->gameObject();
  }
  manager->backButton = Kit::BackButton(root);
  manager->countingUI = Kit::Gauge(root, false);
}

void RegisterScene() {
  const char* name = RhymeOnsetRimeDetectionGameManager::kSceneName;
  Engine::SceneManager::RegisterScene(name, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymeOnRimeDetection>("MasterTableRhymeOnRimeDetection");
}

}  // namespace RhymeOnsetRimeDetection
