/*
 * Builds the whole object tree of the activity from code and registers the function that does so.
 * BuildScene makes the canvas, then the panel with its floors, then the effects, the hand and the
 * manager, and joins them through public fields. A floor is put together by BuildFloor, which
 * calls BuildSlots for the sign and BuildButtons for the rows below it. Object names and creation
 * order both matter: objects are looked up by path, and later siblings lie above earlier ones.
 */
#include "activities/phonics/segment_syllables/SegmentSyllablesScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesButton.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesFloor.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesManager.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesPanel.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace SegmentSyllables {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// Centres count items around 0, step apart, and gives the offset of item i. Three slots at step
// 130 lie at -130, 0 and 130; two lie at -65 and 65.
float Spread(int count, int i, float step) { return -step * (count - 1) / 2 + step * i; }

void BuildSlots(Engine::Transform* sign, const char* name, int count) {
  auto* group = Kit::Rect(name, sign, {0, -30}, {600, 80});
  // Shown once a round of this many syllables lays out its slots.
  group->gameObject()->SetActive(false);
  for (int i = 0; i < count; ++i) {
    auto* slot = Kit::Rect("slot_" + std::to_string(i), group, {Spread(count, i, 130), 0}, {110, 70});
    Kit::TriggerAnimator(slot->gameObject(), "Slot", {{"Appear", 0.5f, ""}, {"Play", 0.5f, ""}});
    // The label takes hits: a drop is judged by the label under it.
    auto* label = Kit::Text("text", slot, {}, {110, 70});
    label->raycastTarget = true;
    label->SetFontSize(40);
    // Made after the label and before the cover, so an empty slot shows its cover and a filled one
    // can be tapped to hear its syllable.
    Theme::SetIcon(Kit::Button("play", slot, {}, {110, 70}), Theme::Icon::Play, 0.5f);
    // The empty place a syllable is dropped on, until the slot is filled.
    auto* cover = Kit::Button("cover", slot, {}, {110, 70});
    // The cast is unchecked: it relies on the kit's button having an Image as its target graphic.
    Theme::SetProp(static_cast<Engine::Image*>(cover->targetGraphic.Get()), Theme::Prop::Slot,
                   {0.55f, 0.7f, 0.95f, 1});
  }
}

void BuildButtons(Engine::Transform* floor, const char* name, int count, float y) {
  auto* row = Kit::Rect(name, floor, {0, y}, {700, 80});
  for (int i = 0; i < count; ++i) {
    // The holder keeps the place in the row while the button inside it is dragged, so home is
    // local position zero.
    auto* holder = Kit::Rect("holder_" + std::to_string(i), row, {Spread(count, i, 140), 0}, {110, 70});
    auto* button = Kit::Rect("button", holder, {}, {110, 70});
    Kit::TriggerAnimator(
        button->gameObject(), "Button",
        {{"Appear", 0.5f, ""}, {"Disappear", 0.5f, ""}, {"Play", 0.5f, ""}, {"Affordance", 1.0f, ""}});
    // Made before the tile so that it lies behind it, 4 to the right and 4 down. It takes no hits,
    // which leaves touches to the tile.
    auto* shadow = Kit::Image("shadow", button, {4, -4}, {110, 70});
    shadow->raycastTarget = false;
    shadow->SetSprite(Theme::RoundedSprite({0.2f, 0.16f, 0.3f, 1}));
    shadow->SetColor({1, 1, 1, 0.35f});
    Theme::SetProp(Kit::Image("image", button, {}, {110, 70}), Theme::Prop::Tile, {1, 0.75f, 0.35f, 1});
    Kit::Text("word", button, {}, {110, 70})->SetFontSize(40);
    button->gameObject()->AddComponent<SegmentSyllablesButton>();
  }
}

