/*
 * Builds both levels of the activity from one set of helpers, with a level flag choosing the look.
 * RegisterScenes hands the scene manager a builder per scene name, and each builder calls Build
 * with its flag. Build makes the stage, hangs the hat and the pieces under its root, activates it,
 * and then creates the manager and gives it the hat, the group, the back button and the gauge.
 * Objects are tied together by name as well as by pointer, so a renamed object or trigger must
 * also be changed wherever it is looked up.
 */
#include "activities/phonics/phoneme_identity/PhonemeIdentityScene.h"

#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/common/SpeakingFigure.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityHat.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityManager.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotion.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotionGroup.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace PhonemeIdentity {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// The hat (the box in level two) the pieces are dropped in, with its speaker and its owner.
PhonemeIdentityHat* Hat(Engine::Transform* root, bool levelTwo) {
  auto* hatRect = Kit::Rect("Hat", root, {250, 50}, {300, 300});
  auto* hat = hatRect->gameObject()->AddComponent<PhonemeIdentityHat>();
  // Only the box has an animator on the hat object itself; its Success state is what a right drop
  // shows in level two.
  if (levelTwo) Kit::TriggerAnimator(hatRect->gameObject(), "Box", {{"Success", 1.0f, ""}});
  auto* dropSpace = Kit::Image("DropSpace", hatRect, {0, 0}, {260, 200});
  Theme::SetProp(dropSpace, levelTwo ? Theme::Prop::Box : Theme::Prop::Hat,
                 levelTwo ? Engine::Color{0.95f, 0.55f, 0.3f, 1} : Engine::Color{0.35f, 0.25f, 0.65f, 1});
  hat->dropSpace = dropSpace->gameObject();
  auto* pointRect = Kit::Rect("Point", hatRect, {0, 40}, {10, 10});
  // The third entry names the method that the end of the clip calls. It is plain text, so renaming
  // DropAfter without changing it here would not be caught by the compiler.
  Kit::TriggerAnimator(pointRect->gameObject(), "Point", {{"Drop", 0.5f, "DropAfter"}});
  hat->point = pointRect->gameObject()->AddComponent<PhonemeIdentityPoint>();
  auto* speaker = Kit::Button("Speaker", hatRect, {0, 130}, {60, 60});
  Theme::SetIcon(speaker, Theme::Icon::Play);
  Kit::TriggerAnimator(speaker->gameObject(), "Speaker", {{"Speak", 0.5f, ""}});
  // The hat's owner stands at its brim, in front of it (at the box's foot in level two); drops pass
  // through to the hat.
  hat->parrot = Activities::MakeSpeakingFigure(
      "Parrot", hatRect, levelTwo ? Engine::Vector2{150, -110} : Engine::Vector2{125, -75}, {150, 150},
      kParrotPicture, "Speak");
  hat->successFX = Kit::Effect("SuccessFX", hatRect, 1.0f);
  hat->speakerFX = Kit::Effect("SpeakerFX", hatRect, 0.5f);
  return hat;
}

// Piece i of the group: a potion, or a book in level two, with the keyword's picture on it.
void Piece(int i, Engine::Transform* groupRect, bool levelTwo) {
  const char* piece = levelTwo ? "book" : "potion";
  // Four pieces stand at x = -195, -65, 65 and 195, centred on the group; being 120 wide and 130
  // apart, they leave a gap of 10 between neighbours.
  auto* image = Kit::Image("Piece" + std::to_string(i), groupRect, {-195.0f + 130.0f * i, 0}, {120, 120});
  image->gameObject()->SetName(std::string(piece) + "_" + std::to_string(i));
  const Engine::Color colours[] = {
      {0.9f, 0.3f, 0.4f, 1}, {0.3f, 0.7f, 0.45f, 1}, {0.35f, 0.55f, 0.95f, 1}, {0.95f, 0.7f, 0.2f, 1}};
  // The remainder keeps the index inside the four colours if the number of pieces grows.
  Theme::SetProp(image, levelTwo ? Theme::Prop::Book : Theme::Prop::Potion, colours[i % 4]);
  auto* potion = image->gameObject()->AddComponent<PhonemeIdentityPotion>();
  // The keyword's picture on the bottle's belly or the book's cover.
  auto* keyword = Kit::Image("image", image->transform(), {0, -10}, {78, 78});
  // The picture covers much of the piece, so it must let touches through to the piece beneath it.
  keyword->raycastTarget = false;
  // Shown once the round gives it its keyword's picture.
  keyword->SetEnabled(false);
  potion->wrongFX = Kit::Effect("WrongFX", image->transform(), 0.3f);
  if (levelTwo) potion->touchFX = Kit::Effect("TouchFX", image->transform(), 0.5f);
  Kit::TriggerAnimator(image->gameObject(), "Piece", {{"Touch", 0.5f, ""}});
}

