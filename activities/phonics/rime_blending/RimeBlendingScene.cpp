/*
 * Builds the scene in code and registers it under the manager's scene name. Small builders make
 * the picture, slots, word, blocks and hand under the stage's root; BuildRimeBlendingScene then
 * activates the stage and puts the manager on an object of its own, wired to them. The trigger and
 * event names given to the animators are matched as strings by the components, so both sides must
 * change together.
 */
#include "activities/phonics/rime_blending/RimeBlendingScene.h"

#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/phonics/rime_blending/RimeBlendingBlockUIDragHandler.h"
#include "activities/phonics/rime_blending/RimeBlendingExample.h"
#include "activities/phonics/rime_blending/RimeBlendingExamplesManager.h"
#include "activities/phonics/rime_blending/RimeBlendingKeyword.h"
#include "activities/phonics/rime_blending/RimeBlendingKeywordImg.h"
#include "activities/phonics/rime_blending/RimeBlendingLetter.h"
#include "activities/phonics/rime_blending/RimeBlendingManager.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"
#include "records/detail/LineDataCollection.h"

using Lessons::ContentRowLookup;

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Transform;

namespace {

// Pieces that are hidden and shown again keep their animator's state, so that a trigger fired
// right after showing one is not lost to the animator's reset.
Engine::Animator* KeepState(Engine::Animator* animator) {
  animator->keepAnimatorStateOnDisable = true;
  return animator;
}

// A picture that hit tests pass through.
GameObject* Look(std::string name, Transform* parent, Engine::Vector2 size, bool shown = true) {
  auto* image = Kit::Image(std::move(name), parent, {}, size);
  image->raycastTarget = false;
  image->gameObject()->SetActive(shown);
  return image->gameObject();
}

// The three faces are the same size and lie on the same spot; the slot's Init and its animation
// handlers decide which one is active.
RimeBlendingLetter* BuildSlot(const char* name, Transform* parent, Engine::Vector2 at) {
  // The slot's own picture is what a dropped block finds under it.
  auto* slotImage = Kit::Image(name, parent, at, {160, 160});
  Theme::SetProp(slotImage, Theme::Prop::Slot, {0.55f, 0.7f, 0.95f, 1});
  auto* rect = slotImage->rectTransform();
  // The Animator goes on the slot's own object, where the slot's Awake looks for it. The event
  // names are the messages that move the slot from one state to the next.
  Kit::TriggerAnimator(rect->gameObject(), "Slot",
                       {{"show", 0.3f, "OnFinishShowAni"}, {"hide", 0.3f, "OnFinishHideAni"}});
  auto* slot = rect->gameObject()->AddComponent<RimeBlendingLetter>();

  auto* blankRect = Kit::Rect("Blank", rect, {}, {160, 160});
  slot->blankObj = blankRect->gameObject()->AddComponent<RimeBlendingLetterBlank>();
  slot->blankObj->dimm = Look("Dimm", blankRect, {160, 160}, false);

  auto* correctRect = Kit::Rect("Correct", rect, {}, {160, 160});
  // "sound" sends no event at its end, as the face waits for the audio and not for this animation.
  KeepState(Kit::TriggerAnimator(correctRect->gameObject(), "CorrectFace", {{"sound", 0.5f, ""}}));
  auto* correct = correctRect->gameObject()->AddComponent<RimeBlendingLetterCorrect>();
  correct->letterBoxBtn = Kit::Button("BoxBtn", correctRect, {}, {160, 160});
  Theme::SetProp(static_cast<Engine::Image*>(correct->letterBoxBtn->targetGraphic.Get()), Theme::Prop::Tile,
                 {1, 0.85f, 0.45f, 1});
  // Made before the texts, so it lies behind them and the dimmed letter stays readable on top.
  correct->letterBlockDimm = Look("BlockDimm", correctRect, {160, 160}, false);
  correct->letterText = Kit::Text("Text", correctRect, {}, {140, 80});
  correct->letterText->SetFontSize(64);
  correct->letterTextBtn = correct->letterText->gameObject()->AddComponent<Engine::Button>();
  // The text must take hits for its button to work; it lies over the box button, and both lead to
  // the same handler.
  correct->letterText->raycastTarget = true;
  // Left active here, since the face's Init hides it before the slot is first shown.
  correct->letterCorrectText = Kit::Text("CorrectText", correctRect, {}, {140, 80});
  correct->letterCorrectText->SetFontSize(64);
  correct->letterDimmText = Kit::Text("DimmText", correctRect, {}, {140, 80});
  correct->letterDimmText->SetFontSize(64);
  correct->letterDimmText->gameObject()->SetActive(false);
  slot->correctObj = correct;

  auto* wrongRect = Kit::Rect("Wrong", rect, {}, {160, 160});
  auto* wrong = wrongRect->gameObject()->AddComponent<RimeBlendingLetterWrong>();
  wrong->letterText = Kit::Text("Text", wrongRect, {}, {140, 80});
  wrong->letterText->SetFontSize(64);
  slot->wrongObj = wrong;

  // The order follows PARTICLE_TYPE: right at 0, wrong at 1. Swapping them would play the wrong
  // effect.
  slot->particles = {Kit::Effect("CorrectFX", rect, 1.0f), Kit::Effect("WrongFX", rect, 0.5f)};
  return slot;
}

}  // namespace

