/*
 * Builds the whole scene in code: the wheel with its seats, the question's characters and hand,
 * the confetti, the clock and the manager that joins them. Pictures are drawn by small painter
 * functions, and each builder returns the component that the manager is then given. The wheel and
 * the question sit in separate rectangles, so their shared place constants also yield the point
 * the tutorial's hand moves to. The order of creation matters, since later siblings are drawn over
 * earlier ones. Animation names, skins and parameters set here must match those the game code
 * plays.
 */
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/phonics/consonant_short_vowel/CNSVFennixHair.h"
#include "activities/phonics/consonant_short_vowel/CNSVFerrisWheelTurn.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelManager.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"
#include "records/detail/LineDataCollection.h"

using Lessons::ConfettiParticle;
using Lessons::ContentRowLookup;

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// A character: its object (the one that moves), the body that is shown and hidden, the figure.
ConsonantsAndShortVowelFennix* Character(const std::string& name, Engine::Transform* parent,
                                         Engine::Vector2 at, bool draggable) {
  // The small slot carries the position and the components, while the 120 by 150 body hangs under
  // it and can be hidden without switching the slot off.
  auto* slot = Kit::Rect(name, parent, at, {10, 10});
  auto* body = Kit::Image("Body", slot, {}, {120, 150});
  body->SetSprite(Theme::CharacterSprite("fennix"));
  body->preserveAspect = true;
  // A passenger takes no pointer hits, so it does not get in the way of the seat it sits on.
  body->raycastTarget = draggable;
  // The question's fixed waits are matched to these values, such as 0.5 for "apper_02" and 0.7 for
  // "affodence_01"; change both together.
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
  // Four skins for the four indices the question shuffles, so each character can wear a different
  // one.
  for (const char* skin : {"hair_01", "hair_02", "hair_03", "hair_04"})
    spine->skeletonDataAsset->AddSkin(skin);
  // The skin's look over the picture, so the four choices tell apart.
  auto* hair = Kit::Image("Hair", body->transform(), {}, {120, 150});
  hair->preserveAspect = true;
  hair->raycastTarget = false;
  hair->gameObject()->AddComponent<CNSVFennixHair>()->spine = spine;
  auto* fennix = slot->gameObject()->AddComponent<ConsonantsAndShortVowelFennix>();
  fennix->fennixSpine = spine;
  if (draggable) slot->gameObject()->AddComponent<CNSVFennixDragHandler>();
  return fennix;
}

std::shared_ptr<Engine::Sprite> ClockFaceSprite() {
  // The white disc of radius 40 over the dark one of 46 leaves a ring 6 wide. The four ticks stand
  // a quarter turn apart and run from 30 to 36, clear of the ring; for i = 1 that is from (48, 78)
  // to (48, 84).
  return Theme::DrawnSprite("cnsv_clock_face", 96, 96, [](EngineCore::UI::PixelPainter& p) {
    const Engine::Color ink{0.25f, 0.2f, 0.15f, 1};
    p.Circle({48, 48}, 46, ink);
    p.Circle({48, 48}, 40, Engine::Color::white());
    for (int i = 0; i < 4; ++i) {
      float a = 1.5707963f * i;
      p.Line({48 + 30 * std::cos(a), 48 + 30 * std::sin(a)}, {48 + 36 * std::cos(a), 48 + 36 * std::sin(a)},
             5, ink);
    }
  });
}

// Pointing up from the middle, so turning its rectangle turns it about the face's centre.
std::shared_ptr<Engine::Sprite> ClockHandSprite() {
  // Same 96 by 96 canvas as the face, so (48, 48) is the middle of both when they are shown at
  // equal size. The tip reaches 34 from the middle, inside the white disc.
  return Theme::DrawnSprite("cnsv_clock_hand", 96, 96, [](EngineCore::UI::PixelPainter& p) {
    p.Line({48, 48}, {48, 82}, 6, {0.85f, 0.25f, 0.2f, 1});
    p.Circle({48, 48}, 7, {0.25f, 0.2f, 0.15f, 1});
  });
}

