#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/counting/nine_stars/NineStarsScene.h"
#include "activities/counting/nine_stars/NumbersStarGameManager.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonSession.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Layout.h"
#include "tests/peers/TestInstall.h"

namespace ZentriExerciseNumbersStar {
namespace {

using Manager = NumbersStarGameManager;
using nlohmann::json;

constexpr const char* kPage = "vaz_counting_p081";
constexpr const char* kFolder = "Sounds_zentri_counting/";

class NineStarsTest : public Engine::TestWorld {
 protected:
  NineStarsTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    // Word clips last 0.6 s and effects 0.3 s, both shorter than the 0.8 s and 0.7 s pauses around
    // a counted number.
    for (const char* name :
         {"counting_intro_stars", "counting_word_star", "counting_guide_tap_star", "counting_guide_drag_star",
          "counting_one", "counting_two", "counting_three", "counting_four", "counting_five", "counting_six",
          "counting_seven", "counting_eight"})
      ActivityTest::Voice(std::string(kFolder) + name, 0.6f);
    for (const char* name : {"counting_bgm", "counting_pop", "counting_correct", "counting_correct_two",
                             "counting_correct_three", "counting_wrong"})
      ActivityTest::Voice(std::string(kFolder) + name, 0.3f);
    for (const char* name : {"outro_01", "outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    ActivityTest::RecordInto(events);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }

  static Manager* M() { return Manager::Instance(); }
  // A replay is opened with the lesson's tutorial flag off, which makes the keyword star tappable
  // straight away; otherwise the tap hint and drag demonstration come first.
  Manager* Open(bool replay) {
    Lessons::LessonSession::SetTutorial(!replay);
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (m) {
      EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }, 20));
    }
    return m;
  }
  // Opened as a replay, the keyword star tapped, stepped until the stars can be dragged.
  Manager* OpenToStars() {
    auto* m = Open(true);
    if (!m) return nullptr;
    StepFrames(2);
    ActivityTest::Tap(ActivityTest::At(Engine::GameObject::Find("Star")));
    // After the tap it takes about two seconds: one for the keyword star to go and one for the bar
    // to lay itself out.
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->CanTouch(); }, 10));
    return m;
  }
  static Engine::Vector2 Sky() { return ActivityTest::At(Engine::GameObject::Find("TouchPlace")); }
  static Engine::Vector2 StarAt(Manager* m, int i) { return ActivityTest::At(m->examples[i]->gameObject()); }
  // Counts exact matches, so "1" is found only where the number was reported by itself.
  int Count(const std::string& audio) const {
    return static_cast<int>(std::count(events.audio.begin(), events.audio.end(), audio));
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(NineStarsTest, NineStarsDraggedIntoTheSkyAreCountedThenTheOutro) {
  // The fixed ninth sound is the one long clip: channel 0 still plays 1.5 s after it began.
  ActivityTest::Voice(std::string(kFolder) + Manager::kNineStars, 3.0f);
  auto* m = OpenToStars();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(ActivityTest::Has(events.audio, "counting_word_star"));
  for (int i = 0; i < 9; ++i) {
    // Dragged in the bar's order from the last, so that the count follows the stars placed.
    int star = 8 - i;
    // Drop points run from 160 left of the sky's centre to 160 right of it, 40 apart, so the
    // placed stars don't all pile up on one spot.
    ActivityTest::Drag(StarAt(m, star), Sky() + Engine::Vector2{static_cast<float>(i * 40 - 160), 0});
    ASSERT_EQ(events.records.size(), static_cast<size_t>(i + 1));
    auto record = json::parse(events.records.back());
    EXPECT_TRUE(record["isCorrect"]) << i;
    EXPECT_FALSE(record["line"].empty());
    if (i == 0) {
      // Checked as raw text, because parsing would hide the order of the keys and the fact that x
      // is written as a string.
      EXPECT_EQ(events.records[0].find("{\"line\":[{\"x\":\""), 0u) << events.records[0];
    }
    EXPECT_TRUE(m->examples[star]->placed());
    // The number is reported 0.8 s after the drop, and exactly once.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return Count(std::to_string(i + 1)) == 1; }, 5)) << i;
    if (i == 8) {
      // The ninth clip starts 0.8 s after the drop, so this is about 2.3 s after it, longer than
      // the two second wait in IsFinishedGame: the clip must still be playing then.
      StepSeconds(1.5f, ActivityTest::kFrame);
      auto* channel = SoundManager::FindAudioSource(0);
      ASSERT_NE(channel, nullptr);
      EXPECT_TRUE(channel->isPlaying());
    }
    // While a number is being said, dragging is locked; starting the next drag earlier would be
    // ignored. After the ninth star there is no next drag to wait for.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->CanTouch() || m->numberCount == 9; }, 5)) << i;
  }
  EXPECT_EQ(m->numberCount, 9);
  // The list of unplaced stars is dropped once it runs empty, not kept as an empty list.
  EXPECT_FALSE(m->countList.has_value());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->finished(); }, 5));
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  ASSERT_TRUE(ActivityTest::StepUntil(
      [&] {
        return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
      },
      5));
  // A placed star no longer moves.
  Engine::Vector3 placed = m->examples[8]->transform()->position();
  // A star that reached the sky never gets `isReturn` back, so a new drag on it is refused.
  ActivityTest::Drag(StarAt(m, 8), StarAt(m, 8) + Engine::Vector2{0, -150});
  EXPECT_EQ(m->examples[8]->transform()->position(), placed);
  EXPECT_EQ(events.goals, 0);
}

