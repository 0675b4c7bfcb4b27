/*
 * Plays the balloon game scene in simulated time and checks what a pop changes: the count, the
 * keywords, the click records, the colliders and the burst. The fixture puts the tables, the fun
 * rows, the scene and the random seed in place, and Start then loads the scene, so a test that
 * changes any of that shared state must do so before Start. After that each test alternates
 * between stepping time and clicking, and its checks depend on how many seconds have gone by. The
 * expected texts follow from BalloonType, since the game may choose either row.
 */
#include "appbase/state/GlobalStateData.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/balloon/SequenceBalloonPopManager.h"

#include <gtest/gtest.h>

#include <set>

#include "lessons/LessonTablesTest.h"
#include "lessons/balloon/ScreenShotData.h"
#include "lessons/frame/FrameTest.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenPoint.h"

namespace Lessons {

namespace {

using Strings = std::vector<std::string>;

class BalloonGameTest : public FrameTest {
 protected:
  BalloonGameTest() {
    // Only constant_value gets rows; the lesson, page and reward tables are loaded empty.
    LessonTables::Load(
        "INSERT INTO constant_value VALUES ('lesson_outro_upper', 1, 'Great job!;Well done!', 0),"
        "('lesson_outro_upper_audio', 1, 'outro_a;outro_b', 0),"
        "('lesson_outro_lower', 1, 'Pop!;Catch!', 0);");
    // Two rows that differ only in id and activity id, so BalloonType 0 means numbers and 1 means
    // letters. The {0} stands for the app name in lower case: with Lumeno the first row becomes
    // fun_lumeno_numbers.
    FunRows::Current().source = [] {
      FunRow numbers{1, 3, "bgm", {"one", "two", "three"}, {"n1", "n2", "n3"}, {"pop"}, "fun_{0}_numbers"};
      FunRow letters = numbers;
      letters.mid = 2;
      letters.activityId = "fun_{0}_letters";
      return std::optional<std::vector<FunRow>>({numbers, letters});
    };
    *CommonGlobalStateData::appIdentificationMid = "Lumeno";
    Voice("Sounds_common/pop", 0.05f);
    SequenceBalloonPopManager::RegisterScene();
    // The same seed for each test keeps its random draws repeatable.
    Engine::Random::InitState(7);
  }
  // The step after loading gives the scene one frame before the manager is looked up. The result
  // is null if the scene holds no manager.
  SequenceBalloonPopManager* Start() {
    Engine::SceneManager::LoadScene(SequenceBalloonPopManager::kSceneName);
    Step();
    return Engine::FindObjectOfType<SequenceBalloonPopManager>();
  }
};

// The steps up to the isFinish check add up to 1.5 + 0.3 + 0.3 + 2.0 + 2.0 = 6.1 seconds, by which
// time play is over. Changing one of them moves the later checks to another phase of the game.
TEST_F(BalloonGameTest, BalloonsRiseArePoppedCountedAndTheLessonIsCheered) {
  auto lastScreen = Engine::Texture2D::Create(4, 4);
  ScreenShotData::Set(lastScreen);
  auto* game = Start();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(ScreenShotData::ScreenShotTextrue(), nullptr);  // the game took it
  // The balloons fly over the lesson's last screen.
  ASSERT_TRUE(game->background && game->background->sprite);
  EXPECT_EQ(game->background->sprite->texture(), lastScreen);
  const auto& info = *GlobalStateData::exerciseInfo;
  EXPECT_EQ(info.exerciseType, 86);
  EXPECT_EQ(info.strContentID, game->BalloonType() == 0 ? "fun_lumeno_numbers" : "fun_lumeno_letters");
  EXPECT_EQ(heard.front(), "open");
  ASSERT_NE(Frame(), nullptr);
  EXPECT_EQ(Frame()->sequenceType, SequenceManager::SequenceType::FunExercise);

  StepSeconds(1.5f);
  ASSERT_GE(game->Balloons().size(), 3u);
  auto* first = game->Balloons()[0].Get();
  game->OnClickBalloon(first);
  // The balloon stops being pressable within the click itself, so a second click cannot count it
  // twice. The count is read only after a further 0.3 seconds.
  EXPECT_FALSE(first->Pressable());
  // The pop is one click record: the balloon's keyword and the count so far.
  ASSERT_FALSE(events->records.empty());
  EXPECT_EQ(events->records.back().first, "ClickerData");
  EXPECT_TRUE(events->records.back().second.ends_with(" 1")) << events->records.back().second;
  StepSeconds(0.3f);
  EXPECT_EQ(game->BalloonCount(), 1);
  // Drops everything up to the first space, so what remains must be the keyword and the count, for
  // example "one 1".
  EXPECT_EQ(events->records.back().second.substr(events->records.back().second.find(' ') + 1),
            game->PoppedKeywords().front() + " 1");
  // Every balloon index maps to a keyword or, out of range, to an empty one (logged).
  for (std::size_t i = 1; i < game->Balloons().size(); ++i)
    if (game->Balloons()[i] && game->Balloons()[i]->Pressable())
      game->OnClickBalloon(game->Balloons()[i].Get());
  StepSeconds(0.3f);
  // Each counted pop adds one entry, even when its keyword is empty, so the two sizes stay equal.
  EXPECT_EQ(game->PoppedKeywords().size(), static_cast<std::size_t>(game->BalloonCount()));

  // A popped balloon comes back at the bottom and can be popped again.
  StepSeconds(2.0f, 0.05f);
  // This is the pointer taken before the pop: the same object returns to play, it is not replaced
  // by a new one.
  EXPECT_TRUE(first && first->Pressable());
  StepSeconds(2.0f);
  EXPECT_TRUE(game->isFinish());
  int popped = game->BalloonCount();
  for (auto& balloon : game->Balloons())
    if (balloon) {
      // Once the game has finished no balloon can be pressed, and a direct call to the click
      // handler must leave the count alone.
      EXPECT_FALSE(balloon->Pressable());
      game->OnClickBalloon(balloon.Get());
    }
  EXPECT_EQ(game->BalloonCount(), popped);
  EXPECT_EQ(game->totalText->text(), std::to_string(popped));
  // The singular is used for 0 as well as 1.
  EXPECT_EQ(game->balloonText->text(), popped < 2 ? "balloon!" : "balloons!");
  // Cleared so that heard[0] is the first thing recorded after the result, which must be a text
  // entry.
  heard.clear();
  StepSeconds(8.0f);
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[0].rfind("text:", 0), 0u);
}

TEST_F(BalloonGameTest, NoBalloonPoppedReadsBalloonWithZero) {
  auto* game = Start();
  StepSeconds(5.5f);
  EXPECT_EQ(game->balloonText->text(), "balloon!");
  EXPECT_EQ(game->totalText->text(), "0");
}

// Only two draws in a row must differ; a point may come back later. Starting from -1 lets the
// first draw be any of 0 to 5.
TEST_F(BalloonGameTest, SpawnPointNeverRepeats) {
  auto* game = Start();
  int last = -1;
  for (int i = 0; i < 200; ++i) {
    int point = game->NextSpawnPoint();
    EXPECT_NE(point, last);
    EXPECT_GE(point, 0);
    EXPECT_LT(point, 6);
    last = point;
  }
}

TEST_F(BalloonGameTest, MissingFunTableLeavesAnEmptyGame) {
  // Replaces the source set by the fixture, and has to happen before Start. The game then runs
  // past its play time with type -1 and no balloons.
  FunRows::Current().source = nullptr;
  auto* game = Start();
  StepSeconds(6.0f);
  EXPECT_EQ(game->BalloonType(), -1);
  EXPECT_TRUE(game->Balloons().empty());
}

TEST_F(BalloonGameTest, ScreenshotIsCopiedAndTheRoutineEnds) {
  auto* host = Engine::GameObject::Create("Root")->AddComponent<TestActivity>();
  int started = 0, finished = 0;
  // The callbacks hold references to the two local counters, so the routine must end inside this
  // test; eight frames are enough for both to run once.
  host->StartRoutine(ScreenShotData::DelayTakeScreenshot([&] { ++started; }, [&] { ++finished; }));
  StepFrames(8);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 1);
  auto shot = ScreenShotData::ScreenShotTextrue();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->format(), Engine::TextureFormat::RGB24);
}

