/*
 * Builds the word tracing scene in code and registers it with its letter templates and row table.
 * Build gets a manager and a root from the shared stage kit, then lets one helper after another
 * hang its objects under that root and store them in the manager's fields. The scroll and the
 * writing manager must exist before BuildArrow, which links them with the arrow. Activating the
 * stage is the last step, once these fields are filled.
 */
#include "activities/reading_writing/tracing_words/TracingWordsScene.h"

#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/reading_writing/trace_parts/TraceSceneParts.h"
#include "activities/reading_writing/tracing_words/TracingWords.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/anim/Material.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using Lessons::ContentRowLookup;

namespace Theme = EngineCore::UI::Theme;

namespace TracingWords {

namespace Kit = Activities::SceneKit;
using TraceScenes::Plain;

namespace {

void BuildCapture(TracingWordsManager* m, Engine::Transform* canvas) {
  // The capture and its screenshot component sit on this outer object, which stays active; only
  // the CaptureFrame child below is switched off.
  auto* object = Kit::Rect("ScreenCapture", canvas, {}, {1000, 500});
  auto* capture = object->gameObject()->AddComponent<Zentri::ColoringScreenCapture>();
  capture->screenshot = object->gameObject()->AddComponent<Zentri::Screenshot>();
  auto* root = Kit::Rect("CaptureFrame", object, {}, {840, 480});
  capture->frame = Plain("Frame", root, {}, {840, 480}, EngineCore::UI::Theme::kLightPanel);
  // Smaller than the frame by 40 by 30, so a border of 20 shows at the sides and 15 above and
  // below.
  capture->image = Plain("Picture", root, {}, {800, 450});
  capture->animator = Kit::TriggerAnimator(root->gameObject(), "CaptureFrame", {{"Play", 0.5f, ""}});
  root->gameObject()->SetActive(false);
  capture->root = root->gameObject();
  m->capture = capture;
}

// A plate of the review: the word's picture (child 0, its picture first) and the word (child 1).
void Plate(Engine::Transform* layout, int i, Engine::Vector2 at) {
  auto* plate =
      Plain(Engine::Format("Plate{0}", i), layout, at, {220, 200}, {0.98f, 0.93f, 0.82f, 1})->transform();
  auto* pictureHolder = Kit::Rect("PictureHolder", plate, {0, 60}, {90, 90});
  Plain("Picture", pictureHolder, {}, {90, 90});
  // The holder starts empty. In the review the traced word hangs under it, which makes the plate
  // the parent of the word's parent, so an extra level in between would break that relation.
  Kit::Rect("WordHolder", plate, {0, -20}, {200, 100});
}

// The stage the letters are traced on, which scrolls along the word.
TracingWordsScroll* BuildTracingStage(TracingWordsManager* m, Engine::Transform* root) {
  // At the scale set below, a 560-high letter template takes 420 units and so fits the 500 of this
  // rectangle.
  auto* stageImage = Kit::Image("TracingStage", root, {}, {1000, 500});
  // With alpha 0 the image shows nothing itself; it serves as the holder of the scroll component
  // and the letters.
  stageImage->SetColor({1, 1, 1, 0});
  // Letters are laid out taller than the screen: the stage shows them at three quarters.
  stageImage->rectTransform()->SetLocalScale({0.75f, 0.75f, 1});
  m->tracingStage = stageImage->rectTransform();
  auto* scroll = stageImage->gameObject()->AddComponent<TracingWordsScroll>();
  m->scrollManager = scroll;
  return scroll;
}

// The writing's manager and the point it lays along a stroke (its template kept hidden).
TracingWordsWritingManager* BuildWriting(TracingWordsManager* m, Engine::Transform* root) {
  auto* writingObject = Kit::Rect("WritingManager", root, {}, {0, 0});
  auto* writing = writingObject->gameObject()->AddComponent<TracingWordsWritingManager>();
  auto* point = Plain("Point", writingObject, {}, {64, 64}, {0.55f, 0.33f, 0.2f, 1});
  point->SetSprite(TraceScenes::Dot({1, 1, 1, 1}));
  // Switched off, the template itself never shows as a stray dot, while loadPoint still refers to
  // it.
  point->gameObject()->SetActive(false);
  writing->loadPoint = point->gameObject();
  // Despite its name, this field holds a material, tinted through its _Color property.
  writing->cookieTexture = Engine::Material::Create("UI/Default");
  writing->cookieTexture->SetColor("_Color", {0.85f, 0.6f, 0.3f, 1});
  m->writingManager = writing;
  return writing;
}

// The keyword's picture on its tag.
void BuildKeywordTag(TracingWordsManager* m, Engine::Transform* root) {
  auto* tag = Plain("KeywordTag", root, {-330, 120}, {200, 200}, {1, 0.9f, 0.6f, 1})->transform();
  Plain("Picture", tag, {}, {160, 160});
  Kit::TriggerAnimator(tag->gameObject(), "KeywordTag", {{"Play", 0.5f, ""}});
  m->keywordTag = tag;
}

// The review's two layouts, of two plates and of four.
void BuildReview(TracingWordsManager* m, Engine::Transform* root) {
  // The order of the layouts counts: the one for two words is found as child 0 and the one for
  // four as child 1, so a new child belongs after them.
  auto* review = Kit::Rect("ReviewStage", root, {}, {1000, 500});
  auto* few = Kit::Rect("Layout0", review, {}, {1000, 500});
  // Centres at -160 and 160 leave 100 units between two plates 220 wide.
  for (int i = 0; i < 2; ++i) Plate(few, i, {-160.0f + 320 * i, -20});
  auto* many = Kit::Rect("Layout1", review, {}, {1000, 500});
  // Centres run -360, -120, 120, 360. The plates then span -470 to 470 with gaps of 20, inside the
  // 1000-wide layout.
  for (int i = 0; i < 4; ++i) Plate(many, i, {-360.0f + 240 * i, -20});
  m->reviewStage = review;
}

// The arrow the child drags along a stroke, with its bag.
void BuildArrow(TracingWordsManager* m, Engine::Transform* root, TracingWordsWritingManager* writing,
                TracingWordsScroll* scroll) {
  // This clear image is the touch area, and it is wider than the bag seen on it: 50 units from
  // centre to side against 28. A press can thus land on the handle and still be refused by the
  // Press rule, whose `take` limit is tighter: on the 1000 by 500 screen, 45 pixels from the start
  // is 0.45 world units, beyond 0.4.
  auto* handle = Kit::Image("Arrow", root, {}, {100, 100});
  handle->SetColor({1, 1, 1, 0});
  auto* bag = Plain("Bag", handle->transform(), {}, {56, 56}, {0.95f, 0.5f, 0.25f, 1});
  bag->SetSprite(TraceScenes::Dot({1, 1, 1, 1}));
  // Keeps the source from playing by itself as soon as the object becomes active.
  handle->gameObject()->AddComponent<Engine::AudioSource>()->playOnAwake = false;
  auto* arrow = handle->gameObject()->AddComponent<TracingWordsArrow>();
  arrow->bag = bag;
  arrow->arrowCollider = handle;
  arrow->manager = m;
  arrow->writingManager = writing;
  arrow->scrollManager = scroll;
  // The scroll and the arrow refer to each other, so the scroll's side can be filled in only now
  // that the arrow exists.
  scroll->arrow = arrow;
  scroll->manager = m;
  m->arrow = arrow;
}

// The effects of a stroke and of a word done.
void BuildEffects(TracingWordsManager* m, Engine::Transform* root) {
  m->smokeFX = Kit::Effect("SmokeFX", root, 1);
  m->successLFX = Kit::Effect("SuccessLFX", root, 1);
  m->successRFX = Kit::Effect("SuccessRFX", root, 1);
  m->strokeFX = Kit::Effect("StrokeFX", root, 0.5f);
}

// The round gauge on a plate of its own.
void BuildGauge(TracingWordsManager* m, Engine::Transform* root) {
  // The stage is built with its own gauge turned off, so this is the one the manager counts on.
  auto* gauge = Kit::Gauge(root);
  m->countingUI = gauge;
  m->countUIbg = Plain("GaugeBackground", gauge->transform(), {}, {150, 40}, {1, 1, 1, 0.6f});
  Theme::SetProp(m->countUIbg, Theme::Prop::Plate, {1, 0.85f, 0.5f, 1});
  // The plate is added after the gauge's own parts, so it has to move to the front of the child
  // list to lie behind them.
  m->countUIbg->transform()->SetAsFirstSibling();
}

void Build(Engine::Scene) {
  auto stage = Kit::BuildStage<TracingWordsManager>(
      {.manager = "TracingWordsManager", .canvasFirst = true, .canvasWaits = true, .gauge = false});
  auto* m = stage.manager;
  auto* root = stage.root;
  // Added ahead of the groups below so that it lies behind them. The sun's offset counts from the
  // top right corner: on this 1000 by 500 rectangle, whose corner is (500, 250) from the centre,
  // (320, 110) puts it at (180, 140). Moving it can bring it under the score counter.
  Theme::SetDaySceneWithSun(Plain("Background", root, {}, {1000, 500}), {0.93f, 0.96f, 0.99f, 1},
                            kSunFromTopRight);
  auto* scroll = BuildTracingStage(m, root);
  auto* writing = BuildWriting(m, root);
  BuildKeywordTag(m, root);
  BuildReview(m, root);
  BuildArrow(m, root, writing, scroll);
  BuildEffects(m, root);
  BuildGauge(m, root);
  // Starts fully clear. It follows the play objects, so it covers them once it gains alpha, while
  // the capture built next lies above it.
  m->fade = Plain("Fade", root, {}, {1000, 500}, {1, 1, 1, 0});
  BuildCapture(m, root);
  m->backButton = stage.backButton;
  stage.Activate();
}

}  // namespace

void RegisterTracingWordsScene() {
  RegisterLetterTemplates();
  // Only the function is handed over here; the objects are made when the scene loads. Build keeps
  // nothing between runs, so opening the scene again gives a fresh set.
  Engine::SceneManager::RegisterScene("Zentri_Exercise_TracingWords", &Build);
  ContentRowLookup::Use<Orvane::MasterTableZentriTracingWords>("MasterTableZentriTracingWords");
}

}  // namespace TracingWords
