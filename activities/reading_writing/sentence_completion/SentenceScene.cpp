#include "activities/reading_writing/sentence_completion/SentenceScene.h"

#include <memory>
#include <string>
#include <utility>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/reading_writing/sentence_completion/SentenceGameManager.h"
#include "activities/reading_writing/sentence_completion/SentenceLook.h"
#include "activities/reading_writing/trace_parts/TraceSceneParts.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using Lessons::ContentRowLookup;

namespace ReadSentence {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

using TraceScenes::Plain;

constexpr float kStageGap = 1200;
constexpr float kSceneryHeight = 600;
constexpr float kJointWidth = 18;

// A drawn piece fixed to one edge (`side` 0 left, 1 right) of `parent`, following it as it is sized.
Engine::Image* OnEdge(const char* name, Engine::Transform* parent, float side, Engine::Vector2 at,
                      Engine::Vector2 size, std::shared_ptr<Engine::Sprite> sprite) {
  auto* image = Plain(name, parent, at, size);
  image->rectTransform()->SetAnchorMin({side, 0.5f});
  image->rectTransform()->SetAnchorMax({side, 0.5f});
  image->rectTransform()->SetAnchoredPosition(at);
  Look::Show(image, std::move(sprite));
  return image;
}

// A side pipe of the sentence: its inner end has a joint that meets the sentence's own; the left
// one comes from a valve, the right one turns down into a spout over a flower.
void SidePipe(const char* name, const char* line, Engine::Transform* stage, bool left) {
  auto* sp = Kit::Rect(name, stage, {0, 80}, {100, 150});
  auto* pipe = Plain(line, sp, {}, {100, 100});
  Look::Show(pipe, Look::PipeBody());
  auto* t = pipe->transform();
  float inner = left ? 1.0f : 0.0f, outer = 1 - inner, out = left ? -1.0f : 1.0f;
  OnEdge("Joint", t, inner, {-out * kJointWidth / 2, 0}, {kJointWidth, 120}, Look::PipeJoint());
  if (left) {
    OnEdge("Cap", t, outer, {-kJointWidth / 2, 0}, {kJointWidth, 120}, Look::PipeJoint());
    // Clear of the back button above the pipe's end.
    OnEdge("Valve", t, outer, {110, 88}, {75, 100}, Look::Valve());
  } else {
    OnEdge("Spout", t, outer, {6, -25}, {60, 150}, Look::Spout());
    OnEdge("Flower", t, outer, {6, -150}, {70, 98}, Look::Flower());
  }
}

SentenceQuestCreator* Stage(int index, Engine::Transform* world, Engine::Transform* measure,
                            Engine::GameObject* hint) {
  auto* rect = Kit::Rect("Stage" + std::to_string(index), world, {kStageGap * index, 0}, {1000, 500});
  SidePipe("L_sp", "L_Line", rect, true);
  SidePipe("R_sp", "R_Line", rect, false);
  auto* pipes = Kit::Rect("PipeParent", rect, {0, 80}, {100, 150});
  auto* water = Plain("Water", rect, {0, 80}, {900, 40}, {0.55f, 0.8f, 1.0f, 0.0f});
  auto* rotate = Kit::Rect("PipeRotate", rect, {0, 80}, {100, 100});
  auto* bar = Kit::Rect("Examples", rect, {0, -120}, {1000, 200});
  Kit::Rect("Row0", bar, {0, 0}, {1000, 90});
  Kit::Rect("Row1", bar, {0, -90}, {1000, 90});
  auto* examples = bar->gameObject()->AddComponent<SentenceExampleCreator>();
  // Room between the word cards, whose rims stand out of their pipes.
  examples->spacing = 60;
  examples->tempTextParent = Kit::Rect("ExampleTexts", measure, {}, {10, 10});

  auto* quest = rect->gameObject()->AddComponent<SentenceQuestCreator>();
  quest->tempTextParent = Kit::Rect("QuestTexts", measure, {}, {10, 10});
  quest->pipeParent = pipes;
  quest->hintObject = hint;
  quest->waterEffectAnim = Kit::TriggerAnimator(water->gameObject(), "Water", {{"show", 2.0f, ""}});
  quest->etcEffectAnim = Kit::TriggerAnimator(rotate->gameObject(), "PipeRotate", {{"show", 1.0f, ""}});
  quest->completeEffect = Kit::Effect("CompleteFX", rect, 1);
  quest->exampleCreator = examples;
  return quest;
}

Engine::GameObject* Scenery(const char* name, const char* text, Engine::Transform* world, float x) {
  auto* rect = Kit::Rect(name, world, {x, kSceneryHeight}, {1000, 500});
  Theme::SetDayScene(Plain("Sky", rect, {}, {1000, 500}, {0.8f, 0.92f, 1.0f, 1}));
  auto* label = Kit::Text("Title", rect, {0, 150}, {800, 80});
  label->SetFontSize(48);
  label->SetText(text);
  return rect->gameObject();
}

// The bubble with the keyword's picture, hidden until a hint shows it.
Engine::Animator* HintBubble(Engine::Transform* root) {
  auto* hintRect = Kit::Image("HintBubble", root, {}, {160, 140});
  hintRect->raycastTarget = false;
  Theme::SetProp(hintRect, Theme::Prop::Card, {0.36f, 0.62f, 0.86f, 1});
  auto* picture = Kit::Rect("Picture", hintRect->transform(), {}, {140, 120});
  Plain("Image", picture, {}, {120, 100}, {1, 1, 1, 1});
  auto* hint =
      Kit::TriggerAnimator(hintRect->gameObject(), "HintBubble", {{"right", 0.5f, ""}, {"left", 0.5f, ""}});
  hintRect->gameObject()->SetActive(false);
  return hint;
}

// The intro's and the outro's sceneries and the stages of the pipeline between them.
void BuildWorld(SentenceGameManager* m, Engine::Transform* world, Engine::Transform* measure,
                Engine::GameObject* hintObject) {
  auto* intro = Scenery("IntroScene", "Let's fill the pipes!", world, 0);
  auto* fennix = Plain("Fennix", intro->transform(), {0, -60}, {160, 160}, {1, 1, 1, 1});
  fennix->SetSprite(Theme::CharacterSprite("fennix"));
  fennix->preserveAspect = true;
  m->introFennixAnim = Kit::TriggerAnimator(fennix->gameObject(), "Fennix", {{"hi", 1.0f, ""}});
  auto* outro = Scenery("OutroScene", "The water runs!", world, kStageGap);
  m->eventScenes = {intro, outro};
  m->introPos = Kit::Rect("IntroPos", world, {0, kSceneryHeight}, {10, 10});
  for (int i = 0; i < 2; ++i) m->stageObjects.push_back(Stage(i, world, measure, hintObject));
  m->standardTr = world;
}

// The count of the sentences done, on a plate in the top right corner.
void BuildCounter(SentenceGameManager* m, Engine::Transform* root) {
  auto* counterImage = Kit::Image("Counter", root, {420, 200}, {110, 70});
  counterImage->raycastTarget = false;
  Theme::SetProp(counterImage, Theme::Prop::Plate, {1, 0.8f, 0.35f, 1});
  auto* counterText = Kit::Text("Text", counterImage->transform(), {}, {100, 60});
  counterText->SetFontSize(40);
  m->numberCounter = counterImage->gameObject()->AddComponent<Common::NumberCounter>();
  m->numberCounter->text = counterText;
}

// The tutorial's hand, hidden until it shows.
Engine::Animator* HandAnim(Engine::Transform* root) {
  auto* hand = Kit::HandImage("Hand", root, {}, {70, 70});
  hand->preserveAspect = true;
  auto* animator = Kit::TriggerAnimator(hand->gameObject(), "Hand", {{"show", 0.3f, ""}, {"hide", 0.3f, ""}});
  hand->gameObject()->SetActive(false);
  return animator;
}

void Build(Engine::Scene) {
  // A garden under the pipeline; the sceneries cover it when they are in view.
  auto stage = Kit::BuildStage<SentenceGameManager>({.manager = "GameManager",
                                                     .canvasFirst = true,
                                                     .canvasWaits = true,
                                                     .sky = Engine::Color{0.62f, 0.84f, 0.52f, 1},
                                                     .skyName = "Background",
                                                     .gauge = false});
  auto* m = stage.manager;
  auto* root = stage.root;
  auto* world = Kit::Rect("World", root, {}, {1000, 500});
  // Texts that only measure words, kept out of sight.
  auto* measure = Kit::Rect("Measure", root, {0, -5000}, {10, 10});
  auto* hint = HintBubble(root);
  BuildWorld(m, world, measure, hint->gameObject());
  BuildCounter(m, root);
  m->handObject = HandAnim(root);
  m->hintObject = hint;
  m->mainCanvas = stage.canvas;
  m->backButton = stage.backButton;
  stage.Activate();
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Read_sentence_scene", &Build);
  ContentRowLookup::Use<Orvane::MasterTableReadSentenceCompletion>("MasterTableReadSentenceCompletion");
}

}  // namespace ReadSentence
