/*
 * Builds the start-to-end coding scene in code and registers it under the manager's scene name,
 * tying it to the coding master table as well. The manager's object is created switched off, is
 * handed its areas, hand, timer and back button one by one, and is switched on as the last step.
 */
#include "activities/stem/coding_start_end/CodingStartEndScene.h"

#include "activities/common/SceneKit.h"
#include "activities/stem/coding_map/FennixModel.h"
#include "activities/stem/coding_start_end/CodingStartEndManager.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseTimer;

namespace Coding {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;

void BuildStartEndScene(Engine::Scene) {
  RegisterFennixResources();
  auto* canvas = Kit::Canvas("Canvas_UI");
  auto* root = canvas->transform();
  auto* mapArea = Kit::Rect("MapArea", root, {60, 0}, {700, 420});
  auto* rendererArea = Kit::Rect("RendererArea", root, {60, 0}, {700, 420});
  auto* modelArea = GameObject::Create("ModelArea")->transform();
  // The pointing hand that shows the first drag, beside what it points at.
  auto* hand = Kit::HandImage("Hand", rendererArea, {}, {60, 60});
  hand->gameObject()->SetActive(false);
  auto* managerObject = GameObject::Create("GameManager");
  // Off until everything below is assigned: the manager's HasSceneAreas tests the three areas and
  // the timer, so a new required field must be set before the SetActive(true) at the end.
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<CodingStartEndManager>();
  m->mapArea = mapArea;
  m->modelArea = modelArea;
  m->rendererArea = rendererArea;
  m->handTransform = hand->transform();
  auto* timer = managerObject->AddComponent<ExerciseTimer>();
  // The time on a plate, large enough to read.
  auto* timerPlate = Kit::Image("TimerPlate", root, {}, {180, 70});
  // The plate is only a background and takes no touches.
  timerPlate->raycastTarget = false;
  EngineCore::UI::Theme::SetProp(timerPlate, EngineCore::UI::Theme::Prop::Plate, {0.95f, 0.8f, 0.35f, 1});
  timer->timeText = Kit::Text("Timer", root, {}, {150, 56});
  timer->timeText->SetFontSize(40);
  // In the screen's top right corner at every shape, level with the back button.
  for (auto* rect : {timerPlate->rectTransform(), timer->timeText->rectTransform()}) {
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    // Measured inwards from the corner. The 90 is half the plate's width of 180, which leaves
    // kCornerMargin between plate and screen edge; the narrower text shares the same centre.
    rect->SetAnchoredPosition({-Kit::kCornerMargin - 90, -Kit::kCornerMargin - Kit::kCornerControlSize / 2});
  }
  m->timer = timer;
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

void RegisterStartEndScene() {
  Engine::SceneManager::RegisterScene(CodingStartEndManager::kSceneName, &BuildStartEndScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemCoding>(
      "MasterTableZentri2StemCoding", &Orvane::MasterInfoZentri2StemCoding::SceneName);
}

}  // namespace Coding
