#include "activities/stem/cake_addition/AdditionActivityScene.h"

#include <functional>
#include <string>

#include "activities/common/SceneKit.h"
#include "activities/stem/addition_states/CakePictures.h"
#include "activities/stem/cake_addition/AdditionActivityManager.h"
#include "engine/components/UITextOutline.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

using Lessons::ContentRowLookup;

namespace Addition {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;

namespace {

// The tray's place on the screen and below it, out of sight.
constexpr Engine::Vector2 kTrayHome{0, -110}, kTrayAway{0, -900};

// What the clips of the scene's animators do on screen: a call as a state starts and as it ends.
class StateMotion : public Engine::StateMachineBehaviour {
 public:
  using Step = std::function<void(Engine::Animator&)>;
  StateMotion(Step enter, Step exit = {}) : enter_(std::move(enter)), exit_(std::move(exit)) {}
  void OnStateEnter(Engine::Animator& a, const Engine::AnimatorStateInfo&, int) override {
    if (enter_) enter_(a);
  }
  void OnStateExit(Engine::Animator& a, const Engine::AnimatorStateInfo&, int) override {
    if (exit_) exit_(a);
  }

 private:
  Step enter_, exit_;
};

Engine::RectTransform* RectOf(Engine::Animator& a) {
  return static_cast<Engine::RectTransform*>(a.transform());
}

// A cupcake's animator: the bool "big" grows it to full size, its absence shrinks it.
std::shared_ptr<Engine::AnimatorController> CakeController() {
  auto controller = Engine::AnimatorController::Create("Cake");
  controller->AddParameter("big", Engine::AnimatorControllerParameterType::Bool);
  auto& layer = controller->AddLayer("Base Layer");
  auto sizeTo = [](float scale) {
    return std::make_shared<StateMotion>([scale](Engine::Animator& a) {
      Engine::Tweens::Kill(a.transform());
      Engine::TweenScale(a.transform(), scale, 0.2f);
    });
  };
  layer.AddState("small", Engine::AnimationClip::Create("cake_small", 0.2f)).AddBehaviour(sizeTo(0.7f));
  layer.AddState("big", Engine::AnimationClip::Create("cake_big", 0.2f)).AddBehaviour(sizeTo(1));
  auto& grow = layer.AddAnyStateTransition("big");
  grow.AddCondition(Engine::AnimatorConditionMode::If, 0, "big");
  grow.canTransitionToSelf = false;
  auto& shrink = layer.AddAnyStateTransition("small");
  shrink.AddCondition(Engine::AnimatorConditionMode::IfNot, 0, "big");
  shrink.canTransitionToSelf = false;
  return controller;
}

// A cupcake template named after its `CupcakeColor` value: the cup in its colour (the child "cup",
// which takes the taps), the cream that tops it once counted, and its animator.
std::shared_ptr<Engine::TemplateAsset> CakeTemplate(const std::string& name, Engine::Color colour) {
  auto controller = CakeController();
  auto cup = AdditionStates::CakeCupSprite();
  auto creamPicture = AdditionStates::CakeCreamSprite();
  return std::make_shared<Engine::TemplateAsset>(name, [=](Engine::Transform* parent) {
    auto* rect = Kit::Rect(name, parent, {}, {64, 64});
    auto* object = rect->gameObject();
    object->SetActive(false);
    object->transform()->SetLocalScale({0.7f, 0.7f, 1});
    auto* cupImage = Kit::Image("cup", rect, {}, {64, 64});
    cupImage->SetSprite(cup);
    cupImage->SetColor(colour);
    auto* cream = Kit::Image("cream", rect, {0, 30}, {56, 28});
    cream->SetSprite(creamPicture);
    cream->raycastTarget = false;
    object->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
    object->AddComponent<AdditionActivityCake>();
    object->SetActive(true);
    return object;
  });
}

std::shared_ptr<Engine::TemplateAsset> PickFxTemplate() {
  return std::make_shared<Engine::TemplateAsset>("PickFx", [](Engine::Transform* parent) {
    auto* fx = Kit::Effect("PickFx", parent);
    fx->gameObject()->AddComponent<Engine::RectTransform>();
    return fx->gameObject();
  });
}

// A sign of the sum between two boxes, in light ink on the night sky, with the outline the review
// lights. Its box is as high as the boxes, so that its line is never dropped.
Engine::Image* Sign(Engine::Transform* parent, const char* name, const char* text, float x) {
  auto* sign = Kit::Text(name, parent, {x, 0}, {90, 100});
  sign->SetText(text);
  sign->SetFontSize(56);
  sign->SetColor(Theme::kLightInk);
  sign->alignment = Engine::TextAnchor::MiddleCenter;
  sign->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  sign->raycastTarget = false;
  auto* outline = Kit::Image("Outline", sign->transform(), {0, -40}, {60, 6});
  outline->SetColor({1, 0.85f, 0.2f, 1});
  outline->raycastTarget = false;
  outline->SetEnabled(false);
  return outline;
}

// One box of the sum: its card, the number with its outline, and the sparkle of its reveal.
void Box(Engine::Transform* questions, int i) {
  auto* box = Kit::Image("back_" + std::to_string(i), questions,
                         {-220.0f + 220.0f * static_cast<float>(i), 0}, {110, 100});
  box->gameObject()->SetActive(false);
  Theme::SetProp(box, Theme::Prop::Card, {0.95f, 0.55f, 0.6f, 1});
  box->raycastTarget = false;
  auto* number = Kit::Text("number", box->transform(), {}, {110, 100});
  number->SetFontSize(56);
  number->SetColor({0.2f, 0.2f, 0.3f, 0});
  number->alignment = Engine::TextAnchor::MiddleCenter;
  auto* ring = number->gameObject()->AddComponent<VeskUI::UITextOutline>();
  ring->effectColor = {1, 0.85f, 0.2f, 0};
  ring->outlineSize = 3;
  Kit::Effect("fx", box->transform());
  box->gameObject()->AddComponent<AdditionActivityQuestion>();
  box->gameObject()->SetActive(true);
}

// The tray: its slide in and out, the cupcake templates and the effect of a group's last tap.
void Tray(Engine::Transform* root) {
  auto* tray = Kit::Rect("Samples", root, kTrayAway, {1000, 300});
  tray->gameObject()->SetActive(false);
  auto controller = Kit::TriggerController("Samples", {{"show", 0.5f, ""}, {"hide", 0.5f, ""}});
  auto slideTo = [](Engine::Vector2 to) {
    return std::make_shared<StateMotion>([to](Engine::Animator& a) {
      Engine::Tweens::Kill(a.transform());
      Engine::TweenAnchorPos(RectOf(a), to, 0.5f).SetEase(Engine::Ease::OutQuad);
    });
  };
  controller->layers.front().FindState("show")->AddBehaviour(slideTo(kTrayHome));
  controller->layers.front().FindState("hide")->AddBehaviour(slideTo(kTrayAway));
  tray->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
  auto* samples = tray->gameObject()->AddComponent<AdditionActivitySamples>();
  samples->cakePrefabs = {CakeTemplate("cake_pink", {0.95f, 0.55f, 0.7f, 1}),
                          CakeTemplate("cake_blue", {0.45f, 0.65f, 0.95f, 1}),
                          CakeTemplate("cake_yellow", {0.98f, 0.85f, 0.35f, 1}),
                          CakeTemplate("cake_green", {0.5f, 0.85f, 0.5f, 1})};
  samples->pickFx = PickFxTemplate();
  tray->gameObject()->SetActive(true);
}

// The tutorial: while its state "tuto" plays, a hand taps where the first cupcake stands.
void Tutorial(Engine::Transform* root) {
  Engine::Vector2 firstCake = kTrayHome + AdditionActivitySamples::CakeSlot(0, {10, 1});
  auto* tutorial = Kit::Rect("Tutorial", root, firstCake, {100, 100});
  // Mirrored, the hand lies down and left of the cupcake, beside the group rather than over it.
  tutorial->SetLocalScale({-1, 1, 1});
  auto* hand = Kit::HandImage("Hand", tutorial, {}, {90, 90});
  hand->gameObject()->SetActive(false);
  auto controller = Kit::TriggerController("Tutorial", {{"tuto", 2, ""}});
  Engine::Ref<Engine::Image> handRef = hand;
  controller->layers.front().FindState("tuto")->AddBehaviour(std::make_shared<StateMotion>(
      [handRef](Engine::Animator&) {
        if (!handRef) return;
        handRef->gameObject()->SetActive(true);
        Engine::TweenPunchScale(handRef->transform(), {-0.15f, -0.15f, 0}, 0.5f, 2).SetLoops(4);
      },
      [handRef](Engine::Animator&) {
        if (handRef) handRef->gameObject()->SetActive(false);
      }));
  tutorial->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
}

}  // namespace

void BuildActivityScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();

