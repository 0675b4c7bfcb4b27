/*
 * Builds the quiz's object tree in code and registers it under its scene name. Build makes the
 * stage with its boxes, the bar with its slots, then the hint hand, effects, gauge and back
 * button, and switches the manager on last. Object names, child order and trigger names form a
 * contract with the components, which look their parts up by them at run time.
 */
#include "activities/sticker_quizzes/shape/StickerQuizShapeScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/frame/StickerQuizDropEvent.h"
#include "activities/sticker_quizzes/frame/StickerQuizOpening.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReBottomBar.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReExample.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReManager.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReQuest.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReStage.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReTutorial.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace Theme = EngineCore::UI::Theme;

namespace StickerQuizShapeScene {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;
using Engine::Transform;
using namespace StickerQuiz;

namespace {

// Side of the sticker picture; it leaves a margin of 20 on each side within its 170 slot.
constexpr float kSticker = 130;

// The child names "Image", "Blank" and "Text" are the ones CollectObjects looks for; a renamed
// child would be missing from the box. Box 0 stands at x = -200 and box 1 at 200, so with a width
// of 320 there are 80 between them.
StickerQuizShapeReQuest* Quest(int i, Transform* parent) {
  auto* box = Kit::Plain(("Quest_" + std::to_string(i)).c_str(), parent,
                         {-200.0f + 400.0f * static_cast<float>(i), 0}, {320, 280}, {1, 1, 1, 0.9f}, false);
  Theme::SetProp(box, Theme::Prop::Card, {0.4f, 0.7f, 0.95f, 1});
  auto* root = box->transform();
  // The picture and its blank fill the card above its word.
  Kit::Plain("Image", root, {0, 30}, {190, 190}, {1, 1, 1, 1}, true);
  auto* blank = Kit::Plain("Blank", root, {0, 30}, {190, 190}, {0.85f, 0.85f, 0.85f, 1}, true);
  Theme::SetProp(blank, Theme::Prop::Slot, {0.55f, 0.6f, 0.7f, 1});
  blank->gameObject()->AddComponent<StickerQuizShapesDropEvent>();
  auto* text = Kit::Text("Text", root, {0, -105}, {300, 60});
  text->SetFontSize(44);
  // The word answers taps as well, so it has to take part in the pointer's hit test.
  text->raycastTarget = true;
  // The trigger name must match the one that the quest's ShowAffordance sets.
  Kit::TriggerAnimator(box->gameObject(), "Quest", {{"affordance", 0.5f, ""}});
  return box->gameObject()->AddComponent<StickerQuizShapeReQuest>();
}

// Centres lie at x = -270, -90, 90 and 270; slots 170 wide leave gaps of 10 and end at 355, inside
// the tray's half width of 400.
void Slot(int i, Transform* bar) {
  auto* slot = Kit::Rect("Answer_" + std::to_string(i), bar, {-270.0f + 180.0f * static_cast<float>(i), 0},
                         {170, 170});
  auto* image = Kit::Plain("image", slot, {}, {kSticker, kSticker}, {1, 1, 1, 1}, true);
  // An empty place in the tray until the stage hands the sticker its shape.
  image->SetSprite(Theme::PropSprite(Theme::Prop::Slot, {0.85f, 0.65f, 0.45f, 1}));
  Kit::TriggerAnimator(image->gameObject(), "Sticker", {{"affordance", 0.5f, ""}});
  image->gameObject()->AddComponent<StickerQuizShapeReExample>();
}

void Build(Engine::Scene) {
  auto [canvas, root, managerObject, m] =
      StickerQuiz::OpenQuizScene<StickerQuizShapeReManager>("StickerQuizManager", {0.98f, 0.9f, 0.7f, 1});
  m->canvas = canvas;

  auto* panel = Kit::Rect("GamePanel", root, {}, {1000, 500});
  auto* questions = Kit::Rect("Questions", panel, {0, 70}, {900, 300});
  // ShowPanels fires these two triggers; the stage finds the animator through the child name
  // "Questions".
  Kit::TriggerAnimator(questions->gameObject(), "Questions", {{"show", 0.5f, ""}, {"hide", 0.5f, ""}});
  auto* stage = panel->gameObject()->AddComponent<StickerQuizShapeReStage>();
  // InitializeStage returns without starting a game when there are fewer than two boxes.
  for (int i = 0; i < 2; ++i) stage->questObjects.push_back(Quest(i, questions));

  auto* barRect = Kit::Rect("BottomBar", root, {0, -175}, {1000, 150});
  Theme::SetProp(Kit::Plain("Tray", barRect, {}, {800, 150}, {1, 1, 1, 0.5f}, false), Theme::Prop::Plate,
                 {0.85f, 0.65f, 0.45f, 1});
  for (int i = 0; i < 4; ++i) Slot(i, barRect);
  auto* bar = barRect->gameObject()->AddComponent<StickerQuizShapeReBottomBar>();
  bar->anim =
      Kit::TriggerAnimator(barRect->gameObject(), "BottomBar", {{"show", 0.5f, ""}, {"hide", 0.5f, ""}});

  // The hand must be the first child here, because SetTutorialInfo takes GetChild(0).
  auto* tutorial = Kit::Rect("Tutorial", root, {}, {1000, 500});
  // The hand's fingertip on the sticker it carries, the hand itself below and to its right.
  auto* hand = Kit::Rect("Hand", tutorial, {}, {80, 80});
  Kit::HandImage("Picture", hand, {34, -34}, {80, 80});
  Kit::TriggerAnimator(hand->gameObject(), "Hand", {{"in", 0.3f, ""}, {"out", 0.3f, ""}});
  // Hidden until MoveHand shows it for a demonstration.
  hand->gameObject()->SetActive(false);
  tutorial->gameObject()->AddComponent<StickerQuizShapeReTutorial>();

  m->effectCorrect = Kit::Effect("EffectCorrect", root);
  m->effectWrong = Kit::Effect("EffectWrong", root);
  m->countingUI = Kit::Gauge(root);
  m->backButton = Kit::BackButton(root);
  // Comes last because the manager hands the quiz to the stage, boxes, bar and hand as it wakes,
  // so they must exist by then.
  managerObject->SetActive(true);
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

// Has to run before the scene is loaded by name; it also names the table in which the quiz's
// content row is looked up.
void RegisterScene() {
  Engine::SceneManager::RegisterScene(kStickerQuizShapeScene, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriQuiz>("MasterTableZentriQuiz");
}

}  // namespace StickerQuizShapeScene
