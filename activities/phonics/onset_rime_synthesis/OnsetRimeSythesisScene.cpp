/*
 * Builds the play scene in code and registers it under the manager's scene name. BuildScene makes
 * the canvas, lets one helper each create the cup, the ice creams, Kesh and the hand, then creates
 * the manager and hands it the finished pieces. The helpers and the item classes are tied by
 * strings: trigger names, animation names and the drop tag have to match on both sides.
 */
#include "activities/phonics/onset_rime_synthesis/OnsetRimeSythesisScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/phonics/onset_rime_synthesis/OnsetRimeSythesisGameManager.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace OnsetRimeSythesis {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

// The cup the ice creams are dropped in, with its question and its answer.
OnsetRimeSythesisCupItem* Cup(Engine::Transform* root) {
  auto* cupRect = Kit::Rect("Cup", root, {250, 0}, {250, 250});
  // Added before the cup item, because the item's Awake looks for a button on its own object to
  // attach the tap.
  cupRect->gameObject()->AddComponent<Engine::Button>();
  auto* area = Kit::Image("DropArea", cupRect, {}, {250, 250});
  Theme::SetProp(area, Theme::Prop::Slot, {0.95f, 0.6f, 0.75f, 1});
  // The ice creams' drop test looks for this same tag; change it in both places or drops on the
  // cup are no longer recognised.
  area->gameObject()->SetTag("touch");
  auto* cup = cupRect->gameObject()->AddComponent<OnsetRimeSythesisCupItem>();
  // These names are the triggers the cup item sends, spelled exactly as it sends them, "Apper" and
  // "Affordence" included.
  cup->animator = Kit::TriggerAnimator(
      cupRect->gameObject(), "Cup",
      {{"Apper", 0.5f, ""}, {"Affordence", 0.5f, ""}, {"Out", 0.5f, ""}, {"Success", 1.0f, ""}});
  cup->questionText = Kit::Text("Question", cupRect, {30, 0}, {220, 80});
  cup->questionText->SetFontSize(48);
  // The question text has an animator of its own, so its "Apper" runs apart from the cup's trigger
  // of the same name.
  cup->textAnimator = Kit::TriggerAnimator(cup->questionText->gameObject(), "CupText", {{"Apper", 0.5f, ""}});
  cup->answerText = Kit::Text("Answer", cupRect, {0, 80}, {220, 70});
  cup->answerText->SetFontSize(40);
  cup->answerTextAnimator = Kit::TriggerAnimator(cup->answerText->gameObject(), "CupAnswer",
                                                 {{"Play", 0.5f, ""}, {"Stop", 0.2f, ""}});
  // Two lines, because ShowText picks index 0 or 1 by the length of the onset.
  for (int i = 0; i < 2; ++i)
    cup->lines.emplace_back(Kit::Rect("Line" + std::to_string(i), cupRect)->gameObject());
  return cup;
}

// Ice cream k in the fridge, with its word part.
OnsetRimeSythesisIcecreamItem* Icecream(int k, Engine::Transform* fridge) {
  // Centres lie 100 apart, at -150, -50, 50 and 150 for k from 0 to 3; with a width of 90 this
  // leaves a gap of 10 between neighbours.
  auto* image = Kit::Image("Icecream" + std::to_string(k), fridge, {-150.0f + 100.0f * k, 0}, {90, 120});
  const Engine::Color flavours[] = {
      {1, 0.7f, 0.8f, 1}, {0.65f, 0.45f, 0.3f, 1}, {0.7f, 0.9f, 0.6f, 1}, {1, 0.95f, 0.75f, 1}};
  // The remainder keeps the index inside the four colours even if the slot count grows; slot 4
  // would take the first colour again.
  Theme::SetProp(image, Theme::Prop::IceCream, flavours[k % 4]);
  auto* item = image->gameObject()->AddComponent<OnsetRimeSythesisIcecreamItem>();
  item->text = Kit::Text("Text", image->transform(), {0, 20}, {90, 60});
  item->text->SetFontSize(40);
  // Played by GlideBack once the ice cream is home again after a wrong drop.
  item->effect = Kit::Effect("WrongFX", image->transform(), 0.3f);
  item->animator = Kit::TriggerAnimator(image->gameObject(), "Icecream",
                                        {{"Idle", 0.2f, ""}, {"Move", 0.2f, ""}, {"Affordence", 0.5f, ""}});
  return item;
}