  // The whole screen, so that the back button and the counter stand in its top corners.
  auto* main = Kit::Rect("MainPanel", root, {}, {0, 0});
  main->SetAnchorMin({0, 0});
  main->SetAnchorMax({1, 1});
  auto* count = Kit::Text("Count", main, {}, {120, 50});
  count->SetFontSize(32);
  auto* countRect = count->rectTransform();
  countRect->SetAnchorMin({1, 1});
  countRect->SetAnchorMax({1, 1});
  countRect->SetPivot({1, 1});
  countRect->SetAnchoredPosition(
      {-Kit::kCornerMargin, -Kit::kCornerMargin - (Kit::kCornerControlSize - 50) / 2});
  auto* back = Kit::BackButton(main);
  back->gameObject()->SetName("Back");

  auto* background = Kit::Rect("Background", root, {0, 190}, {600, 120});
  auto* questions = Kit::Rect("Questions", root, {0, 190}, {600, 120});
  questions->gameObject()->SetActive(false);
  for (int i = 0; i < 3; ++i) Box(questions, i);
  auto* panel = questions->gameObject()->AddComponent<AdditionActivityQuestionPanel>();
  panel->plusOutline = Sign(background, "Plus", "+", -110);
  panel->equalsOutline = Sign(background, "Equal", "=", 110);
  questions->gameObject()->SetActive(true);

  Tray(root);
  Tutorial(root);

  GameObject::Create("GameManager")->AddComponent<AdditionActivityManager>();
}

void RegisterActivityScene() {
  Engine::SceneManager::RegisterScene(AdditionActivityManager::kSceneName, &BuildActivityScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemAdditionQuiz>("MasterTableZentri2StemAdditionQuiz");
}

}  // namespace Addition