SegmentSyllablesFloor* BuildFloor(Engine::Transform* panel, const std::string& name, bool active) {
  auto* rect = Kit::Rect(name, panel, {}, {1000, 500});
  auto* character = Kit::Figure(
      "Character", rect, {{"idle_01", 2.0f}, {"here_01", 1.0f}, {"right_01", 1.0f}, {"wrong_01", 1.0f}});
  character->transform()->SetLocalPosition({-420, -150, 0});
  // The figure keeps the animations' timing; the kit's picture of Kivo is what is seen.
  character->SetColor({1, 1, 1, 0});
  auto* picture = Kit::Image("Picture", character->transform(), {0, 20}, {140, 170});
  picture->SetSprite(Theme::CharacterSprite("kivo"));
  picture->preserveAspect = true;
  picture->raycastTarget = false;

  auto* sign = Kit::Rect("Sign", rect, {0, 110}, {700, 200});
  // Hide is the trigger the panel passes to the floor's SignSetTrigger on entering.
  Kit::TriggerAnimator(
      sign->gameObject(), "Sign",
      {{"Hide", 0.5f, ""}, {"Appear", 0.5f, ""}, {"Disappear", 0.5f, ""}, {"Combine", 1.0f, ""}});
  auto* audio = Kit::Button("audio", sign, {-330, 60}, {60, 60});
  Theme::SetIcon(audio, Theme::Icon::Play);
  Kit::TriggerAnimator(audio->gameObject(), "Audio",
                       {{"Appear", 0.5f, ""}, {"Disappear", 0.5f, ""}, {"Play", 0.5f, ""}});
  auto* full = Kit::Rect("full", sign, {0, 60}, {400, 60});
  Kit::Text("text", full, {}, {400, 60})->SetFontSize(48);
  Kit::TriggerAnimator(full->gameObject(), "Full", {{"Disappear", 0.5f, ""}});
  // One group for each syllable count a row may hold, two to four.
  BuildSlots(sign, "syllables_two", 2);
  BuildSlots(sign, "syllables_three", 3);
  BuildSlots(sign, "syllables_four", 4);
  Theme::SetIcon(Kit::Button("keyword_button", sign, {250, 60}, {60, 60}), Theme::Icon::Play);

  // Two syllables and a distractor need three buttons. Three syllables and a distractor need four,
  // and so does a word of four syllables, which gets no distractor.
  BuildButtons(rect, "btn_3", 3, -110);
  BuildButtons(rect, "btn_4", 4, -200);
  auto* floor = rect->gameObject()->AddComponent<SegmentSyllablesFloor>();
  floor->skeletonGraphic = character;
  rect->gameObject()->SetActive(active);
  return floor;
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();

  // The trigger names below must match those EnterFloor sets, and the "OpenDoor" event must match
  // the message the panel listens for; otherwise EnterFloor keeps waiting at the door.
  auto* panelRect = Kit::Rect("Panel", root, {}, {1000, 500});
  // Each move ends with the door open.
  Kit::TriggerAnimator(
      panelRect->gameObject(), "Panel",
      {{"Start", 1.0f, "OpenDoor"}, {"Next1", 1.0f, "OpenDoor"}, {"Next2", 1.0f, "OpenDoor"}});
  // Made before the other floors, so it lies beneath them; the panel switches it off in round 1.
  auto* first = Kit::Rect("FirstFloor", panelRect, {}, {1000, 500});
  // Later floors lie above earlier ones, so the floor in play takes the touches.
  std::vector<Engine::Ref<SegmentSyllablesFloor>> mainFloors, nextFloors;
  // Making a main and a next floor in each pass gives the order Main0, Next0, Main1, Next1, Main2,
  // Next2. The floors entered, Next0, Main1 and Next2, therefore each lie above the one before.
  // Just NextFloor0 starts active.
  for (int i = 0; i < 3; ++i) {
    mainFloors.emplace_back(BuildFloor(panelRect, "MainFloor" + std::to_string(i), false));
    nextFloors.emplace_back(BuildFloor(panelRect, "NextFloor" + std::to_string(i), i == 0));
  }
  auto* panel = panelRect->gameObject()->AddComponent<SegmentSyllablesPanel>();
  panel->firstFloor = first->gameObject();
  panel->mainFloors = mainFloors;
  panel->nextFloors = nextFloors;

  auto* correctFX = Kit::Effect("CorrectFX", root, 1.0f);
  auto* wrongFX = Kit::Effect("WrongFX", root, 0.5f);

  auto* hand = Kit::Rect("Hand", root, {}, {60, 60});
  Kit::HandImage("HandImage", hand, {}, {60, 60});
  auto handController = Kit::TriggerController("Hand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
  // An Int parameter beside the two triggers, so it is added to the controller by hand.
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);

  auto* back = Kit::BackButton(root);
  auto* gauge = Kit::Gauge(root);

  // Stands outside the canvas and is made last, when the panel, effects, hand, back button and
  // gauge already exist.
  auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<SegmentSyllablesManager>();
  manager->backButton = back;
  manager->countingUI = gauge;
  manager->correctFX = correctFX;
  manager->wrongFX = wrongFX;
  manager->tutoHand = handAnimator;
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  // The string has to be the table's type name, without its namespace.
  ContentRowLookup::Use<Orvane::MasterTableZentriSegmentSyllables>("MasterTableZentriSegmentSyllables");
}

}  // namespace SegmentSyllables
