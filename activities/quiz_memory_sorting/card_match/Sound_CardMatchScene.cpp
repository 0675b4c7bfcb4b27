#include "activities/quiz_memory_sorting/card_match/Sound_CardMatchScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/quiz_memory_sorting/card_match/Sound_CardMatch.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace Theme = EngineCore::UI::Theme;

namespace Sound_CardMath {

namespace Kit = Activities::SceneKit;
using Kit::Still;

// The hidden template of a card: its face, its pictures, its word and its selection.
Engine::GameObject* CardTemplate(Engine::Transform* root) {
  auto* templates = Kit::Rect("Templates", root, {}, {10, 10});
  auto* button = Kit::Button("Card", templates, {}, {150, 160});
  auto* card = button->gameObject()->AddComponent<Sound_CardMatchCardItem>();
  // A drawn card face until the row's own card picture is loaded.
  card->bgImage = Still("Face", button->transform(), {}, {144, 154}, Engine::Color::white());
  Theme::SetProp(card->bgImage, Theme::Prop::Card, {0.95f, 0.6f, 0.3f, 1});
  // The pictures show once a card is dealt its keyword.
  card->keywordImage = Still("Picture", button->transform(), {}, {110, 110}, Engine::Color::white());
  card->keywordImage->gameObject()->SetActive(false);
  auto* full = Kit::Rect("Full", button->transform(), {}, {150, 160});
  card->keywordFullImage = Still("Picture", full, {}, {150, 160}, Engine::Color::white());
  full->gameObject()->SetActive(false);
  // The word as large as the card's face holds it, so that a child reads it at a glance.
  card->keywordText = Kit::Text("Word", button->transform(), {}, {140, 80});
  card->keywordText->SetFontSize(44);
  // A long word shrinks to stay on the card.
  card->keywordText->resizeTextForBestFit = true;
  card->keywordText->resizeTextMinSize = 20;
  card->keywordText->resizeTextMaxSize = 44;
  card->selectImage = Still("Select", button->transform(), {}, {158, 168}, {1, 0.85f, 0.2f, 0.45f});
  card->selectImage->SetSprite(Theme::RoundedSprite(Engine::Color::white()));
  card->selectImage->gameObject()->SetActive(false);
  card->successFX = Kit::Effect("Sparkle", button->transform());
  Kit::TriggerAnimator(
      button->gameObject(), "Card",
      {{"idle", 0.1f, ""}, {"select", 0.2f, ""}, {"wrong", 0.3f, ""}, {"affondance", 0.4f, ""}});
  templates->gameObject()->SetActive(false);
  return button->gameObject();
}

// The tutorial's hand, hidden until it shows.
Engine::Animator* HandAnimator(Engine::Transform* root) {
  auto* hand = Still("Hand", root, {}, {60, 60}, Engine::Color::white());
  auto controller = Kit::TriggerController("Hand", {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(controller);
  hand->gameObject()->SetActive(false);
  return handAnimator;
}

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  Theme::SetDayScene(Still("Background", root, {}, {1000, 500}, {0.95f, 0.92f, 0.85f, 1}));
  auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<Sound_CardMatchManager>();
  manager->startCardPosition = Kit::Rect("Deck", root, {0, -300}, {120, 150});
  for (int i = 0; i < 8; ++i)
    manager->cardPositions.emplace_back(Kit::Rect("Slot_" + std::to_string(i), root,
                                                  {-330.0f + 220.0f * (i % 4), 80.0f - 180.0f * (i / 4)},
                                                  {150, 160}));

  manager->cardPrefab = CardTemplate(root);
  // Each card's button speaks to its own card (bound on the copy, not the template).
  for (int r = 1; r <= 2; ++r) {
    auto* round = Still("Round" + std::to_string(r), root, {0, 200}, {200, 50}, {1, 1, 1, 0});
    manager->roundAnimators.emplace_back(
        Kit::TriggerAnimator(round->gameObject(), "Round", {{"play", 0.5f, ""}}));
  }
  manager->finishedEffects.emplace_back(Kit::Effect("Finished", root));
  manager->countingUI = Kit::Gauge(root);
  manager->handAnimator = HandAnimator(root);
  manager->backButton = Kit::BackButton(root);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableSoundCardMatch>("MasterTableSoundCardMatch");
}

}  // namespace Sound_CardMath
