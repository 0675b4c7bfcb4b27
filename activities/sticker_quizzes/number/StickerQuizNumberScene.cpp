/*
 * Builds the whole scene from code and registers it under its name. The object names are a
 * contract: the manager's Start finds "GamePanel" and "BottomBar" by name, and the stage's Awake
 * follows paths down to the sheet and its texts, so a renamed object is simply not found. Build
 * lays out the sheet, the texts and the bar with its slots first and switches the manager on last.
 */
#include "activities/sticker_quizzes/number/StickerQuizNumberScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizOpening.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberExample.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberManager.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberStage.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/ExerciseBottomBar.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseBottomBar;

namespace Theme = EngineCore::UI::Theme;

namespace StickerQuizNumberScene {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;
using Engine::Transform;
using StickerQuiz::kStickerQuizNumberScene;
using StickerQuiz::StickerQuizNumberExample;
using StickerQuiz::StickerQuizNumberManager;
using StickerQuiz::StickerQuizNumberStage;

namespace {

// Slot centres lie 180 apart around the bar's middle: i = 0 to 3 gives x = -270, -90, 90 and 270,
// which leaves 10 between slots 170 wide.
void Slot(int i, Transform* bar) {
  auto* slot = Kit::Rect("Answer_" + std::to_string(i), bar, {-270.0f + 180.0f * static_cast<float>(i), 0},
                         {170, 170});
  auto* shadow = Kit::Plain("shadow", slot, {0, -6}, {150, 150}, {0, 0, 0, 0.5f}, false);
  Theme::SetProp(shadow, Theme::Prop::Shadow, Engine::Color::white());
  auto controller = Kit::TriggerController("Shadow", {});
  controller->AddParameter("show", Engine::AnimatorControllerParameterType::Bool);
  shadow->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
  auto* image = Kit::Plain("image", slot, {}, {140, 140}, {1, 1, 1, 1}, true);
  // The outline is a child of the picture and travels with it when dragged, while the shadow
  // belongs to the slot and stays behind.
  auto* outline = Kit::Plain("outline", image->transform(), {}, {150, 150}, {1, 0.8f, 0.1f, 1}, false);
  Theme::SetProp(outline, Theme::Prop::Outline, {1, 0.8f, 0.1f, 1});
  outline->gameObject()->SetActive(false);
  // The example sits on the picture and not on the slot, so the picture's local position of zero
  // is its place at home.
  image->gameObject()->AddComponent<StickerQuizNumberExample>();
}

void Build(Engine::Scene) {
  auto [canvas, root, managerObject, m] =
      StickerQuiz::OpenQuizScene<StickerQuizNumberManager>("StickerQuizManager", {0.75f, 0.9f, 0.7f, 1});
  m->canvas = canvas;

  auto* panel = Kit::Rect("GamePanel", root, {}, {1000, 500});
  auto* questions = Kit::Rect("Questions", panel, {0, 60}, {700, 300});
  auto* sheet = Kit::Plain("background", questions, {}, {700, 300}, {1, 1, 1, 1}, false);
  Theme::SetProp(sheet, Theme::Prop::Paper, {0.98f, 0.95f, 0.85f, 1});
  Kit::Rect("StickerParent", sheet->transform(), {90, 0}, {480, 260});
  // The area gets an image of its own, at an alpha of 0.01 so that the paper behind still shows.
  sheet->transform()
      ->Find("StickerParent")
      ->gameObject()
      ->AddComponent<Engine::Image>()
      ->SetColor({1, 1, 1, 0.01f});
  auto* box = Kit::Rect("TextBox", sheet->transform(), {-260, 0}, {160, 260});
  Kit::Text("Text_Number", box, {0, 50}, {160, 120})->SetFontSize(96);
  Kit::Text("Text_keyword", box, {0, -70}, {160, 60})->SetFontSize(36);
  Kit::Text("Game_count", panel, {420, 210}, {120, 50})->SetFontSize(30);
  auto* stage = panel->gameObject()->AddComponent<StickerQuizNumberStage>();
  // The stage picks a colour by count minus one, so these ten serve counts of 1 to 10; a count of
  // 4 takes the fourth, the blue one.
  stage->countColors = {{0.85f, 0.2f, 0.2f, 1},  {0.95f, 0.55f, 0.1f, 1},  {0.2f, 0.6f, 0.25f, 1},
                        {0.15f, 0.4f, 0.85f, 1}, {0.55f, 0.25f, 0.75f, 1}, {0.8f, 0.2f, 0.6f, 1},
                        {0.1f, 0.6f, 0.6f, 1},   {0.5f, 0.35f, 0.2f, 1},   {0.3f, 0.3f, 0.3f, 1},
                        {0.9f, 0.4f, 0.4f, 1}};

  auto* barRect = Kit::Rect("BottomBar", panel, {0, -175}, {1000, 150});
  auto* tray = Kit::Plain("Tray", barRect, {}, {800, 150}, {1, 1, 1, 0.9f}, false);
  Theme::SetProp(tray, Theme::Prop::Plate, {0.85f, 0.65f, 0.45f, 1});
  auto* bar = barRect->gameObject()->AddComponent<ExerciseBottomBar>();
  bar->UI_BarList.push_back(tray->transform());
  // The start points lie away from the resting places, 300 below for the tray and 900 to the left
  // for the icons.
  bar->startPointForBar = Kit::Rect("BarStart", barRect, {0, -300}, {1, 1});
  for (int i = 0; i < 4; ++i) Slot(i, barRect);
  // The slots are looked up by the names Slot gave them, so they must exist by now, and the list
  // keeps their left-to-right order.
  for (int i = 0; i < 4; ++i) bar->UI_IconList.push_back(barRect->Find("Answer_" + std::to_string(i)));
  bar->startPointForIcon = Kit::Rect("IconStart", barRect, {-900, 0}, {1, 1});
  barRect->gameObject()->AddComponent<StickerQuiz::StickerQuizBottomBar>();

  m->backButton = Kit::BackButton(root);
  // Comes last because the manager's Awake searches for the stage and the examples, and its Start
  // for the panel and the bar.
  managerObject->SetActive(true);
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

// Must run before the scene is loaded by name; it also makes the quiz's table known to the content
// row lookup.
void RegisterScene() {
  Engine::SceneManager::RegisterScene(kStickerQuizNumberScene, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriNumberQuiz>("MasterTableZentriNumberQuiz");
}

}  // namespace StickerQuizNumberScene
