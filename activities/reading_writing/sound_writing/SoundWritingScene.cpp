#include "activities/reading_writing/sound_writing/SoundWritingScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/reading_writing/sound_writing/SoundWriting.h"
#include "activities/reading_writing/writing_frame/FreeWritingBoard.h"
#include "engine/widgets/Theme.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace SoundWriting {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

namespace {

constexpr int kBoardLayer = 8;
constexpr Engine::Color kSky{0.65f, 0.85f, 0.98f, 1};
constexpr Engine::Color kGrass{0.35f, 0.70f, 0.35f, 1};
constexpr Engine::Color kBox{0.62f, 0.42f, 0.24f, 1};
constexpr Engine::Color kWrong{0.85f, 0.2f, 0.2f, 1};
constexpr float kLandStep = 320;
const float kLandX[] = {-350, 350, -350};

Engine::Image* Panel(std::string name, Transform* parent, Vector2 at, Vector2 size, Engine::Color fill) {
  auto* image = Kit::Image(std::move(name), parent, at, size);
  Theme::StylePanel(image, fill);
  image->raycastTarget = false;
  return image;
}

Engine::Text* Label(std::string name, Transform* parent, Vector2 at, Vector2 size, int fontSize) {
  auto* text = Kit::Text(std::move(name), parent, at, size);
  text->SetFontSize(fontSize);
  text->alignment = Engine::TextAnchor::MiddleCenter;
  return text;
}

Transform* Point(std::string name, Transform* parent, Vector2 at) { return Kit::Rect(std::move(name), parent, at, {10, 10}); }

SoundWritingWordLand* Land(int i, Transform* parent) {
  const Vector2 at{kLandX[i], -150 + kLandStep * static_cast<float>(i)};
  auto* button = Kit::Button("Land" + std::to_string(i), parent, at, {360, 120});
  Theme::StyleButton(button, kGrass);
  auto* land = button->gameObject()->AddComponent<SoundWritingWordLand>();
  auto* closed = Panel("closeBox", button->transform(), {0, 130}, {150, 150}, kBox);
  land->boxKeywordImg = Panel("boxKeywordImg", closed->transform(), {}, {120, 120}, Theme::kLightPanel);
  auto* open = Panel("openBox", button->transform(), {0, 130}, {240, 110}, Theme::kLightPanel);
  land->solve_keyword = Label("solve_keyword", open->transform(), {}, {230, 100}, 56);
  open->gameObject()->SetActive(false);
  auto* unsolved = Label("unsolve_problem", button->transform(), {0, 0}, {100, 100}, 64);
  unsolved->SetText("?");
  land->openBox = open->gameObject();
  land->closeBox = closed->gameObject();
  land->unsolve_problem = unsolved->gameObject();
  land->clickButton = button;
  auto* tween = button->gameObject()->AddComponent<TweenAnimation::ScaleTween>();
  tween->from = {1, 1, 1};
  tween->to = {1.12f, 1.12f, 1};
  tween->playType = TweenAnimation::PlayType::PingPong;
  tween->loopCount = 1;
  tween->duration = 0.4f;
  tween->SetEnabled(false);
  land->scaleTween = tween;
  return land;
}

Engine::Animator* Figure(GameObject* object, const char* name) {
  object->AddComponent<SoundWritingKivoEvents>();
  return Kit::TriggerAnimator(object, name,
                              {{"IDLE", 0.1f}, {"HI", 1.0f, "KivoHiFinish"}, {"JUMP_START", 0.2f, "Jumping"},
                               {"JUMP_END", 0.2f}, {"WONDER", 1.0f, "KivoWonderFinish"}, {"HAPPY", 1.0f}});
}

void BuildIslands(SoundWritingManager* manager, Transform* root) {
  auto* rect = Kit::Rect("Depth01", root, {}, {1920, 1080});
  auto* depth = rect->gameObject()->AddComponent<SoundWritingDepth01>();
  for (int i = 0; i < 3; ++i) depth->wordLands.push_back(Land(i, rect));
  auto* kivoRect = Kit::Rect("Kivo", rect, {0, -430}, {140, 180});
  auto* kivo = kivoRect->gameObject()->AddComponent<SoundWritingKivo>();
  auto* shadow = Panel("shadow", kivoRect, {0, -95}, {120, 20}, Theme::kPanel);
  auto* main = Panel("kivo_main", kivoRect, {}, {140, 180}, Theme::kButton);
  Figure(main->gameObject(), "kivo_main");
  auto* happy = Panel("kivo_happy", kivoRect, {}, {140, 180}, Theme::kAccent);
  Figure(happy->gameObject(), "kivo_happy");
  happy->gameObject()->SetActive(false);
  kivo->kivo_main = main->gameObject();
  kivo->kivo_happy = happy->gameObject();
  kivo->shadow = shadow->gameObject();
  kivo->mainAnimator = main->GetComponent<Engine::Animator>();
  kivo->happyAnimator = happy->GetComponent<Engine::Animator>();
  depth->kivo = kivo;
  // One jump onto each island, then the final jump from the last one to the goal.
  Vector2 from{0, -430};
  for (int i = 0; i <= 3; ++i) {
    Vector2 to = i < 3 ? Vector2{kLandX[i], -150 + kLandStep * static_cast<float>(i) + 150}
                       : Vector2{0, -150 + kLandStep * 2 + 500};
    const std::string n = std::to_string(i);
    depth->jumpPathList.push_back({Point("JumpStart" + n, rect, from),
                                   Point("JumpHigh" + n, rect, {(from.x + to.x) / 2, std::max(from.y, to.y) + 220}),
                                   Point("JumpEnd" + n, rect, to)});
    from = to;
  }
  // Height markers: the panel moves to a marker's height less its own, one island step a climb.
  for (int k = 0; k < 3; ++k)
    depth->nextDepth01Pos.push_back(Point("Next" + std::to_string(k), rect, {0, -kLandStep * static_cast<float>(2 * k + 1)}));
  auto* end = Kit::Effect("EndEffect", rect, 2);
  end->gameObject()->SetActive(false);
  depth->endEventEffect = end->gameObject();
  depth->guageCountCountingUI = manager->countingUI;
  manager->soundWritingDepth01 = depth;
}

SoundWritingAlphabetSlot* Slot(int k, Transform* parent) {
  auto* image = Kit::Image("Alphabet" + std::to_string(k), parent, {-300.0f + 110.0f * static_cast<float>(k), 160},
                           {100, 120});
  Theme::StylePanel(image, Theme::kLightPanel);
  auto* slot = image->gameObject()->AddComponent<SoundWritingAlphabetSlot>();
  slot->AlphabetButton = image->gameObject()->AddComponent<Engine::Button>();
  slot->txt = Label("Text", image->transform(), {}, {100, 110}, 64);
  auto* wrong = Panel("wrong", image->transform(), {}, {80, 12}, kWrong);
  wrong->SetEnabled(false);
  slot->wrongSign = wrong;
  auto* pos = Kit::Rect("pos", image->transform(), {}, {100, 120});
  for (char c = 'a'; c <= 'z'; ++c) Point(std::string(1, c), pos, {0, 0});
  slot->pos = pos;
  auto controller = Kit::TriggerController("Alphabet", {});
  controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
  slot->anim = image->gameObject()->AddComponent<Engine::Animator>();
  slot->anim->set_runtimeAnimatorController(controller);
  return slot;
}

SoundWritingKeyboardElement* Key(int i, Transform* parent) {
  auto* button = Kit::Button("Key" + std::to_string(i), parent, {-500.0f + 200.0f * static_cast<float>(i), -160}, {120, 120});
  auto* key = button->gameObject()->AddComponent<SoundWritingKeyboardElement>();
  auto* shadow = Panel("Shadow", button->transform(), {0, -70}, {110, 16}, Theme::kPanel);
  key->shadowAnim = Kit::TriggerAnimator(shadow->gameObject(), "KeyShadow", {{"affordance", 0.5f}});
  key->blockAnim = Kit::TriggerAnimator(button->gameObject(), "KeyBlock", {{"affordance", 0.5f}});
  key->keyboardImage = button->GetComponent<Engine::Image>();
  key->keyboardButton = button;
  key->label = Label("Text", button->transform(), {}, {180, 110}, 56);
  key->label->SetColor(Theme::kLightInk);
  button->gameObject()->SetActive(false);
  return key;
}

void BuildKeyboard(SoundWritingManager* manager, Transform* root, Common::Cursor* cursor) {
  auto* panel = Panel("Depth02", root, {0, -40}, {1500, 640}, Theme::kPanel);
  auto* depth = panel->gameObject()->AddComponent<SoundWritingDepth02>();
  auto* picture = Kit::Button("KeywordImage", panel->transform(), {-560, 160}, {200, 200});
  Theme::StyleButton(picture, Theme::kLightPanel);
  depth->keywordImg = picture->GetComponent<Engine::Image>();
  depth->keywordButton = picture;
  for (int k = 0; k < 8; ++k) depth->alphabets.push_back(Slot(k, panel->transform()));
  for (int i = 0; i < 6; ++i) depth->keyboardElements.push_back(Key(i, panel->transform()));
  depth->tutorialHand = cursor;
  panel->gameObject()->SetActive(false);
  manager->soundWritingDepth02 = depth;
}

void BuildBoard(SoundWritingManager* manager, Transform* root, Common::Cursor* cursor) {
  auto* panel = Panel("Depth03", root, {0, -40}, {1500, 640}, Theme::kPanel);
  auto* depth = panel->gameObject()->AddComponent<SoundWritingDepth03>();
  auto* picture = Kit::Button("KeywordImage", panel->transform(), {-560, 160}, {200, 200});
  Theme::StyleButton(picture, Theme::kLightPanel);
  depth->keywordImg = picture->GetComponent<Engine::Image>();
  depth->keywordButton = picture;
  auto* boardRoot = Kit::Rect("Board", panel->transform(), {100, 0}, {1000, 560});
  auto* pen = WritingFrame::MakeFreeWritingBoard(
      boardRoot, {.boardAt = {0, -60}, .boardSize = {640, 300}, .buttonsApart = 420, .cardAt = {0, 180},
                  .cardSize = {320, 90}, .penWidth = 8, .layer = kBoardLayer});
  auto* board = pen->writingBoard.Get();
  depth->freeWriting = pen;
  depth->tutorialPos = Point("TutorialPos", board->transform(), {});
  depth->tutorialHand = cursor;
  panel->gameObject()->SetActive(false);
  manager->soundWritingDepth03 = depth;
}

Common::Cursor* Hand(Transform* root) {
  auto* hand = Kit::Image("Cursor", root, {}, {90, 90});
  hand->raycastTarget = false;
  auto controller = Kit::TriggerController("Cursor", {{"fadein", 0.3f}, {"fadeout", 0.3f}});
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* animator = hand->gameObject()->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  auto* cursor = hand->gameObject()->AddComponent<Common::Cursor>();
  cursor->image = hand;
  cursor->animator = animator;
  hand->SetEnabled(false);
  return cursor;
}

void Build(Engine::Scene) {
  // One world unit a canvas pixel, so the board's drawing sees the overlay canvas's points.
  const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->transform()->SetPosition({w / 2, h / 2, -10});
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = h / 2;
  cameraObject->AddComponent<Engine::AudioListener>();

  auto* managerObject = GameObject::Create("SoundWritingManager");
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<SoundWritingManager>();

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  Panel("Sky", root, {}, {w, h}, kSky);
  manager->backButton = Kit::BackButton(root);
  manager->countingUI = Kit::Gauge(root);
  BuildIslands(manager, root);
  auto* cursor = Hand(root);
  BuildKeyboard(manager, root, cursor);
  BuildBoard(manager, root, cursor);
  cursor->transform()->SetAsLastSibling();
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Sound_Writing", &Build);
  ContentRowLookup::Use<Orvane::MasterTableSoundWritingActivity>("MasterTableSoundWritingActivity");
}

}  // namespace SoundWriting