// The wheel's and the question's rectangles on the canvas; the hub and rim in the wheel's.
constexpr Engine::Vector2 kWheelPlace{0, 90}, kQuestionPlace{0, -170};
// The stand, the spokes, the turning seats and the question's seatPos all use this point, so
// moving it moves them together.
constexpr Engine::Vector2 kWheelCentre{0, 12};
// Distance from the hub to a seat. The spokes picture is sized from it, and seatPos subtracts it
// to find the bottom seat.
constexpr float kWheelRadius = 90;

std::shared_ptr<Engine::Sprite> WheelSprite() {
  return Theme::DrawnSprite("cnsv_ferris_wheel", 256, 256, [](EngineCore::UI::PixelPainter& p) {
    const Engine::Vector2 c{128, 128};
    const Engine::Color ink{0.3f, 0.2f, 0.38f, 1}, rim{1, 0.9f, 0.95f, 1}, light{1, 0.85f, 0.3f, 1};
    constexpr float kPi = 3.14159265f;
    // Each spoke is drawn wide in ink and again narrower in the light colour, which leaves an
    // outline of (9 - 4) / 2 = 2.5 on either side. The rim below is done the same way.
    for (int i = 0; i < 8; ++i) {
      float a = kPi * i / 4;
      p.Line(c, {c.x + 112 * std::cos(a), c.y + 112 * std::sin(a)}, 9, ink);
      p.Line(c, {c.x + 112 * std::cos(a), c.y + 112 * std::sin(a)}, 4, rim);
    }
    p.Arc(c, 112, 16, 0, 360, ink);
    p.Arc(c, 112, 9, 0, 360, rim);
    // The half step puts the lights at 11.25, 33.75, 56.25 degrees and so on, so none covers the
    // end of a spoke, which fall on multiples of 45.
    for (int i = 0; i < 16; ++i) {
      float a = kPi * (i + 0.5f) / 8;
      p.Circle({c.x + 112 * std::cos(a), c.y + 112 * std::sin(a)}, 5, light);
    }
    // The hub comes last to cover the point where the spokes cross.
    p.Circle(c, 20, ink);
    p.Circle(c, 13, {0.95f, 0.55f, 0.65f, 1});
  });
}

// Its apex at the top middle, where the wheel's hub sits.
std::shared_ptr<Engine::Sprite> WheelStandSprite() {
  return Theme::DrawnSprite("cnsv_ferris_wheel_stand", 200, 160, [](EngineCore::UI::PixelPainter& p) {
    const Engine::Color ink{0.3f, 0.2f, 0.38f, 1}, leg{0.72f, 0.55f, 0.88f, 1};
    for (float x : {30.0f, 170.0f}) {
      p.Line({100, 150}, {x, 10}, 20, ink);
      p.Line({100, 150}, {x, 10}, 12, leg);
    }
    // The bar's ends lie on the legs' centre lines: at height 66 a leg is (150 - 66) / 140 = 0.6
    // of the way down, and 0.6 * 70 = 42 to the side of 100 gives 58 and 142.
    p.Line({58, 66}, {142, 66}, 14, ink);
    p.Line({58, 66}, {142, 66}, 7, leg);
    p.RoundedBox({10, 0, 180, 16}, 8, ink);
  });
}

}  // namespace

