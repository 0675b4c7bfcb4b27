#include "activities/reading_writing/talk_writing/TalkWritingScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/reading_writing/talk_writing/TalkWriting.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace TalkWriting {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

namespace {

constexpr Engine::Color kWood{0.62f, 0.42f, 0.24f, 1};
constexpr Engine::Color kWater{0.25f, 0.55f, 0.85f, 1};
constexpr Engine::Color kSky{0.65f, 0.85f, 0.98f, 1};
constexpr Engine::Color kGrass{0.35f, 0.70f, 0.35f, 1};
constexpr Engine::Color kStar{1, 0.85f, 0.2f, 1};
constexpr Engine::Color kWrong{0.85f, 0.2f, 0.2f, 1};

Engine::Image* Panel(std::string name, Transform* parent, Vector2 at, Vector2 size, Engine::Color fill) {
  auto* image = Kit::Image(std::move(name), parent, at, size);
  Theme::StylePanel(image, fill);
  image->raycastTarget = false;
  return image;
}

Engine::Text* Label(std::string name, Transform* parent, Vector2 size, int fontSize) {
  auto* text = Kit::Text(std::move(name), parent, {}, size);
  text->SetFontSize(fontSize);
  text->alignment = Engine::TextAnchor::MiddleCenter;
  return text;
}

// Kivo in one pose, drawn as it is.
Engine::Image* Figure(std::string name, Transform* parent, Theme::CharacterPose pose) {
  auto* image = Kit::Image(std::move(name), parent, {}, {160, 200});
  image->SetSprite(Theme::CharacterSprite("kivo", pose));
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// What the character meets, as a child of `parent` (whose name says what it is).
void Contact(Transform* parent, Vector2 size) {
  Kit::Rect("Trigger", parent, {}, size)->gameObject()->AddComponent<TalkWritingContact>();
}

TalkWritingLog* MakeLog(Transform* parent) {
  auto* image = Kit::Image("Log", parent, {}, {200, 90});
  Theme::StylePanel(image, kWood);
  auto* log = image->gameObject()->AddComponent<TalkWritingLog>();
  log->img = image;
  auto* box = Kit::Image("box", image->transform(), {}, {200, 90});
  Theme::StylePanel(box, Theme::kLightPanel);
  box->raycastTarget = false;
  box->gameObject()->SetActive(false);
  log->questionBox = box->gameObject();
  log->textObject = Label("Text", image->transform(), {200, 80}, 44);
  log->textObject->SetColor(Theme::kLightInk);
  Kit::Rect("effectPosition", image->transform(), {0, 50}, {10, 10});
  Contact(image->transform(), {20, 90});
  log->anim = Kit::TriggerAnimator(image->gameObject(), "Log", {{"affordance", 0.5f}});
  return log;
}

TalkWritingStage* MakeStage(Transform* parent) {
  auto* root = Kit::Rect("Stage", parent, {}, {1883, 1080});
  auto* stage = root->gameObject()->AddComponent<TalkWritingStage>();
  Panel("water", root, {0, -390}, {1883, 300}, kWater);
  auto* hills = Panel("hills", root, {650, -160}, {100, 200}, kGrass);
  Contact(hills->transform(), {100, 200});
  stage->bottom = Kit::Rect("bottom", root, {0, -160}, {1088, 90});
  stage->frontwater = Kit::Rect("frontwater", root, {}, {1883, 1080});
  stage->top = Kit::Rect("top", root, {0, 160}, {1300, 90});
  auto* stars = Kit::Rect("star", root, {0, -40}, {900, 80});
  for (int i = 0; i < 3; ++i) {
    auto* s = Kit::Image("Star" + std::to_string(i), stars, {-300.0f + 300.0f * static_cast<float>(i), 0},
                         {70, 70});
    s->SetSprite(Theme::IconSprite(Theme::Icon::Star));
    s->SetColor(kStar);
    s->raycastTarget = false;
    s->gameObject()->AddComponent<TalkWritingContact>();
    s->gameObject()->SetActive(false);
  }
  stars->gameObject()->SetActive(false);
  stage->star = stars;
  stage->logTemplate = &MakeLog;
  return stage;
}

TalkWritingAlphabet* MakeSlot(Transform* parent) {
  auto* image = Kit::Image("Slot", parent, {}, {90, 110});
  Theme::StylePanel(image, Theme::kLightPanel);
  image->raycastTarget = false;
  auto* slot = image->gameObject()->AddComponent<TalkWritingAlphabet>();
  slot->txt = Label("Text", image->transform(), {90, 100}, 64);
  auto* wrong = Panel("wrong", image->transform(), {}, {80, 12}, kWrong);
  wrong->gameObject()->SetActive(false);
  slot->wrongSign = wrong;
  auto* pos = Kit::Rect("pos", image->transform(), {}, {90, 110});
  for (char c = 'a'; c <= 'z'; ++c) Kit::Rect(std::string(1, c), pos, {0, 0}, {10, 10});
  slot->pos = pos;
  auto controller = Kit::TriggerController("Slot", {});
  controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
  slot->anim = image->gameObject()->AddComponent<Engine::Animator>();
  slot->anim->set_runtimeAnimatorController(controller);
  return slot;
}

TalkWritingKeyboard* MakeKeyboard(Transform* parent) {
  auto* root = Kit::Rect("Keyboard", parent, {0, 1200}, {1400, 700});
  auto* keyboard = root->gameObject()->AddComponent<TalkWritingKeyboard>();
  auto* panel = Kit::Image("AnswerPanel", root, {0, 220}, {700, 140});
  Theme::StylePanel(panel, Theme::kPanel);
  keyboard->answerPanel = panel->GetComponent<Engine::RectTransform>();
  keyboard->answerPanelAnimator =
      Kit::TriggerAnimator(panel->gameObject(), "AnswerPanel", {{"motion", 0.5f}});
  keyboard->slotTemplate = &MakeSlot;
  for (int i = 0; i < 13; ++i) {
    const int row = i < 7 ? 0 : 1;
    const int col = row == 0 ? i : i - 7;
    const float x = (static_cast<float>(col) - (row == 0 ? 3.0f : 2.5f)) * 140;
    auto* key = Kit::Button("Key" + std::to_string(i), root, {x, -20.0f - 150.0f * static_cast<float>(row)},
                            {120, 120});
    Theme::StyleButton(key, Theme::kButton);
    Label("Text", key->transform(), {110, 110}, 60)->SetColor(Theme::kLightInk);
    Kit::TriggerAnimator(key->gameObject(), "Key", {{"alphabet_affordance", 0.5f}});
    keyboard->keyboardImages.push_back(key->GetComponent<Engine::Image>());
  }
  return keyboard;
}

TalkWritingCharacter* MakeCharacter(Transform* parent) {
  auto* root = Kit::Rect("Character", parent, {-700, -120}, {160, 200});
  auto* character = root->gameObject()->AddComponent<TalkWritingCharacter>();
  auto aniController = [](const char* name) {
    auto controller = Kit::TriggerController(name, {});
    controller->AddParameter("ani", Engine::AnimatorControllerParameterType::Int);
    return controller;
  };
  auto* main = Figure("kivo_main", root, Theme::CharacterPose::Greeting);
  main->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      aniController("kivo_main"));
  auto* happy = Figure("kivo_happy", root, Theme::CharacterPose::Cheering);
  happy->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      aniController("kivo_happy"));
  happy->gameObject()->SetActive(false);
  character->kivo_main = main->gameObject();
  character->kivo_happy = happy->gameObject();
  return character;
}