// A balloon whose middle is on the screen now, with that point; none when none is.
std::pair<SequenceBalloon*, Engine::Vector2> BalloonInView(SequenceBalloonPopManager* game) {
  for (auto& balloon : game->Balloons()) {
    if (!balloon || !balloon->Pressable()) continue;
    auto at = Engine::ScreenPointOf(balloon->gameObject());
    // The margins keep the touch well inside the screen: at 1920 by 1080, x must lie between 100
    // and 1820 and y between 200 and 880. The point holds for the current frame only, because the
    // balloons keep moving.
    if (at && at->x > 100 && at->x < Engine::Screen::width() - 100 && at->y > 200 &&
        at->y < Engine::Screen::height() - 200)
      return {balloon.Get(), *at};
  }
  return {nullptr, {}};
}

TEST_F(BalloonGameTest, AFingerOnARisingBalloonPopsItWhileTheFrameStaysOutOfSight) {
  Engine::Screen::SetResolution(1920, 1080);
  auto* game = Start();
  ASSERT_NE(Frame(), nullptr);
  auto* frame = Frame()->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(frame, nullptr);
  std::pair<SequenceBalloon*, Engine::Vector2> target{nullptr, {}};
  for (int frames = 0; !target.first && frames < 100; ++frames) {
    Step();
    target = BalloonInView(game);
  }
  ASSERT_NE(target.first, nullptr) << "no balloon rose into view";
  // The frame has no intro here: nothing of it shows or takes a touch while the balloons fly.
  EXPECT_EQ(frame->alpha, 0);
  EXPECT_FALSE(frame->blocksRaycasts);

  // The touch goes down before the next step, while the point found above is still fresh. Down and
  // up each get a frame of their own.
  Engine::Input::TouchDown(0, target.second);
  Step();
  Engine::Input::TouchUp(0);
  Step();
  EXPECT_EQ(game->BalloonCount(), 1);
  EXPECT_FALSE(target.first->Pressable());

  // The cheer (after the play time, the result and a second's delay) fades the frame in and lets
  // it take touches again.
  StepSeconds(11.0f);
  EXPECT_GT(frame->alpha, 0.9f);
  EXPECT_TRUE(frame->blocksRaycasts);
}

