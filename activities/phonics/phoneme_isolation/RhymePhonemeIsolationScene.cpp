/*
 * Builds both levels of the activity from code and registers them with the scene manager. Build
 * lays out the stage from back to front, makes the hat and the five potions with their references
 * already set, activates the stage, and then creates the manager and hands it everything it
 * drives. BuildHat and Potion wire one object each. The level passed in decides between parrot and
 * box and is copied into the manager, so layout and play follow the same setting.
 */
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationScene.h"

#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/common/SpeakingFigure.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationGameManager.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationHat.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationPotion.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace RhymePhonemeIsolation {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// Shared by the back and front hat anchors, so moving the hat from one to the other changes its
// order against the potions and not its place on screen.
constexpr Engine::Vector2 kHatPlace{0, 90};

RhymePhonemeIsolationHat* BuildHat(Engine::Transform* anchor, bool levelTwo) {
  auto* hatImage = Kit::Image("Hat", anchor, {}, {260, 180});
  // A hat at both levels: the instruction asks for "the word on the hat".
  Theme::SetProp(hatImage, Theme::Prop::Hat,
                 levelTwo ? Engine::Color{0.95f, 0.55f, 0.3f, 1} : Engine::Color{0.35f, 0.25f, 0.65f, 1});
  // Sits on the hat image itself, because the potions' drop test and OnDrop look for this
  // component on the object that was hit.
  auto* hat = hatImage->gameObject()->AddComponent<RhymePhonemeIsolationHat>();
  auto* point = Kit::Rect("HatPoint", hatImage->transform(), {0, 10}, {10, 10});
  (void)point;
  hat->dropAnim = Kit::TriggerAnimator(Kit::Rect("DropAnim", hatImage->transform())->gameObject(), "HatDrop",
                                       {{"drop", 1.0f, ""}, {"reset", 0.2f, ""}});
  if (levelTwo)
    hat->boxDropAnim = Kit::TriggerAnimator(Kit::Rect("Box", hatImage->transform())->gameObject(), "Box",
                                            {{"drop", 1.0f, ""}});
  else {
    // The hat's owner perches at its left; it takes no taps, so drops still reach the hat.
    hat->parrotAnim = Activities::MakeSpeakingFigure("Parrot", hatImage->transform(), {-200, -15}, {150, 150},
                                                     kParrotPicture, "speak");
  }
  hat->speakerButton = Kit::Button("Speaker", hatImage->transform(), {110, 70}, {50, 50});
  Theme::SetIcon(hat->speakerButton.Get(), Theme::Icon::Play);
  hat->speakerButtonAnim =
      Kit::TriggerAnimator(hat->speakerButton->gameObject(), "Speaker", {{"speaker", 0.5f, ""}});
  hat->correctParticle = Kit::Effect("CorrectParticle", hatImage->transform(), 1.0f);
  hat->speakerButtonParticle = Kit::Effect("SpeakerParticle", hat->speakerButton->transform(), 0.5f);
  return hat;
}

// Potion i in its slot of the row, dropped into the hat at `hatPoint`.
RhymePhonemeIsolationPotion* Potion(int i, Engine::Transform* group, Engine::Transform* hatPoint,
                                    Engine::Transform* dragLayer) {
  // Five slots, 160 apart and centred on the group: potion 0 stands at -320, potion 2 at 0 and
  // potion 4 at 320.
  auto* slot = Kit::Rect("Slot" + std::to_string(i), group, {-320.0f + 160.0f * i, 0}, {120, 140});
  auto* image = Kit::Image("Potion" + std::to_string(i), slot, {}, {100, 130});
  auto* potion = image->gameObject()->AddComponent<RhymePhonemeIsolationPotion>();
  auto* body = Kit::Image("Body", image->transform(), {}, {80, 110});
  // Lets touches pass through to the outer image, the object that carries the potion and its drag.
  body->raycastTarget = false;
  // A bottle in its own colour on a glow of it.
  const Engine::Color colours[] = {{0.9f, 0.3f, 0.4f, 1},
                                   {0.3f, 0.7f, 0.45f, 1},
                                   {0.35f, 0.55f, 0.95f, 1},
                                   {0.95f, 0.7f, 0.2f, 1},
                                   {0.7f, 0.4f, 0.9f, 1}};
  Theme::SetProp(image, Theme::Prop::Glow, colours[i % 5]);
  Theme::SetProp(body, Theme::Prop::Potion, colours[i % 5]);
  potion->tempText = Kit::Text("Label", image->transform(), {0, -82}, {150, 40});
  potion->tempText->SetFontSize(30);
  // Both the glow and the bottle are listed, so a wrong drop fades them together.
  potion->potionBodyImages = {image, body};
  potion->clickScaleAnim = Kit::TriggerAnimator(image->gameObject(), "Potion", {{"scale", 0.3f, ""}});
  potion->touchEffect = Kit::Effect("TouchEffect", image->transform(), 0.5f);
  potion->missEffect = Kit::Effect("MissEffect", image->transform(), 0.5f);
  // The potion is made at the slot's centre, so its home position there is local zero.
  potion->originalParent = slot;
  potion->hatParent = hatPoint;
  potion->dragParent = dragLayer;
  // Must equal the potion's position in the manager's list, since the hat holds the index of the
  // right potion and OnDrop compares the two.
  potion->thisPotionIndex = i;
  return potion;
}

