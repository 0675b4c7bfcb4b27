#include "activities/reading_writing/rhyme_trace/RhymeTraceScene.h"

#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/reading_writing/rhyme_trace/RhymeTrace.h"
#include "activities/reading_writing/trace_parts/TraceButtons.h"
#include "activities/reading_writing/trace_parts/TraceSceneParts.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/state/ExerciseLaunch.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseLaunch;

namespace Rhyme {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

using TraceScenes::Dot;
using TraceScenes::Plain;

// The character's animation states, by its integer parameter "state".
std::shared_ptr<Engine::AnimatorController> CharacterController() {
  auto controller = Engine::AnimatorController::Create("Character");
  controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
  auto& layer = controller->AddLayer("Base Layer");
  const char* states[] = {"Idle", "Ride", "Cheer"};
  for (int i = 0; i < 3; ++i) {
    layer.AddState(states[i]);
    layer.AddAnyStateTransition(states[i])
        .AddCondition(Engine::AnimatorConditionMode::Equals, static_cast<float>(i), "state")
        .canTransitionToSelf = false;
  }
  return controller;
}

// A flat stand-in for the row's character, built as a character template is: the animator on
// child 0 of child 0 (the body), and child 1 of child 0 (its shadow), hidden while it comes in.
// Its size is in model units: the game shows it 250 times as large on the arrow.
Engine::GameObject* StandInCharacter(Engine::Transform* parent) {
  auto* root = Kit::Rect("Character", parent, {}, {0.4f, 0.4f});
  auto* model = Kit::Rect("Model", root, {}, {0.4f, 0.4f});
  auto* body = Plain("Body", model, {}, {0.36f, 0.36f});
  body->SetSprite(Dot({1.0f, 0.62f, 0.3f}));
  Plain("Shadow", model, {0, -0.2f}, {0.26f, 0.05f}, {0.2f, 0.2f, 0.3f, 0.35f});
  body->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(CharacterController());
  return root->gameObject();
}

// The launched row's character template, when no resource gives it.
void RegisterCharacter() {
  const int row = ExerciseLaunch::Take().row();
  auto info = Orvane::MasterTableRhymeTracing::GetInfo(row);
  if (!info || info->Arrow.empty()) return;
  const auto path = TraceGameManager::CharacterPath(row, info->Arrow);
  if (Engine::Resources::Load(path, Engine::AssetType::Template)) return;
  Engine::Resources::Register(path, std::make_shared<Engine::TemplateAsset>(info->Arrow, &StandInCharacter));
}

// The picture to trace in its layers, and the pulse of its glow.
void BuildPicture(TraceGameManager* m, Engine::Transform* root) {
  m->imageBg = Plain("ImageBg", root, {}, {1000, 500});
  m->imageBase = Plain("ImageBase", root, {}, {400, 400});
  m->imageLine = Plain("ImageLine", root, {}, {400, 400});
  m->baseEffect = Plain("BaseEffect", root, {}, {420, 420}, {1, 1, 1, 0});
  m->characterShader = Engine::Shader::Find("Character/Cheer");
  // A pulse in and out.
  m->curve = Engine::AnimationCurve(
      {Engine::Keyframe(0, 0, 0, 2), Engine::Keyframe(0.5f, 1, 2, -2), Engine::Keyframe(1, 0, -2, 0)});
}

// The tracing space over the picture: the drawn pieces and the points of the way to trace.
Engine::Image* BuildTraceSpace(TraceGameManager* m, Engine::Transform* root) {
  auto* space = Kit::Image("TraceSpace", root, {}, {1000, 500});
  space->SetColor({1, 1, 1, 0});
  m->drawParent = Kit::Rect("Draw", space->transform(), {}, {1000, 500});
  for (int i = 0; i < 2; ++i) {
    auto* piece =
        Plain("DrawPiece" + std::to_string(i), space->transform(), {}, {40, i == 0 ? 40.0f : 24.0f});
    piece->gameObject()->SetActive(false);
    m->drawObjs.push_back(piece->gameObject());
  }
  auto* points = Kit::Rect("Points", space->transform(), {}, {1000, 500});
  m->pointParent = points;
  auto* dot = Plain("Dot", points, {}, {36, 36});
  auto* trace = dot->gameObject()->AddComponent<TracePoint>();
  for (auto c : {Engine::Color{0.95f, 0.45f, 0.4f}, Engine::Color{0.4f, 0.7f, 0.95f},
                 Engine::Color{0.5f, 0.85f, 0.45f}, Engine::Color{0.95f, 0.8f, 0.3f}})
    trace->sprite.push_back(Dot(c));
  dot->SetSprite(Dot({0.35f, 0.35f, 0.45f}));
  dot->gameObject()->SetActive(false);
  m->pointObj = dot->gameObject();
  return space;
}

// The arrow of the way to trace, with the hand that shows it.
void BuildArrow(TraceGameManager* m, Engine::Image* space) {
  auto* arrowRect = Kit::Rect("Arrow", space->transform(), {}, {60, 60});
  auto* arrow = space->gameObject()->AddComponent<TraceArrow>();
  arrow->arrowTr = arrowRect;
  arrow->sprite = Plain("Sprite", arrowRect, {}, {60, 60}, {1, 1, 1, 1 / 255.0f});
  arrow->sprite->SetSprite(Theme::IconSprite(Theme::Icon::Next));
  arrow->hand = Plain("Hand", arrowRect, {}, {60, 60}, {1, 1, 1, 1 / 255.0f});
  arrow->hand->SetSprite(Theme::PointingHandSprite());
  arrow->hand->preserveAspect = true;
  arrow->canvas = space->rectTransform();
  arrow->gameManager = m;
  m->arrow = arrow;
}

void Build(Engine::Scene) {
  RegisterCharacter();
  auto stage = Kit::BuildStage<TraceGameManager>(
      {.manager = "GameManager", .canvasFirst = true, .canvasWaits = true, .gauge = false});
  auto* m = stage.manager;
  auto* root = stage.root;
  BuildPicture(m, root);
  auto* space = BuildTraceSpace(m, root);
  auto* cover = Plain("BaseBG", root, {}, {1000, 500}, {1, 1, 1, 0});
  m->baseBG = cover;

  BuildArrow(m, space);
  m->effect.push_back(Kit::Rect("EffectIn", root, {}, {200, 200})->gameObject());
  m->effect.push_back(Kit::Rect("EffectEnd", root, {}, {200, 200})->gameObject());
  m->capture = Zentri::BuildCaptureView(root);
  m->backButton = stage.backButton;
  m->backButton->gameObject()->AddComponent<Rhyme::TraceBackButton>();
  stage.Activate();
}

}  // namespace

void RegisterTraceScene() {
  Engine::SceneManager::RegisterScene("Exercise_Trace", &Build);
  ContentRowLookup::Use<Orvane::MasterTableRhymeTracing>("MasterTableRhymeTracing");
}

}  // namespace Rhyme
