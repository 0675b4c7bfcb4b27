/*
 * Builds the two word-blending scenes object by object and registers them with the scene manager.
 * BuildScene lays out the canvas first (two hot-air balloons, the card frame, the tutorial hand,
 * back button and gauge), then creates the manager object and hands it the references it can't
 * make itself. A level's numbers decide only how many small balloons the second hot-air balloon
 * has and how many cards there are. Names and nesting matter as much as positions, since other
 * code finds objects by them, for example "Canvas/BackButton" and "GameManager".
 */
#include "activities/phonics/blending_words/BlendingWordsScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/phonics/blending_words/BlendingWordsChoiceFrame.h"
#include "activities/phonics/blending_words/BlendingWordsHotAirBalloon.h"
#include "activities/phonics/blending_words/BlendingWordsManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

using Lessons::ContentRowLookup;

namespace BlendingWords {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// Builds one hot-air balloon with its small balloons, basket and character, and returns its root
// so that the caller can hide it. The number only goes into the object's name. The small balloons
// sit under "Body", apart from the basket, so each group can be animated on its own.
Engine::GameObject* BuildAirBalloon(Engine::Transform* root, int number, int balloons) {
  auto* rect = Kit::Rect("AirBalloon" + std::to_string(number), root, {0, 80}, {400, 300});
  // The flights in and out tell the manager when they end.
  Kit::TriggerAnimator(rect->gameObject(), "AirBalloon",
                       {{"In", 1.0f, "SetIsAnimationEnd"}, {"Out", 1.0f, "SetIsAnimationEnd"}});
  Kit::Effect("correct_fx", rect, 1.0f);
  auto* body = Kit::Rect("Body", rect, {0, 60}, {400, 120});
  auto* frontRect = Kit::Rect("FrontBalloons", body, {}, {400, 120});
  Kit::TriggerAnimator(frontRect->gameObject(), "FrontBalloons", {{"Out", 0.5f, ""}, {"Answer", 0.5f, ""}});
  frontRect->gameObject()->AddComponent<BlendingWordsFrontBalloons>();
  for (int i = 0; i < balloons; ++i) {
    // Centres the row on x = 0 with 90 units between neighbours: three balloons stand at -90, 0
    // and 90, two at -45 and 45, four at -135, -45, 45 and 135.
    float x = -90.0f * (balloons - 1) / 2 + 90.0f * i;
    auto* slot = Kit::Rect("Slot" + std::to_string(i), frontRect, {x, 0}, {80, 100});
    auto* image = Kit::Image("Balloon" + std::to_string(i), slot, {}, {80, 100});
    const Engine::Color colours[] = {
        {0.95f, 0.4f, 0.45f, 1}, {0.4f, 0.7f, 0.95f, 1}, {1, 0.8f, 0.3f, 1}, {0.55f, 0.8f, 0.45f, 1}};
    // The colours repeat after four, so the largest balloon count of the two levels still shows no
    // colour twice.
    Theme::SetProp(image, Theme::Prop::Balloon, colours[i % 4]);
    Kit::TriggerAnimator(image->gameObject(), "Balloon", {{"Play", 0.3f, ""}, {"Init", 0.2f, ""}});
    Kit::Text("Text", image->transform(), {0, 10}, {80, 50})->SetFontSize(36);
    Kit::Effect("PlayFX", image->transform(), 0.5f);
    image->gameObject()->AddComponent<BlendingWordsBalloon>();
  }
  auto* basketRect = Kit::Rect("Basket", rect, {0, -80}, {200, 120});
  Theme::SetProp(Kit::Image("blank", basketRect, {}, {200, 120}), Theme::Prop::Box, {0.75f, 0.55f, 0.35f, 1});
  auto* sound = Kit::Image("Icon", Kit::Rect("sound", basketRect, {0, 70}, {40, 40}), {}, {40, 40});
  // The icon is only a picture; as a raycast target it would catch pointer events meant for what
  // lies under it.
  sound->raycastTarget = false;
  sound->SetSprite(Theme::IconSprite(Theme::Icon::Music));
  sound->SetColor(Theme::kAccent);
  basketRect->gameObject()->AddComponent<BlendingWordsBasket>();
  auto* fennixRect = Kit::Rect("Fennix", basketRect, {0, 40}, {80, 80});
  Kit::TriggerAnimator(fennixRect->gameObject(), "Fennix",
                       {{"In", 0.5f, ""},
                        {"Out", 0.5f, ""},
                        {"Affordance", 1.0f, ""},
                        {"Idle", 0.5f, ""},
                        {"Answer", 1.0f, ""},
                        {"Wrong", 0.5f, ""}});
  auto* fennixPicture = Kit::Image("Picture", fennixRect, {0, 10}, {90, 100});
  fennixPicture->SetSprite(Theme::CharacterSprite("fennix"));
  fennixPicture->preserveAspect = true;
  fennixPicture->raycastTarget = false;
  auto* hair = Engine::GameObject::Create("hair", fennixRect);
  // Each hot-air balloon gets a material of its own, so a hair texture set on one doesn't show on
  // the other.
  hair->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Material::Create("Skin"));
  fennixRect->gameObject()->AddComponent<BlendingWordsFennix>();
  // Added once the whole subtree stands, so a search for children finds the small balloons, the
  // basket and the character.
  rect->gameObject()->AddComponent<BlendingWordsHotAirBalloon>();
  return rect->gameObject();
}

}  // namespace