// The keyword's picture, which says the word when tapped.
RimeBlendingKeywordImg* KeywordPicture(Engine::Transform* root) {
  auto* pictureButton = Kit::Button("KeywordImg", root, {-300, 100}, {200, 200});
  KeepState(Kit::TriggerAnimator(pictureButton->gameObject(), "KeywordImg",
                                 {{"show", 0.3f, ""}, {"hide", 0.3f, ""}, {"sound", 0.5f, ""}}));
  auto* picture = pictureButton->gameObject()->AddComponent<RimeBlendingKeywordImg>();
  picture->keywordButton = pictureButton;
  auto* pictureImage = Kit::Image("Picture", pictureButton->transform(), {}, {180, 180});
  // Lets taps pass through to the button underneath, which this picture almost covers.
  pictureImage->raycastTarget = false;
  pictureImage->SetEnabled(false);
  picture->keywordImg = pictureImage;
  picture->dimmkeywordImg = Look("Dimm", pictureButton->transform(), {200, 200}, false);
  return picture;
}

// The whole keyword, shown once the word is blended.
RimeBlendingKeyword* Keyword(Engine::Transform* root) {
  auto* word = Kit::Rect("Keyword", root, {100, 220}, {400, 80});
  KeepState(Kit::TriggerAnimator(word->gameObject(), "Keyword",
                                 {{"show", 0.5f, "OnFinishShowAni"}, {"hide", 0.3f, ""}}));
  auto* keyword = word->gameObject()->AddComponent<RimeBlendingKeyword>();
  keyword->keywordText = Kit::Text("KeywordText", word, {}, {400, 80});
  keyword->keywordText->SetFontSize(56);
  // The text has an animator of its own, so "sound" can play on it without touching the show and
  // hide states of its parent.
  keyword->keywordTextAnim =
      Kit::TriggerAnimator(keyword->keywordText->gameObject(), "KeywordText", {{"sound", 0.5f, ""}});
  // Starts hidden; the manager asks IsShow before it hides the word, so the first question leaves
  // it alone.
  word->gameObject()->SetActive(false);
  return keyword;
}

// Example block i, which the child drags to the blank slot.
RimeBlendingExample* Example(int i, Engine::Transform* examplesRect) {
  // Blocks stand 200 apart: i = 0, 1, 2, 3 gives x = -300, -100, 100, 300. At a width of 140 that
  // leaves a gap of 60, and four blocks are centred on the row.
  auto* image =
      Kit::Image("Example" + std::to_string(i), examplesRect, {-300.0f + 200.0f * i, 0}, {140, 140});
  Theme::SetProp(image, Theme::Prop::Tile, {1, 0.85f, 0.45f, 1});
  KeepState(
      Kit::TriggerAnimator(image->gameObject(), "Example", {{"sound", 0.5f, ""}, {"affordance", 0.5f, ""}}));
  auto* block = image->gameObject()->AddComponent<RimeBlendingExample>();
  auto* face = Kit::Image("ExampleImg", image->transform(), {}, {130, 130});
  // The block's own image has to receive the drag, since the drag handler sits on that object and
  // not on this child.
  face->raycastTarget = false;
  // Shown once the example is given its picture.
  face->SetEnabled(false);
  block->ExampleImg = face;
  block->shadow = Look("Shadow", image->transform(), {140, 20});
  block->shadow->GetComponent<Engine::Image>()->SetSprite(Theme::PropSprite(Theme::Prop::Shadow));
  // On the ground under the block, behind its letter.
  block->shadow->transform()->SetLocalPosition({0, -72, 0});
  block->shadow->transform()->SetAsFirstSibling();
  block->dimm = Look("Dimm", image->transform(), {140, 140}, false);
  image->gameObject()->AddComponent<RimeBlendingBlockUIDragHandler>();
  return block;
}