// The group of pieces and the tutorial's hand over them.
PhonemeIdentityPotionGroup* PieceGroup(Engine::Transform* root, bool levelTwo) {
  auto* groupRect = Kit::Rect("Group", root, {-200, -50}, {500, 300});
  // Beneath the hat, yet above the canvas's backdrop, its first child.
  groupRect->SetSiblingIndex(1);
  // Spawn ends by calling SetPotionPos, so the pieces record their homes only once they have
  // finished appearing.
  Kit::TriggerAnimator(groupRect->gameObject(), "Group",
                       {{"Spawn", 1.0f, "SetPotionPos"},
                        {"End", 0.5f, ""},
                        {"Affordance", 1.0f, ""},
                        {"AffordanceDone", 0.2f, ""}});
  Engine::ParticleSystem* sharedTouchFX = levelTwo ? nullptr : Kit::Effect("TouchFX", groupRect, 0.5f);
  for (int i = 0; i < kPieceCount; ++i) Piece(i, groupRect, levelTwo);
  (void)sharedTouchFX;
  auto* group = groupRect->gameObject()->AddComponent<PhonemeIdentityPotionGroup>();
  auto* hand = Kit::Rect("Hand", groupRect, {}, {60, 60});
  Kit::HandImage("HandImage", hand, {}, {60, 60});
  group->tutoHand = hand->gameObject();
  auto handController = Kit::TriggerController("Hand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
  // The controller is made from triggers alone, so the whole-number parameter has to be added
  // separately.
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  group->tutoHandAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  group->tutoHandAnimator->set_runtimeAnimatorController(handController);
  // The hand stays hidden until a tutorial shows it.
  hand->gameObject()->SetActive(false);
  return group;
}

void Build(bool levelTwo) {
  auto scene = Kit::BuildStage({.gaugeCount = false});
  auto* root = scene.root;
  auto* hat = Hat(root, levelTwo);
  auto* group = PieceGroup(root, levelTwo);
  // The hat and the group are complete at this point, so nothing under the root goes live half
  // built.
  scene.Activate();

  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->AddComponent<LineDataCollection>();
  // The links are set after the component is added, so they cannot be relied on while it is being
  // constructed.
  auto* manager = managerObject->AddComponent<PhonemeIdentityManager>();
  manager->backButton = scene.backButton;
  manager->countingUI = scene.gauge;
  manager->potionGroup = group;
  manager->hat = hat;
}

}  // namespace

// A registered builder receives only the scene, so the level is fixed by which of these two
// functions is registered.
void BuildSceneLevelOne(Engine::Scene) { Build(false); }
void BuildSceneLevelTwo(Engine::Scene) { Build(true); }

void RegisterScenes() {
  Engine::SceneManager::RegisterScene(kSceneLevelOne, &BuildSceneLevelOne);
  Engine::SceneManager::RegisterScene(kSceneLevelTwo, &BuildSceneLevelTwo);
  ContentRowLookup::Use<Orvane::MasterTableRhymePaPidentity>("MasterTableRhymePaPidentity");
}

}  // namespace PhonemeIdentity