void BuildScene(const BlendingWordsLevel& level) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  BuildAirBalloon(root, 0, 3);
  // Both balloons fly in the same place; the round shows its own.
  BuildAirBalloon(root, 1, level.otherBalloonCount)->SetActive(false);

  auto* frameRect = Kit::Rect("ChoiceFrame", root, {0, -170}, {600, 140});
  Kit::TriggerAnimator(frameRect->gameObject(), "ChoiceFrame",
                       {{"Init", 0.2f, ""}, {"In", 0.5f, ""}, {"Out", 0.5f, ""}, {"Affordance", 1.0f, ""}});
  for (int i = 0; i < level.cardCount; ++i) {
    // Same centring as for the balloons, 160 units apart: three cards stand at -160, 0 and 160,
    // which leaves 40 units between cards 120 wide.
    float x = -160.0f * (level.cardCount - 1) / 2 + 160.0f * i;
    auto* card = Kit::Image("Choice" + std::to_string(i), frameRect, {x, 0}, {120, 120});
    // Every card looks the same: its word is only heard.
    Theme::SetProp(card, Theme::Prop::CardBack, {0.45f, 0.6f, 0.95f, 1});
    Kit::TriggerAnimator(card->gameObject(), "Choice", {{"Play", 0.5f, ""}, {"Init", 0.2f, ""}});
    Kit::Effect("PlayFX", card->transform(), 0.5f);
    Kit::Effect("wrongFX", card->transform(), 0.5f);
    card->gameObject()->AddComponent<BlendingWordsChoice>();
  }
  frameRect->gameObject()->AddComponent<BlendingWordsChoiceFrame>();

  auto* hand = Kit::Rect("Hand", root, {}, {60, 60});
  Kit::HandImage("HandImage", hand, {}, {60, 60});
  auto handController = Kit::TriggerController("Hand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
  // An Int parameter beside the two triggers; the controller has to declare it before an animator
  // can set it by name.
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  hand->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(handController);
  // The hand stays hidden until the tutorial shows it.
  hand->gameObject()->SetActive(false);

  auto* back = Kit::BackButton(root);
  auto* gauge = Kit::Gauge(root);

  auto* managerObject = Engine::GameObject::Create("GameManager");
  // The drag path is sampled in the units of the overlay canvas, which covers the screen.
  auto units = Kit::ScreenInUnits();
  managerObject->AddComponent<LineDataCollection>()->SetCanvasRect({0, 0, units.x, units.y});
  auto* manager = managerObject->AddComponent<BlendingWordsManager>();
  // These fields are filled in after AddComponent returns, so code that runs while the manager is
  // being added can't rely on them.
  manager->backButton = back;
  manager->countingUI = gauge;
  manager->tutoHand = hand->gameObject();
  // Three separate texture objects: the rounds take them in turn, so the fourth round is back at
  // the first.
  for (int i = 0; i < 3; ++i) manager->hairTextures.push_back(Engine::Texture2D::Create(4, 4));
}

void RegisterScenes() {
  // The lambda keeps the pointer, not the loop variable. That holds because both levels are
  // namespace-scope constants that live as long as the program.
  for (const BlendingWordsLevel* level : {&kLevelOne, &kLevelTwo})
    Engine::SceneManager::RegisterScene(level->sceneName, [level](Engine::Scene) { BuildScene(*level); });
  ContentRowLookup::Use<Orvane::MasterTableRhymeBlendingWord>("MasterTableRhymeBlendingWord");
}

}  // namespace BlendingWords