RimeBlendingExamplesManager* Examples(Engine::Transform* root) {
  auto* examplesRect = Kit::Rect("Examples", root, {0, -150}, {800, 160});
  // The ends of "show" and "hide" are reported to the examples manager, while "reset" reports
  // nothing. The hide takes 0.5 s, well within the 2 s the manager waits before it resets the row.
  Kit::TriggerAnimator(
      examplesRect->gameObject(), "Examples",
      {{"show", 0.5f, "OnFinishShowAni"}, {"hide", 0.5f, "OnFinishHideAni"}, {"reset", 0.2f, ""}});
  auto* examples = examplesRect->gameObject()->AddComponent<RimeBlendingExamplesManager>();
  // The number of blocks comes from the component itself, plus one for the right letter: three
  // wrong ones make four blocks. CheckRow requires at least this many.
  for (int i = 0; i < examples->noneCorrectExamCount + 1; ++i)
    examples->examples.emplace_back(Example(i, examplesRect));
  return examples;
}

// The tutorial's hand, hidden until it shows.
Engine::Animator* TutorialHand(Engine::Transform* root) {
  auto* hand = Kit::Rect("TutorialHand", root, {}, {80, 80});
  auto* handImage = Look("HandImage", hand, {80, 80})->GetComponent<Engine::Image>();
  handImage->SetSprite(Theme::PointingHandSprite());
  // The pivot decides which point of the hand picture lies on the position that TutorialFlow
  // moves.
  handImage->rectTransform()->SetPivot(Theme::kHandPivot);
  auto handController = Kit::TriggerController("Hand", {});
  // The controller has no triggers, only this integer, which TutorialFlow sets by name; the two
  // names must agree.
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);
  return handAnimator;
}

void BuildRimeBlendingScene(Engine::Scene) {
  auto scene = Kit::BuildStage({});
  auto* root = scene.root;
  auto* picture = KeywordPicture(root);
  // Picture, onset and rime stand at x = -300, 0 and 200, so the word reads from left to right.
  auto* onset = BuildSlot("menu_0_onset", root, {0, 100});
  auto* rime = BuildSlot("menu_0_rime", root, {200, 100});

  auto* keyword = Keyword(root);
  auto* examples = Examples(root);
  auto* handAnimator = TutorialHand(root);
  scene.Activate();

  auto* managerObject = GameObject::Create("GameManager");
  // Has to be on the same object as the manager, whose Awake finds it with GetComponent and gives
  // it the canvas size.
  managerObject->AddComponent<LineDataCollection>();
  auto* manager = managerObject->AddComponent<RimeBlendingManager>();
  // The row and the pieces set from here on must be in place when the manager's Awake runs: it
  // loads the row and rejects a scene in which a piece is missing.
  manager->exerciseID = kRimeBlendingDefaultRow;
  manager->keywordImage = picture;
  // Onset first, then rime: the manager uses these positions as the values of
  // RIMEBLENDING_CORRECT_TYPE and needs exactly two slots.
  manager->letters = {onset, rime};
  manager->keyword = keyword;
  manager->examplesManager = examples;
  manager->tutorialHand = handAnimator;
  manager->backButton = scene.backButton;
  manager->countingUI = scene.gauge;
}

// Has to run before the scene is loaded by name. It also makes the activity's master table known
// to the row lookup.
void RegisterRimeBlendingScene() {
  const char* name = RimeBlendingManager::kSceneName;
  Engine::SceneManager::RegisterScene(name, &BuildRimeBlendingScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymeOnRimeBlending>("MasterTableRhymeOnRimeBlending");
}
