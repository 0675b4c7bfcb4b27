/*
 * Creates the quiz's objects in code and stores references to them in the manager, which is how
 * the parts reach each other at run time. Build opens the scene, lets one helper per panel add its
 * objects under the root, and switches the manager's object on at the end. Object names and
 * animator trigger names act as links to the classes that look them up or fire them, so a rename
 * here needs the same change there.
 */
#include "activities/sticker_quizzes/colour/StickerQuizColorScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorExample.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorManager.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorQuestion.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorSelect.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizOpening.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/widgets/ExerciseBottomBar.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

using Lessons::ExerciseBottomBar;

namespace Theme = EngineCore::UI::Theme;

namespace StickerQuizColorScene {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;
using Engine::Transform;

namespace {

// Spaces the slots 180 apart around the bar's centre: i = 0, 1, 2, 3 gives x = -270, -90, 90, 270.
// With slots 150 wide, 30 remains between neighbours.
void Slot(int i, Transform* bar) {
  auto* slot = Kit::Rect("Answer_" + std::to_string(i), bar, {-270.0f + 180.0f * static_cast<float>(i), 0},
                         {150, 150});
  auto* shadow = Kit::Plain("shadow", slot, {0, -6}, {130, 130}, {0, 0, 0, 0.5f}, false);
  Theme::SetProp(shadow, Theme::Prop::Shadow, Engine::Color::white());
  auto controller = Kit::TriggerController("Shadow", {});
  // "show" is a Bool and not a trigger, so the shadow keeps its state until the value is set back.
  // The sticker's "drag" below works the same way.
  controller->AddParameter("show", Engine::AnimatorControllerParameterType::Bool);
  shadow->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
  auto* outline = Kit::Plain("outline", slot, {}, {140, 140}, {1, 1, 1, 1}, false);
  Theme::SetProp(outline, Theme::Prop::Outline, {1, 0.8f, 0.1f, 1});
  // The outline starts hidden and has to be switched on when it is wanted.
  outline->gameObject()->SetActive(false);
  auto* image = Kit::Plain("image", slot, {}, {120, 120}, {1, 1, 1, 1}, true);
  auto sticker = Kit::TriggerController("Sticker", {{"affordance", 0.5f, ""}});
  sticker->AddParameter("drag", Engine::AnimatorControllerParameterType::Bool);
  image->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(sticker);
  image->gameObject()->AddComponent<StickerQuiz::StickerQuizColorExample>();
}

// The text must be a direct child of QuestBox, because SetQuestText shows and hides the text's
// parent. The box hangs under the root and not under the panel, so clearing the panel's children
// leaves it alone.
void BuildQuestion(StickerQuiz::StickerQuizColorManager* m, Engine::Transform* root) {
  // The question panel holds only the row's stage: it clears its children when it is created.
  auto* questionRect = Kit::Rect("Question", root, {0, 40}, {760, 300});
  auto* question = questionRect->gameObject()->AddComponent<StickerQuiz::StickerQuizColorQuestion>();
  auto* box = Kit::Plain("QuestBox", root, {0, 205}, {520, 70}, {1, 1, 1, 0.9f}, false);
  auto* text = Kit::Text("QuestText", box->transform(), {}, {500, 60});
  text->SetFontSize(36);
  // ShowTextAnimation fires this "show" trigger on the text's own object, so the animator belongs
  // on the text and not on the box.
  Kit::TriggerAnimator(text->gameObject(), "QuestText", {{"show", 0.5f, ""}});
  question->questText = text;
  m->question = question;
}

// The bar of four stickers beside the lesson frame's bottom bar.
void BuildBottomBar(StickerQuiz::StickerQuizColorManager* m, Engine::Transform* root) {
  auto* barRect = Kit::Rect("BottomBar", root, {0, -180}, {1000, 150});
  auto* tray = Kit::Plain("Tray", barRect, {}, {800, 150}, {1, 1, 1, 0.9f}, false);
  Theme::SetProp(tray, Theme::Prop::Plate, {0.85f, 0.65f, 0.45f, 1});
  Theme::SetProp(tray, Theme::Prop::Plate, {0.85f, 0.65f, 0.45f, 1});
  auto* bar = barRect->gameObject()->AddComponent<ExerciseBottomBar>();
  bar->UI_BarList.push_back(tray->transform());
  for (int i = 0; i < 4; ++i) Slot(i, barRect);
  // Looks the slots up by the names Slot gave them, so this loop has to run after they are made.
  // The icon list ends up in left-to-right order.
  for (int i = 0; i < 4; ++i) bar->UI_IconList.push_back(barRect->Find("Answer_" + std::to_string(i)));
  // Lies well to the left of the bar, whose own left edge is at -500 from its centre.
  bar->startPointForIcon = Kit::Rect("IconStart", barRect, {-900, 0}, {1, 1});
  m->ExampleBar = barRect->gameObject()->AddComponent<StickerQuiz::StickerQuizBottomBar>();
}

// The colour choice over the whole screen: the row of colour buttons, the colour's name and the
// button template kept off beside the row.
void BuildColorSelect(StickerQuiz::StickerQuizColorManager* m, Engine::Transform* root) {
  // StickerQuizColorSelect finds "Colors" and "Name/Text" by path under this object, so these
  // names and their nesting must stay as they are.
  auto* select = Kit::Plain("ColorSelect", root, {}, {1000, 500}, {0.95f, 0.85f, 0.6f, 1}, false);
  Theme::SetDayScene(select);
  auto* colors = Kit::Rect("Colors", select->transform(), {0, -60}, {900, 160});
  auto* row = colors->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  row->spacing = 20;
  row->childAlignment = Engine::TextAnchor::MiddleCenter;
  // The layout only places the buttons and leaves their size of 130 alone. Six of them take 6 *
  // 130 + 5 * 20 = 880 of the 900 available; a seventh would run past the edges.
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  auto* name = Kit::Rect("Name", select->transform(), {0, 120}, {400, 100});
  auto* nameText = Kit::Text("Text", name, {}, {400, 100});
  nameText->SetFontSize(56);
  Kit::TriggerAnimator(nameText->gameObject(), "ColorName", {{"show", 0.5f, ""}});
  auto* colourSelect = select->gameObject()->AddComponent<StickerQuiz::StickerQuizColorSelect>();
  auto* button = Kit::Image("ColorButton", select->transform(), {}, {130, 130});
  button->gameObject()->AddComponent<Engine::EventTrigger>();
  // StickerQuizColorSelect fires these triggers by name: "appear" as a button is revealed, "right"
  // or "wrong" after a tap, "affordance" as an idle hint.
  Kit::TriggerAnimator(
      button->gameObject(), "ColorButton",
      {{"appear", 0.3f, ""}, {"right", 0.5f, ""}, {"wrong", 0.5f, ""}, {"affordance", 0.5f, ""}});
  // The template stays inactive and outside "Colors", because the row's children are destroyed
  // before each round. Its copies are switched on one by one as they are made.
  button->gameObject()->SetActive(false);
  colourSelect->imagePrefab = button->gameObject();
  colourSelect->effect = Kit::Effect("SelectEffect", select->transform());
  m->colorSelect = colourSelect;
}

// The hand waits inactive; the sticker hint activates it, fires "show", moves it and ends with
// "hide".
void BuildTutorialHand(StickerQuiz::StickerQuizColorManager* m, Engine::Transform* root) {
  auto* hand = Kit::Plain("TutorialHand", root, {}, {70, 70}, {1, 1, 1, 0.9f}, false);
  Kit::TriggerAnimator(hand->gameObject(), "Hand",
                       {{"click", 0.5f, ""}, {"show", 0.3f, ""}, {"hide", 0.3f, ""}});
  hand->gameObject()->SetActive(false);
  m->tutorialHand = hand->GetComponent<Engine::Animator>();
}

// The colour panel is added after the question and the bar, and the hand after the panel, so the
// hand comes later among the root's children than what it points at. The manager's object is
// switched on last, so whatever runs on that activation finds the fields set here already filled.
void Build(Engine::Scene) {
  auto [canvas, root, managerObject, m] = StickerQuiz::OpenQuizScene<StickerQuiz::StickerQuizColorManager>(
      "StickerQuizManager", {0.95f, 0.85f, 0.6f, 1});
  m->canvas = canvas;
  BuildQuestion(m, root);
  BuildBottomBar(m, root);
  BuildColorSelect(m, root);
  BuildTutorialHand(m, root);
  m->dragEffect = Kit::Effect("DragEffect", root);
  m->dropEffect = Kit::Effect("DropEffect", root);
  m->countingUI = Kit::Gauge(root);
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

// Hands over the builder under the scene's name and builds nothing itself.
void RegisterScene() { Engine::SceneManager::RegisterScene(kStickerQuizColorScene, &BuildScene); }

}  // namespace StickerQuizColorScene