TEST_F(BalloonGameTest, EveryBalloonShowsAPictureWithItsKeywordAndHidesBothWhenPopped) {
  auto* game = Start();
  StepSeconds(2.0f);
  ASSERT_GE(game->Balloons().size(), 3u);
  const std::vector<std::string> keywords{"one", "two", "three"};
  for (auto& balloon : game->Balloons()) {
    ASSERT_TRUE(balloon);
    auto* picture = balloon->GetComponentInChildren<Engine::SpriteRenderer>(true);
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->sprite, nullptr);
    auto* words = balloon->GetComponentInChildren<Engine::Text>(true);
    ASSERT_NE(words, nullptr);
    // The first kind maps balloon k to keyword k; one past the list carries no words.
    int k = balloon->NumberIndex;
    // The second kind takes every other keyword and wraps after 26 balloons: k = 0 gives "one", k
    // = 1 gives "three", k = 2 asks for index 4 and gets no words, and k = 26 starts again at
    // "one".
    std::string expected = game->BalloonType() == 0 ? (k < 3 ? keywords[k] : "")
                                                    : ((k % 26) * 2 < 3 ? keywords[(k % 26) * 2] : "");
    EXPECT_EQ(words->text(), expected) << k;
  }
  SequenceBalloon* first = nullptr;
  // The loop does not stop at a match, so this ends up as the last pressable balloon.
  for (auto& balloon : game->Balloons())
    if (balloon && balloon->Pressable()) first = balloon.Get();
  ASSERT_NE(first, nullptr);
  game->OnClickBalloon(first);
  StepSeconds(0.15f);
  // Picture and words are switched off, not removed, as the balloon is used again after a pop.
  EXPECT_FALSE(first->GetComponentInChildren<Engine::SpriteRenderer>(true)->enabled());
  EXPECT_FALSE(first->GetComponentInChildren<Engine::Canvas>(true)->enabled());
}

