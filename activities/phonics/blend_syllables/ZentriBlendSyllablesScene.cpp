/*
 * Builds the stage in code and registers it under its scene name. The pieces come first: the
 * question with its three tile sets, the plate, the characters and the tutorial hand, with their
 * animators and figures collected in one controller. The manager is added last and given
 * references to them. The trigger and clip names listed here are the ones the controller plays, so
 * a name changed on one side must change on the other.
 */
#include "activities/phonics/blend_syllables/ZentriBlendSyllablesScene.h"

#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/phonics/blend_syllables/ZentriBlendSyllablesGameManager.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace ZentriBlendSyllables {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// Lays out one row of tiles, 150 apart and centred on the question: x is -75 and 75 for two tiles,
// -150, 0 and 150 for three, and -225, -75, 75 and 225 for four. The sets share the same place, so
// they start hidden.
std::vector<Engine::Ref<ZentriBlendSyllablesSyllableObjects>> Blocks(
    int count, Engine::Transform* question, std::vector<Engine::Ref<Engine::Animator>>& animators) {
  auto* group = Kit::Rect("Blocks" + std::to_string(count), question, {0, -60}, {600, 100});
  std::vector<Engine::Ref<ZentriBlendSyllablesSyllableObjects>> blocks;
  for (int i = 0; i < count; ++i) {
    auto* button = Kit::Button("Block" + std::to_string(i), group,
                               {-150.0f * (count - 1) / 2 + 150.0f * i, 0}, {136, 80});
    auto* block = button->gameObject()->AddComponent<ZentriBlendSyllablesSyllableObjects>();
    block->button = button;
    // The syllable keeps clear of the tile's rim: a long one ("phant") shrinks to the inner width.
    block->text = Kit::Text("Text", button->transform(), {}, {104, 70});
    block->text->SetFontSize(40);
    // Best fit picks a size from 26 to 40, so short syllables keep the full 40.
    block->text->resizeTextForBestFit = true;
    block->text->resizeTextMinSize = 26;
    block->text->resizeTextMaxSize = 40;
    block->text->horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
    block->index = i;
    // Appended in the order of block->index, because BlendSyllables finds the animator by that
    // index.
    animators.emplace_back(Kit::TriggerAnimator(button->gameObject(), "Block", {{"blend", 0.3f, ""}}));
    // Shown when a question of this many syllables appears.
    button->gameObject()->SetActive(false);
    blocks.emplace_back(block);
  }
  return blocks;
}

}  // namespace

// Character e, with its figure, its word's picture and its shadow.
ZentriBlendSyllablesFennix* Fennix(int e, Engine::Transform* group, Engine::Canvas* canvas,
                                   ZentriBlendSyllablesDropoint* dropoint,
                                   ZentriBlendSyllablesAnimationController* controller) {
  // The slots stand at x -350, 0 and 350. The body sits at its slot's centre, so the home position
  // it notes in Awake and the zero used by ResetFennix are the same spot.
  auto* slot = Kit::Rect("Slot" + std::to_string(e), group, {-350.0f + 350.0f * e, 0}, {10, 10});
  auto* body = Kit::Image("Fennix" + std::to_string(e), slot, {}, {120, 140});
  body->SetSprite(Theme::CharacterSprite("fennix"));
  body->preserveAspect = true;
  auto* fennix = body->gameObject()->AddComponent<ZentriBlendSyllablesFennix>();
  fennix->mainCanvas = canvas;
  fennix->graphicRaycaster = canvas->GetComponent<Engine::GraphicRaycaster>();
  fennix->dropoint = dropoint;
  // Must equal the figure's position in controller->fennixAnimation, since the character passes it
  // to the controller to play its own clips. Building the characters in the order 0, 1, 2 keeps
  // the two in step.
  fennix->index = e;
  auto* figure = Kit::Figure("Figure", body->transform(),
                             {{"idle_01", 2.0f},
                              {"idle_02", 1.0f},
                              {"talk_01", 1.0f},
                              {"happy_01", 1.0f},
                              {"wrong_01", 1.0f},
                              {"apper_02", 0.5f},
                              {"exit_02", 0.5f}});
  // The figure keeps the animations' timing; the picture above is what is seen.
  figure->SetColor({1, 1, 1, 0});
  // Its colour turns opaque as the character comes in; it has no area to show it on.
  figure->rectTransform()->SetSizeDelta({0, 0});
  controller->fennixAnimation.emplace_back(figure);
  // The picture of the character's word, held at its side.
  auto* item = Kit::Image("Item", body->transform(), {95, -20}, {100, 100});
  // Keeps the picture from catching presses or covering what lies behind it.
  item->raycastTarget = false;
  fennix->item = item->gameObject();
  fennix->shadow = Kit::Rect("Shadow", body->transform(), {0, -80}, {100, 20})->gameObject();
  fennix->testText = Kit::Text("Word", body->transform(), {0, -104}, {180, 44});
  fennix->testText->SetFontSize(34);
  // Picture and shadow stay hidden until ActivateItemShadow(true) is called.
  fennix->ActivateItemShadow(false);
  return fennix;
}

