/*
 * Builds the sorting scene in code and registers it under its scene name. BuildScene creates the
 * stage and its manager, then lets one helper after another create objects and store references to
 * them in the manager, and activates the stage last. The boxes are not created here: BuildBox is
 * only stored as a template, which the manager instantiates once it knows its content row. Clip,
 * event and object names set here must match the strings the game code triggers, listens for and
 * searches.
 */
#include "activities/colour/sortingbox/SortingBoxScene.h"
#include "activities/common/ActivityStage.h"

#include <cctype>
#include <memory>
#include <string>

#include "activities/colour/sortingbox/SortingBoxGame.h"
#include "activities/common/SceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace SortingBox {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

Engine::GameObject* BuildBox(Engine::Transform* parent) {
  auto* button = Kit::Button("Box", parent, {}, {170, 120});
  // A white face, so that the box shows its colour's own tint.
  Theme::StyleButton(button, Engine::Color::white());
  auto* box = button->gameObject()->AddComponent<ZentriSortBoxItem>();
  box->button = button;
  box->body = button->GetComponent<Engine::Image>();
  // The clip carries the event that ZentriSortBoxItem::Awake listens for, and its animator sits on
  // the same object as that component. Without the event a throw would show neither the effect nor
  // the word.
  box->pointAnimator = Kit::TriggerAnimator(button->gameObject(), "BoxPoint",
                                            {{"play", 0.4f, "OnCallObjectMoveAnimationEvent"}});
  auto* lid = Kit::Image("Lid", button->transform(), {0, 70}, {180, 24});
  // Lid and object picture are left out of hit testing, so the button itself takes the tap.
  lid->raycastTarget = false;
  Theme::SetProp(lid, Theme::Prop::Tile, {0.55f, 0.38f, 0.22f, 1});
  box->boxAnimator = Kit::TriggerAnimator(lid->gameObject(), "BoxLid", {{"open", 0.3f}, {"close", 0.3f}});
  auto* object = Kit::Image("Object", button->transform(), {0, 40}, {70, 70});
  object->raycastTarget = false;
  // Hidden until PlayThrow gives it a sprite.
  object->gameObject()->SetActive(false);
  box->objectImage = object;
  auto* word = Kit::Text("Word", button->transform(), {0, -90}, {200, 50});
  word->SetFontSize(26);
  box->word = word;
  box->textAnimator = Kit::TriggerAnimator(word->gameObject(), "BoxWord", {{"play", 0.5f}});
  box->fx = Kit::Effect("Fx", button->transform());
  box->fx->gameObject()->SetActive(false);
  return button->gameObject();
}

ZentriSortCharacterCtrl* Character(ZentriSortCharacterCtrl* ctrl, const char* label, bool rusk) {
  // The character's picture fills its rectangle; taps go through it.
  auto* rect = static_cast<Engine::RectTransform*>(ctrl->transform());
  auto* picture = Kit::Image("Picture", rect, {}, rect->sizeDelta());
  std::string name = label;
  // Sprites are looked up in lower case, so "Rusk" becomes "rusk". The cast to unsigned char is
  // needed because tolower is undefined for negative values.
  for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  picture->SetSprite(EngineCore::UI::Theme::CharacterSprite(name));
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  // Only Rusk's clips raise an event, as only Rusk is played through WaitPlay. Removing it from
  // "succeed", "throw" or "fail" would leave the game waiting forever; "get" needs none because
  // GetObject uses timed waits.
  std::vector<Kit::TriggerClip> clips{{"succeed", 0.8f, rusk ? "OnCallRuskAnimationEvent" : ""}};
  if (rusk) {
    clips.push_back({"get", 0.4f});
    clips.push_back({"throw", 0.5f, "OnCallRuskAnimationEvent"});
    clips.push_back({"fail", 0.8f, "OnCallRuskAnimationEvent"});
  }
  ctrl->animator = Kit::TriggerAnimator(ctrl->gameObject(), label, clips);
  return ctrl;
}

// The five places the boxes stand on, and the box drawn when the content has none.
void BuildBoxPoints(ZentriSortManager* m, Engine::Transform* root) {
  // The order must fit HolderFor: the first three places serve three boxes, the last two serve
  // two. Both sets are spaced 250 apart and centred on x = 20, since (-230 + 270) / 2 and (-105 +
  // 145) / 2 both give 20.
  const float xs[5] = {-230, 20, 270, -105, 145};
  for (int i = 0; i < 5; ++i)
    m->boxPoints.emplace_back(Kit::Rect("BoxPoint" + std::to_string(i), root, {xs[i], -120}, {10, 10}));
  // Used for any box name whose template does not load. Each box needs its own instance, so the
  // build function is handed over, not a finished object.
  m->builtInBox = std::make_shared<Engine::TemplateAsset>("Box", &BuildBox);
}

