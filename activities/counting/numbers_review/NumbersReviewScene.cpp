/*
 * Builds the review scene in code and registers it under its scene name, together with the table
 * column used to look up its content row. Build makes the camera and canvas, then a manager object
 * whose balloon and hand templates are cloned later, during play.
 */
#include "activities/counting/numbers_review/NumbersReviewScene.h"

#include <string>

#include "activities/counting/balloon/BalloonSceneKit.h"
#include "activities/counting/numbers_review/NumbersReviewManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace ZentriExerciseBalloonPop {

namespace Kit = Activities::SceneKit;
namespace Balloons = BalloonSceneKit;

namespace {

// Pictures are named from 1, so index 0 gives "1" and index 9 gives "10".
std::string NumberPicture(int index) { return std::to_string(index + 1); }

void Build(Engine::Scene) {
  Balloons::SkyCamera();
  auto* canvas = Kit::Canvas("Canvas");
  auto* managerObject = Engine::GameObject::Create("NumbersReviewManager");
  // Kept inactive until every field is set, so that Awake finds the CountIndicator and Start finds
  // the lanes it checks for.
  managerObject->SetActive(false);
  auto* indicator = managerObject->AddComponent<CountIndicator>();
  indicator->startCount = Balloons::Countdown(canvas->transform());
  auto* m = managerObject->AddComponent<NumbersReviewManager>();
  m->parents = Balloons::Lanes(6);
  const int count = NumbersReviewManager::COUNT;
  m->balloonTemplate =
      Balloons::BalloonTemplate(Balloons::Models(count, NumberPicture), Balloons::Colors(count), {});
  m->handTemplate = Balloons::HandTemplate();
  m->backButton = Kit::BackButton(canvas->transform());
  managerObject->SetActive(true);
}

}  // namespace

void RegisterNumbersReviewScene() {
  Engine::SceneManager::RegisterScene(kNumbersReviewScene, &Build);
  ContentRowLookup::Use<Orvane::MasterTableZentriBalloonPop>("MasterTableZentriBalloonPop",
                                                             &Orvane::MasterInfoZentriBalloonPop::SceneName);
}

}  // namespace ZentriExerciseBalloonPop
