/*
 * Assembles the balloon-pop scenes from the shared builders and registers them by name. One build
 * routine serves both games: the kind picks the manager class, the number of models and the rule
 * that names their pictures. The parts are made first and handed to the manager, which is switched
 * on last.
 */
#include "activities/counting/balloon_pop/BalloonPopScene.h"

#include <string>

#include "activities/counting/balloon/BalloonSceneKit.h"
#include "activities/counting/balloon_pop/BaseBalloonPopManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace ZentriExerciseBalloonPop {

namespace Kit = Activities::SceneKit;
namespace Balloons = BalloonSceneKit;

namespace {

constexpr int kNumberModels = 20;
constexpr int kLetterModels = 52;

std::string NumberPicture(int index) { return std::to_string(index + 1); }
// Upper case first ("upper_a" shows A), then lower case.
std::string LetterPicture(int index) {
  // Index 1 gives "upper_b" and index 27 gives "b", since both leave 1 after division by 26.
  std::string letter(1, static_cast<char>('a' + index % 26));
  return index < 26 ? "upper_" + letter : letter;
}

void Build(BalloonPopKind kind) {
  Balloons::SkyCamera();
  auto* canvas = Kit::Canvas("Canvas");
  auto* managerObject = Engine::GameObject::Create("BalloonPopManager");
  // Kept inactive while the components are added and their fields filled, so that they wake with
  // the countdown text, lanes and templates already in place. Switching it on earlier would wake
  // them with empty fields.
  managerObject->SetActive(false);
  auto* indicator = managerObject->AddComponent<CountIndicator>();
  indicator->startCount = Balloons::Countdown(canvas->transform());
  BaseBalloonPopManager* m = nullptr;
  if (kind == BalloonPopKind::Letters)
    m = managerObject->AddComponent<PhonicsBalloonPopManager>();
  else
    m = managerObject->AddComponent<NumbersBalloonPopManager>();
  m->parents = Balloons::Lanes(6);
  m->modelCount = kind == BalloonPopKind::Letters ? kLetterModels : kNumberModels;
  // Models and colours are made for the same count, one of each per item index. The empty braces
  // keep the default rise.
  m->balloonTemplate = Balloons::BalloonTemplate(
      Balloons::Models(m->modelCount, kind == BalloonPopKind::Letters ? LetterPicture : NumberPicture),
      Balloons::Colors(m->modelCount), {});
  m->handTemplate = Balloons::HandTemplate();
  m->counter = Balloons::PageCounter(canvas->transform());
  m->timer = Balloons::Timer(canvas->transform());
  m->backButton = Kit::BackButton(canvas->transform());
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kLettersScene, [](Engine::Scene) { Build(BalloonPopKind::Letters); });
  Engine::SceneManager::RegisterScene(kNumbersScene, [](Engine::Scene) { Build(BalloonPopKind::Numbers); });
  // Both numbers scenes get the same build; only the name differs.
  Engine::SceneManager::RegisterScene(kNumbersScene2, [](Engine::Scene) { Build(BalloonPopKind::Numbers); });
  ContentRowLookup::Use<Orvane::MasterTableZentriBalloonPop>("MasterTableZentriBalloonPop",
                                                             &Orvane::MasterInfoZentriBalloonPop::SceneName);
}

}  // namespace ZentriExerciseBalloonPop
