#include "activities/nature/mazehunter/MazeHunterScene.h"

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/nature/mazehunter/MazeHunterGameManager.h"
#include "engine/widgets/Theme.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseTimer;

namespace MazeHunter {

namespace Kit = Activities::SceneKit;

namespace {
constexpr Engine::Vector2 kClockSize{150, 62};
constexpr int kClockFontSize = 36;
}  // namespace

// The keyword's popup: its picture, its word and its effect.
MazeHunter::MazeHunterKeywordPopup* KeywordPopup(Engine::Transform* root) {
  auto* popupRect = Kit::Rect("KeywordPopup", root, {}, {500, 500});
  auto* popup = popupRect->gameObject()->AddComponent<MazeHunter::MazeHunterKeywordPopup>();
  popup->img = Kit::Image("Image", popupRect, {0, 105}, {350, 350});
  popup->img->raycastTarget = false;
  popup->txt = Kit::Text("Text", popupRect, {0, -120}, {400, 80});
  popup->txt->SetFontSize(48);
  popup->effect = Kit::Effect("Effect", popupRect);
  return popup;
}

// The tutorial's panel, hidden until it shows.
Engine::GameObject* TutorialPanel(Engine::Transform* root) {
  auto* tutorial = Kit::Image("TutorialPanel", root, {}, {600, 300});
  tutorial->SetColor({1, 1, 1, 0.85f});
  tutorial->raycastTarget = false;
  Kit::Text("Swipe", tutorial->transform(), {}, {560, 120})->SetText("Swipe to move. Find every word!");
  tutorial->gameObject()->SetActive(false);
  return tutorial->gameObject();
}

ExerciseTimer* Clock(Engine::Transform* root) {
  // The clock on a light plate in the top right corner of the screen, across from the back button
  // and clear of the maze and the icon panel at every shape, its digits large and dark.
  auto* clockRect = Kit::Rect("Timer", root, {}, kClockSize);
  clockRect->SetAnchorMin({1, 1});
  clockRect->SetAnchorMax({1, 1});
  clockRect->SetPivot({1, 1});
  clockRect->SetAnchoredPosition({-Kit::kCornerMargin, -Kit::kCornerMargin});
  auto* clockPlate = Kit::Image("Plate", clockRect, {}, kClockSize);
  clockPlate->raycastTarget = false;
  EngineCore::UI::Theme::StylePanel(clockPlate, EngineCore::UI::Theme::kLightPanel);
  auto* clock = clockRect->gameObject()->AddComponent<ExerciseTimer>();
  clock->timeText = Kit::Text("Time", clockRect, {}, {kClockSize.x - 16, kClockSize.y - 8});
  clock->timeText->SetFontSize(kClockFontSize);
  clock->timeText->SetColor(EngineCore::UI::Theme::kDarkInk);
  return clock;
}

void BuildScene(Engine::Scene) {
  // The manager's object wakes as it is made, its map creator before the map's parts are handed
  // to it: it is not the stage's.
  auto stage = Kit::BuildStage({.gauge = false});
  auto* root = stage.root;
  // The maze's 1100 x 660 area, scaled so that it fits the screen under the icon panel.
  auto* board = Kit::Rect("Board", root, {0, -25}, {MazeLayout::kAreaWidth, MazeLayout::kAreaHeight});
  board->SetLocalScale({0.68f, 0.68f, 1});
  auto area = Engine::Vector2{MazeLayout::kAreaWidth, MazeLayout::kAreaHeight};
  auto* mapPanel = Kit::Rect("MapPanel", board, {}, area);
  auto* decoParent = Kit::Rect("DecoParent", board, {}, area);
  // The moving panel takes every swipe and tap over the maze.
  auto* moving = Kit::Image("MovingPanel", board, {}, area);
  moving->SetColor({0, 0, 0, 0});
  moving->gameObject()->AddComponent<Engine::EventTrigger>();

  auto* iconParent = Kit::Rect("IconParent", root, {0, 215}, {600, 70});
  iconParent->SetLocalScale({0.55f, 0.55f, 1});

  auto* popup = KeywordPopup(root);
  auto* tutorial = TutorialPanel(root);
  auto* clock = Clock(root);
  stage.Activate();

  auto* managerObject = Engine::GameObject::Create("GameManager");
  auto* map = managerObject->AddComponent<MazeHunterMapCreator>();
  map->mapPanel = mapPanel;
  map->decoParent = decoParent;
  map->movingPanel = moving->rectTransform();
  map->iconParent = iconParent;
  auto* manager = managerObject->AddComponent<MazeHunterGameManager>();
  manager->map = map;
  manager->keywordPopup = popup;
  manager->tutorialPanel = tutorial;
  manager->timer = clock;
  manager->backButton = stage.backButton;
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriMazeHunter>("MasterTableZentriMazeHunter");
}

}  // namespace MazeHunter
