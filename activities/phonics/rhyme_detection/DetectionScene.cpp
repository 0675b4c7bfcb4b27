#include "activities/phonics/rhyme_detection/DetectionScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/phonics/rhyme_detection/DetectionBottomTrain.h"
#include "activities/phonics/rhyme_detection/DetectionFennix.h"
#include "activities/phonics/rhyme_detection/DetectionLook.h"
#include "activities/phonics/rhyme_detection/DetectionManager.h"
#include "activities/phonics/rhyme_detection/DetectionQuiz.h"
#include "activities/phonics/rhyme_detection/DetectionTopTrain.h"
#include "engine/device/VeskCamera.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace RhymeDetection {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Vector3;

namespace {

GameObject* WorldObject(std::string name, Engine::Transform* parent, Vector3 local) {
  auto* object = GameObject::Create(std::move(name), parent);
  object->transform()->SetLocalPosition(local);
  return object;
}

// The word cards, in world units: on a quiz car's roof, and held by each character (its
// neighbours stand 3 apart). Their words stand about 0.9 high, as large on the screen as the
// words on the other pages' cards; the word's box is wide enough for the widest sample word.
constexpr Engine::Vector2 kQuestionSign{2.85f, 1.2f};
constexpr Engine::Vector2 kFigureSign{2.85f, 1.2f};

// Sorting orders of the board, back to front.
enum Layer : int {
  kSky = -20,
  kRails = -5,
  kWheels = 0,
  kBody = 1,
  kSlot = 2,
  kOnSlot = 3,
  kFigure = 5,
  kSign = 6,
  kOnSign = 7,
  kHand = 30
};

// `sprite` on the object's renderer (added when it has none), drawn `size` world units large.
Engine::SpriteRenderer* Show(GameObject* object, std::shared_ptr<Engine::Sprite> sprite, Engine::Vector2 size,
                             int order) {
  auto* renderer = object->GetComponent<Engine::SpriteRenderer>();
  if (!renderer) renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->drawMode = Engine::SpriteDrawMode::Sliced;
  renderer->size = size;
  renderer->sortingOrder = order;
  return renderer;
}

Engine::SpriteRenderer* Picture(std::string name, Engine::Transform* parent, Vector3 local,
                                std::shared_ptr<Engine::Sprite> sprite, Engine::Vector2 size, int order) {
  return Show(WorldObject(std::move(name), parent, local), std::move(sprite), size, order);
}

// A picture in the world with a hit area of `size`, switched off until the flow allows touches.
Engine::BoxCollider* HitArea(GameObject* object, Vector3 size) {
  object->AddComponent<Engine::SpriteRenderer>();
  auto* collider = object->AddComponent<Engine::BoxCollider>();
  collider->size = size;
  return collider;
}

// A card holding a word's picture on the left and the word on the right, filled when a word is
// given to it (DetectionWordSign). The word's box takes the card's height but for its rim.
GameObject* WordSign(std::string name, Engine::Transform* parent, Vector3 local, Engine::Vector2 size,
                     int order) {
  auto* sign = WorldObject(std::move(name), parent, local);
  Show(sign, Theme::PropSprite(Theme::Prop::Card, {1.0f, 0.72f, 0.3f, 1}), size, order);
  float h = size.y, picture = h * 0.6f, inset = h * 0.13f;
  float left = -size.x / 2 + inset;
  Picture("Picture", sign->transform(), {left + picture / 2, 0, 0}, nullptr, {picture, picture}, order + 1);
  float wordLeft = left + picture + inset * 0.5f, wordRight = size.x / 2 - inset;
  Picture("Word", sign->transform(), {(wordLeft + wordRight) / 2, 0, 0}, nullptr,
          {wordRight - wordLeft, h * 0.74f}, order + 1);
  sign->AddComponent<DetectionWordSign>();
  return sign;
}

void BuildQuizCar(Engine::Transform* root) {
  // Under the turned top train: local x runs to the screen's left, so what shows a picture of its
  // own is turned back (or flipped) to read the right way.
  auto* car = WorldObject("QuizTrain", root, {});
  Kit::TriggerAnimator(
      car, "QuizTrain",
      {{"Move", 0.5f, ""}, {"MoveEnd", 0.5f, ""}, {"SpeakerStart", 0.3f, ""}, {"SpeakerEnd", 0.3f, ""}});
  Picture("CarBody", car->transform(), {0, -0.35f, 0}, Art::QuizCar(), {3.6f, 2.0f}, kBody);
  // The question's word rides on the roof, the speaker beside it.
  auto* question = WordSign("QuestionCard", car->transform(), {0.35f, 1.3f, 0}, kQuestionSign, kSlot);
  question->transform()->SetLocalEulerAngles({0, 180, 0});
  auto* button = WorldObject("PlayBtn", car->transform(), {-1.45f, 1.25f, 0});
  HitArea(button, {0.85f, 0.85f, 0.2f});
  Show(button, Art::Speaker(), {0.85f, 0.85f}, kOnSlot)->flipX = true;
  button->AddComponent<DetectionPlayBtn>();
  Kit::TriggerAnimator(button, "PlayBtn", {{"Select", 0.3f, ""}});
  auto* blank = WorldObject("Blank", car->transform(), {0, -0.3f, 0});
  HitArea(blank, {1.4f, 1.4f, 0.2f});
  Show(blank, Theme::PropSprite(Theme::Prop::Slot, {0.55f, 0.75f, 0.95f, 1}), {1.4f, 1.0f}, kSlot);
  Picture("BlankObj", blank->transform(), {}, Art::QuestionMark(), {0.75f, 0.75f}, kOnSlot)->flipX = true;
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
  // It comes in from the right and leaves to the left as those clips play.
  train->AddComponent<DetectionTrainGlide>()->homeX = 0;
  Picture("Wagon", train->transform(), {0, -1.1f, 0}, Art::Wagon(), {9.6f, 0.86f}, kBody);
  Picture("Engine", train->transform(), {-6.2f, -0.55f, 0}, Art::Locomotive(), {2.6f, 1.95f}, kBody)->flipX =
      true;
  for (int i = 0; i < DetectionBottomTrain::kFennixCount; ++i) {
    auto* fennix = WorldObject("Fennix" + std::to_string(i), train->transform(), {-3.0f + 3.0f * i, 0, 0});
    auto* figure = WorldObject("Fennix", fennix->transform(), {});
    HitArea(figure, {1.5f, 1.8f, 0.2f});
    Show(figure, Theme::CharacterSprite("fennix"), {1.35f, 1.8f}, kFigure);
    // The word it holds in front of it.
    WordSign("Sign", figure->transform(), {0, -0.55f, 0}, kFigureSign, kSign);
    TriggerAndParameters(figure, "Fennix",
                         {{"Sound", 0.5f, ""},
                          {"SoundToIdle", 0.2f, ""},
                          {"Wrong", 0.5f, ""},
                          {"Right", 0.5f, ""},
                          {"Idle", 0.2f, ""}},
                         {{"Wait", Engine::AnimatorControllerParameterType::Bool}});
    auto* tire = WorldObject("Tire", fennix->transform(), {0, -1.45f, 0});
    Show(tire, Art::Wheels(), {1.7f, 0.6f}, kWheels);
    Kit::TriggerAnimator(tire, "Tire", {{"Move", 0.5f, ""}, {"MoveEnd", 0.5f, ""}});
    fennix->AddComponent<DetectionFennix>();
  }
  auto* hand = WorldObject("TutorialHand", train->transform(), {});
  // The fingertip, at the picture's top left, points at the hand's place.
  Picture("HandImage", hand->transform(), {0.5f, -0.5f, 0}, Theme::PointingHandSprite(), {1.0f, 1.0f}, kHand);
  TriggerAndParameters(hand, "Hand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}},
                       {{"type", Engine::AnimatorControllerParameterType::Int}});
  manager->bottomTrainObj = train->AddComponent<DetectionBottomTrain>();
}

void BuildTopTrain() {
  // Turned half round: its own x axis points to -x, so it drives in from the right. It waits in
  // sight, the locomotive in the middle and the first two cars behind it, and drives one car's
  // length to stop the first car in the middle.
  auto* top = WorldObject("TopTrain", nullptr, {0, 2, 0});
  top->transform()->SetEulerAngles({0, 180, 0});
  auto* head = WorldObject("HeadTrain", top->transform(), {-0.5f, -0.2f, 0});
  Show(head, Art::Locomotive(), {3.2f, 2.4f}, kBody);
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

// Half the width of the world shown, at every screen shape: the third car's speaker stands a
// little in from the right edge and the fourth car just beyond it.
constexpr float kTrackHalfWidth = 10.2f;

void BuildScene(Engine::Scene) {
  auto* camera = Kit::OrthographicCamera({0, 0, -10});
  auto* cameraObject = camera->gameObject();
  cameraObject->AddComponent<Engine::PhysicsRaycaster>();
  cameraObject->AddComponent<VeskCamera>();

  // A drawn day with the two tracks the trains run on.
  Picture("Sky", nullptr, {0, 0, 20}, Theme::DaySceneSprite({0.62f, 0.82f, 0.98f, 1}), {44, 24}, kSky);
  Picture("TopRails", nullptr, {0, 0.52f, 5}, Art::Rails(), {60, 0.45f}, kRails);
  Picture("BottomRails", nullptr, {0, -4.15f, 5}, Art::Rails(), {60, 0.45f}, kRails);

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* back = Kit::BackButton(root);
  auto* gauge = Kit::Gauge(root);
  // On wide screens the quiz cars' speakers reach the top right corner: the count stands beside
  // the back button instead, where the track leaves the top free at every shape.
  auto* gaugeRect = gauge->GetComponent<Engine::RectTransform>();
  gaugeRect->SetAnchorMin({0, 1});
  gaugeRect->SetAnchorMax({0, 1});
  gaugeRect->SetPivot({0, 1});
  gaugeRect->SetAnchoredPosition({Kit::kCornerMargin + Kit::kCornerControlSize + 24,
                                  -Kit::kCornerMargin - (Kit::kCornerControlSize - 40) / 2});

  BuildTopTrain();
  auto* managerObject = GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<DetectionManager>();
  BuildBottomTrain(manager);
  manager->backButton = back;
  manager->countingUI = gauge;
  // The camera's height grows with the screen's, so that every shape shows the same stretch of
  // track: the stopped quiz car and the two behind it whole, the next car and the waiting trains
  // beyond the right edge.
  manager->minCameraSize = kTrackHalfWidth * VeskCamera::SizeSetter::MIN_RATIO;
  manager->maxCameraSize = kTrackHalfWidth * VeskCamera::SizeSetter::MAX_RATIO;
}

void RegisterScene() {
  for (const char* name : {kSceneLevelOne, kSceneLevelTwo})
    Engine::SceneManager::RegisterScene(name, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymeRhymeDetection>("MasterTableRhymeRhymeDetection");
}

}  // namespace RhymeDetection