// Seat n on the wheel's rim: its looks, its passenger and its letters.
CNSVFerrisWheelSeat* Seat(int n, Engine::Transform* wheelRect, CNSVFerrisWheelTurn* turn) {
  // n also picks the colour below, so it must be 0 to 3. Seats have to be made in rising order,
  // because turn->seats and the wheel's seatArr are both filled by appending and must agree on the
  // index.
  auto* seatImage = Kit::Image("seat_" + std::to_string(n), wheelRect, {}, {112, 72});
  turn->seats.emplace_back(seatImage->transform());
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
  // The passenger rides behind the seat's letter, its head above the seat.
  seat->seatFennix = Character("Passenger", seatImage->transform(), {0, 34}, false);
  // Half size makes the body 60 by 75. Centred at 34 it reaches up to 71.5, while the seat's own
  // top edge is at 36.
  seat->seatFennix->transform()->SetLocalScale({0.5f, 0.5f, 1});
  auto* textRect = Kit::Rect("Letter", seatImage->transform(), {0, -4}, {70, 60});
  auto* seatText = textRect->gameObject()->AddComponent<CNSVFerrisWheelSeatText>();
  // One hidden text per letter in alphabetical order, so a letter's index is its distance from
  // 'a': "c" is entry 2.
  for (char c = 'a'; c <= 'z'; ++c) {
    auto* text = Kit::Text(std::string(1, c), textRect, {}, {70, 60});
    text->SetFontSize(44);
    text->SetText(std::string(1, c));
    text->gameObject()->SetActive(false);
    seatText->seatTexts.emplace_back(text);
  }
  seat->seatQuestionText = seatText;
  seat->correctParticle = Kit::Effect("CorrectFX", seatImage->transform(), 1.0f);
  return seat;
}

// The Ferris wheel on its stand, its four seats riding its rim.
CNSVFerrisWheel* FerrisWheel(Engine::Transform* root) {
  auto* wheelRect = Kit::Rect("FerrisWheel", root, kWheelPlace, {500, 300});
  auto* wheel = wheelRect->gameObject()->AddComponent<CNSVFerrisWheel>();
  // One trigger for each of the four seats, named by the seat's number.
  wheel->ferrisWheelAnim =
      Kit::TriggerAnimator(wheelRect->gameObject(), "FerrisWheel",
                           {{"0", 1.0f, ""}, {"1", 1.0f, ""}, {"2", 1.0f, ""}, {"3", 1.0f, ""}});
  // The wheel on its stand; the seats ride its rim, seat 0 first at the bottom, the platform.
  auto* stand = Kit::Image("Stand", wheelRect, {kWheelCentre.x, kWheelCentre.y - 70}, {170, 140});
  // Decoration takes no pointer hits, so it cannot catch a touch or a drop meant for a seat or a
  // character.
  stand->raycastTarget = false;
  stand->SetSprite(WheelStandSprite());
  // The painted rim has radius 112 in a 256 picture. Shown at 2 * 90 + 30 = 210, that becomes
  // about 92, so the seats at radius 90 sit on the rim. A new margin or painted radius would shift
  // them off it.
  auto* spokes =
      Kit::Image("Spokes", wheelRect, kWheelCentre, {2 * kWheelRadius + 30, 2 * kWheelRadius + 30});
  spokes->raycastTarget = false;
  spokes->SetSprite(WheelSprite());
  auto* turn = wheelRect->gameObject()->AddComponent<CNSVFerrisWheelTurn>();
  turn->animator = wheel->ferrisWheelAnim;
  turn->spokes = spokes->transform();
  turn->centre = kWheelCentre;
  turn->radius = kWheelRadius;
  // The seats come after the stand and the spokes, which puts them in front.
  for (int n = 0; n < 4; ++n) wheel->seatArr.emplace_back(Seat(n, wheelRect, turn));
  return wheel;
}

// The question's four characters and the tutorial's hand.
ConsonantsAndShortVowelQuestion* Question(Engine::Transform* root) {
  auto* questionRect = Kit::Rect("Question", root, kQuestionPlace, {900, 160});
  auto* question = questionRect->gameObject()->AddComponent<ConsonantsAndShortVowelQuestion>();
  // The characters stand at x = -330, -110, 110 and 330, evenly about the middle. Their order here
  // is the order in which they appear and talk.
  for (int i = 0; i < 4; ++i)
    question->fennixs.emplace_back(
        Character("Fennix" + std::to_string(i), questionRect, {-330.0f + 220.0f * i, 0}, true));
  auto* hand = Kit::HandImage("Hand", questionRect, {}, {60, 60});
  auto handController = Kit::TriggerController("Hand", {});
  // TutorialFlow sets this integer by name, so the name and the type must stay as they are.
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  question->tutorialHand = hand->gameObject()->AddComponent<Engine::Animator>();
  question->tutorialHand->set_runtimeAnimatorController(handController);
  // Hidden until TutorialFlow shows it.
  hand->gameObject()->SetActive(false);
  // The platform seat, as the question's rectangle sees it.
  question->seatPos = {0, kWheelPlace.y + kWheelCentre.y - kWheelRadius - kQuestionPlace.y, 0};
  return question;
}

