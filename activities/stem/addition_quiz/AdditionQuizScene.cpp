/*
 * Builds the quiz's object tree in code and registers it so that it can be loaded by scene name.
 * BuildQuizScene sets up the common stage, adds the sum, the tray, the choices and the recorder to
 * its root, hands the manager its references and activates the stage at the end. The parts that
 * appear later are created hidden, either inactive, switched off or with zero alpha. Object names
 * and animator trigger names are strings shared with the components, so both sides have to change
 * together.
 */
#include "activities/stem/addition_quiz/AdditionQuizScene.h"
#include "activities/common/ActivityStage.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/common/recorder/RecordButton.h"
#include "activities/stem/addition_quiz/AdditionQuizRenewalManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace Addition {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;

namespace {

constexpr Engine::Color kInk{0.2f, 0.2f, 0.3f, 1};
constexpr Engine::Color kGold{1, 0.8f, 0.2f, 1};

Engine::Text* Label(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                    Engine::Vector2 size, const std::string& text, int fontSize) {
  auto* label = Kit::Text(name, parent, at, size);
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(kInk);
  // Labels lie on top of tiles and boxes, and must let the pointer through to them.
  label->raycastTarget = false;
  label->alignment = Engine::TextAnchor::MiddleCenter;
  return label;
}

// A box of the sum: white, with its question mark, its number, its outline and a sparkle.
void Box(Engine::Transform* panel, int i, float x) {
  auto* blank = Kit::Image("blank_" + std::to_string(i), panel, {x, 0}, {110, 110});
  // An empty place to fill: the box shows over it once its number is asked for.
  EngineCore::UI::Theme::SetProp(blank, EngineCore::UI::Theme::Prop::Slot, {0.85f, 0.9f, 1, 1});
  blank->raycastTarget = false;
  // Created after the blank, so it is drawn over it. While the box is inactive the blank shows in
  // its place.
  auto* box = Kit::Image("back_" + std::to_string(i), panel, {x, 0}, {110, 110});
  EngineCore::UI::Theme::StylePanel(box, EngineCore::UI::Theme::kLightPanel);
  // The line hangs just under the box: the box ends at -55 and the line begins at -57.
  auto* light = Kit::Image("light", box->transform(), {0, -62}, {110, 10});
  light->SetColor({kGold.r, kGold.g, kGold.b, 0});
  light->raycastTarget = false;
  auto* mark = Label("mark", box->transform(), {}, {110, 110}, "?", 64);
  mark->gameObject()->SetActive(false);
  auto* number = Label("number", box->transform(), {}, {110, 110}, "", 60);
  // The number, like the light, is active but has zero alpha, so it is seen only once its colour
  // is raised.
  number->SetColor({kInk.r, kInk.g, kInk.b, 0});
  Kit::Effect("Sparkle", box->transform(), 0.6f);
  // Added after the children, so the mark, number, light and sparkle exist from the component's
  // first moment.
  box->gameObject()->AddComponent<AdditionQuizQuestion>();
  box->gameObject()->SetActive(false);
}

// A sign of the sum with the outline the review lights.
void Sign(Engine::Transform* panel, const char* name, const char* text, float x) {
  // As high as the boxes, so that its line is never dropped.
  auto* sign = Label(name, panel, {x, 0}, {90, 110}, text, 60);
  sign->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  sign->SetColor(EngineCore::UI::Theme::kLightInk);
  auto* outline = Kit::Image("Outline", sign->transform(), {0, -44}, {64, 8});
  outline->SetColor(kGold);
  outline->raycastTarget = false;
  outline->SetEnabled(false);
}

// The sum: two boxes added, the equals sign and the answer's box.
void BuildQuestionPanel(Engine::Transform* root) {
  // Boxes stand 250 apart with the signs halfway between. Box 0 ends at -195 and the plus begins
  // at -170, which leaves a gap of 25 on each side of a sign.
  auto* question = Kit::Rect("QuestionPanel", root, {0, 165}, {720, 130});
  Box(question, 0, -250);
  Sign(question, "Plus", "+", -125);
  Box(question, 1, 0);
  Sign(question, "Equal", "=", 125);
  Box(question, 2, 250);
  question->gameObject()->AddComponent<AdditionQuizQuestionPanel>();
}

// The tray of cupcakes the sum counts.
void BuildSamples(Engine::Transform* root) {
  // The size fits twenty cakes: a full row spans 9 * 84 + 70 = 826, and the two rows are centred
  // at 45 and -50. A third row would be centred at -145, below the tray's edge at -100.
  auto* tray = Kit::Rect("Samples", root, {0, -5}, {960, 200});
  auto* samples = tray->gameObject()->AddComponent<AdditionQuizSamples>();
  // The trigger names are the ones AdditionQuizSamples::ShowSamples fires, and their length
  // matches its 0.5 second fade.
  samples->animator =
      Kit::TriggerAnimator(tray->gameObject(), "Samples", {{"show", 0.5f, ""}, {"hide", 0.5f, ""}});
  samples->group = tray->gameObject()->AddComponent<Engine::CanvasGroup>();
  samples->group->alpha = 0;
  // The names are looked up by exact match with a sum's sampleSprites. A colour used in the
  // content but absent here gives invisible cakes.
  samples->cakeSprites = {{"cake_pink", {0.95f, 0.55f, 0.7f, 1}},   {"cake_blue", {0.45f, 0.65f, 0.95f, 1}},
                          {"cake_yellow", {0.98f, 0.82f, 0.3f, 1}}, {"cake_green", {0.5f, 0.82f, 0.5f, 1}},
                          {"cake_purple", {0.7f, 0.55f, 0.9f, 1}},  {"cake_orange", {0.98f, 0.62f, 0.3f, 1}}};
}

// The five number choices.
void BuildNumberPanel(Engine::Transform* root) {
  auto* choices = Kit::Rect("NumberPanel", root, {-60, -185}, {700, 110});
  auto* panel = choices->gameObject()->AddComponent<AdditionQuizNumberPanel>();
  panel->animator =
      Kit::TriggerAnimator(choices->gameObject(), "NumberPanel", {{"show", 0.4f, ""}, {"hide", 0.4f, ""}});
  panel->group = choices->gameObject()->AddComponent<Engine::CanvasGroup>();
  panel->group->alpha = 0;
  constexpr int kChoices = 5;
  for (int k = 0; k < kChoices; ++k) {
    // Each tile gets a holder of its own and sits at its centre, so a tile's home is local zero
    // whichever choice it is. The holders run from -280 to 280 in steps of 140.
    auto* holder = Kit::Rect("choice_" + std::to_string(k), choices,
                             {-280.0f + 140.0f * static_cast<float>(k), 0}, {100, 100});
    auto* tile = Kit::Image("number_" + std::to_string(k), holder, {}, {96, 96});
    EngineCore::UI::Theme::StylePanel(tile, {1, 0.9f, 0.7f, 1});
    auto* number = tile->gameObject()->AddComponent<AdditionQuizNumber>();
    number->numText = Label("Text", tile->transform(), {}, {96, 96}, "", 56);
    number->animator = Kit::TriggerAnimator(tile->gameObject(), "Number", {{"affordance", 1.0f, ""}});
  }
}

// The button that records the child saying the answer, with its time ring and speech bubble.
void BuildRecordButton(Engine::Transform* root) {
  // Stands clear of the choices: the last tile ends at -60 + 280 + 48 = 268 and this button begins
  // at 345.
  auto* recordTap = Kit::Button("RecordButton", root, {400, -185}, {110, 110});
  EngineCore::UI::Theme::StyleButton(recordTap, {0.85f, 0.3f, 0.35f, 1});
  Kit::TriggerAnimator(recordTap->gameObject(), "RecordButton",
                       {{"Normal", 0.2f, ""}, {"Selected", 0.2f, ""}, {"Disabled", 0.2f, ""}});
  auto* button = recordTap->gameObject()->AddComponent<Speaking::RecordButton>();
  // The ring is 10 larger than the button, so it shows 5 beyond each side. It lies over the button
  // and therefore must not take its taps.
  button->recordingTimeIndicatorImage = Kit::Image("Indicator", recordTap->transform(), {}, {120, 120});
  button->recordingTimeIndicatorImage->raycastTarget = false;
  // A ring that fills as the recording time runs.
  button->recordingTimeIndicatorImage->type = Engine::Image::Type::Filled;
  button->recordingTimeIndicatorImage->SetFillAmount(0);
  button->recordingTimeIndicatorImage->SetColor({1, 0.85f, 0.3f, 0.6f});
  button->recordingTimeIndicatorImage->SetSprite(
      EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::Ring));
  EngineCore::UI::Theme::SetIcon(recordTap, EngineCore::UI::Theme::Icon::Record);
  button->particles.push_back(Kit::Effect("Voice", recordTap->transform(), 0.5f));
  auto* bubble = Kit::Image("Bubble", recordTap->transform(), {-20, 110}, {220, 70});
  bubble->raycastTarget = false;
  EngineCore::UI::Theme::SetProp(bubble, EngineCore::UI::Theme::Prop::Card, {0.85f, 0.3f, 0.35f, 1});
  Label("BubbleText", bubble->transform(), {}, {210, 64}, "", 34);
  // Hidden until the button's component shows it; the text inside starts empty.
  bubble->gameObject()->SetActive(false);
  button->speechBubble = bubble->gameObject();
}

