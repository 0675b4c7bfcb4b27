#include "activities/rhyme_matching/word_tiles/MatchSecScene.h"

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/rhyme_matching/word_tiles/MatchSecAnimationState.h"
#include "activities/rhyme_matching/word_tiles/MatchSecBlockAllScreen.h"
#include "activities/rhyme_matching/word_tiles/MatchSecCountUI.h"
#include "activities/rhyme_matching/word_tiles/MatchSecDragParts.h"
#include "activities/rhyme_matching/word_tiles/MatchSecDragPartsGenerator.h"
#include "activities/rhyme_matching/word_tiles/MatchSecGameManager.h"
#include "activities/rhyme_matching/word_tiles/MatchSecPopUpTextUI.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"

using Lessons::ContentRowLookup;

namespace ExerciseMatchSec {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Transform;

// The object's name tag: an empty place for the word, its border and glow, its burst and its
// on-off animator.
Engine::Button* BuildNameTag(Transform* root, const std::string& name) {
  auto* tag = Kit::Button("TextBg", root, {0, -80}, {140, 80});
  // An empty place for the word; the right drop fills it with the word's colour.
  Theme::SetProp(tag->GetComponent<Engine::Image>(), Theme::Prop::Slot, Engine::Color::white());
  auto* text = Kit::Text("Text", tag->transform(), {}, {130, 75});
  text->SetText(name);
  text->raycastTarget = true;
  auto* border = Kit::Image("Border", tag->transform(), {}, {150, 90});
  border->raycastTarget = false;
  border->SetSprite(Theme::PropSprite(Theme::Prop::Outline));
  auto* glow = Kit::Image("Light", tag->transform(), {}, {160, 100});
  glow->raycastTarget = false;
  glow->SetSprite(Theme::PropSprite(Theme::Prop::Outline));
  glow->gameObject()->SetActive(false);
  auto* burst = Kit::Effect("Burst", tag->transform(), 1);
  (void)burst;
  auto controller = Kit::TriggerController("NameTag", {});
  controller->AddParameter("onoff", Engine::AnimatorControllerParameterType::Bool);
  tag->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
  return tag;
}

Engine::GameObject* BuildPictureObject(Transform* parent, const std::string& loadID, const std::string& name,
                                       int index) {
  // Four across, the outer ones clear of the corners where the back button stands.
  auto* root = Kit::Rect(Engine::Format("Object{0}", parent->childCount()), parent,
                         {-330.0f + 220.0f * static_cast<float>(parent->childCount() % 4), 40}, {220, 260});
  auto* picture = Kit::Button("Picture", root, {0, 40}, {150, 150});
  // Disabled until the game is complete, yet shown in its own colours: the glow marks it tappable.
  picture->transition = Engine::Selectable::Transition::None;
  picture->GetComponent<Engine::Image>()->preserveAspect = true;
  picture->GetComponent<Engine::Image>()->SetSprite(
      ::Resources::Load<Engine::Sprite>(Engine::Format("match{0}/Images/{1}", loadID, name)));
  auto* hearts = Kit::Rect("Hearts", root, {0, 60}, {10, 10});
  for (int i = 0; i < 3; ++i) {
    auto* heart = Kit::Image("Heart", hearts, {}, {24, 24});
    heart->raycastTarget = false;
    heart->SetSprite(::Resources::Load<Engine::Sprite>("match_common/heart"));
    heart->SetColor({1, 1, 1, 0});
  }
  auto type = static_cast<AnimationType>(index % 9);
  // The red lamp only on an object whose reaction blinks it.
  Engine::Image* dots = nullptr;
  if (type == AnimationType::RedOnOff) {
    dots = Kit::Image("RedDots", root, {60, 100}, {30, 30});
    dots->raycastTarget = false;
    Theme::SetProp(dots, Theme::Prop::Lamp, {0.9f, 0.2f, 0.2f, 1});
  }
  auto* tag = BuildNameTag(root, name);
  // The state reads its word and children as it wakes: added last.
  tag->gameObject()->SetActive(false);
  auto* state = tag->gameObject()->AddComponent<MatchSecAnimationState>();
  state->animateOBJ = picture->gameObject();
  if (dots) state->animRedDots = dots->gameObject();
  state->animHeartDots = hearts;
  state->animationType = type;
  state->isHeartAnimGo = true;
  tag->gameObject()->SetActive(true);
  return root->gameObject();
}

namespace {

MatchSecDragParts* BuildTile(Transform* parent, Transform* canvas) {
  auto* tile = Kit::Image("Tile", parent, {}, {120, 80});
  // White: the word's colour tints it.
  tile->SetSprite(Theme::PropSprite(Theme::Prop::Tile));
  auto* word = Kit::Text("Text", tile->transform(), {}, {110, 75});
  // The size the word takes in its name tag once placed.
  word->SetFontSize(35);
  // The tile's word and background are the first two hits under the finger; a tag's text the third.
  word->raycastTarget = true;
  auto* highlight = Kit::Image("Highlight", tile->transform(), {}, {130, 90});
  highlight->raycastTarget = false;
  highlight->SetColor({1, 1, 0.6f, 0.6f});
  highlight->SetSprite(Theme::RoundedSprite(Engine::Color::white()));
  highlight->gameObject()->SetActive(false);
  auto* parts = tile->gameObject()->AddComponent<MatchSecDragParts>();
  parts->thisImage = tile;
  parts->uiText = word;
  parts->dragParent = canvas;
  return parts;
}

// The strip the word tiles sit in, scrolled sideways.
Engine::RectTransform* BuildStrip(Engine::Transform* root) {
  auto* strip = Kit::Rect("Strip", root, {0, -190}, {900, 100});
  auto* scroll = strip->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->vertical = false;
  auto* content = Kit::Rect("Content", strip, {}, {900, 100});
  auto* layout = content->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->spacing = 20;
  scroll->content = content;
  return content;
}

// The counter, the pop-up and the tile maker. The counter subscribes before the pop-up, whose
// end check reads the new count.
void BuildTileMaker(Engine::Transform* root, Engine::RectTransform* content, MatchSecGameManager* m) {
  auto* counter = Kit::Rect("CountPanel", root, {}, {10, 10})->gameObject()->AddComponent<MatchSecCountUI>();
  auto* popup = Kit::Rect("PopUp", root, {}, {10, 10})->gameObject()->AddComponent<MatchSecPopUpTextUI>();
  popup->counter = counter;
  popup->host = m;
  auto* generatorObject = Kit::Rect("Generator", root, {}, {10, 10})->gameObject();
  auto* generator = generatorObject->AddComponent<MatchSecDragPartsGenerator>();
  generator->content = content;
  generator->countPanel = counter;
  Engine::Ref<Transform> canvasRef = root;
  generator->dragParts = [canvasRef](Transform* parent) { return BuildTile(parent, canvasRef.Get()); };
  m->dragPartsGenerator = generator;
}

// The two clear screens that hold touches back, hidden.
void BuildBlockers(Engine::Transform* root, MatchSecGameManager* m) {
  auto* blocker = Kit::Image("BlockAll", root, {}, {1000, 500});
  blocker->SetColor({0, 0, 0, 0});
  blocker->gameObject()->SetActive(false);
  Kit::Rect("BlockAllScreen", root, {}, {10, 10})
      ->gameObject()
      ->AddComponent<MatchSecBlockAllScreen>()
      ->blocker = blocker->gameObject();
  auto* blockPanel = Kit::Image("BlockPanel", root, {}, {1000, 500});
  blockPanel->SetColor({0, 0, 0, 0});
  blockPanel->gameObject()->SetActive(false);
  m->blockPanel = blockPanel->gameObject();
}

Engine::Button* BuildFinalCheckButton(Engine::Transform* root) {
  auto* check = Kit::Button("FinalCheckButton", root, {400, 200}, {140, 80});
  auto* checkLabel = Kit::Text("Label", check->transform(), {}, {130, 70});
  checkLabel->SetFontSize(34);
  checkLabel->SetText("Done");
  return check;
}

void Build(Engine::Scene) {
  auto stage =
      Kit::BuildStage<MatchSecGameManager>({.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* m = stage.manager;
  auto* root = stage.root;
  m->backGroundImage = Kit::Image("Background", root, {}, {1000, 500});
  m->backGroundImage->raycastTarget = false;
  m->backGroundImageSecondLayer = Kit::Image("Background2", root, {}, {1000, 500});
  m->backGroundImageSecondLayer->raycastTarget = false;
  m->mainParent = Kit::Rect("ModelPanel", root, {0, 40}, {1000, 320});
  m->defaultObject = &BuildPictureObject;
  BuildTileMaker(root, BuildStrip(root), m);
  BuildBlockers(root, m);
  m->finalCheckButton = BuildFinalCheckButton(root);
  auto* hand = Kit::HandImage("TutorialHand", root, {}, {70, 70});
  hand->preserveAspect = true;
  m->tutorialHnad = hand->gameObject();
  m->backButton = stage.backButton;
  stage.Activate();
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymePlay>("MasterTableRhymePlay");
}

}  // namespace ExerciseMatchSec