TEST_F(NineStarsTest, AStarDroppedBesideTheSkyGlidesBackAndAnotherCanBeTakenAtOnce) {
  auto* m = OpenToStars();
  ASSERT_NE(m, nullptr);
  Engine::Vector2 home = StarAt(m, 0);
  // A small move that ends well below the sky, so the drop counts as wrong.
  ActivityTest::Drag(home, home + Engine::Vector2{40, 30});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_FALSE(json::parse(events.records[0])["isCorrect"]);
  // Touch comes back at once, while the dropped star itself stays locked until its glide ends;
  // that is what lets star 4 be dragged next.
  EXPECT_TRUE(m->CanTouch());
  EXPECT_FALSE(m->examples[0]->isReturn);
  ActivityTest::Drag(StarAt(m, 4), Sky());
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_TRUE(json::parse(events.records[1])["isCorrect"]);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->examples[0]->isReturn; }, 5));
  // The glide stops within 0.1 of home without snapping, hence a tolerance and not an exact
  // comparison.
  EXPECT_LT(Engine::Vector2::Distance(StarAt(m, 0), home), 1.0f);
  // Only the star in the sky was counted, although both drags were recorded.
  EXPECT_EQ(m->numberCount, 1);
}

TEST_F(NineStarsTest, AFirstPlayTakesTheTapOnlyAfterTheHandThenDemonstratesTheDrag) {
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  auto* keyword = Engine::GameObject::Find("Star");
  ASSERT_NE(keyword, nullptr);
  // The tap hint accepts a tap only after the hand's 1 + 2 = 3 seconds. The first tap, at 1 s,
  // must be ignored; the second comes at about 3.2 s.
  StepSeconds(1, ActivityTest::kFrame);
  ActivityTest::Tap(ActivityTest::At(keyword));
  EXPECT_FALSE(ActivityTest::Has(events.audio, "counting_word_star"));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Tap the star."));
  StepSeconds(2.2f, ActivityTest::kFrame);
  ActivityTest::Tap(ActivityTest::At(keyword));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "counting_word_star"));
  Engine::GameObject* dragHand = nullptr;
  // The drag hand is still inactive here; walking the children reaches it whatever its state.
  for (int i = 0; i < m->tuto->transform()->childCount(); ++i)
    if (m->tuto->transform()->GetChild(i)->gameObject()->name() == "dragHand")
      dragHand = m->tuto->transform()->GetChild(i)->gameObject();
  ASSERT_NE(dragHand, nullptr);
  bool demonstrated = false;
  ASSERT_TRUE(ActivityTest::StepUntil(
      [&] {
        // Latched on every step, because the hand is hidden again before touch is granted and
        // would look inactive at the end.
        demonstrated = demonstrated || dragHand->activeSelf();
        return m->CanTouch();
      },
      15));
  EXPECT_TRUE(demonstrated);
  // The demonstration moves only the hand, so it leaves no answer record.
  EXPECT_TRUE(events.records.empty());
}

TEST_F(NineStarsTest, TheBackButtonLeavesOnceAndARowWithTwoCountSoundsIsRefused) {
  auto* m = OpenToStars();
  ASSERT_NE(m, nullptr);
  // The second tap must have no effect: one close and one step back in all.
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);

  // Changed before the page is opened again, because the manager checks its row in Start. Two
  // sounds are fewer than the eight needed for the numbers one to eight.
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriCounting>(
      "zentri_counting",
      "UPDATE zentri_counting SET complete_audio = 'counting_one;counting_two' WHERE zentri_counting_mid = "
      "10081"));
  ActivityTest::OpenPage(kPage);
  m = M();
  ASSERT_NE(m, nullptr);
  StepSeconds(3, ActivityTest::kFrame);
  // Just the one failed check is expected, which shows that the rest of the row still passes.
  EXPECT_EQ(m->failedChecks(), std::vector<std::string>{"eight CompleteAudio"});
  EXPECT_FALSE(m->introEnded());
}