TEST_F(BalloonGameTest, EachBalloonIdlesAtRandomAndBurstsInItsOwnColoursWhenPopped) {
  auto* game = Start();
  StepSeconds(2.0f);
  ASSERT_GE(game->Balloons().size(), 3u);
  // The type serves as an index here, so it must not be -1. That value goes with an empty game,
  // which the size check above has already ruled out.
  const auto& looks = game->balloonObjects[static_cast<std::size_t>(game->BalloonType())];
  std::set<int> idleStates;
  for (auto& balloon : game->Balloons()) {
    ASSERT_TRUE(balloon && balloon->animator && balloon->Particle);
    // The balloon found its own collider when it was made; it is on while the balloon rises.
    ASSERT_TRUE(balloon->MyCollider);
    EXPECT_EQ(balloon->MyCollider.Get(), balloon->GetComponent<Engine::Collider>());
    EXPECT_TRUE(balloon->MyCollider->enabled());
    // The look sits under the animator; the idle state is one of the three.
    EXPECT_NE(balloon->animator->GetComponentInChildren<Engine::SpriteRenderer>(true), nullptr);
    int state = balloon->animator->GetInteger("idleState");
    EXPECT_TRUE(state >= 0 && state <= 2) << state;
    idleStates.insert(state);
    EXPECT_EQ(balloon->Particle->playCount(), 0) << "nothing bursts before the pop";
    EXPECT_FALSE(balloon->Particle->isPlaying());
    int k = balloon->NumberIndex;
    // Must stop the test before fxColors is indexed with k below.
    ASSERT_LT(static_cast<std::size_t>(k), looks.fxColors.size());
    for (auto* effect : balloon->Particle->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
      // Only effects with "Explosion" in their object name take the balloon's colour; the others
      // keep their own and are skipped.
      if (effect->gameObject()->name().find("Explosion") == std::string::npos) continue;
      EXPECT_EQ(effect->main.startColor.mode, Engine::ParticleSystemGradientMode::RandomColor);
      EXPECT_EQ(effect->main.startColor.gradient.Evaluate(0),
                looks.fxColors[static_cast<std::size_t>(k)].Evaluate(0));
    }
  }
  // Two different states among the balloons are enough. The fixed seed keeps this from failing by
  // chance.
  EXPECT_GT(idleStates.size(), 1u) << "the idle animations differ";
  SequenceBalloon* first = nullptr;
  for (auto& balloon : game->Balloons())
    if (balloon && balloon->Pressable()) first = balloon.Get();
  ASSERT_NE(first, nullptr);
  game->OnClickBalloon(first);
  // The collider goes off at once, while the burst starts later: its play count is still 0 here
  // and 1 after 0.15 seconds.
  EXPECT_FALSE(first->MyCollider->enabled());
  EXPECT_EQ(first->Particle->playCount(), 0) << "the burst waits for the punch";
  StepSeconds(0.15f);
  EXPECT_EQ(first->Particle->playCount(), 1);
  EXPECT_TRUE(first->Particle->isPlaying());
}

}  // namespace

}  // namespace Lessons
