#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelManager.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"
#include "records/detail/LineDataCollection.h"

namespace ConsonantsAndShortVowel {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// A character: its object (the one that moves), the body that is shown and hidden, the figure.
ConsonantsAndShortVowelFennix* Character(const std::string& name, Engine::Transform* parent,
                                         Engine::Vector2 at, bool draggable) {
  auto* slot = Kit::Rect(name, parent, at, {10, 10});
  auto* body = Kit::Image("Body", slot, {}, {120, 150});
  body->SetSprite(Theme::CharacterSprite("fennix"));
  body->preserveAspect = true;
  body->raycastTarget = draggable;
  auto* spine = Kit::Figure("Spine", body->transform(),
                            {{"idle_01", 2.0f},
                             {"apper_02", 0.5f},
                             {"talk_01", 0.6f},
                             {"move_idle_01", 1.0f},
                             {"wrong_01", 0.8f},
                             {"affodence_01", 0.7f},
                             {"exit_02", 0.5f},
                             {"happy_ferris_wheel", 1.0f}});
  // The figure keeps the animations and skins; the body's picture is what is seen.
  spine->SetColor({1, 1, 1, 0});
  for (const char* skin : {"hair_01", "hair_02", "hair_03", "hair_04"})
    spine->skeletonDataAsset->AddSkin(skin);
  auto* fennix = slot->gameObject()->AddComponent<ConsonantsAndShortVowelFennix>();
  fennix->fennixSpine = spine;
  if (draggable) slot->gameObject()->AddComponent<CNSVFennixDragHandler>();
  return fennix;
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();

  auto* wheelRect = Kit::Rect("FerrisWheel", root, {0, 90}, {500, 300});
  auto* wheel = wheelRect->gameObject()->AddComponent<CNSVFerrisWheel>();
  wheel->ferrisWheelAnim =
      Kit::TriggerAnimator(wheelRect->gameObject(), "FerrisWheel",
                           {{"0", 1.0f, ""}, {"1", 1.0f, ""}, {"2", 1.0f, ""}, {"3", 1.0f, ""}});
  const Engine::Vector2 places[] = {{0, -30}, {170, 60}, {0, 130}, {-170, 60}};
  for (int n = 0; n < 4; ++n) {
    auto* seatImage = Kit::Image("seat_" + std::to_string(n), wheelRect, places[n], {140, 90});
    const Engine::Color seats[] = {
        {0.95f, 0.45f, 0.45f, 1}, {0.45f, 0.7f, 0.95f, 1}, {1, 0.8f, 0.35f, 1}, {0.55f, 0.8f, 0.5f, 1}};
    Theme::SetProp(seatImage, Theme::Prop::Tile, seats[n]);
    auto* seat = seatImage->gameObject()->AddComponent<CNSVFerrisWheelSeat>();
    // A seat shows one of its looks once it is prepared.
    for (int look = 0; look < 3; ++look) {
      auto* lookObject = Kit::Rect("Look" + std::to_string(look), seatImage->transform())->gameObject();
      lookObject->SetActive(false);
      seat->seatImageArr.emplace_back(lookObject);
    }
    auto* textRect = Kit::Rect("Letter", seatImage->transform(), {0, 10}, {70, 60});
    auto* seatText = textRect->gameObject()->AddComponent<CNSVFerrisWheelSeatText>();
    for (char c = 'a'; c <= 'z'; ++c) {
      auto* text = Kit::Text(std::string(1, c), textRect, {}, {70, 60});
      text->SetFontSize(44);
      text->SetText(std::string(1, c));
      text->gameObject()->SetActive(false);
      seatText->seatTexts.emplace_back(text);
    }
    seat->seatQuestionText = seatText;
    seat->seatFennix = Character("Passenger", seatImage->transform(), {0, 10}, false);
    seat->correctParticle = Kit::Effect("CorrectFX", seatImage->transform(), 1.0f);
    wheel->seatArr.emplace_back(seat);
  }

  auto* questionRect = Kit::Rect("Question", root, {0, -170}, {900, 160});
  auto* question = questionRect->gameObject()->AddComponent<ConsonantsAndShortVowelQuestion>();
  for (int i = 0; i < 4; ++i)
    question->fennixs.emplace_back(
        Character("Fennix" + std::to_string(i), questionRect, {-330.0f + 220.0f * i, 0}, true));
  auto* hand = Kit::HandImage("Hand", questionRect, {}, {60, 60});
  auto handController = Kit::TriggerController("Hand", {});
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  question->tutorialHand = hand->gameObject()->AddComponent<Engine::Animator>();
  question->tutorialHand->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);
  // The platform seat, as the question's rectangle sees it.
  question->seatPos = {0, 230, 0};

  auto* confettiObject = Kit::Rect("Confetti", root)->gameObject();
  auto* confetti = confettiObject->AddComponent<ConfettiParticle>();
  confetti->confettiL = Kit::Effect("ConfettiL", confettiObject->transform(), 2.0f);
  confetti->confettiR = Kit::Effect("ConfettiR", confettiObject->transform(), 2.0f);

  auto* clock =
      Kit::Rect("Timer", root, {400, 200}, {150, 50})->gameObject()->AddComponent<TimerCountingUI>();
  auto* plate = Kit::Image("Plate", clock->transform(), {}, {160, 60});
  plate->raycastTarget = false;
  Theme::SetProp(plate, Theme::Prop::Plate, {0.95f, 0.8f, 0.45f, 1});
  clock->Minute = Kit::Text("Minute", clock->transform(), {-30, 0}, {60, 50});
  clock->Minute->SetFontSize(36);
  clock->Second = Kit::Text("Second", clock->transform(), {30, 0}, {60, 50});
  clock->Second->SetFontSize(36);
  clock->SecondHands = Kit::Rect("SecondHands", clock->transform());

  auto* back = Kit::BackButton(root);

  auto* managerObject = Engine::GameObject::Create("CNSVGameManager");
  managerObject->AddComponent<LineDataCollection>();
  auto* manager = managerObject->AddComponent<ConsonantsAndShortVowelManager>();
  manager->backButton = back;
  manager->exerciseID = ConsonantsAndShortVowelManager::kDefaultExerciseID;
  manager->CNSVQuestion = question;
  manager->CNSVFerrisWheel = wheel;
  manager->confettiPartcle = confetti;
  manager->timer = clock;
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kConsonantsAndShortVowelScene, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriPaCnvSounds>("MasterTableZentriPaCnvSounds");
}

}  // namespace ConsonantsAndShortVowel