void Build(const PhonemeIsolationLevel& level) {
  auto scene = Kit::BuildStage({});
  auto* root = scene.root;
  auto* backHatPos = Kit::Rect("BackHatPos", root, kHatPlace, {10, 10});
  auto* hat = BuildHat(backHatPos, level.levelTwo);
  auto* hatPoint = hat->transform()->Find("HatPoint");

  auto* group = Kit::Rect("Potions", root, {0, -150}, {900, 160});
  auto* potionsAnim = Kit::TriggerAnimator(
      group->gameObject(), "Potions", {{"appear", 1.0f, ""}, {"disappear", 1.0f, ""}, {"afford", 1.0f, ""}});
  // Comes after the potion group among the root's children, while BackHatPos comes before it; a
  // hat moved here is in front of the potions.
  auto* frontHatPos = Kit::Rect("FrontHatPos", root, kHatPlace, {10, 10});
  // Comes after the potions and both hat anchors, so a potion held in it is not hidden behind
  // them.
  auto* dragLayer = Kit::Rect("DragLayer", root, {}, {1000, 500});

  std::vector<Engine::Ref<RhymePhonemeIsolationPotion>> potions;
  for (int i = 0; i < RhymePhonemeIsolationGameManager::kPotionCount; ++i)
    potions.emplace_back(Potion(i, group, hatPoint, dragLayer));
  auto* hands = Kit::TutorialHandMarks(root, {0, -150}, kHatPlace);

  // The references above are set before this, because Awake in the hat and the potions reads them:
  // the speaker button, the landing animator, the drag parent and the label.
  scene.Activate();

  auto* managerObject = Engine::GameObject::Create("GameManager");
  auto* line = managerObject->AddComponent<LineDataCollection>();
  // The origin is the middle of the 1000 by 500 stage: x runs from -500 to 500 and y from -250 to
  // 250, so a drop at screen point (500, 250) is recorded as (0, 0).
  line->SetCanvasRect(Engine::Rect(-500, -250, 1000, 500));
  auto* manager = managerObject->AddComponent<RhymePhonemeIsolationGameManager>();
  manager->level = level;
  manager->hat = hat;
  // The list is in slot order, which keeps each index equal to thisPotionIndex.
  manager->potions = potions;
  manager->hatTransform = hat->transform();
  manager->backHatPos = backHatPos;
  manager->frontHatPos = frontHatPos;
  manager->potionsAnim = potionsAnim;
  manager->tutorialHands = hands;
  manager->lineDataCollection = line;
  manager->backButton = scene.backButton;
  manager->countingUI = scene.gauge;
}

}  // namespace

// Both entry points have the signature the scene manager calls and differ just in the level they
// pass to Build.
void BuildSceneLevelOne(Engine::Scene) { Build(PhonemeIsolationLevel::One); }
void BuildSceneLevelTwo(Engine::Scene) { Build(PhonemeIsolationLevel::Two); }

void RegisterScene() {
  // Replaces the app's stand-in of the same name.
  Engine::SceneManager::RegisterScene(Engine::EnumName(PhonemeIsolationLevel::One.scene),
                                      &BuildSceneLevelOne);
  Engine::SceneManager::RegisterScene(Engine::EnumName(PhonemeIsolationLevel::Two.scene),
                                      &BuildSceneLevelTwo);
  // Makes the activity's table known to the row lookup, under the name the launcher uses for it.
  ContentRowLookup::Use<Orvane::MasterTableRhymePaPisolation>("MasterTableRhymePaPisolation");
}

}  // namespace RhymePhonemeIsolation