// Without its row the frame is set up with empty texts: no intro plays and the game never starts.
TEST_F(NineStarsTest, WithoutItsRowTheFrameTakesEmptyTextsAndTheGameNeverStarts) {
  Engine::LogCapture log;
  Lessons::LessonSession::SetTutorial(false);
  // An exercise whose row the table does not hold.
  ActivityTest::OpenScene(kSceneName, 81, 19999);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  StepSeconds(3, ActivityTest::kFrame);
  EXPECT_TRUE(log.Contains("##### SetSequence : "));
  ASSERT_NE(Lessons::SequenceManager::Instance(), nullptr);
  // Neither a text nor a sound may appear, since the intro would be built from the empty strings.
  EXPECT_TRUE(events.texts.empty());
  EXPECT_TRUE(events.audio.empty());
  EXPECT_FALSE(m->introEnded());
  // Awake switches the bar off and only the tutorial's later steps switch it on, so it stays
  // hidden when the sequence never calls back.
  EXPECT_FALSE(m->underBar->gameObject()->activeSelf());
  EXPECT_FALSE(m->CanTouch());
}

TEST_F(NineStarsTest, TheBarOfStarsIsDrawnUnderTheNightSky) {
  auto* m = OpenToStars();
  ASSERT_NE(m, nullptr);
  Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
  frame.RenderScreen();
  EXPECT_GT(frame.EncodeToPNG().size(), 100u);
  Engine::Vector2 at = StarAt(m, 4);
  // The unlit star's fill is 0.75, 0.72, 0.5, or about 191, 184, 128, so red and green clear the
  // limit of 150.
  auto star = frame.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  auto night = frame.GetPixel(500, 400);
  EXPECT_GT(star.r, 150);
  EXPECT_GT(star.g, 150);
  // The sky's red is at most 0.2 * 255 = 51, and the hills are darker still; only the moon and the
  // far stars are bright, so the sampled point has to miss them.
  EXPECT_LT(night.r, 100);
}

TEST_F(NineStarsTest, WithoutItsCanvasTheSceneIsLeftAtOnce) {
  // A manager alone, with neither canvas nor stars, so Start takes its earliest exit.
  Engine::SceneManager::RegisterScene("StarsWithoutCanvas", [](Engine::Scene) {
    Engine::GameObject::Create("GameManager")->AddComponent<Manager>();
  });
  Engine::SceneManager::LoadScene("StarsWithoutCanvas");
  StepFrames(2);
  ASSERT_NE(M(), nullptr);
  EXPECT_EQ(root.backs, 1);
  StepSeconds(3);
  // Still one after three more seconds: leaving is asked for once, not on every frame.
  EXPECT_EQ(root.backs, 1);
  EXPECT_FALSE(M()->introEnded());
}

// The stars' edges are smoothed: along each outline the picture fades over a pixel (partly
// covered pixels), where a stepped edge would jump from clear to solid.
TEST_F(NineStarsTest, TheStarsAreDrawnWithSmoothEdges) {
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  auto* image = m->examples[0]->GetComponent<Engine::Image>();
  ASSERT_TRUE(image && image->sprite());
  // Both the unlit and the lit picture are checked. Their fill and rim are fully opaque, so an
  // alpha between 0 and 255 can only come from the smoothing.
  for (const auto& sprite : {image->sprite(), m->examples[0]->shineStar}) {
    ASSERT_TRUE(sprite);
    int soft = 0, solid = 0;
    for (auto p : sprite->texture()->GetPixels32()) {
      if (p.a > 0 && p.a < 255) ++soft;
      if (p.a == 255) ++solid;
    }
    // The star covers about 4900 of the 128 * 128 pixels, so 2000 leaves plenty of room while
    // still catching an empty or hollow picture.
    EXPECT_GT(solid, 2000);
    // The outline of a 128-pixel star is some 700 pixels long.
    EXPECT_GT(soft, 400);
  }
}

// The bar lays its nine stars out in a row as it shows, then lets go of them: each star keeps the
// place it had, 90 apart, and a star dragged away is not pulled back by the row.
TEST_F(NineStarsTest, TheBarLaysOutItsStarsThenLetsGoOfThem) {
  auto* m = OpenToStars();
  ASSERT_NE(m, nullptr);
  auto* row = m->underBar->GetComponent<Engine::HorizontalLayoutGroup>();
  ASSERT_NE(row, nullptr);
  // By the time the stars can be dragged, the row must already be off.
  EXPECT_FALSE(row->enabled());
  // `originPosition` is stored just after the layout, so its steps show the row's result: 72 wide
  // plus 18 spacing.
  for (int i = 0; i + 1 < 9; ++i)
    EXPECT_NEAR(m->examples[static_cast<size_t>(i + 1)]->originPosition.x -
                    m->examples[static_cast<size_t>(i)]->originPosition.x,
                90, 0.5f)
        << i;
  ActivityTest::Drag(StarAt(m, 4), Sky());
  Engine::Vector3 placed = m->examples[4]->transform()->position();
  // Time for a layout pass or a glide to move the star, if either were still acting on it.
  StepSeconds(2);
  EXPECT_EQ(m->examples[4]->transform()->position(), placed);
}

}  // namespace
}  // namespace ZentriExerciseNumbersStar