// Rusk, who carries the object, and the two friends who watch.
void BuildCharacters(ZentriSortManager* m, Engine::Transform* root) {
  auto* rusk = Kit::Rect("Rusk", root, {-400, 20}, {170, 220});
  // The cast back is valid because Character returns the very pointer it was given.
  m->rusk = static_cast<ZentriSortRuskCharacterCtrl*>(
      Character(rusk->gameObject()->AddComponent<ZentriSortRuskCharacterCtrl>(), "Rusk", true));
  // GetObject searches below Rusk for exactly this name to make the carried object follow the arm.
  // Under another name the search returns null and the object no longer follows.
  Kit::Rect("bn_arm_R_03_up_01", rusk, {50, 60}, {10, 10});
  m->kivo = Character(
      Kit::Rect("Kivo", root, {420, 180}, {120, 120})->gameObject()->AddComponent<ZentriSortCharacterCtrl>(),
      "Kivo", false);
  m->orbel = Character(
      Kit::Rect("Orbel", root, {290, 180}, {120, 120})->gameObject()->AddComponent<ZentriSortCharacterCtrl>(),
      "Orbel", false);
}

// The object Rusk carries, between its start and Rusk's hand.
void BuildObject(ZentriSortManager* m, Engine::Transform* root) {
  // The order matters: GetObject places the object at the first point and moves it to the second,
  // here 60 to the right and 170 up.
  m->objectPoints = {Engine::Ref<Engine::Transform>(Kit::Rect("ObjectStart", root, {-400, -60}, {10, 10})),
                     Engine::Ref<Engine::Transform>(Kit::Rect("ObjectHeld", root, {-340, 110}, {10, 10}))};
  auto* object = Kit::Image("Object", root, {-400, -60}, {90, 90});
  object->raycastTarget = false;
  object->gameObject()->SetActive(false);
  m->objectImange = object;
  // The component moves its own transform, so it must sit on the carried image itself.
  m->objectTransformMove = object->gameObject()->AddComponent<ZentriSortTransformMove>();
}

void BuildTimer(ZentriSortManager* m, Engine::Transform* root) {
  // Wholly below the top edge at 19.5:9, where the layout's 500 units are the screen's height.
  auto* clockRect = Kit::Image("TimerCount", root, {-60, 212}, {160, 64});
  clockRect->raycastTarget = false;
  // The timer's plate.
  Theme::SetProp(clockRect, Theme::Prop::Plate, {1, 0.8f, 0.35f, 1});
  auto* clock = clockRect->gameObject()->AddComponent<TimerCountCountingUI>();
  clock->CountText = Kit::Text("CountText", clockRect->transform(), {}, {150, 58});
  clock->CountText->SetFontSize(40);
  m->countUI = clock;
}

void BuildTutorialHand(ZentriSortManager* m, Engine::Transform* root) {
  auto* hand = Kit::HandImage("TutorialHand", root, {}, {80, 80});
  auto controller = Kit::TriggerController("TutorialHand", {{"fadein", 0.5f}, {"fadeout", 0.5f}});
  // Tutorial sets this integer before it triggers the fade, so the controller needs it besides the
  // two clip triggers.
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(controller);
  // Tutorial switches the hand on when it is needed and off again after the fade.
  hand->gameObject()->SetActive(false);
  m->handObject = handAnimator;
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto stage =
      Kit::BuildStage<ZentriSortManager>({.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* root = stage.root;
  auto* m = stage.manager;
  BuildBoxPoints(m, root);
  BuildCharacters(m, root);
  BuildObject(m, root);
  BuildTimer(m, root);
  BuildTutorialHand(m, root);
  m->backButton = stage.backButton;
  // Activation must stay last: the manager's Awake and Start read the holders, points, Rusk, the
  // built-in box and the timer set above.
  stage.Activate();
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  // This is the same table type that the manager's Awake reads its row from.
  ContentRowLookup::Use<Orvane::MasterTableZentriSortingBox>("MasterTableZentriSortingBox");
}

}  // namespace SortingBox
