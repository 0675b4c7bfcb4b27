/*
 * Plays the real scene in stepped time, with simulated touches and tilts, and checks what it logs,
 * says and shows. The fixture registers the scene, short sounds and a lesson with one page; a test
 * then calls Load to write the content row and Open or OpenAndPlay to launch the page, in that
 * order. Most play goes through CatchByDrag, which holds Rusk under a falling object until the
 * activity logs a record. The random seed is set on opening, so letters and columns drawn
 * afterwards repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/talk_keyword/letter_catch/LetterCatchManager.h"
#include "activities/talk_keyword/letter_catch/LetterCatchScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/components/SelfDeactivator.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/zentri/letters/LetterGameTables.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace LetterCatch {
namespace {

using ActivityTest::Row;
using ActivityTest::StepUntil;
using Manager = LetterCatchManager;
// Ties the lesson's page to its content row: the constructor gives it to page p43, and Load stores
// the row under it.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_zentri_phonics_letter_catch/";

// A complete, valid row. Lists are split at semicolons and matched by place: letter "b" goes with
// "Catch b!", l_b and q_b. The tests rebuild a prompt as "Catch " + letter + "!", so the texts
// here must keep that form.
Row SampleRow() {
  return {{"Letter", "a;b;c"},
          {"LetterQuiz", "Catch a!;Catch b!;Catch c!"},
          {"Quiz", "1"},
          {"LetterAudio", "l_a;l_b;l_c"},
          {"QuizAudio", "q_a;q_b;q_c"},
          {"Bg_Audio", "bg"},
          {"Effect_audio", "e_right;e_miss"},
          {"guidance_sentence_text", "Catch the letter.;Move Rusk.;Tilt or drag."},
          {"guidance_sentence_audio", "g_start;g_help1;g_help2"},
          {"intro_sentence", "Let's catch letters!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well caught!"},
          {"outro_sentence_audio", "outro"}};
}

// Holds the install folder, the recorded events and the scene changes of one test; gtest makes a
// new fixture for each test, so none of these carry over.
class LetterCatchTest : public Engine::TestWorld {
 protected:
  LetterCatchTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    // Each sound lasts 0.4 s, which keeps the waits on prompts short; a name missing from this
    // list would leave the row pointing at a sound that was not prepared.
    for (const char* name : {"intro", "l_a", "l_b", "l_c", "q_a", "q_b", "q_c", "e_right", "e_miss",
                             "g_start", "g_help1", "g_help2"})
      ActivityTest::Voice(kFolder + std::string(name), 0.4f);
    ActivityTest::Voice(kFolder + std::string("bg"), 5.0f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_zentri_a") +
                       LessonTables::Page("p43", "vaz_zentri_a", 1, "zentri_phonics_letter_catch", 43, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Records every scene change asked for, so a test can tell one exit from two.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }
  // Tilt is global input and would reach the next test; this is the reading of a device at rest,
  // with no sideways part.
  ~LetterCatchTest() override { Engine::Input::SetAcceleration({0, 0, -1}); }

  // A failed ASSERT leaves just this helper, not the test that called it; gtest still marks the
  // test as failed.
  void Load(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriLettercatch>(
        install.Folder().Path() + "/master.db", "zentri_lettercatch", {kKey}, row, 1));
  }
  void Open(bool firstPlay = false) {
    // Set before the page opens, so the scene already finds the first-play flag when it starts.
    Lessons::LessonSession::SetTutorial(firstPlay);
    ActivityTest::OpenPage("p43");
    Engine::Random::InitState(11);
    ASSERT_NE(M(), nullptr);
  }
  void OpenAndPlay(bool firstPlay = false) {
    Open(firstPlay);
    // A refused scene drops no letters, so this fails at once instead of after the long wait.
    ASSERT_FALSE(M()->refused());
    ASSERT_TRUE(WaitForFalling());
  }

  static Manager* M() { return Manager::Instance(); }
  static Rusk_Controller* Rusk() { return M()->rusk.Get(); }

  // All of these must hold: a letter that was caught or has landed may still be visible while it
  // fades, but no longer counts as falling.
  static bool Falling(const Letter_Controller* l) {
    auto* body = l->gameObject()->GetComponent<Engine::Rigidbody>();
    return l->gameObject()->activeInHierarchy() && l->isTrigger && body && body->useGravity;
  }
  // Null until the manager has a letter marked as the answer, which is why WaitForFalling tests it
  // before use.
  static Letter_Controller* Target() {
    for (auto& l : M()->letterList)
      if (l->isAnswer) return l.Get();
    return nullptr;
  }
  // The first letter that is not the answer; null if the row has a single letter, so it needs a
  // row like the sample's.
  static Letter_Controller* Other() {
    for (auto& l : M()->letterList)
      if (!l->isAnswer) return l.Get();
    return nullptr;
  }
  // Asks for Rusk as well as the letter: after a catch or a stun a letter can be falling while he
  // is still out of play.
  static bool WaitForFalling(float seconds = 15) {
    return StepUntil([] { return Target() && Falling(Target()) && Rusk()->isPlaying; }, seconds);
  }
  static Engine::Vector2 Screen(Engine::Vector3 world) {
    auto p = Engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Rusk dragged under `object` and held there until a record more is logged (or the time is out).
  bool CatchByDrag(Letter_Controller* object, float seconds = 10) {
    // Any new record ends the wait, even one for another object that touched Rusk first, so tests
    // check the record's content too.
    size_t before = events.records.size();
    Engine::Vector3 at = Rusk()->transform()->position();
    Engine::Input::TouchDown(0, Screen(at));
    // One frame between press and move, so that the press is seen on Rusk himself before the
    // pointer leaves him.
    Engine::Runtime::Step(ActivityTest::kFrame);
    // Just x changes, and it is read once: the object falls straight down, so its column stays the
    // same.
    Engine::Input::TouchMove(0, Screen({object->transform()->position().x, at.y, at.z}));
    bool caught = StepUntil([&] { return events.records.size() > before; }, seconds);
    // Released even when nothing was caught, with a frame after it to end the drag, so the next
    // step starts without a held touch.
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(ActivityTest::kFrame);
    return caught;
  }
  // Rusk dragged to world x and let go.
  void ParkAt(float x) {
    Engine::Vector3 at = Rusk()->transform()->position();
    ActivityTest::DragInOneMove(Screen(at), Screen({x, at.y, at.z}));
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

// One full play, from the first prompt through catches and obstacle to the end of the clock and
// the stars.
TEST_F(LetterCatchTest, CatchesCountUpBringTheObstacleAndTheClockEndsThePlayWithStars) {
  Load();
  OpenAndPlay();
  // The instruction, then the target's prompt; every letter falls in a column of its own.
  std::string target = M()->letterAnswer;
  EXPECT_EQ(events.audio.back(), "Catch " + target + "!");
  std::vector<int> columns = M()->letterPosIdx;
  std::sort(columns.begin(), columns.end());
  // Sorted, then stripped of repeats: three columns remain only if no two letters share one.
  EXPECT_EQ(std::unique(columns.begin(), columns.end()) - columns.begin(), 3);
  EXPECT_FALSE(M()->grumble->gameObject()->activeSelf());

  ASSERT_TRUE(CatchByDrag(Target()));
  const std::string& first = events.records[0];
  // The record begins with a coordinate that depends on the screen, so its end is compared
  // separately. The key "qestion" is spelled as the activity logs it and must match letter for
  // letter.
  std::string tail = "\"answer\":\"" + target +
                     "\",\"isCorrect\":true,\"isDragged\":true,\"isObstacle\":false,"
                     "\"qestion\":\"" +
                     target + "\"}";
  ASSERT_GE(first.size(), tail.size());
  EXPECT_EQ(first.substr(first.size() - tail.size()), tail);
  // The catcher's screen point as JSON text: under the column, on the ground line.
  Engine::Vector2 rusk = Screen(Rusk()->transform()->position());
  // The inner quotes are escaped because the value is itself text: a point at 540, 216 gives
  // {"coordinate":"{\"x\":540,\"y\":216}", at the start of the record. Both numbers are cut to
  // whole pixels.
  std::string coordinate = "{\"coordinate\":\"{\\\"x\\\":" + std::to_string(static_cast<int>(rusk.x)) +
                           ",\\\"y\\\":" + std::to_string(static_cast<int>(rusk.y)) + "}\",";
  EXPECT_EQ(first.substr(0, coordinate.size()), coordinate);
  // The count rises some time after the record is logged, so it is waited for.
  ASSERT_TRUE(StepUntil([] { return M()->countUI->GetCurrCount() == 1; }, 5));
  EXPECT_TRUE(ActivityTest::Has(events.audio, target));

  ASSERT_TRUE(WaitForFalling());
  ASSERT_TRUE(CatchByDrag(Target()));
  EXPECT_EQ(M()->comboCount, 2);
  ASSERT_TRUE(WaitForFalling());
  // Two in a row: the obstacle falls with the letters, in a free column.
  EXPECT_TRUE(Falling(M()->grumble.Get()));
  // Three letters and the obstacle now fill all four columns.
  EXPECT_EQ(M()->letterPosIdx.size(), 4u);
  ASSERT_TRUE(CatchByDrag(Target()));
  ASSERT_TRUE(WaitForFalling());
  ASSERT_TRUE(CatchByDrag(Target()));
  // At least three, not exactly four: the fourth catch is logged before it is counted.
  EXPECT_GE(M()->countUI->GetCurrCount(), 3);

  // Between the middle columns at -2 and 2. Rusk reaches 0.9 to each side and a letter 0.8,
  // together 1.7, so nothing more is caught while the clock runs out.
  Rusk()->transform()->SetPosition({0, Rusk()->transform()->position().y, Rusk()->transform()->position().z});
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 70));
  EXPECT_TRUE(M()->gameClear);
  // Compared through StarsOf, so the check holds whatever the final count is.
  EXPECT_EQ(M()->stars(), Manager::StarsOf(M()->countUI->GetCurrCount()));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  // After the time is up nothing falls again.
  Engine::Runtime::StepSeconds(3, ActivityTest::kFrame);
  for (auto& l : M()->letterList) EXPECT_FALSE(Falling(l.Get()));
}

// The next round begins 1 s after the count's own effect has ended, not 1 s after the count.
TEST_F(LetterCatchTest, TheNextRoundWaitsForTheCountsEffect) {
  Load();
  OpenAndPlay();
  auto* effect = Engine::GameObject::Create("CountEffect", M()->countUI->transform())
                     ->AddComponent<Engine::ParticleSystem>();
  // Two seconds of effect plus the one second of waiting put the next prompt at about 3 s after
  // the count.
  effect->main.duration = 2;
  M()->countUI->particleSystem = effect;
  auto prompts = [this] {
    // Counts the lines that begin with "Catch ". The opening guidance "Catch the letter." could
    // match too, so the test compares differences, not totals.
    return std::count_if(events.audio.begin(), events.audio.end(),
                         [](const std::string& a) { return a.rfind("Catch ", 0) == 0; });
  };
  ASSERT_TRUE(CatchByDrag(Target()));
  ASSERT_TRUE(StepUntil([] { return M()->countUI->GetCurrCount() == 1; }, 5));
  auto before = prompts();
  // A wait that began at the count itself would have given the prompt after 1 s, well inside these
  // 2.5 s.
  Engine::Runtime::StepSeconds(2.5f, ActivityTest::kFrame);
  EXPECT_EQ(prompts(), before) << "the effect still runs";
  // Now 3.5 s after the count, past the expected 3 s.
  Engine::Runtime::StepSeconds(1.0f, ActivityTest::kFrame);
  EXPECT_EQ(prompts(), before + 1);
}

// A catch's effect is a copy of the success effect under the 3D root, handed to its particle
// controller: in front of the caught letter for 1 s, then gone.
TEST_F(LetterCatchTest, ACatchShowsTheSuccessEffectAtTheLetterForOneSecond) {
  Load();
  OpenAndPlay();
  auto* letter = Target();
  ASSERT_NE(letter, nullptr);
  // Looks at direct children of the 3D root alone, which is where the copies are put, and leaves
  // out controllers elsewhere in the scene.
  auto copies = [] {
    std::vector<ParticleController*> found;
    for (auto* c : Engine::FindObjectsOfType<ParticleController>())
      if (c->transform()->parent() == M()->object3D.Get()) found.push_back(c);
    return found;
  };
  ASSERT_TRUE(CatchByDrag(letter));
  auto shown = copies();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->letter.Get(), letter->gameObject());
  // Nearer to the camera at -10 than the letters at -3.5, so the effect is drawn in front of them.
  EXPECT_EQ(shown[0]->transform()->localPosition().z, -5.0f);
  EXPECT_TRUE(shown[0]->gameObject()->activeSelf());
  // A tenth of a second more than the effect's one second, so that the frame steps cannot end just
  // short of it.
  Engine::Runtime::StepSeconds(1.1f, ActivityTest::kFrame);
  EXPECT_TRUE(copies().empty());
}

// Wherever a letter is dropped from, in every column and at every shape, it falls clear of the
// clock and of the back button: its column passes under neither.
TEST_F(LetterCatchTest, LettersFallClearOfTheClockAndTheBackButtonAtEveryShape) {
  Load();
  // Puts the screen's size back when the test ends, also when an ASSERT leaves it early.
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // Set before the scene opens, so that the layout is built for this shape.
    Engine::Screen::SetResolution(width, height);
    OpenAndPlay();
    ASSERT_FALSE(M()->letterList.empty());
    const float half = M()->letterList[0]->transform()->lossyScale().x / 2;
    for (auto* corner : {M()->countUI->gameObject(), M()->backButton->gameObject()}) {
      auto [left, bottom, right, top] = ActivityTest::ScreenBoxOf(corner);
      // Walks each column from Rusk's height to the upper drop height in steps of 0.25, much less
      // than a letter's 1.6, so no place on the way is skipped.
      for (auto& column : M()->letterPointX)
        for (float y = Rusk()->transform()->position().y; y <= M()->letterPointY[1]->position().y;
             y += 0.25f) {
          const Engine::Vector3 at{column->position().x, y, -3.5f};
          const auto low = Screen(at - Engine::Vector3{half, half, 0}),
                     high = Screen(at + Engine::Vector3{half, half, 0});
          // Two boxes are clear of each other if one lies wholly to one side of, above or below
          // the other; edges that just touch count as clear.
          const bool apart = high.x <= left || low.x >= right || high.y <= bottom || low.y >= top;
          EXPECT_TRUE(apart) << width << "x" << height << ": a letter at " << at.x << ", " << at.y
                             << " lies under " << corner->name();
        }
    }
  }
}

TEST_F(LetterCatchTest, StarsFollowTheCount) {
  // The pairs 1, 2 and 3, 4 stand on both sides of the steps to two and to three stars; 9 shows
  // that three is the most.
  for (auto [count, stars] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {9, 3}})
    EXPECT_EQ(Manager::StarsOf(count), stars) << count;
}

TEST_F(LetterCatchTest, AWrongLetterOrTheObstacleCostsTheComboAndThePromptIsSaidAgain) {
  Load();
  OpenAndPlay();
  std::string target = M()->letterAnswer;
  Letter_Controller* other = Other();
  std::string wrong = other->isLetter;
  // Counted before the mistake, so that exactly one more prompt can be asked for afterwards.
  size_t said = std::count(events.audio.begin(), events.audio.end(), "Catch " + target + "!");
  ASSERT_TRUE(CatchByDrag(other));
  // A mistake logs the letter caught as the answer, while the letter asked for stays in "qestion".
  EXPECT_NE(events.records[0].find("\"answer\":\"" + wrong + "\",\"isCorrect\":false"), std::string::npos);
  EXPECT_NE(events.records[0].find("\"qestion\":\"" + target + "\""), std::string::npos);
  EXPECT_EQ(M()->comboCount, 0);
  // The prompt again, then the letter comes back at a free column.
  ASSERT_TRUE(StepUntil([&] { return Falling(other); }, 5));
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "Catch " + target + "!"), said + 1);
  // A mistake repeats the round with the same target instead of drawing another.
  EXPECT_EQ(M()->letterAnswer, target);

  // Two catches bring the obstacle; catching it stuns Rusk and resets the row.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(StepUntil([] { return Falling(Target()) && Rusk()->isPlaying; }, 10));
    ASSERT_TRUE(CatchByDrag(Target()));
  }
  ASSERT_TRUE(WaitForFalling());
  ASSERT_TRUE(Falling(M()->grumble.Get()));
  // The index the next record will have, since records are added at the end.
  size_t before = events.records.size();
  ASSERT_TRUE(CatchByDrag(M()->grumble.Get()));
  // The obstacle has no letter, so its answer is empty and isObstacle tells it from a wrong
  // letter.
  EXPECT_NE(events.records[before].find(
                "\"answer\":\"\",\"isCorrect\":false,\"isDragged\":true,\"isObstacle\":true"),
            std::string::npos);
  EXPECT_EQ(M()->comboCount, 0);
  EXPECT_TRUE(Rusk()->rusk_animator->GetBool("stun"));
  // The stun's own animation plays, and its end event clears the flag; re-spawns switch the
  // obstacle off.
  Engine::Runtime::Step(ActivityTest::kFrame);
  // The flag is set by the catch, but the animator needs a frame to move into the state.
  EXPECT_EQ(Rusk()->rusk_animator->CurrentStateName(), "stun");
  // The stun clip lasts 1.5 s; three seconds leave room for its end event.
  ASSERT_TRUE(StepUntil([] { return !Rusk()->rusk_animator->GetBool("stun"); }, 3));
  EXPECT_EQ(Rusk()->rusk_animator->CurrentStateName(), "Entry");
  // The stun broke the row of catches, so the next letters fall without the obstacle.
  ASSERT_TRUE(WaitForFalling());
  EXPECT_FALSE(M()->grumble->gameObject()->activeSelf());
}

// Leaves Rusk alone and follows two letters to the ground: the target, which waits for its effect,
// and another, which does not.
TEST_F(LetterCatchTest, LettersReachingTheGroundComeBackTheTargetAfterItsLandingEffect) {
  Load();
  OpenAndPlay();
  // Rusk stands between two columns: nothing is caught.
  M()->comboCount = 1;
  Letter_Controller* target = Target();
  Letter_Controller* other = Other();
  int otherColumn = other->posIdx;
  ASSERT_TRUE(StepUntil([&] { return !target->isTrigger; }, 10));
  EXPECT_EQ(M()->comboCount, 0);
  // It lands, fades and only comes back once the landing effect is over.
  Engine::Runtime::StepFrames(2, ActivityTest::kFrame);
  EXPECT_FALSE(Falling(target));
  ASSERT_TRUE(StepUntil([&] { return Falling(target); }, 3));
  // A letter that reaches the ground is not an answer by the child, so nothing is logged.
  EXPECT_TRUE(events.records.empty());
  // A letter that is not the target comes back at once at a new free column.
  ASSERT_TRUE(StepUntil([&] { return other->posIdx != otherColumn; }, 10));
  EXPECT_TRUE(Falling(other));
  std::vector<int> columns = M()->letterPosIdx;
  std::sort(columns.begin(), columns.end());
  EXPECT_EQ(std::unique(columns.begin(), columns.end()) - columns.begin(), static_cast<long>(columns.size()));
  EXPECT_TRUE(events.records.empty());
}

TEST_F(LetterCatchTest, TargetsAreDrawnAtMostFourTimesEachThenFromAnyLetter) {
  Load();
  OpenAndPlay();
  // A history written by hand: "a" has had its four turns, "b" and "c" none.
  M()->playLetter = {"a", "a", "a", "a"};
  // Six draws fit into the eight turns that "b" and "c" have left, so "a" is never needed as a way
  // out.
  for (int i = 0; i < 6; ++i) {
    M()->LetterOpen({});
    EXPECT_NE(M()->letterAnswer, "a");
  }
  EXPECT_FALSE(M()->GetOpenLetterVaild("a"));
  // Every letter has had its four turns: the draw still ends.
  M()->playLetter = {"a", "a", "a", "a", "b", "b", "b", "b", "c", "c", "c", "c"};
  M()->LetterOpen({});
  // Twelve entries before and thirteen after: the draw came to an end and noted its letter, though
  // no letter had a turn left.
  EXPECT_EQ(M()->playLetter.size(), 13u);
  EXPECT_TRUE(M()->GetOpenLetterVaild("a") == false);
}

TEST_F(LetterCatchTest, TiltMovesRuskUpToItsBoundsAndAPressOnRuskStopsTilting) {
  Load();
  OpenAndPlay();
  Engine::Input::SetAcceleration({0.5f, 0, -1});
  Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
  float x = Rusk()->transform()->position().x;
  EXPECT_GT(x, 0.5f);
  // "left" is the flag that is set while x grows; go by this and not by the name when changing the
  // run animations.
  EXPECT_TRUE(Rusk()->rusk_animator->GetBool("left"));
  Engine::Runtime::StepFrames(40, ActivityTest::kFrame);
  // Equal to the bound, not just near it: Rusk is held exactly at the limit however far a frame
  // would carry him.
  EXPECT_FLOAT_EQ(Rusk()->transform()->position().x, Rusk()->rightPosX);
  EXPECT_TRUE(Rusk()->rightMaxBool);
  // Below 0.2 Rusk stands.
  Engine::Input::SetAcceleration({0.1f, 0, -1});
  Engine::Runtime::StepFrames(2, ActivityTest::kFrame);
  EXPECT_FALSE(Rusk()->rusk_animator->GetBool("left"));
  EXPECT_FALSE(Rusk()->rusk_animator->GetBool("right"));
  // Tilting the other way leaves the bound.
  Engine::Input::SetAcceleration({-1, 0, -1});
  // Rusk may have met a falling letter on his run, which takes him out of play for a while, so the
  // test waits for him before tilting on.
  ASSERT_TRUE(StepUntil([] { return Rusk()->isPlaying; }, 5));
  Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
  EXPECT_LT(Rusk()->transform()->position().x, Rusk()->rightPosX);
  // A press held on Rusk: no tilt control until the drag ends.
  ASSERT_TRUE(StepUntil([] { return Rusk()->isPlaying; }, 5));
  Engine::Vector3 at = Rusk()->transform()->position();
  Engine::Input::TouchDown(0, Screen(at));
  Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
  // A letter can also land on Rusk during these three frames and end his play, so the checks apply
  // just while he is still playing.
  if (Rusk()->isPlaying) {
    EXPECT_TRUE(Rusk()->isDragging);
    // The tilt is still at -1 here, so an unchanged x shows that the press holds it off.
    EXPECT_FLOAT_EQ(Rusk()->transform()->position().x, at.x);
  }
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(ActivityTest::kFrame);
  EXPECT_FALSE(Rusk()->isDragging);
}

TEST_F(LetterCatchTest, IdleOnAFirstPlayOpensTheHelpAndAfterATouchPulsesRusk) {
  Load();
  OpenAndPlay(true);
  // No touch and no tilt so far; on a first play that idle time opens the help.
  ASSERT_TRUE(StepUntil([] { return M()->howToPlay->activeSelf(); }, 12));
  EXPECT_FALSE(Rusk()->gameObject()->activeSelf());
  for (auto& l : M()->letterList) EXPECT_FALSE(l->gameObject()->activeSelf());
  auto* resume = M()->howToPlay->transform()->Find("ResumeButton");
  ASSERT_NE(resume, nullptr);
  // Time passes with the panel open, to show that resuming also works after a pause.
  Engine::Runtime::StepSeconds(2, ActivityTest::kFrame);
  ActivityTest::Tap(ActivityTest::At(resume->gameObject()));
  EXPECT_FALSE(M()->howToPlay->activeSelf());
  EXPECT_TRUE(Rusk()->gameObject()->activeSelf());
  EXPECT_TRUE(Rusk()->isPlaying);
  // A touch on Rusk; after that the idle prompt pulses Rusk instead.
  ParkAt(0.1f);
  float biggest = 0;
  StepUntil(
      [&] {
        // Rusk's resting scale is 3, so more than 3.05 can come from the pulse alone. The largest
        // value is kept because the scale swings back.
        biggest = std::max(biggest, Rusk()->transform()->localScale().x);
        return biggest > 3.05f;
      },
      14);
  EXPECT_GT(biggest, 3.05f);
  EXPECT_FALSE(M()->howToPlay->activeSelf());
}

TEST_F(LetterCatchTest, BackTwiceClosesTheUnitOnceAndAPromptEndingAfterItShowsNoLetters) {
  Load();
  Open();
  // Stops after the target is drawn and before waiting for letters to fall, so that the way back
  // is taken while the prompt is still going.
  ASSERT_TRUE(StepUntil([] { return Rusk()->gameObject()->activeSelf() && !M()->playLetter.empty(); }, 15));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
  // Longer than the 0.4 s of the prompt's sound, so its end falls inside this time and would have
  // shown the letters.
  Engine::Runtime::StepSeconds(2, ActivityTest::kFrame);
  for (auto& l : M()->letterList) EXPECT_FALSE(Falling(l.Get()));
}

TEST_F(LetterCatchTest, RowsBreakingANeedAreRefusedAndOnlyBackWorks) {
  struct Case {
    const char* column;
    std::string value;
    const char* check;
  };
  // Each case changes one column of a valid row and names the check that must report it.
  for (const auto& [column, value, check] : {
           Case{"Letter", "a;b;c;d", "one to three letters"},
           Case{"LetterAudio", "l_a;l_b", "a prompt text, a letter sound and a prompt sound for each letter"},
           Case{"Letter", "a;bb;c", "a template for each letter"},
           Case{"Effect_audio", "e_right", "two effect sounds"},
           Case{"guidance_sentence_audio", "g_start;g_help1", "three guidance sounds"},
       }) {
    Row row = SampleRow();
    row[column] = value;
    // Four letters need lists of four as well; otherwise the check on matching lists would fail
    // too and hide which one refused the row.
    if (std::string(column) == "Letter" && value == "a;b;c;d") {
      row["LetterQuiz"] = "1;2;3;4";
      row["LetterAudio"] = "l_a;l_b;l_c;l_a";
      row["QuizAudio"] = "q_a;q_b;q_c;q_a";
    }
    // The events of the case before would otherwise answer for this one.
    events = {};
    Load(row);
    Open();
    EXPECT_TRUE(M()->refused()) << check;
    // Accepts the check's name alone or inside a longer message.
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), check) ||
                std::any_of(M()->failedChecks().begin(), M()->failedChecks().end(),
                            [&](const std::string& f) { return f.find(check) != std::string::npos; }))
        << check;
    Engine::Runtime::StepSeconds(3, ActivityTest::kFrame);
    EXPECT_FALSE(ActivityTest::Has(events.texts, "Let's catch letters!")) << check;
    EXPECT_TRUE(M()->letterList.empty());
  }
  // Tapped once, in the last refused scene. `calls` is never cleared in the loop, so the single
  // entry also shows that no earlier case asked for a scene change.
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

TEST_F(LetterCatchTest, AMissingRowIsRefused) {
  Load();
  // Stores the row under the next key, so that kKey, which the scene is opened with below, finds
  // nothing.
  ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriLettercatch>(
      install.Folder().Path() + "/master.db", "zentri_lettercatch", {kKey + 1}, SampleRow(), 1));
  ActivityTest::OpenScene("Zentri_Exercise_LetterCatch", 43, kKey);
  ASSERT_NE(M(), nullptr);
  EXPECT_TRUE(M()->refused());
  EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), "row exists"));
  Engine::Runtime::StepSeconds(3, ActivityTest::kFrame);
  EXPECT_FALSE(ActivityTest::Has(events.texts, "Let's catch letters!"));
}

// A falling object that goes kills every running tween, its own and any other, without their
// callbacks.
TEST_F(LetterCatchTest, AFallingObjectDestroyedKillsEveryRunningTween) {
  // Works without the scene: two bare objects are enough, one with the letter's controller and one
  // unrelated.
  auto* letter = Engine::GameObject::Create("a")->AddComponent<Letter_Controller>();
  auto* other = Engine::GameObject::Create("Other");
  bool completed = false;
  Engine::TweenLocalMoveX(other->transform(), 5, 2).OnComplete([&] { completed = true; });
  Engine::TweenLocalMoveX(letter->transform(), 5, 2);
  ASSERT_TRUE(Engine::Tweens::IsTweening(other->transform()));
  // Destroys at once rather than at the end of the frame, so the tweens can be checked on the next
  // line.
  Engine::DestroyImmediate(letter->gameObject());
  EXPECT_FALSE(Engine::Tweens::IsTweening(other->transform()));
  EXPECT_EQ(Engine::Tweens::TotalActive(), 0);
  // Longer than the two seconds of the tweens, so a surviving one would have reached its end and
  // called back.
  Engine::Runtime::StepSeconds(3, ActivityTest::kFrame);
  EXPECT_FALSE(completed);
  // Stopped on its way: killing a tween does not carry its object to the end position.
  EXPECT_LT(other->transform()->localPosition().x, 5);
}

}  // namespace
}  // namespace LetterCatch
