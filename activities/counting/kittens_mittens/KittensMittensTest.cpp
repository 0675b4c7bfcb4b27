/*
 * Plays the kittens and mittens page as a child would, with simulated touches and stepped game
 * time, and checks what the game shows, says and records. The fixture prepares scenes, sounds and
 * sample data before a page is opened, and collects spoken texts, answer records and closes in
 * events. OpenAndTap carries a test through the intro and the first tap to the start of play,
 * where DragMitten can take over. Tests of the earlier phases open the page themselves and stop
 * where they need to look. The step lengths are chosen around the waits in the game manager's
 * coroutines, so changing a wait there can break a check here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/CountingSceneTest.h"
#include "activities/counting/kittens_mittens/KittensMittensScene.h"
#include "activities/counting/kittens_mittens/NumberKsMsBackButton.h"
#include "activities/counting/kittens_mittens/NumberKsMsGameManager.h"
#include "activities/counting/kittens_mittens/NumberKsMsMitten.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "tests/peers/TestInstall.h"

namespace ZentriExerciseNumbersKittensMittens {
namespace {

using CountingTest::Named;

// The page reads the master row with mid 10073, which one test edits to make the game refuse to
// start.
constexpr const char* kPage = "vaz_counting_p073";

class KittensMittensTest : public Engine::TestWorld {
 protected:
  KittensMittensTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    CountingTest::Voices({"counting_one", "counting_two", "counting_three", "counting_four", "counting_five",
                          "counting_word_mitten", "counting_intro_kittens", "counting_guide_tap_mitten",
                          "counting_guide_give_mitten"},
                         0.6f);
    CountingTest::Voices({"counting_bgm", "counting_kitten_start", "counting_meow", "counting_purr",
                          "counting_correct", "counting_wrong"},
                         0.3f);
    for (const char* name : {"outro_01", "outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    // From here on the world's reports land in events and goals, so this has to come before a page
    // is opened.
    CountingTest::RecordInto(events, goals);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }
  // Asked anew after each OpenPage, because a reopened page has its own manager.
  static NumberKsMsGameManager* M() { return NumberKsMsGameManager::Instance(); }
  // Opened, stepped past the intro and the tap on the intro mitten, to the start of play.
  NumberKsMsGameManager* OpenAndTap() {
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    // A fatal ASSERT cannot be used in a function that returns a value, so a missing manager gives
    // nullptr and the calling test asserts on it.
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
    // TapPhase lets one frame pass before it looks for presses, so an earlier tap would go unseen.
    StepFrames(2);
    CountingTest::TapOn("IntroMitten");
    EXPECT_TRUE(m->tapped());
    // Covers the 0.5 s after the mittens are laid out and, in a first game, the tutorial's 0.5 +
    // 0.5 + 1.5 s.
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->gameStart; }));
    return m;
  }
  // Looks up the mitten the slot holds now. Tests that follow a mitten take this pointer before
  // the drag, since a given mitten moves under the kitten.
  static Engine::GameObject* MittenOf(int slot) {
    auto* handler =
        Named("MittensParty/Slot" + std::to_string(slot))->GetComponent<NumberKsMsMitten>()->Mitten();
    return handler ? handler->gameObject() : nullptr;
  }
  static void DragMitten(int slot, Engine::Vector2 to) {
    ActivityTest::Drag(ActivityTest::At(MittenOf(slot)), to);
  }
  // A record without a boolean isCorrect makes the conversion throw, which fails the test rather
  // than counting as a wrong answer.
  static bool Correct(const std::string& record) { return nlohmann::json::parse(record)["isCorrect"]; }
  // The closing line is one of these two, so either one proves that the outro was reached.
  bool Outro() const {
    return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
  }

  // Members are built in this order before the constructor body runs and destroyed in reverse, so
  // install outlasts the others.
  Peers::TestInstall install;
  ActivityTest::Events events;
  int goals = 0;
  ActivityTest::RootStandIn root;
};

TEST_F(KittensMittensTest, EveryKittenGetsAMittenCountedInColourThenTheOutro) {
  auto* m = OpenAndTap();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(ActivityTest::Has(events.audio, "mitten"));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Give each kitten a mitten."));
  // Hidden 1.5 s after the tap, while a first game needs about 3 s to reach gameStart, so the
  // lookup must find nothing by now.
  EXPECT_FALSE(Named("IntroMitten"));
  for (int i = 0; i < 5; ++i) {
    auto* mitten = MittenOf(i);
    ASSERT_NE(mitten, nullptr);
    DragMitten(i, ActivityTest::At(Named("KittenParty/Kitten" + std::to_string(i))));
    // Each drop adds exactly one record. The check is fatal because back() below needs a record to
    // read.
    ASSERT_EQ(events.records.size(), static_cast<size_t>(i + 1));
    EXPECT_TRUE(Correct(events.records.back()));
    // Just past the 0.5 s that ShowCount waits. For i = 0 the panel then reads "1" in
    // countColor[0].
    StepSeconds(0.6f);
    EXPECT_EQ(m->countingText->text(), std::to_string(i + 1));
    EXPECT_EQ(m->countingText->color(), m->countColor[static_cast<size_t>(i)]);
    // A kitten that has its mitten must not catch a second one.
    EXPECT_FALSE(
        Named("KittenParty/Kitten" + std::to_string(i))->GetComponent<Engine::BoxCollider>()->enabled());
    StepSeconds(1);
    // The prefix matches each of the attachment points mitten_dummy01 to mitten_dummy03.
    EXPECT_NE(mitten->transform()->parent()->name().find("mitten_dummy0"), std::string::npos);
  }
  auto first = nlohmann::json::parse(events.records.front());
  EXPECT_TRUE(first["line"].is_array() && !first["line"].empty());
  for (const char* count : {"one", "two", "three", "four", "five"})
    EXPECT_TRUE(ActivityTest::Has(events.audio, count));
  // The outro is started 2 s after the last mitten is reported, so 10 s leaves ample room.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Outro(); }, 10));
  EXPECT_EQ(goals, 0);
  // GameEndSequence clears the flag before it asks for the outro, so it is already false when the
  // closing line is heard.
  EXPECT_FALSE(*NumberKsMsGameManager::isFirstGame);
}

TEST_F(KittensMittensTest, AMittenLetGoOnNothingSlidesBackIntoItsSlotWithItsShadow) {
  auto* m = OpenAndTap();
  ASSERT_NE(m, nullptr);
  auto* mitten = MittenOf(2);
  // A screen point away from the kittens, so the mitten is dropped on nothing.
  DragMitten(2, {500, 480});
  // A miss is recorded too, as a wrong answer.
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_FALSE(Correct(events.records.back()));
  // The shadow is gone while the mitten is out of its slot and returns once it has slid home.
  EXPECT_FALSE(Named("MittensParty/Slot2/Shadow"));
  StepSeconds(1.2f);
  EXPECT_EQ(mitten->transform()->parent()->name(), "Slot2");
  EXPECT_LT(mitten->transform()->localPosition().magnitude(), 1e-3f);
  EXPECT_TRUE(Named("MittensParty/Slot2/Shadow"));
  // With its collider on again the mitten can be picked up for another try.
  EXPECT_TRUE(mitten->GetComponent<Engine::BoxCollider>()->enabled());
  EXPECT_EQ(m->collectedMittens, 0);
}

TEST_F(KittensMittensTest, ALaterGameOfTheRunWaitsForItsTapHintAndSkipsTheHand) {
  *NumberKsMsGameManager::isFirstGame = false;
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  // In a later game the hint timer starts at 5 s: still hidden after 4.5 s, shown after 5.5 s.
  StepSeconds(4.5f);
  EXPECT_FALSE(m->clickUI->activeSelf());
  StepSeconds(1);
  EXPECT_TRUE(m->clickUI->activeSelf());
  CountingTest::TapOn("IntroMitten");
  bool handShown = false;
  // The hand is sampled on every step until play starts, so even a brief showing would be caught.
  ASSERT_TRUE(ActivityTest::StepUntil([&] {
    handShown = handShown || m->cursor->image->enabled();
    return m->gameStart;
  }));
  EXPECT_FALSE(handShown);
}

TEST_F(KittensMittensTest, APressCompletesTheScenesTweensButNotThoseOfKeptObjects) {
  auto* m = OpenAndTap();
  ASSERT_NE(m, nullptr);
  auto* kept = Engine::GameObject::Create("Kept");
  Engine::DontDestroyOnLoad(kept);
  // Ten seconds is far longer than the test runs, so neither this tween nor the pulse below can
  // end by itself.
  auto keptTween = Engine::TweenMove(kept->transform(), {5, 0, 0}, 10);
  auto* slot = Named("MittensParty/Slot1");
  auto pulse = Engine::TweenScale(slot->transform(), Engine::Vector3::one() * 1.2f, 10);
  Engine::Input::TouchDown(0, ActivityTest::At(MittenOf(1)));
  Step();
  EXPECT_FALSE(pulse.IsActive());
  // Completed means moved to its end value of 1.2, not stopped partway.
  EXPECT_NEAR(slot->transform()->localScale().x, 1.2f, 1e-4f);
  EXPECT_TRUE(keptTween.IsActive());
  // Ends the touch, so that the drag is not left open when the test finishes.
  Engine::Input::TouchUp(0);
  Step();
}

TEST_F(KittensMittensTest, TheBackButtonLeavesOnceAndARowWithOneGuidanceIsRefused) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  // The second tap meets a button that is no longer interactable, so one close and one step back
  // are expected.
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);

  // Leaves one guidance sound where two are needed and no correct-answer sound. Both failures must
  // be listed, in the order Awake checks them; the material check still passes and is absent.
  ASSERT_TRUE(Orvane::MasterTableZentriCounting::Load(
      *ActivityTest::EditedSample(install.Folder().Path(),
                                  "UPDATE zentri_counting SET guidance_audio = 'a', correct_answer_audio = "
                                  "'' WHERE zentri_counting_mid = 10073")));
  ActivityTest::OpenPage(kPage);
  m = M();
  ASSERT_NE(m, nullptr);
  StepSeconds(5);
  EXPECT_EQ(m->failedChecks(),
            (std::vector<std::string>{"two GuidanceAudio and GuidanceSentence", "one CorrectAnswerAudio"}));
  // A refused row makes Start return before the sequence begins, so waiting longer would not end
  // the intro.
  EXPECT_FALSE(m->introEnded());
}

// Every kitten is drawn on the stage once the mittens are laid out, and the tutorial's hand ends
// over a drawn kitten, not beside nothing.
TEST_F(KittensMittensTest, TheKittensAreDrawnAndTheTutorialHandEndsOnOne) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  StepFrames(2);
  CountingTest::TapOn("IntroMitten");
  // The hand appears about 1 s after the tap: 0.5 s after the lay-out and 0.5 s of unseen travel
  // to a slot.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->cursor && m->cursor->image->enabled(); }, 5));
  // The hand's last move (to the kitten) takes 1 s after its 0.5 s wait.
  StepSeconds(1.6f);
  // The hand arrives 1.5 s after it appears and is hidden at 2 s, so 1.6 s falls in its rest on
  // the kitten.
  ASSERT_TRUE(m->cursor->image->enabled());
  auto hand = ActivityTest::ScreenBoxOf(m->cursor->image->gameObject());
  bool onAKitten = false;
  for (int i = 0; i < 5; ++i) {
    auto* kitten = Named("KittenParty/Kitten" + std::to_string(i));
    ASSERT_TRUE(kitten->activeInHierarchy());
    auto* picture = kitten->GetComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr) << i;
    ASSERT_TRUE(picture->enabled() && picture->sprite) << i;
    // Boxes are left, bottom, right, top in screen pixels with y growing upwards, hence hand[0]
    // and hand[3] for the top left corner.
    auto [l, b, r, t] = ActivityTest::ScreenBoxOf(picture);
    EXPECT_GT(r - l, 40) << i;
    EXPECT_GE(l, 0) << i;
    EXPECT_LE(r, Engine::Screen::width()) << i;
    EXPECT_LE(t, Engine::Screen::height()) << i;
    // The hand's fingertip is its box's top left corner.
    if (hand[0] >= l && hand[0] <= r && hand[3] >= b && hand[3] <= t) onAKitten = true;
  }
  EXPECT_TRUE(onAKitten) << hand[0] << "," << hand[3];
}

// The tap hint's hand points at the intro mitten, the one thing to tap.
TEST_F(KittensMittensTest, TheTapHintPointsAtTheIntroMitten) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  // In a first game the hint timer starts at zero, so the hint shows on the first pass of
  // TapPhase.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->clickUI->activeInHierarchy(); }));
  auto hand = ActivityTest::ScreenBoxOf(m->clickUI);
  auto [l, b, r, t] =
      ActivityTest::ScreenBoxOf(Named("IntroMitten")->GetComponentInChildren<Engine::SpriteRenderer>());
  // Its fingertip (the box's top left corner) on the mitten's picture, its palm beside it.
  EXPECT_TRUE(hand[0] >= l && hand[0] <= r && hand[3] >= b && hand[3] <= t)
      << hand[0] << "," << hand[3] << " in " << l << "," << b << "," << r << "," << t;
  EXPECT_GT(hand[2], r);
}

// The intro mitten and the tap hint beside it stand clear of the kittens' stage, and the hint
// fades away 2 s after it shows, coming back with the next hint.
TEST_F(KittensMittensTest, TheIntroMittenStandsClearOfTheStageAndTheTapHintFadesAway) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  auto mitten =
      ActivityTest::ScreenBoxOf(Named("IntroMitten")->GetComponentInChildren<Engine::SpriteRenderer>());
  auto stage =
      ActivityTest::ScreenBoxOf(Named("KittenStage")->GetComponentInChildren<Engine::SpriteRenderer>());
  // The mitten's bottom edge must lie above the stage's top edge.
  EXPECT_GT(mitten[1], stage[3]) << "mitten foot " << mitten[1] << ", stage top " << stage[3];
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->clickUI->activeInHierarchy(); }));
  auto hand = ActivityTest::ScreenBoxOf(m->clickUI);
  EXPECT_GT(hand[1], stage[3]) << "hand foot " << hand[1] << ", stage top " << stage[3];
  auto* image = m->clickUI->GetComponent<Engine::Image>();
  ASSERT_NE(image, nullptr);
  // The fade is triggered 2 s after the hint shows: opaque at 1 s, gone at 2.6 s, and back at 5.6
  // s because hints repeat every 5 s.
  StepSeconds(1);
  EXPECT_GT(image->color().a, 0.9f);
  StepSeconds(1.6f);
  EXPECT_LT(image->color().a, 0.05f);
  StepSeconds(3);
  EXPECT_GT(image->color().a, 0.9f);
}

// The back button's own part stops every sound, closes the unit and leaves, then takes no presses.
TEST_F(KittensMittensTest, TheBackButtonStopsTheSoundsAndThenTakesNoPresses) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  // A long tune on channel 3, apart from the manager's channel 0, shows that the button silences
  // other channels too and that the sound did not just run out.
  ActivityTest::Voice("Sounds_zentri_counting/long_tune", 30);
  EngineExtension::PlaySound("long_tune", "Sounds_zentri_counting", true, 3);
  ASSERT_TRUE(SoundManager::FindAudioSource(3)->isPlaying());
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_FALSE(SoundManager::FindAudioSource(3)->isPlaying());
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
  EXPECT_FALSE(m->backButton->interactable());
  EXPECT_NE(m->backButton->GetComponent<NumberKsMsBackButton>(), nullptr);
}

}  // namespace
}  // namespace ZentriExerciseNumbersKittensMittens