// Kesh: the figure keeps the animations, the kit's picture is what the child sees.
OnsetRimeSythesisKeshAniCtrl* Kesh(Engine::Transform* root) {
  auto* keshRect = Kit::Rect("Kesh", root, {0, -150}, {150, 150});
  // The names must match those the Kesh controller plays. Each reaction lasts 1 s here, after
  // which the controller's queued "idle_01" takes over.
  auto* skeleton = Kit::Figure(
      "KeshFigure", keshRect,
      {{"idle_01", 2.0f}, {"idle_02", 1.0f}, {"happy_01", 1.0f}, {"wrong_01", 1.0f}, {"touch_02", 1.0f}});
  // Alpha 0 hides the figure while its animation state goes on running, so current() still reports
  // what Kesh is doing.
  skeleton->SetColor({1, 1, 1, 0});
  auto* keshPicture = Kit::Image("KeshPicture", keshRect, {}, {150, 150});
  keshPicture->SetSprite(Theme::CharacterSprite("kesh"));
  keshPicture->preserveAspect = true;
  // The picture is for show only and takes no touches itself.
  keshPicture->raycastTarget = false;
  auto* kesh = keshRect->gameObject()->AddComponent<OnsetRimeSythesisKeshAniCtrl>();
  kesh->skeleton = skeleton;
  return kesh;
}

// The tutorial's hand, hidden until it shows.
Engine::Animator* Hand(Engine::Transform* root) {
  auto* hand = Kit::Rect("Hand", root, {}, {60, 60});
  Kit::HandImage("HandImage", hand, {}, {60, 60});
  // Built by hand instead of through TriggerAnimator because the hand also needs the whole-number
  // parameter "type", which is added before the animator receives the controller.
  auto handController = Kit::TriggerController("Hand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);
  return handAnimator;
}

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* panel = Kit::Rect("Panel", root, {}, {1000, 500});
  panel->SetAsFirstSibling();

  auto* cup = Cup(root);
  auto* fridge = Kit::Rect("Fridge", root, {-250, 0}, {400, 400});
  std::vector<Engine::Ref<OnsetRimeSythesisIcecreamItem>> items;
  // Filled in slot order, so that icecreamItems[k] is the object named "Icecream" plus k; the
  // answer's place in slot 0 relies on that.
  for (int k = 0; k < kSlotCount; ++k) items.emplace_back(Icecream(k, fridge));
  auto* kesh = Kesh(root);
  auto* handAnimator = Hand(root);

  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->AddComponent<LineDataCollection>();
  // The manager is added last, when the pieces exist, and its references are filled in only after
  // it has been added.
  auto* manager = managerObject->AddComponent<OnsetRimeSythesisGameManager>();
  manager->panelAnimator = Kit::TriggerAnimator(panel->gameObject(), "Panel", {{"StartAni", 1.0f, ""}});
  manager->refrigeratorAnimator =
      Kit::TriggerAnimator(fridge->gameObject(), "Fridge", {{"Open", 0.5f, ""}, {"Close", 0.5f, ""}});
  manager->handAnimator = handAnimator;
  manager->cupItem = cup;
  manager->icecreamItems = items;
  // Hangs under the cup, so the effect shows where the right ice cream was dropped.
  manager->successEffect = Kit::Effect("SuccessFX", cup->transform(), 1.0f);
  manager->keshAniCtrl = kesh;
  manager->backButton = Kit::BackButton(root);
  manager->countingUI = Kit::Gauge(root, false);
}

// Ties the scene name to its builder and names the table its content rows come from. Using
// kSceneName keeps the registered name and the one the manager knows the same.
void RegisterScene() {
  const char* name = OnsetRimeSythesisGameManager::kSceneName;
  Engine::SceneManager::RegisterScene(name, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymeOnRimeSynthesis>("MasterTableRhymeOnRimeSynthesis");
}

}  // namespace OnsetRimeSythesis
