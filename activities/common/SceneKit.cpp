/*
 * Builds the objects of an activity scene in code and returns pointers to them for the caller to
 * wire further. Most builders make a named object through the shared Image, Rect, Text or Button
 * builders, then set sprite, colour, touch and pinning on what they got back. Animators come in
 * two steps: a list of trigger clips becomes a controller, and the controller goes onto an
 * Animator added to the object. A fade is a behaviour attached to a clip's state, which writes the
 * alpha while that state runs.
 */
#include "activities/common/SceneKit.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/components/TutorialHands.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

using Lessons::LessonGaugeCountCountingUI;

namespace Activities::SceneKit {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

namespace {

// Sets the alpha of every picture on the animated object and below it as its state's clip plays.
class FadeBehaviour : public Engine::StateMachineBehaviour {
 public:
  explicit FadeBehaviour(ClipFade fade) : fade_(fade) {}
  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int) override {
    Apply(animator, info.normalizedTime);
  }
  void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int) override {
    Apply(animator, info.normalizedTime);
  }
  // Forces the end value, because the last update can fall short of the clip's end: a fade in last
  // applied at 0.9 would leave the pictures at alpha 0.9. A state left early jumps to its fade's
  // end in the same way.
  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
    Apply(animator, 1);
  }

 private:
  void Apply(Engine::Animator& animator, float played) const {
    // Time past the clip's end is held at 1, so 1.2 gives a fade out alpha 0 and not -0.2.
    const float t = std::clamp(played, 0.0f, 1.0f);
    const float alpha = fade_ == ClipFade::In ? t : 1 - t;
    for (auto* graphic : animator.gameObject()->GetComponentsInChildren<Engine::Graphic>(true)) {
      Engine::Color c = graphic->color();
      // The alpha is replaced, not multiplied: a picture that was half transparent by design is
      // fully opaque after a fade in. Red, green and blue keep their values.
      c.a = alpha;
      graphic->SetColor(c);
    }
  }
  ClipFade fade_;
};

}  // namespace

std::shared_ptr<Engine::AnimatorController> TriggerController(std::string name,
                                                              const std::vector<TriggerClip>& clips) {
  auto controller = Engine::AnimatorController::Create(name);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Entry");
  for (const auto& c : clips) {
    controller->AddParameter(c.trigger, Engine::AnimatorControllerParameterType::Trigger);
    auto clip = Engine::AnimationClip::Create(name + "_" + c.trigger, c.length);
    // The event sits at the clip's full length, so the operation is called when the clip has
    // played through. An empty name adds no event.
    if (!c.endEvent.empty()) clip->AddEvent(Engine::AnimationEvent(c.length, c.endEvent));
    auto& state = layer.AddState(c.trigger, clip);
    if (c.fade != ClipFade::None) state.AddBehaviour(std::make_shared<FadeBehaviour>(c.fade));
    // Exit time counts in clip lengths, so 1 means after one full play.
    state.AddTransition("Entry").AfterExitTime(1);
    // The trigger's name serves as parameter, state and condition at once. Names in one list
    // therefore have to differ from each other and from "Entry", or a state name no longer means
    // one clip.
    layer.AddAnyStateTransition(c.trigger).When(c.trigger);
  }
  return controller;
}

std::vector<TriggerClip> FadeClips(float seconds) {
  return {{"fadein", seconds, "", ClipFade::In}, {"fadeout", seconds, "", ClipFade::Out}};
}

Engine::Animator* TriggerAnimator(GameObject* object, std::string name,
                                  const std::vector<TriggerClip>& clips) {
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(TriggerController(std::move(name), clips));
  return animator;
}

namespace {

// Pins a rectangle to a corner of its parent (`corner`: 0 or 1 along each axis), `margin` in from
// both of its edges, so that it stays in that corner of the screen at every shape.
void PinToCorner(Engine::RectTransform* rect, Vector2 corner, float margin) {
  // With both anchors and the pivot on the same corner, the position below is the distance from
  // the parent's corner to the rectangle's own corner, and the size does not follow the parent.
  rect->SetAnchorMin(corner);
  rect->SetAnchorMax(corner);
  rect->SetPivot(corner);
  // The sign turns the margin inward on each axis: with margin 12, corner {0, 1} gives {12, -12}
  // and corner {1, 1} gives {-12, -12}.
  rect->SetAnchoredPosition({corner.x > 0.5f ? -margin : margin, corner.y > 0.5f ? -margin : margin});
}

}  // namespace

Engine::Button* BackButton(Transform* parent) {
  auto* button = Button("BackButton", parent, {}, {kCornerControlSize, kCornerControlSize});
  PinToCorner(button->GetComponent<Engine::RectTransform>(), {0, 1}, kCornerMargin);
  EngineCore::UI::Theme::SetIcon(button, EngineCore::UI::Theme::Icon::Back);
  return button;
}

