/*
 * Builds the scene in code and registers it by name. BuildScene creates the canvas, a hidden card
 * template, the counter, the finish effect, the hand and the back button, and hands them to a
 * CardMemoryManager that is switched on last. The manager later copies the template once for each
 * card, so what is set up on it here holds for the whole deal.
 */
#include "activities/quiz_memory_sorting/card_memory/CardMemoryScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/quiz_memory_sorting/card_memory/CardMemory.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace Theme = EngineCore::UI::Theme;

namespace CardMemory {

namespace Kit = Activities::SceneKit;
using Kit::Still;

// Reaches 32 from the centre, well within the card's half width of 75.
constexpr float kHandSize = 64;

// The hidden template of a card: its patterned back and its face with the picture and the word.
Engine::GameObject* CardTemplate(Engine::Transform* root) {
  // An inactive parent that keeps the template out of sight.
  auto* templates = Kit::Rect("Templates", root, {}, {10, 10});
  auto* card = Kit::Rect("Card", templates, {}, {150, 170});
  auto* item = card->gameObject()->AddComponent<CardMemoryCardItem>();
  // Back and front are both buttons, because LoadCardItem looks for a Button on backImage and on
  // keywordRoot to attach the taps.
  auto* back = Kit::Button("Back", card, {}, {150, 170});
  Theme::SetProp(Still("Pattern", back->transform(), {}, {130, 150}, {0.45f, 0.4f, 0.8f, 1}),
                 Theme::Prop::CardBack, {0.45f, 0.4f, 0.8f, 1});
  auto* front = Kit::Button("Front", card, {}, {150, 170});
  item->keywordBackground = Still("Face", front->transform(), {}, {146, 166}, Engine::Color::white());
  Theme::SetProp(item->keywordBackground, Theme::Prop::Card, {0.45f, 0.4f, 0.8f, 1});
  item->keywordImage = Still("Picture", front->transform(), {0, 15}, {110, 110}, Engine::Color::white());
  item->keywordText = Kit::Text("Word", front->transform(), {0, -60}, {140, 40});
  auto* sparkle = Kit::Effect("Sparkle", front->transform());
  // Off until ShowEffect. As a child of the front it also disappears when the card turns its
  // pattern up.
  sparkle->gameObject()->SetActive(false);
  item->successFX = sparkle->gameObject();
  // A card starts with its pattern up, so IsFront is false until the first turn.
  front->gameObject()->SetActive(false);
  item->backImage = back->gameObject();
  item->keywordRoot = front->gameObject();
  // The parent is switched off rather than the card, after the card's parts have been built.
  templates->gameObject()->SetActive(false);
  return card->gameObject();
}

// The cards left, large on a gold plate in the top right corner, where the gauge stands elsewhere.
Common::NumberCounter* RemainedCount(Engine::Transform* root) {
  auto* counterObject = Kit::Rect("RemainedCount", root, {410, 200}, {120, 60});
  Theme::SetProp(Still("Plate", counterObject, {}, {120, 60}, Engine::Color::white()), Theme::Prop::Plate,
                 {0.98f, 0.75f, 0.2f, 1});
  auto* counter = counterObject->gameObject()->AddComponent<Common::NumberCounter>();
  counter->text = Kit::Text("Count", counterObject, {}, {100, 50});
  counter->text->SetFontSize(36);
  return counter;
}

// The pointing hand, shown on a card's centre: beside that point it stays within the card, so the
// next card in the row does not cover it.
Engine::Animator* HandAnimator(Engine::Transform* root) {
  auto* hand = Kit::HandImage("Hand", root, {}, {kHandSize, kHandSize});
  auto controller = Kit::TriggerController("Hand", Kit::FadeClips(0.3f));
  // ShowHand sets this parameter before it triggers the fade in, so the controller has to know it.
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(controller);
  // Hidden until ShowHand switches it on for a card in the tutorial.
  hand->gameObject()->SetActive(false);
  return handAnimator;
}

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  Theme::SetDayScene(Still("Background", root, {}, {1000, 500}, {0.9f, 0.88f, 0.96f, 1}));
  auto* gameObject = Engine::GameObject::Create("GameManager");
  // Kept inactive while the references are filled in, so that the manager does not wake or start
  // with empty ones; CheckRow refuses a scene without the card group or the template.
  gameObject->SetActive(false);
  auto* manager = gameObject->AddComponent<CardMemoryManager>();
  // Four columns at spacing 170 with cards 150 wide take 3 * 170 + 150 = 660, and two rows take
  // 190 + 170 = 360, so both fit this area.
  manager->cardGroup = Kit::Rect("Cards", root, {0, -20}, {760, 420});

  manager->cardPrefab = CardTemplate(root);
  manager->remainedNumberCounter = RemainedCount(root);
  auto* finished = Kit::Effect("Finished", root, 1.5f);
  // Off until Finished shows it after the second deal.
  finished->gameObject()->SetActive(false);
  manager->finishedEffect = finished->gameObject();

  manager->handObject = HandAnimator(root);
  manager->backButton = Kit::BackButton(root);
  // Must stay the last step, because from here on the manager can run and use the references set
  // above.
  gameObject->SetActive(true);
}

// Makes the scene available under kSceneName, the same name the manager passes to its base class,
// and registers the row table for lookup by name.
void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymeCardMemory>("MasterTableRhymeCardMemory");
}

}  // namespace CardMemory
