/*
 * Builds both level scenes in code and registers them. The two go through the same Build and
 * differ in the level value handed to the manager. Ship, loose buoys and drag layer are laid out
 * first, and the tutorial's start and end positions are computed from the same placing constants,
 * so the hand follows any change in the layout. The manager comes last, wired to the objects built
 * before it.
 */
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeScene.h"

#include <string>
#include <vector>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeBuoy.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeGameManager.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeShip.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace RhymeAnalzingWord2to3Phoneme {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

constexpr Engine::Vector2 kShipPlace{0, 110};
constexpr float kBuoyRowY = -150;
constexpr float kSlotStep = 120;
constexpr float kLooseStep = 200;

// Centres the row on zero: two slots lie at -60 and 60, three at -120, 0 and 120. The division
// must be in floating point, since integer division would put two slots at 0 and 120.
float SlotX(int slot, int slots) { return (slot - (slots - 1) / 2.0f) * kSlotStep; }

// Builds one ship picture with its horn and slots. Every slot gets both a buoy and an empty mark,
// because the missing phoneme changes from round to round. The per-slot lists grow by one entry in
// each pass, so index i means the same slot in all of them.
ShipWithBuoy BuildLayout(Engine::Transform* shipRoot, RhymeAnalyzingWord2to3PhonemeShip* ship, int slots) {
  ShipWithBuoy layout;
  auto* picture = Kit::Image("Ship" + std::to_string(slots), shipRoot, {}, {420, 160});
  // A light hull, so that the letters under the rings read on it.
  Theme::SetProp(picture, Theme::Prop::Ship, {1, 0.82f, 0.45f, 1});
  layout.shipObject = picture->gameObject();
  // MainPlaySequence waits 2 seconds after "appear" and after "leave"; change these lengths and
  // those waits together.
  layout.shipAnim = Kit::TriggerAnimator(picture->gameObject(), "Ship",
                                         {{"appear", 2.0f, ""}, {"leave", 2.0f, ""}, {"sound", 0.5f, ""}});
  layout.speakerButton = Kit::Button("Horn", picture->transform(), {195, 80}, {50, 50});
  Theme::SetIcon(layout.speakerButton.Get(), Theme::Icon::Play);
  layout.speakerParticle = Kit::Effect("HornParticle", layout.speakerButton->transform(), 0.5f);
  for (int i = 0; i < slots; ++i) {
    auto* slot =
        Kit::Rect("Slot" + std::to_string(i), picture->transform(), {SlotX(i, slots), 0}, {100, 100});
    auto* buoy = Kit::Button("Buoy", slot, {}, {90, 90});
    // The cast is unchecked and relies on the button's target graphic being an Image.
    Theme::SetProp(static_cast<Engine::Image*>(buoy->targetGraphic.Get()), Theme::Prop::Buoy,
                   {0.95f, 0.35f, 0.3f, 1});
    layout.buoy.emplace_back(buoy->gameObject());
    layout.buoyButton.emplace_back(buoy);
    layout.touchAnim.emplace_back(
        Kit::TriggerAnimator(buoy->gameObject(), "ShipBuoy", {{"touch", 0.5f, ""}, {"endEffect", 0.5f, ""}}));
    // The mark of the empty slot is its drop point, hidden with the mark once the slot is filled.
    auto* empty = Kit::Image("Empty", slot, {}, {90, 90});
    Theme::SetProp(empty, Theme::Prop::Slot, {0.45f, 0.65f, 0.9f, 1});
    // Both layouts' drop points refer to the same ship, so the index tells the slot but not which
    // layout it is in.
    auto* point = empty->gameObject()->AddComponent<RhymeAnalyzingWord2to3PhonemeDropPoint>();
    point->ship = ship;
    point->index = i;
    layout.buoyEmpty.emplace_back(empty->gameObject());
    // Just under the ring, clear of the hull's dark rim; on the buoy, so that the empty slot
    // shows its mark and no label until the buoy is brought.
    auto* label = Kit::Text("Label", buoy->transform(), {0, -58}, {110, 36});
    label->SetFontSize(28);
    layout.testTextForBuoy.emplace_back(label);
    layout.correctParticles.emplace_back(Kit::Effect("CorrectParticle", slot, 1.0f));
    layout.wrongParticles.emplace_back(Kit::Effect("WrongParticle", slot, 1.0f));
  }
  return layout;
}

// The ship with its two layouts, of two slots and of three.
RhymeAnalyzingWord2to3PhonemeShip* Ship(Engine::Transform* root) {
  auto* shipRect = Kit::Rect("Ship", root, kShipPlace, {420, 160});
  auto* ship = shipRect->gameObject()->AddComponent<RhymeAnalyzingWord2to3PhonemeShip>();
  ship->shipWith2Buoy = BuildLayout(shipRect, ship, 2);
  ship->shipWith3Buoy = BuildLayout(shipRect, ship, 3);
  // The two layouts lie on the same spot, so the three-slot one starts hidden to keep them from
  // overlapping.
  ship->shipWith3Buoy.shipObject->SetActive(false);
  return ship;
}