ConfettiParticle* Confetti(Engine::Transform* root) {
  auto* confettiObject = Kit::Rect("Confetti", root)->gameObject();
  auto* confetti = confettiObject->AddComponent<ConfettiParticle>();
  // Both effects get 2.0, in line with the two seconds RoundsFlow waits before the outro.
  confetti->confettiL = Kit::Effect("ConfettiL", confettiObject->transform(), 2.0f);
  confetti->confettiR = Kit::Effect("ConfettiR", confettiObject->transform(), 2.0f);
  return confetti;
}

// The round's clock on a plate.
TimerCountingUI* Clock(Engine::Transform* root) {
  auto* clock =
      Kit::Rect("Timer", root, {380, 200}, {150, 50})->gameObject()->AddComponent<TimerCountingUI>();
  // Made first so that it lies behind the face and the digits. It is wider than the clock's own
  // rectangle: the face's left edge at -86 still falls within its -95.
  auto* plate = Kit::Image("Plate", clock->transform(), {}, {190, 60});
  plate->raycastTarget = false;
  Theme::SetProp(plate, Theme::Prop::Plate, {0.95f, 0.8f, 0.45f, 1});
  // A small clock face whose hand the clock turns, then "mm:ss".
  auto* face = Kit::Image("Face", clock->transform(), {-66, 0}, {40, 40});
  face->raycastTarget = false;
  face->SetSprite(ClockFaceSprite());
  // Same place and size as the face, so a turn of this rectangle keeps the hand on the face's
  // centre.
  clock->SecondHands = Kit::Rect("SecondHands", clock->transform(), {-66, 0}, {40, 40});
  auto* clockHand = Kit::Image("Hand", clock->SecondHands.Get(), {}, {40, 40});
  clockHand->raycastTarget = false;
  clockHand->SetSprite(ClockHandSprite());
  // Minutes and seconds stand 29 to either side of the colon at 11.
  clock->Minute = Kit::Text("Minute", clock->transform(), {-18, 0}, {50, 50});
  clock->Minute->SetFontSize(36);
  auto* colon = Kit::Text("Colon", clock->transform(), {11, 2}, {16, 50});
  colon->SetFontSize(36);
  colon->SetText(":");
  clock->Second = Kit::Text("Second", clock->transform(), {40, 0}, {50, 50});
  clock->Second->SetFontSize(36);
  return clock;
}

void BuildConsonantsAndShortVowelScene(Engine::Scene) {
  // This game has no gauge, which agrees with the manager's stopsGauge = false.
  auto stage = Kit::BuildStage({.gauge = false});
  auto* root = stage.root;
  auto* wheel = FerrisWheel(root);
  auto* question = Question(root);
  auto* confetti = Confetti(root);
  auto* clock = Clock(root);
  stage.Activate();

  // The manager wakes as it is made.
  auto* managerObject = Engine::GameObject::Create("CNSVGameManager");
  managerObject->AddComponent<LineDataCollection>();
  auto* manager = managerObject->AddComponent<ConsonantsAndShortVowelManager>();
  manager->backButton = stage.backButton;
  manager->exerciseID = ConsonantsAndShortVowelManager::kDefaultExerciseID;
  manager->CNSVQuestion = question;
  manager->CNSVFerrisWheel = wheel;
  manager->confettiPartcle = confetti;
  manager->timer = clock;
}

// Has to run before the scene is loaded by name. It also names the table in which this game's
// content rows are looked up.
void RegisterConsonantsAndShortVowelScene() {
  Engine::SceneManager::RegisterScene(kConsonantsAndShortVowelScene, &BuildConsonantsAndShortVowelScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriPaCnvSounds>("MasterTableZentriPaCnvSounds");
}