Engine::ParticleSystem* MakeEffect(Transform* parent) { return Kit::Effect("Effect", parent, 1); }

void Build(Engine::Scene) {
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Engine::Camera>();
  cameraObject->AddComponent<Engine::AudioListener>();

  auto* managerObject = GameObject::Create("TalkWritingGameManager");
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<TalkWritingGameManager>();

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  Panel("Sky", root, {}, {1920, 1080}, kSky);
  // The stage is laid out on a full-HD screen: shrink it to the canvas's layout.
  auto* fit = Kit::Rect("Fit", root, {}, {1920, 1080});
  const float share = Kit::ScreenInUnits().y / 1080;
  fit->SetLocalScale({share, share, 1});
  auto* standard = Kit::Rect("Standard", fit, {}, {1920, 1080});
  manager->standardTransform = standard;
  manager->stageParentTransform = Kit::Rect("Stages", standard, {}, {1920, 1080});
  manager->stageTemplate = &MakeStage;
  manager->Keyboard = MakeKeyboard(standard);
  manager->Character = MakeCharacter(standard);
  manager->effects = {&MakeEffect, &MakeEffect, &MakeEffect};
  manager->backButton = Kit::BackButton(root);
  manager->countingUI = Kit::Gauge(root);
  auto* hand = Kit::Image("Hand", root, {}, {90, 90});
  hand->SetSprite(Theme::PointingHandSprite());
  hand->preserveAspect = true;
  hand->raycastTarget = false;
  hand->SetEnabled(false);
  manager->HandAnim = Kit::TriggerAnimator(hand->gameObject(), "Hand", {{"drag", 1.5f}, {"hide", 0.3f}});
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Exercise_Talk_writing", &Build);
  ContentRowLookup::Use<Orvane::MasterTableTalkWritingActivity>("MasterTableTalkWritingActivity");
}

}  // namespace TalkWriting
