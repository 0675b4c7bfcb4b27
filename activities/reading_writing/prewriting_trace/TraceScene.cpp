#include "activities/reading_writing/prewriting_trace/TraceScene.h"

#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/reading_writing/prewriting_trace/TraceGame.h"
#include "activities/reading_writing/trace_parts/TraceButtons.h"
#include "activities/reading_writing/trace_parts/TraceSceneParts.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using Lessons::ContentRowLookup;

namespace Zentri {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

using TraceScenes::Dot;
using TraceScenes::Plain;

// The picture to trace and its group, which goes aside once it is traced.
void BuildWord(TraceGameManager* m, Engine::Transform* root) {
  // The whole screen, at every shape; sized to its picture's shape once it has one.
  m->background = Plain("Background", root, {}, Kit::ScreenInUnits());
  auto* group = Kit::Rect("WordGroup", root, {}, {400, 400});
  group->SetLocalScale({0, 0, 1});
  m->wordManager = group->gameObject()->AddComponent<TraceWordManager>();
  m->wordBase = Plain("WordBase", group, {}, {400, 400});
  m->word = Plain("Word", group, {}, {400, 400});
  m->wordEffect = Plain("WordEffect", group, {}, {400, 400}, {1, 1, 1, 0.5f});

  m->objTransform = group;
  // Kind labels of the pictures and their sizes: wide line pictures, square others.
  m->zentriType = {"prewriting_line", "prewriting_shape"};
  m->resourceSize = {Engine::Vector2{800, 400}, Engine::Vector2{400, 400}};
}

// The points of the way to trace on the tracing space over the picture.
TracePointManager* BuildPoints(Engine::Transform* drawing) {
  auto* pointsRect = Kit::Rect("Points", drawing, {}, {1000, 500});
  auto* dot = Plain("Dot", pointsRect, {}, {36, 36});
  dot->gameObject()->AddComponent<TracePointObject>();
  dot->gameObject()->SetActive(false);
  auto* points = pointsRect->gameObject()->AddComponent<TracePointManager>();
  points->pointObject = dot->gameObject();
  for (auto c : {Engine::Color{0.95f, 0.45f, 0.4f}, Engine::Color{0.4f, 0.7f, 0.95f},
                 Engine::Color{0.5f, 0.85f, 0.45f}, Engine::Color{0.95f, 0.8f, 0.3f},
                 Engine::Color{0.35f, 0.35f, 0.45f}})
    points->pointSprite.push_back(Dot(c));
  return points;
}

// The arrow of the way to trace, the glow over the picture and the touch's glow.
void BuildArrow(TraceGameManager* m, Engine::Image* space, Engine::Transform* drawing,
                TraceLoadPointManager* line) {
  auto* arrowRect = Kit::Rect("Arrow", drawing, {}, {60, 60});
  auto* arrow = space->gameObject()->AddComponent<TraceArrow>();
  space->gameObject()->AddComponent<Engine::AudioSource>()->playOnAwake = false;
  arrow->arrowTr = arrowRect;
  // A soft glow with the arrow of the way to trace on it.
  arrow->arrow[0] = Plain("Arrow0", arrowRect, {}, {60, 60}, {1, 1, 1, 0});
  arrow->arrow[0]->SetSprite(Theme::PropSprite(Theme::Prop::Glow, {0.95f, 0.55f, 0.2f, 1}));
  arrow->arrow[1] = Plain("Arrow1", arrowRect, {}, {40, 40}, {1, 1, 1, 0});
  arrow->arrow[1]->SetSprite(Theme::IconSprite(Theme::Icon::Next));
  arrow->rect = space->rectTransform();
  // A soft glow over the picture that pulses when the child is idle, and a small one under a
  // tracing finger (its template kept hidden).
  arrow->baseEffect = Plain("BaseEffect", drawing, {}, {440, 440}, {1, 1, 1, 0});
  arrow->baseEffect->SetSprite(Theme::PropSprite(Theme::Prop::Glow, {1, 0.9f, 0.5f, 1}));
  arrow->baseEffect->transform()->SetAsFirstSibling();
  arrow->curve =
      Engine::AnimationCurve({Engine::Keyframe(0, 0), Engine::Keyframe(0.5f, 0.4f), Engine::Keyframe(1, 0)});
  auto* touch = Plain("TouchEffect", space->transform(), {}, {90, 90}, {1, 1, 1, 0.8f});
  touch->SetSprite(Theme::PropSprite(Theme::Prop::Glow, {1, 0.95f, 0.6f, 1}));
  touch->gameObject()->SetActive(false);
  arrow->effObject = touch->gameObject();
  arrow->loadPointManager = line;
  arrow->gameManager = m;
  m->arrow = arrow;
}

// The tracing space over the picture: the traced and current lines, the points and the arrow.
void BuildTraceSpace(TraceGameManager* m, Engine::Transform* root) {
  auto* space = Kit::Image("TraceSpace", root, {}, {1000, 500});
  space->SetColor({1, 1, 1, 0});
  auto* back = Plain("LineBack", space->transform(), {}, {1000, 500}, {1, 1, 1, 0});
  // The lines, the dots and the arrow, centred on the picture; moved into the picture's group
  // after its show, so that they go aside with it.
  auto* drawing = Kit::Rect("Drawing", space->transform(), {}, {400, 400});
  m->charTransform.push_back(drawing);
  auto* done = Kit::Rect("LineDone", drawing, {}, {1000, 500});
  auto* current = Kit::Rect("LineCurrent", drawing, {}, {1000, 500});
  auto* piece = Plain("LinePiece", space->transform(), {}, {0, 0});
  piece->gameObject()->SetActive(false);
  auto* line = space->gameObject()->AddComponent<TraceLoadPointManager>();
  line->lineParent1 = current;
  line->lineParent2 = done;
  line->loadPoint = piece->gameObject();
  line->backImage = back;
  m->pointManager = BuildPoints(drawing);
  BuildArrow(m, space, drawing, line);
}

// The three word cards to choose from and the done button.
void BuildCards(TraceGameManager* m, Engine::Transform* root) {
  auto* cards = Kit::Rect("Cards", root, {200, 0}, {500, 400});
  for (int c = 0; c < 3; ++c) {
    auto* button = Kit::Button("Card" + std::to_string(c), cards, {0, 130.0f - 110 * c}, {320, 100});
    Plain("Picture", button->transform(), {-110, 0}, {80, 80});
    auto* text = Kit::Text("Word", button->transform(), {40, 0}, {200, 80});
    text->SetFontSize(40);
    auto* card = button->gameObject()->AddComponent<TracePhonicsCard>();
    Engine::Ref<TracePhonicsCard> ref = card;
    button->onClick.AddListener([ref, c] {
      if (ref) ref->OnClickButton(c);
    });
    m->phonicsCards.push_back(card);
  }
  auto* doneButton = Kit::Button("DoneButton", root, {400, -190}, {140, 80});
  m->doneButton = doneButton->gameObject()->AddComponent<TraceDoneButton>();
  m->phonicsObject = cards->gameObject();
}

// The written word under the picture.
void BuildWordPanel(TraceGameManager* m, Engine::Transform* root) {
  // At half the size the plate is measured in.
  auto* panelHolder = Kit::Rect("WordPanelHolder", root, {0, -170}, {1000, 256});
  panelHolder->SetLocalScale({0.5f, 0.5f, 1});
  auto* panel = Kit::Rect("WordPanel", panelHolder, {}, {1000, 256});
  Plain("Plate", panel, {}, {512, 256}, {1, 0.95f, 0.8f, 1});
  Plain("WordImage", panel, {}, {400, 160});
  m->wordPannel = panel->gameObject();
}

void Build(Engine::Scene) {
  auto stage = Kit::BuildStage<TraceGameManager>(
      {.manager = "GameManager", .canvasFirst = true, .canvasWaits = true, .gauge = false});
  auto* m = stage.manager;
  auto* root = stage.root;
  BuildWord(m, root);
  BuildTraceSpace(m, root);
  BuildCards(m, root);
  BuildWordPanel(m, root);
  m->capture = BuildCaptureView(root);
  m->backButton = stage.backButton;
  m->backButton->gameObject()->AddComponent<TraceBackButton>();
  stage.Activate();
}

}  // namespace

void RegisterTraceScene() {
  Engine::SceneManager::RegisterScene("Zentri_Exercise_Trace", &Build);
  ContentRowLookup::Use<Orvane::MasterTableZentriTrace>("MasterTableZentriTrace");
}

}  // namespace Zentri
