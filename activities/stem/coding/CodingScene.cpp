#include "activities/stem/coding/CodingScene.h"
#include "activities/common/ActivityStage.h"

#include <string>
#include <string_view>

#include "activities/common/SceneKit.h"
#include "activities/stem/coding/CodingManager.h"
#include "activities/stem/coding_map/FennixModel.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseTimer;

namespace Coding {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;

namespace {

constexpr int kPaletteBlocks = 5;
// The first palette block's middle: low enough that the timer's plate in the corner above it
// leaves all of it in sight at every screen shape.
constexpr float kPaletteTop = 118;

// The blocks the child drags into the strip, waiting hidden at their palette places.
void BuildPalette(CodingManager* m, Engine::Transform* root) {
  for (int i = 0; i < kPaletteBlocks; ++i) {
    auto* image = Kit::Image("block_" + std::to_string(i), root, {}, {70, 70});
    auto* block = image->gameObject()->AddComponent<Block>();
    block->image = image;
    auto* piece = image->gameObject()->AddComponent<Activities::DragPiece>();
    piece->dropTest = Activities::DropOnNameContaining("empty");
    block->piece = piece;
    m->blockImage.emplace_back(block);
    m->blockPos.push_back({430, kPaletteTop - 80.0f * i});
    image->gameObject()->SetActive(false);
  }
}

void BuildStrip(CodingManager* m, Engine::Transform* root) {
  // The strip scrolls within its viewport (from its left edge), between its two arrows.
  auto* strip = Kit::Rect("Strip", root, {-96, -190}, {672, 120});
  auto* viewport = Kit::Rect("Viewport", strip, {}, {672, 120});
  viewport->SetPivot({0, 0.5f});
  viewport->SetAnchoredPosition({-336, 0});
  viewport->gameObject()->AddComponent<Engine::RectMask2D>();
  m->stripViewport = viewport;
  auto* scroll = strip->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->vertical = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  scroll->inertia = false;
  scroll->viewport = viewport;
  m->stripScroll = scroll;
}

void BuildArrows(CodingManager* m, Engine::Transform* root) {
  struct ArrowPlace {
    const char* name;
    const char* label;
    float x, limit;
  };
  for (auto [name, label, x, limit] :
       {ArrowPlace{"left_arrow", "\u25c0", -454, -472}, ArrowPlace{"right_arrow", "\u25b6", 262, 280}}) {
    auto* button = Kit::Button(name, root, {x, -190}, {36, 90});
    auto* text = Kit::Text("Label", button->transform(), {}, {36, 90});
    text->SetText(label);
    text->SetFontSize(30);
    auto* arrow = button->gameObject()->AddComponent<ButtonEventHandler>();
    arrow->button = button;
    // A block counts over the arrow until it is past the arrow's outer edge.
    arrow->dragLimitX = limit;
    (std::string_view(name) == "left_arrow" ? m->leftArrow : m->rightArrow) = arrow;
  }
}

// The run and cancel buttons.
void BuildButtons(CodingManager* m, Engine::Transform* root) {
  auto* start = Kit::Button("StartButton", root, {330, -190}, {90, 90});
  m->startButton = start;
  auto* cancel = Kit::Button("CancelButton", root, {330, -90}, {70, 70});
  auto* cancelText = Kit::Text("Label", cancel->transform(), {}, {70, 70});
  cancelText->SetText("\u2716");
  cancelText->SetFontSize(44);
  m->cancelButton = cancel;
}

void BuildAffordance(CodingManager* m, Engine::Transform* root) {
  auto* glow = Kit::Image("Affordance", root, {430, kPaletteTop}, {90, 90});
  EngineCore::UI::Theme::SetProp(glow, EngineCore::UI::Theme::Prop::Glow, {1, 1, 0.4f, 1});
  glow->SetColor({1, 1, 1, 0.5f});
  glow->raycastTarget = false;
  glow->gameObject()->SetActive(false);
  m->affordanceEffect = glow->gameObject();
}

// The hands of the tutorial: the drag from the palette to the first slot, the tap on run.
void BuildHands(CodingManager* m, Engine::Transform* root) {
  auto* dragHand = Kit::Image("DragHand", root, {}, {60, 60});
  dragHand->raycastTarget = false;
  dragHand->gameObject()->SetActive(false);
  m->dragHand = dragHand->transform();
  m->tutorialStart = {430, kPaletteTop};
  // The first of five slots.
  m->tutorialEnd = {-432.0f + 11 + 65, -190};
  // On the run button, the hand hanging from it stays on the screen at every shape.
  auto* tapHand = Kit::HandImage("TapHand", root, {310, -160}, {60, 60});
  tapHand->preserveAspect = true;
  auto tapController = Kit::TriggerController("TapHand", {});
  tapController->AddParameter("fadein", Engine::AnimatorControllerParameterType::Bool);
  tapController->AddParameter("fadeout", Engine::AnimatorControllerParameterType::Bool);
  auto* tapAnimator = tapHand->gameObject()->AddComponent<Engine::Animator>();
  tapAnimator->set_runtimeAnimatorController(tapController);
  tapHand->gameObject()->SetActive(false);
  m->tapHand = tapAnimator;
}

void BuildTimer(CodingManager* m, Engine::Transform* root, GameObject* managerObject) {
  // The time on a plate, large enough to read.
  auto* timerPlate = Kit::Image("TimerPlate", root, {}, {180, 70});
  timerPlate->raycastTarget = false;
  EngineCore::UI::Theme::SetProp(timerPlate, EngineCore::UI::Theme::Prop::Plate, {0.95f, 0.8f, 0.35f, 1});
  auto* timerText = Kit::Text("Timer", root, {}, {150, 56});
  timerText->SetFontSize(40);
  // In the screen's top right corner at every shape, level with the back button.
  for (auto* rect : {timerPlate->rectTransform(), timerText->rectTransform()}) {
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({-Kit::kCornerMargin - 90, -Kit::kCornerMargin - Kit::kCornerControlSize / 2});
  }
  auto* timer = managerObject->AddComponent<ExerciseTimer>();
  timer->timeText = timerText;
  m->timer = timer;
}

}  // namespace

void BuildScene(Engine::Scene) {
  RegisterFennixResources();
  auto stage = Kit::BuildStage({.canvas = "Canvas_UI", .gauge = false});
  auto* root = stage.root;
  Kit::EnsureEventSystem();

  auto* mapArea = Kit::Rect("MapArea", root, {-60, 60}, {600, 340});
  auto* rendererArea = Kit::Rect("RendererArea", root, {-60, 60}, {600, 340});
  auto* modelArea = GameObject::Create("ModelArea")->transform();

  auto* managerObject = GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<CodingManager>();
  m->mapArea = mapArea;
  m->modelArea = modelArea;
  m->rendererArea = rendererArea;

  BuildPalette(m, root);
  BuildStrip(m, root);
  BuildArrows(m, root);
  BuildButtons(m, root);
  BuildAffordance(m, root);
  BuildHands(m, root);
  BuildTimer(m, root, managerObject);
  m->backButton = stage.backButton;
  stage.Activate();
  managerObject->SetActive(true);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(CodingManager::kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemCoding>(
      "MasterTableZentri2StemCoding", &Orvane::MasterInfoZentri2StemCoding::SceneName);
}

}  // namespace Coding