// The recorder and its three score stamps.
Speaking::RecordManager* BuildRecorder(Engine::Transform* root) {
  auto* recorder = GameObject::Create("RecordManager")->AddComponent<Speaking::RecordManager>();
  // scoreStamp keeps this order, from the lowest score to the best, so a new stamp has to go in at
  // its rank.
  const std::pair<const char*, Engine::Color> stamps[] = {
      {"TryAgain", {0.6f, 0.6f, 0.65f, 1}}, {"Good", {0.4f, 0.75f, 0.45f, 1}}, {"Awesome", kGold}};
  for (const auto& [name, color] : stamps) {
    // The stamps share one place, so they start hidden and are meant to be shown one at a time.
    auto* stamp = Kit::Image(name, root, {400, 40}, {150, 150});
    EngineCore::UI::Theme::StylePanel(stamp, color);
    stamp->raycastTarget = false;
    // The name is a plain char pointer; going through std::string compares the text and not the
    // address.
    Label("Text", stamp->transform(), {}, {150, 150}, name == std::string("TryAgain") ? "Try again" : name,
          30);
    stamp->gameObject()->SetActive(false);
    recorder->scoreStamp.emplace_back(stamp->gameObject());
  }

  return recorder;
}

}  // namespace

void BuildQuizScene(Engine::Scene) {
  auto stage = Kit::BuildStage<AdditionQuizRenewalManager>({.manager = "GameManager", .canvasFirst = true});
  auto* root = stage.root;
  BuildQuestionPanel(root);
  BuildSamples(root);
  BuildNumberPanel(root);
  BuildRecordButton(root);
  auto* m = stage.manager;
  // Built after the tray, because the stamps overlap its right end and have to be drawn over the
  // cakes.
  m->recordButton = BuildRecorder(root);
  m->backButton = stage.backButton;
  m->countingUI = stage.gauge;
  // Comes last, when the panels exist and the manager holds its recorder, back button and gauge.
  stage.Activate();
}

void RegisterQuizScene() {
  Engine::SceneManager::RegisterScene(AdditionQuizRenewalManager::kSceneName, &BuildQuizScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemAdditionQuiz>("MasterTableZentri2StemAdditionQuiz");
}

}  // namespace Addition
