#pragma once
// Builders of activity scenes in code: the generic scene builders (engine/widgets/SceneBuilders.h)
// under their activity names, the activity's back button, gauge and tutorial hand, and animators whose
// triggers each play a clip of a set length that may call a named operation when it ends.
//
//   auto* canvas = SceneKit::Canvas("Canvas");
//   auto* panel = SceneKit::Rect("QuestionPanel", canvas->transform());
//   SceneKit::TriggerAnimator(panel->gameObject(), "QuestionPanel",
//                             {{"Appear", 1.0f}, {"Out", 0.5f, "DoneTrainOut"}});
//
// The operation named by a clip's end event is sent with SendMessage to the components of the
// animator's object, which register it in their Awake (OnMessage).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/SceneBuilders.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Lessons {
class LessonGaugeCountCountingUI;
}  // namespace Lessons
class TutorialHands;

namespace Activities::SceneKit {

// What a clip does to the pictures of the animated object and its children while it plays.
enum class ClipFade {
  None,
  In,   // from transparent to opaque over the clip
  Out,  // from opaque to transparent over the clip; they stay transparent after it
};

// One trigger of an animator: the clip it plays, its length, the operation called at its end, and
// its fade.
struct TriggerClip {
  TriggerClip() = default;
  // `{"Appear", 1.0f}` or `{"Out", 0.5f, "DoneTrainOut"}`.
  TriggerClip(std::string trigger, float length = 0.5f, std::string endEvent = {},
              ClipFade fade = ClipFade::None)
      : trigger(std::move(trigger)), length(length), endEvent(std::move(endEvent)), fade(fade) {}

  std::string trigger;
  float length = 0.5f;
  std::string endEvent;
  ClipFade fade = ClipFade::None;
};

// A controller of one layer: a resting state "Entry" without length and, per trigger, a state of
// that name reached from any state, playing its clip once and going back to "Entry" at its end.
std::shared_ptr<Engine::AnimatorController> TriggerController(std::string name,
                                                              const std::vector<TriggerClip>& clips);
// An animator with that controller on `object`.
Engine::Animator* TriggerAnimator(Engine::GameObject* object, std::string name,
                                  const std::vector<TriggerClip>& clips);
// A hand's "fadein" and "fadeout" triggers, each fading its pictures in or out over `seconds`.
std::vector<TriggerClip> FadeClips(float seconds = 0.5f);

// The generic builders, under their activity names.
using EngineCore::UI::SceneBuilders::Button;
using EngineCore::UI::SceneBuilders::Canvas;
using EngineCore::UI::SceneBuilders::EnsureEventSystem;
using EngineCore::UI::SceneBuilders::IconButton;
using EngineCore::UI::SceneBuilders::Image;
using EngineCore::UI::SceneBuilders::LabelledButton;
using EngineCore::UI::SceneBuilders::Rect;
using EngineCore::UI::SceneBuilders::ScreenInUnits;
using EngineCore::UI::SceneBuilders::Text;

// A picture of `color` that lets touches through.
Engine::Image* Still(std::string name, Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size,
                     Engine::Color color);
// A picture of `color` that takes touches when `taps` (else as `Still`).
Engine::Image* Plain(std::string name, Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size,
                     Engine::Color color, bool taps);

// The scene's main camera ("Main Camera", tagged so, with the audio listener) at `at`, orthographic
// with a half-height of `size` world units.
Engine::Camera* OrthographicCamera(Engine::Vector3 at, float size = 5);
// The same main camera, in perspective with a vertical field of view of `fieldOfView` degrees.
Engine::Camera* PerspectiveCamera(Engine::Vector3 at, float fieldOfView = 60);

// The corner controls' side and their distance from the screen's edges, in canvas units.
inline constexpr float kCornerControlSize = 80;
inline constexpr float kCornerMargin = 12;
// The activity's back button ("BackButton"), pinned to the top left corner of `parent` (the
// canvas: the screen), so that at every shape it stands in the screen's corner, in the margin the
// screen leaves beyond the layout where there is one.
Engine::Button* BackButton(Engine::Transform* parent);
// The tutorial's pointing hand: an image of the theme's hand that takes no taps. Placed on a point
// (its position, or a move of it), it lies beside the point, its fingertip just down and right of
// it, so that it does not cover what it points at.
Engine::Image* HandImage(std::string name, Engine::Transform* parent, Engine::Vector2 position = {},
                         Engine::Vector2 size = {80, 80});
// The round gauge ("Gauge"), pinned to the top right corner of `parent` level with the back
// button, with its count text ("GaugeCount") when `countText`.
Lessons::LessonGaugeCountCountingUI* Gauge(Engine::Transform* parent, bool countText = true);
// The tutorial hand over the whole screen ("TutorialHand"): start and end marks
// ("TutorialStart", "TutorialEnd") at their places and the hidden hand ("Hand") on the start mark,
// none of them taking taps.
TutorialHands* TutorialHandMarks(Engine::Transform* parent, Engine::Vector2 start, Engine::Vector2 end);
// A particle effect on its own child object.
Engine::ParticleSystem* Effect(std::string name, Engine::Transform* parent, float duration = 1);
// A skeletal figure with animations of the given lengths.
Engine::SkeletonGraphic* Figure(std::string name, Engine::Transform* parent,
                                const std::vector<std::pair<std::string, float>>& animations);

}  // namespace Activities::SceneKit
