#include "activities/phonics/rhyme_detection/DetectionScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/phonics/rhyme_detection/DetectionBottomTrain.h"
#include "activities/phonics/rhyme_detection/DetectionFennix.h"
#include "activities/phonics/rhyme_detection/DetectionManager.h"
#include "activities/phonics/rhyme_detection/DetectionQuiz.h"
#include "activities/phonics/rhyme_detection/DetectionTopTrain.h"
#include "engine/device/VeskCamera.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"

namespace RhymeDetection {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;
using Engine::Vector3;

namespace {

GameObject* WorldObject(std::string name, Engine::Transform* parent, Vector3 local) {
  auto* object = GameObject::Create(std::move(name), parent);
  object->transform()->SetLocalPosition(local);
  return object;
}

// A picture in the world with a hit area of `size`, switched off until the flow allows touches.
Engine::BoxCollider* HitArea(GameObject* object, Vector3 size) {
  object->AddComponent<Engine::SpriteRenderer>();
  auto* collider = object->AddComponent<Engine::BoxCollider>();
  collider->size = size;
  return collider;
}

void BuildQuizCar(Engine::Transform* root) {
  auto* car = WorldObject("QuizTrain", root, {});
  Kit::TriggerAnimator(
      car, "QuizTrain",
      {{"Move", 0.5f, ""}, {"MoveEnd", 0.5f, ""}, {"SpeakerStart", 0.3f, ""}, {"SpeakerEnd", 0.3f, ""}});
  car->AddComponent<Engine::SpriteRenderer>();
  auto* button = WorldObject("PlayBtn", car->transform(), {0, 1.2f, 0});
  HitArea(button, {0.8f, 0.8f, 0.2f});
  button->AddComponent<DetectionPlayBtn>();
  Kit::TriggerAnimator(button, "PlayBtn", {{"Select", 0.3f, ""}});
  auto* blank = WorldObject("Blank", car->transform(), {0, -0.3f, 0});
  HitArea(blank, {1.4f, 1.4f, 0.2f});
  WorldObject("BlankObj", blank->transform(), {})->AddComponent<Engine::SpriteRenderer>();
  WorldObject("Center", car->transform(), {});
  Kit::Effect("CorrectFX", car->transform(), 1.0f);
  car->AddComponent<DetectionQuiz>();
}

Engine::Animator* TriggerAndParameters(
    GameObject* object, std::string name, const std::vector<Kit::TriggerClip>& clips,
    const std::vector<std::pair<const char*, Engine::AnimatorControllerParameterType>>& parameters) {
  auto controller = Kit::TriggerController(std::move(name), clips);
  for (auto& [parameter, type] : parameters) controller->AddParameter(parameter, type);
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  return animator;
}

void BuildBottomTrain(DetectionManager* manager) {
  auto* train = WorldObject("BottomTrain", nullptr, {0, -2.5f, 0});
  // Its leave animation ends the wait of the next round.
  Kit::TriggerAnimator(train, "BottomTrain",
                       {{"In", 1.0f, ""}, {"Out", 1.0f, "DoneTrainOut"}, {"Affordance", 1.0f, ""}});
  for (int i = 0; i < DetectionBottomTrain::kFennixCount; ++i) {
    auto* fennix = WorldObject("Fennix" + std::to_string(i), train->transform(), {-3.0f + 3.0f * i, 0, 0});
    auto* figure = WorldObject("Fennix", fennix->transform(), {});
    HitArea(figure, {1.2f, 1.6f, 0.2f});
    TriggerAndParameters(figure, "Fennix",
                         {{"Sound", 0.5f, ""},
                          {"SoundToIdle", 0.2f, ""},
                          {"Wrong", 0.5f, ""},
                          {"Right", 0.5f, ""},
                          {"Idle", 0.2f, ""}},
                         {{"Wait", Engine::AnimatorControllerParameterType::Bool}});
    auto* tire = WorldObject("Tire", fennix->transform(), {0, -1, 0});
    Kit::TriggerAnimator(tire, "Tire", {{"Move", 0.5f, ""}, {"MoveEnd", 0.5f, ""}});
    fennix->AddComponent<DetectionFennix>();
  }
  auto* hand = WorldObject("TutorialHand", train->transform(), {});
  WorldObject("HandImage", hand->transform(), {})->AddComponent<Engine::SpriteRenderer>();
  TriggerAndParameters(hand, "Hand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}},
                       {{"type", Engine::AnimatorControllerParameterType::Int}});
  manager->bottomTrainObj = train->AddComponent<DetectionBottomTrain>();
}

void BuildTopTrain() {
  // Turned half round: its own x axis points to -x, so it drives in from the right.
  auto* top = WorldObject("TopTrain", nullptr, {4, 2, 0});
  top->transform()->SetEulerAngles({0, 180, 0});
  auto* head = WorldObject("HeadTrain", top->transform(), {2, 0, 0});
  head->AddComponent<Engine::SpriteRenderer>();
  Kit::TriggerAnimator(head, "HeadTrain", {{"Move", 0.5f, ""}, {"MoveEnd", 0.5f, ""}});
  // Cars follow one another 4 units apart, behind the locomotive.
  auto* root = WorldObject("QuizTrainRoot", top->transform(), {-4, 0, 0});
  BuildQuizCar(root->transform());
  auto* train = top->AddComponent<DetectionTopTrain>();
  train->headTrain = head;
  train->quizTrainRoot = root->transform();
  train->quizTrainPrefab = root->transform()->Find("QuizTrain")->GetComponent<DetectionQuiz>();
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto* cameraObject = WorldObject("Main Camera", nullptr, {0, 0, -10});
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  cameraObject->AddComponent<Engine::PhysicsRaycaster>();
  cameraObject->AddComponent<Engine::AudioListener>();
  cameraObject->AddComponent<VeskCamera>();

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* back = Kit::BackButton(root);
  auto* gauge = Kit::Gauge(root);

  BuildTopTrain();
  auto* managerObject = GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<DetectionManager>();
  BuildBottomTrain(manager);
  manager->backButton = back;
  manager->countingUI = gauge;
}

void RegisterScene() {
  for (const char* name : {kSceneLevelOne, kSceneLevelTwo})
    Engine::SceneManager::RegisterScene(name, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymeRhymeDetection>("MasterTableRhymeRhymeDetection");
}

}  // namespace RhymeDetection