TutorialHands* TutorialHandsOn(Engine::Transform* root) {
  auto* hands = Kit::Rect("TutorialHands", root, {}, {10, 10});
  auto* tutorialHands = hands->gameObject()->AddComponent<TutorialHands>();
  // The start lies over the first character's slot and the destination over the plate's centre, so
  // the hand shows a drag from one to the other. Move these points along with the slot or the
  // plate.
  tutorialHands->startObject = Kit::Rect("Start", hands, {-350, 0}, {10, 10});
  tutorialHands->destinationObject = Kit::Rect("Destination", hands, {0, -190}, {10, 10});
  auto* hand = Kit::HandImage("Hand", tutorialHands->startObject.Get(), {}, {60, 60});
  tutorialHands->hand = hand->transform();
  return tutorialHands;
}

void BuildScene(Engine::Scene) {
  auto scene = Kit::BuildStage({});
  auto* canvas = scene.canvas;
  auto* root = scene.root;

  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->AddComponent<LineDataCollection>();
  auto* controller = managerObject->AddComponent<ZentriBlendSyllablesAnimationController>();

  // The word and its syllable tiles above the characters, the plate below them: none over another
  // at any screen shape.
  auto* question = Kit::Rect("Question", root, {0, 180}, {700, 200});
  controller->questionAppear = Kit::TriggerAnimator(
      question->gameObject(), "Question",
      {{"2", 0.5f, ""}, {"3", 0.5f, ""}, {"4", 0.5f, ""}, {"merge", 0.5f, ""}, {"end", 0.5f, ""}});
  // Spans y 180 to 250. The tiles below it span 80 to 160, which clears the characters' tops at
  // 70.
  auto* mainAnswer = Kit::Text("MainAnswer", question, {0, 35}, {400, 70});
  mainAnswer->SetFontSize(56);
  auto two = Blocks(2, question, controller->twoSyllablesBlend);
  auto three = Blocks(3, question, controller->threeSyllablesBlend);
  auto four = Blocks(4, question, controller->fourSyllablesBlend);

  // Spans y -245 to -135, just under the characters' words, which end at -126.
  auto* stage = Kit::Image("Stage", root, {0, -190}, {300, 110});
  Theme::SetProp(stage, Theme::Prop::Plate, {0.6f, 0.45f, 0.85f, 1});
  auto* dropoint = stage->gameObject()->AddComponent<ZentriBlendSyllablesDropoint>();
  // A character dropped rightly is parented here, 15 above the plate's centre.
  dropoint->dropTransform = Kit::Rect("DropPoint", stage->transform(), {0, 15}, {10, 10});
  controller->dropZoneEffects = Kit::TriggerAnimator(
      stage->gameObject(), "Stage",
      {{"stageAfford", 0.5f, ""}, {"stageLightStart", 0.5f, ""}, {"stageLightEnd", 0.5f, ""}});

  auto* group = Kit::Rect("Fennixs", root, {}, {1000, 500});
  std::vector<Engine::Ref<ZentriBlendSyllablesFennix>> fennixs;
  // The place in this list equals the character's index, which is also what CorrectStep receives.
  for (int e = 0; e < 3; ++e) fennixs.emplace_back(Fennix(e, group, canvas, dropoint, controller));
  auto* tutorialHands = TutorialHandsOn(root);
  // Called once the pieces are in place and wired to each other, ahead of the manager that drives
  // them.
  scene.Activate();

  auto* manager = managerObject->AddComponent<ZentriBlendSyllablesGameManager>();
  manager->animationController = controller;
  manager->twoSyllableObjects = two;
  manager->threeSyllableObjects = three;
  manager->fourSyllableObjects = four;
  manager->fennixs = fennixs;
  manager->mainAnswer = mainAnswer;
  manager->successParticle = Kit::Effect("SuccessFX", stage->transform(), 1.0f);
  manager->tutorialHands = tutorialHands;
  manager->backButton = scene.backButton;
  manager->countingUI = scene.gauge;
}

// Builds nothing itself: it stores the builder under the scene name and names the table for the
// content row lookup. It has to run before the scene is opened by that name.
void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriBlendSyllables>("MasterTableZentriBlendSyllables");
}

}  // namespace ZentriBlendSyllables
