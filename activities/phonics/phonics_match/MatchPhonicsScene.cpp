/*
 * Lays out the matching scene from code and registers it with its content table. BuildScene
 * creates the stage, then counter, cones, ice creams, flags, demonstration hand, blocker and
 * finish button in that order, and later siblings lie in front of earlier ones. It then activates
 * the stage and creates the manager, which receives the parents and buttons as fields. The
 * builders set each object's order, which the intros and the manager's data count by.
 */
#include "activities/phonics/phonics_match/MatchPhonicsScene.h"

#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/phonics/phonics_match/MatchPhonicsGameManager.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace ZentriExerciseMatch_Phonics {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// A waffle cone, its open top up, with a light round label low on it for the lower-case letter.
std::shared_ptr<Engine::Sprite> ConeSprite() {
  // Painted in a space of 120 by 160 with y growing upward, the same size as the cone button, so
  // sprite points and button units agree.
  return Theme::DrawnSprite("phonics_match_cone", 120, 160, [](EngineCore::UI::PixelPainter& p) {
    const Engine::Color rim{0.55f, 0.33f, 0.14f, 1}, waffle{0.9f, 0.66f, 0.36f, 1},
        line{0.75f, 0.5f, 0.24f, 1};
    const Engine::Vector2 outer[] = {{4, 158}, {116, 158}, {60, 2}};
    p.Polygon(outer, rim);
    const Engine::Vector2 inner[] = {{11, 152}, {109, 152}, {60, 14}};
    p.Polygon(inner, waffle);
    // Draws the waffle grid as 45 degree lines in both directions, 22 apart, twelve each way. They
    // run past the slanted sides, which is why the cut follows.
    for (float d = -100; d < 160; d += 22) {
      p.Line({10, 152 - d}, {110, 152 - d - 100}, 2, line);
      p.Line({10, 152 - d - 100}, {110, 152 - d}, 2, line);
    }
    // Cutting erases what lies left and right of the cone's outline. It has to end before the rim
    // and label are painted, or those would erase as well.
    p.SetCutting(true);
    const Engine::Vector2 left[] = {{0, 160}, {4, 158}, {60, 2}, {0, 0}};
    const Engine::Vector2 right[] = {{120, 160}, {116, 158}, {60, 2}, {120, 0}};
    p.Polygon(left, {});
    p.Polygon(right, {});
    p.SetCutting(false);
    p.RoundedBox({2, 146, 116, 14}, 6, rim);
    p.Circle({60, 40 + 50}, 36, rim);
    // The smaller disc over the larger leaves a ring 4 wide. Its centre at y 90 is 10 above the
    // middle of the sprite, where BuildCones puts the letter picture.
    p.Circle({60, 40 + 50}, 32, Theme::kLightPanel);
  });
}

}  // namespace

// The counter the cones stand in, there from the start so the places to fill show.
void BuildCounter(Engine::Transform* root) {
  // Decoration without raycasts, so neither counter nor holders take a touch or a drop meant for a
  // cone.
  auto* counter = Kit::Image("Counter", root, {0, -225}, {1000, 110});
  counter->raycastTarget = false;
  Theme::SetProp(counter, Theme::Prop::Tile, {0.95f, 0.55f, 0.65f, 1});
  // Holders stand at x -300, 0 and 300, the same columns as the cone slots.
  for (int m = 0; m < 3; ++m) {
    auto* holder =
        Kit::Image("ConeHolder" + std::to_string(m), root, {-300.0f + 300.0f * m, -150}, {170, 60});
    holder->raycastTarget = false;
    Theme::SetProp(holder, Theme::Prop::Slot, {0.9f, 0.62f, 0.35f, 1});
  }
}

// The three cones, each with its letter and its anchors for the ice cream and the flag.
Engine::RectTransform* BuildCones(Engine::Transform* root) {
  auto* cones = Kit::Rect("Cones", root, {0, -130}, {900, 200});
  for (int m = 0; m < 3; ++m) {
    // The slot carries the column position, so the cone itself rests at local y 0, the height its
    // intro rises to.
    auto* slot = Kit::Rect("Slot" + std::to_string(m), cones, {-300.0f + 300.0f * m, 0}, {150, 200});
    auto* button = Kit::Button("Cone", slot, {}, {120, 160});
    static_cast<Engine::Image*>(button->targetGraphic.Get())->SetSprite(ConeSprite());
    auto* corn = button->gameObject()->AddComponent<MatchPhonicsMatchObject_Corn>();
    corn->order = m;
    corn->letterImage = Kit::Image("Letter", button->transform(), {0, 10}, {56, 56});
    corn->letterImage->preserveAspect = true;
    // Presses go through the letter to the button, whose object carries the cone's press handlers.
    corn->letterImage->raycastTarget = false;
    // Both anchors hang on the cone, so placed pieces belong to its slot. At 80 the ice cream is
    // centred on the top edge of the 160 high cone, and the flag sits 70 above that.
    corn->iceCreamParent = Kit::Rect("IceCreamAnchor", button->transform(), {0, 80}, {10, 10});
    corn->flagParent = Kit::Rect("FlagAnchor", button->transform(), {0, 150}, {10, 10});
  }
  return cones;
}