// Loose buoy i at its home in the row at `x`, dragged on the drag layer.
RhymeAnalyzingWord2to3PhonemeBuoy* Buoy(int i, float x, Engine::Transform* row,
                                        Engine::Transform* dragLayer) {
  // Each buoy rests 115 units above its home's origin.
  auto* home =
      Kit::Rect("Home" + std::to_string(i), row, {x, -RhymeAnalyzingWord2to3PhonemeBuoy::kHome.y}, {10, 10});
  // The home's -115 and this +115 cancel out, so the buoy sits on the row's centre line, where
  // Build puts the tutorial's start mark.
  auto* image = Kit::Image("Buoy" + std::to_string(i), home, {0, RhymeAnalyzingWord2to3PhonemeBuoy::kHome.y},
                           {100, 100});
  auto* buoy = image->gameObject()->AddComponent<RhymeAnalyzingWord2to3PhonemeBuoy>();
  auto* ring = Kit::Image("Ring", image->transform(), {}, {80, 80});
  // The ring covers most of the picture below it; ignoring raycasts lets touches reach that
  // picture, whose object holds the buoy component.
  ring->raycastTarget = false;
  Theme::SetProp(image, Theme::Prop::Glow, {0.55f, 0.8f, 1, 1});
  Theme::SetProp(ring, Theme::Prop::Buoy, {0.95f, 0.35f, 0.3f, 1});
  // Both pictures are listed so that glow and ring can fade as one.
  buoy->buoyImages = {image, ring};
  buoy->testText = Kit::Text("Label", image->transform(), {0, -68}, {110, 40});
  buoy->testText->SetFontSize(30);
  buoy->touchAnim = Kit::TriggerAnimator(image->gameObject(), "Buoy", {{"touch", 0.5f, ""}});
  buoy->missParticle = Kit::Effect("MissParticle", image->transform(), 0.5f);
  buoy->originalParent = home;
  buoy->dragParent = dragLayer;
  return buoy;
}

void Build(const AnalyzingWordLevel& level) {
  auto scene = Kit::BuildStage({});
  auto* root = scene.root;
  auto* ship = Ship(root);
  auto* row = Kit::Rect("Buoys", root, {0, kBuoyRowY}, {700, 140});
  // The 1 second of "appear" and the half second of "leave" match the manager's waits after these
  // triggers.
  auto* buoysAnim = Kit::TriggerAnimator(row->gameObject(), "Buoys",
                                         {{"appear", 1.0f, ""}, {"leave", 0.5f, ""}, {"afford", 1.0f, ""}});
  auto* dragLayer = Kit::Rect("DragLayer", root, {}, {1000, 500});

  std::vector<Engine::Ref<RhymeAnalyzingWord2to3PhonemeBuoy>> buoys;
  std::vector<Engine::Vector3> startPos;
  for (int i = 0; i < kLooseBuoyCount; ++i) {
    // With three buoys this gives -200, 0 and 200. The row itself is at x = 0, so the same x
    // serves for the start mark under the root.
    float x = (i - (kLooseBuoyCount - 1) / 2.0f) * kLooseStep;
    buoys.emplace_back(Buoy(i, x, row, dragLayer));
    startPos.push_back({x, kBuoyRowY, 0});
  }
  std::vector<Engine::Vector3> endPos;
  // The order matters: TutorialAndAffordance skips the first two entries for a three-slot ship.
  // The x values come out as -60, 60, -120, 0, 120, which makes the five entries kEndPositions
  // asks for.
  for (int slots : {2, 3})
    for (int i = 0; i < slots; ++i) endPos.push_back({SlotX(i, slots), kShipPlace.y, 0});

  auto* hands = Kit::TutorialHandMarks(root, {}, {});

  scene.Activate();

  auto* managerObject = Engine::GameObject::Create("GameManager");
  auto* line = managerObject->AddComponent<LineDataCollection>();
  // The same 1000 by 500 area as the drag layer, centred on zero, so the sampled path and the
  // drags cover one region.
  line->SetCanvasRect(Engine::Rect(-500, -250, 1000, 500));
  auto* manager = managerObject->AddComponent<RhymeAnalyzingWord2to3PhonemeGameManager>();
  manager->level = level;
  manager->ship = ship;
  manager->buoys = buoys;
  manager->buoysAnim = buoysAnim;
  manager->tutorialHands = hands;
  // These are the hand's own marks, so the manager steers the demonstration by moving them before
  // it calls StartTutorial.
  manager->tutorialStartPosTransform = hands->startObject;
  manager->tutorialEndPosTransform = hands->destinationObject;
  manager->tutorialStartPos = startPos;
  manager->tutorialEndPos = endPos;
  manager->lineDataCollection = line;
  manager->backButton = scene.backButton;
  manager->countingUI = scene.gauge;
}

}  // namespace

void BuildSceneLevelOne(Engine::Scene) { Build(AnalyzingWordLevel::One); }
void BuildSceneLevelTwo(Engine::Scene) { Build(AnalyzingWordLevel::Two); }

void RegisterScene() {
  // Replaces the app's stand-in of the same name.
  Engine::SceneManager::RegisterScene(Engine::EnumName(AnalyzingWordLevel::One.scene), &BuildSceneLevelOne);
  // The scene name is the enumerator's spelling, so renaming a SceneLevel value also changes the
  // name its scene is registered under.
  Engine::SceneManager::RegisterScene(Engine::EnumName(AnalyzingWordLevel::Two.scene), &BuildSceneLevelTwo);
  ContentRowLookup::Use<Orvane::MasterTableRhymeAnalyzingWord>("MasterTableRhymeAnalyzingWord");
}

}  // namespace RhymeAnalzingWord2to3Phoneme