LessonGaugeCountCountingUI* Gauge(Transform* parent, bool countText) {
  auto* rect = Rect("Gauge", parent, {}, {150, 40});
  // Level with the back button's middle, in the other corner.
  PinToCorner(rect, {1, 1}, kCornerMargin);
  // Replaces the position PinToCorner set and keeps its anchors and pivot. The gauge is 40 high
  // and the button 80, so the gauge's top goes to -12 - 20 = -32 and its middle to -52, which is
  // also the button's middle (-12 - 40).
  rect->SetAnchoredPosition({-kCornerMargin, -kCornerMargin - (kCornerControlSize - 40) / 2});
  auto* gauge = rect->gameObject()->AddComponent<LessonGaugeCountCountingUI>();
  // A gold plate with a star, the count beside the star when there is one.
  auto* plate = Image("Plate", gauge->transform(), {}, {150, 40});
  plate->raycastTarget = false;
  EngineCore::UI::Theme::SetProp(plate, EngineCore::UI::Theme::Prop::Plate, {0.98f, 0.75f, 0.2f, 1});
  auto* star = Image("Star", gauge->transform(), countText ? Vector2{-42, 0} : Vector2{}, {30, 30});
  star->raycastTarget = false;
  star->SetSprite(EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Star));
  star->SetColor({0.85f, 0.45f, 0.05f, 1});
  // Without the count, `countText` stays unset and the star stands in the plate's centre, so users
  // of the gauge have to test `countText` first.
  if (countText) {
    gauge->countText = Text("GaugeCount", gauge->transform(), {14, 0}, {90, 36});
    gauge->countText->SetFontSize(24);
  }
  return gauge;
}

Engine::Image* Plain(std::string name, Transform* parent, Vector2 at, Vector2 size, Engine::Color color,
                     bool taps) {
  auto* image = Image(std::move(name), parent, at, size);
  image->raycastTarget = taps;
  image->SetColor(color);
  return image;
}

Engine::Image* Still(std::string name, Transform* parent, Vector2 at, Vector2 size, Engine::Color color) {
  return Plain(std::move(name), parent, at, size, color, false);
}

namespace {

// Each call makes another tagged camera with its own audio listener, so a scene should call just
// one of the two camera builders, once.
Engine::Camera* MainCamera(Engine::Vector3 at) {
  auto* object = Engine::GameObject::Create("Main Camera");
  object->SetTag("MainCamera");
  object->transform()->SetPosition(at);
  object->AddComponent<Engine::AudioListener>();
  return object->AddComponent<Engine::Camera>();
}

}  // namespace

Engine::Camera* OrthographicCamera(Engine::Vector3 at, float size) {
  auto* camera = MainCamera(at);
  camera->orthographic = true;
  camera->orthographicSize = size;
  return camera;
}

Engine::Camera* PerspectiveCamera(Engine::Vector3 at, float fieldOfView) {
  auto* camera = MainCamera(at);
  camera->orthographic = false;
  camera->fieldOfView = fieldOfView;
  return camera;
}

Engine::Image* HandImage(std::string name, Transform* parent, Vector2 position, Vector2 size) {
  auto* hand = Image(std::move(name), parent, position, size);
  hand->SetSprite(EngineCore::UI::Theme::PointingHandSprite());
  hand->raycastTarget = false;
  // Placed on a point, it points there from beside it: the fingertip just down and right of it.
  hand->rectTransform()->SetPivot(EngineCore::UI::Theme::kHandPivot);
  return hand;
}

TutorialHands* TutorialHandMarks(Transform* parent, Vector2 startPlace, Vector2 endPlace) {
  auto* handRoot = Rect("TutorialHand", parent, {}, {1000, 500});
  auto* hands = handRoot->gameObject()->AddComponent<TutorialHands>();
  auto* start = Image("TutorialStart", handRoot, startPlace, {20, 20});
  auto* end = Image("TutorialEnd", handRoot, endPlace, {20, 20});
  // A child of the start mark at offset zero, so the hand begins on that mark wherever it is
  // placed.
  auto* hand = HandImage("Hand", start->transform(), {}, {60, 60});
  for (auto* image : {start, end}) image->raycastTarget = false;
  // The marks only say where the hand goes; the hand points at the mark from beside it.
  for (auto* mark : {start, end}) {
    EngineCore::UI::Theme::MarkPlain(mark);
    // Hidden by a clear colour, not by switching the object off: the hand is a child of the start
    // mark, and an inactive parent would keep it from showing.
    mark->SetColor(Engine::Color::clear());
  }
  hand->gameObject()->SetActive(false);
  hands->startObject = start->transform();
  hands->destinationObject = end->transform();
  hands->hand = hand->transform();
  return hands;
}

Engine::ParticleSystem* Effect(std::string name, Transform* parent, float duration) {
  auto* object = GameObject::Create(std::move(name), parent);
  auto* effect = object->AddComponent<Engine::ParticleSystem>();
  effect->main.duration = duration;
  // The effect runs once for each Play and then stops by itself: with duration 0.5 it is no longer
  // playing 0.7 seconds later.
  effect->main.loop = false;
  effect->main.startLifetime = 0;
  effect->main.playOnAwake = false;
  // It woke playing, before these settings were made.
  effect->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  return effect;
}

Engine::SkeletonGraphic* Figure(std::string name, Transform* parent,
                                const std::vector<std::pair<std::string, float>>& animations) {
  // The name goes to both the object and its skeleton data, so it is copied here and not moved.
  auto* rect = Rect(name, parent);
  auto data = Engine::SkeletonData::Create(name);
  for (const auto& [animation, length] : animations) data->AddAnimation(animation, length);
  auto* figure = rect->gameObject()->AddComponent<Engine::SkeletonGraphic>();
  figure->skeletonDataAsset = std::move(data);
  figure->raycastTarget = false;
  return figure;
}

}  // namespace Activities::SceneKit