Engine::RectTransform* BuildIceCreams(Engine::Transform* root, Engine::Canvas* canvas) {
  auto* iceCreams = Kit::Rect("IceCreams", root, {0, 170}, {900, 150});
  for (int i = 0; i < 3; ++i) {
    auto* button =
        Kit::Button("IceCream" + std::to_string(i), iceCreams, {-300.0f + 300.0f * i, 0}, {100, 120});
    auto* ice = button->gameObject()->AddComponent<MatchPhonicsMatchObject_IceCream>();
    ice->canvas = canvas;
    // The button's own image serves as the letter picture, so fading it and turning its raycasts
    // on or off affects the whole ice cream.
    ice->iceCreamImage = button->GetComponent<Engine::Image>();
    ice->iceCreamImage->preserveAspect = true;
    ice->order = i;
    ice->particle = Kit::Rect("Particle", button->transform())->gameObject();
    // Stays off until the ice cream has slid onto its cone; the match handler switches it on.
    ice->particle->SetActive(false);
  }
  return iceCreams;
}

// The window is centred at y -225 and 950 high, so its top edge is at 250. A flag rests at y 30
// and is lifted to 330, which puts its lower edge at 295, outside the window.
Engine::RectTransform* BuildFlags(Engine::Transform* root, Engine::Canvas* canvas) {
  // The flags wait above their places until they come down; a window below the layout's top edge
  // keeps them out of sight and out of reach there at every screen shape.
  auto* flagWindow = Kit::Rect("FlagWindow", root, {0, -225}, {4000, 950});
  // The mask clips touches as well as drawing, so a lifted flag can't be hit either.
  flagWindow->gameObject()->AddComponent<Engine::RectMask2D>();
  // Adding 225 undoes the window's own offset, so the row lies at y 30 as seen from the root.
  auto* flags = Kit::Rect("Flags", flagWindow, {0, 30 + 225}, {900, 100});
  for (int j = 0; j < 3; ++j) {
    auto* button = Kit::Button("Flag" + std::to_string(j), flags, {-150.0f + 150.0f * j, 0}, {90, 70});
    // A light pennant card, so the keyword's picture shows in its colours.
    Theme::SetProp(static_cast<Engine::Image*>(button->targetGraphic.Get()), Theme::Prop::Card,
                   {0.95f, 0.45f, 0.35f, 1});
    auto* flag = button->gameObject()->AddComponent<MatchPhonicsMatchObject_Flag>();
    flag->canvas = canvas;
    flag->flagImage = Kit::Image("Picture", button->transform(), {}, {80, 60});
    flag->flagImage->raycastTarget = false;
    flag->order = j;
    flag->particle = Kit::Rect("Particle", button->transform())->gameObject();
    flag->particle->SetActive(false);
  }
  return flags;
}

// The hand is a child of the start point and takes no raycasts, so it can pass over the pieces
// without catching touches.
void BuildTutorialHands(Engine::Transform* root) {
  auto* hands = Kit::Rect("TutorialHands", root, {}, {10, 10});
  auto* tutorialHands = hands->gameObject()->AddComponent<TutorialHands>();
  tutorialHands->startObject = Kit::Rect("Start", hands, {}, {10, 10});
  tutorialHands->destinationObject = Kit::Rect("Destination", hands, {}, {10, 10});
  auto* hand = Kit::Image("Hand", tutorialHands->startObject.Get(), {}, {60, 60});
  hand->raycastTarget = false;
  tutorialHands->hand = hand->transform();
}

// The order of the calls is the stacking order. The blocker must come after the pieces to cover
// them, and the finish button after the blocker to stay in front of it.
void BuildScene(Engine::Scene) {
  auto scene = Kit::BuildStage({.gauge = false});
  auto* canvas = scene.canvas;
  auto* root = scene.root;
  BuildCounter(root);
  auto* cones = BuildCones(root);
  auto* iceCreams = BuildIceCreams(root, canvas);
  auto* flags = BuildFlags(root, canvas);
  BuildTutorialHands(root);
  auto* panel = Kit::Image("BlockAllPanel", root, {}, {1000, 500});
  // Fully transparent but still a raycast target, so while active it swallows touches without
  // being seen.
  panel->SetColor({0, 0, 0, 0});
  auto* finish = Kit::Button("FinishReviewButton", root, {380, -200}, {120, 60});
  finish->gameObject()->SetActive(false);
  scene.Activate();

  auto* managerObject = Engine::GameObject::Create("GameManager");
  // Added before the manager, so the recorder is already on the object when the manager is
  // created.
  managerObject->AddComponent<LineDataCollection>();
  auto* manager = managerObject->AddComponent<MatchPhonicsGameManager>();
  // These fields are set after AddComponent, so manager code that runs during AddComponent can't
  // read them yet.
  manager->flagParent = flags;
  manager->cornParent = cones;
  manager->iceCreamParent = iceCreams;
  manager->finishReviewButton = finish;
  manager->blockAllPanel = panel->gameObject();
  manager->backButton = scene.backButton;
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriPhonicsMatching>("MasterTableZentriPhonicsMatching");
}

}  // namespace ZentriExerciseMatch_Phonics
