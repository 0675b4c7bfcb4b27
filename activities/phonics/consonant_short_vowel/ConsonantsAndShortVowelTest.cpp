/*
 * Plays the consonant and short-vowel game through simulated touches and checks what comes out of
 * it: spoken lines, shown texts, answer records and back calls. The fixture sets up the lesson
 * page, the voices and the recorders. A test then loads a table row, opens the scene, steps until
 * the question is ready and drags characters onto the wheel. The row has to be loaded and the
 * random seed set before the scene opens, because the ten questions are drawn from both. A few
 * tests skip the launcher or the scene and call the data and question code directly.
 */
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/phonics/consonant_short_vowel/CNSVDataCollection.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelManager.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/sound/SoundManager.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/ScreenPoint.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseLaunch;
using Lessons::ExerciseTutorial;
using Lessons::LessonRoot;

namespace {

using ActivityTest::N2;
using ActivityTest::StepUntil;
using Engine::GameObject;
using Manager = ConsonantsAndShortVowelManager;
using Row = std::map<std::string, std::string>;
// The row that page p121 launches, and also the one the scene picks for itself when no lesson root
// exists.
constexpr int kKey = 10001;
// The clips are registered under this prefix, while the cells of a row hold the bare names.
constexpr const char* kFolder = "Sounds_zentri_pa_cnv_sounds/";

// A row the game accepts, which tests alter one column at a time. Lists are split at semicolons,
// and a letter column pairs with its sound column by position, so both need the same length. The
// word null stands for no default letters. The last wrong letter, z here, is never offered, which
// leaves five to choose from.
Row SampleRow() {
  return {
      {"question_letter_DC", "m;s;t;c"},
      {"question_letter_sound", "l_m;l_s;l_t;l_c"},
      {"wrong_letter_DC", "b;d;f;k;p;z"},
      {"wrong_letter_sound", "l_b;l_d;l_f;l_k;l_p;l_z"},
      {"default_question_letter_DC", "null"},
      {"default_question_letter_sound", "null"},
      {"sound_bgm", "bgm"},
      {"effect_audio", "fx_appear;fx_detach;fx_attach;fx_afford;fx_correct;fx_wrong;fx_confetti;fx_wheel"},
      {"intro_sentence", "Find the sound!"},
      {"intro_sentence_audio", "intro"},
      {"instruction_sentence", "Drag the friend with the seat's sound."},
      {"instruction_sentence_audio", "instruction"},
      {"affordance_sentence", "Which one?"},
      {"affordance_sentence_audio", "afford"},
      {"outro_score", "60;120"},
      {"outro_sentence", "Super!"},
      {"outro_sentence_audio", "outro"}};
}

// Holds the recorders and the static shortcuts into the running scene. The shortcuts keep no
// pointers of their own, so they stay usable after a test loads the scene again.
class ConsonantsAndShortVowelTest : public Engine::TestWorld {
 protected:
  ConsonantsAndShortVowelTest() { Prepare(); }

  // Kept apart from the constructor so that a test with several cases can run it again after SetUp
  // and start each case afresh.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterConsonantsAndShortVowelScene);
    // Short clips let the talking end quickly in stepped time. l_z has none, since the last wrong
    // letter is never spoken.
    for (const char* name : {"intro", "instruction", "afford", "l_m", "l_s", "l_t", "l_c", "l_b", "l_d",
                             "l_f", "l_k", "l_p", "fx_correct", "fx_wrong", "fx_detach", "fx_attach"})
      ActivityTest::Voice(kFolder + std::string(name), 0.4f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_zentri_a") +
                       LessonTables::Page("p121", "vaz_zentri_a", 1, "zentri_pa_cnv_sounds", 121, kKey));
    ActivityTest::LoadLaunchedScenes();
    ActivityTest::RecordRootCalls(calls);
  }

  // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on to
  // its own checks.
  void LoadRows(const std::map<int, Row>& rows) {
    ASSERT_TRUE(ActivityTest::LoadRows<Orvane::MasterTableZentriPaCnvSounds>(
        install.Folder().Path() + "/master.db", "zentri_pa_cnv_sounds", rows, 3));
  }
  void LoadRow(const Row& row = SampleRow()) { LoadRows({{kKey, row}}); }

  void Open() { ActivityTest::OpenPage("p121"); }

  static Manager* M() { return Manager::Instance(); }
  static ConsonantsAndShortVowelQuestion* Q() { return M()->CNSVQuestion.Get(); }
  // The manager is tested first because Q() goes through it, so this can be polled before the
  // scene has one.
  static bool Ready() { return M() && Q()->Ready(); }
  // Ten questions share four seats in turn: question 5 uses seat 5 % 4 = 1, and question 8 is back
  // at seat 0.
  static CNSVFerrisWheelSeat* Seat() { return M()->CNSVFerrisWheel->seatArr[M()->QuestionIndex() % 4].Get(); }
  // Index of the first character whose letter is the given one or, with `same` false, differs from
  // it. With the letters m, b, s, t, asking for m gives 0, and 1 when `same` is false. Callers use
  // the result as an index unchecked, so the letter must be among the choices; -1 means no match.
  static int CharacterWith(const std::string& letter, bool same = true) {
    for (int i = 0; i < 4; ++i)
      if ((Q()->fennixs[i]->LetterData()->letter == letter) == same) return i;
    return -1;
  }
  static Engine::Vector2 BodyOf(int i) { return ActivityTest::At(Q()->fennixs[i]->FennixParent()); }
  static void Drag(Engine::Vector2 from, Engine::Vector2 to) { ActivityTest::DragInOneMove(from, to); }
  static Engine::Vector2 SeatPoint() { return ActivityTest::At(Seat()->gameObject()); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  // Calls that reach the lesson root, kept apart from `events` so that a tap on back can be
  // checked on both sides.
  std::vector<std::string> calls;
};

TEST_F(ConsonantsAndShortVowelTest, TenCorrectDropsStopTheClockAndEndWithTheTimedOutro) {
  LoadRow();
  // A fixed seed makes the drawn questions and choices the same on each run.
  Engine::Random::InitState(4);
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  ASSERT_EQ(M()->DataManager().letterQuestions.size(), 10u);
  EXPECT_EQ(M()->timer->GetEndTime(), 999);
  ASSERT_TRUE(StepUntil(Ready));
  EXPECT_EQ(events.audio[0], "Find the sound!");
  EXPECT_EQ(std::vector<std::string>(events.audio.begin() + 1, events.audio.begin() + 2),
            std::vector<std::string>{"Drag the friend with the seat's sound."});
  // After the two sentences come exactly the four choices, spoken in the order of Letters().
  EXPECT_EQ(std::vector<std::string>(events.audio.begin() + 2, events.audio.end()), Q()->Letters());
  EXPECT_TRUE(M()->timer->isPlaying);
  const std::string asked = Q()->currentQuestion->letter;
  EXPECT_EQ(Seat()->Letter(), asked);
  // The seat shows its letter to the child.
  Engine::Text* shown = Seat()->seatQuestionText->CurrentText();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->gameObject()->activeInHierarchy());
  EXPECT_EQ(shown->text(), asked);
  // A copy, taken before the drag, so the expected record keeps the choices of this first
  // question.
  const auto letters = Q()->Letters();
  // Read before the drop, because the wheel turns on afterwards and the record holds the point of
  // release.
  Engine::Vector2 seat = SeatPoint();
  Drag(BodyOf(CharacterWith(asked)), seat);
  ASSERT_EQ(events.records.size(), 1u);
  // Builds the quoted, comma-separated list: the letters m and b become "m","b" with no comma in
  // front.
  std::string randomInfo;
  for (auto& l : letters) randomInfo += (randomInfo.empty() ? "\"" : ",\"") + l + "\"";
  // The point is recorded relative to (500, 250): a release at (620, 100) is written as 120 and
  // -150, formatted by N2. The drag is a single move, so the line has one point.
  EXPECT_EQ(events.records[0], "{\"lineUp\":1,\"randomInfo\":[" + randomInfo + "],\"line\":[{\"x\":\"" +
                                   N2(seat.x - 500) + "\",\"y\":\"" + N2(seat.y - 250) +
                                   "\"}],\"question\":\"" + asked + "\",\"answer\":\"" + asked +
                                   "\",\"isCorrect\":true}");
  // The dropped character vanishes from its place and the seat's passenger appears instead.
  EXPECT_FALSE(Q()->fennixs[CharacterWith(asked)]->FennixParent()->activeSelf());
  EXPECT_TRUE(Seat()->seatFennix->FennixParent()->activeSelf());
  // Starts at 1 because the first question has been answered above.
  for (int question = 1; question < 10; ++question) {
    // The index is awaited together with Ready, so readiness left over from the question before
    // cannot end the wait too early.
    ASSERT_TRUE(StepUntil([&] { return M()->QuestionIndex() == question && Ready(); })) << question;
    EXPECT_EQ(M()->CNSVFerrisWheel->CurruntIdx(), question);
    Drag(BodyOf(CharacterWith(Q()->currentQuestion->letter)), SeatPoint());
    ASSERT_EQ(events.records.size(), static_cast<size_t>(question + 1));
    // rfind with position 0 is a starts-with test. lineUp is the question index plus one, and the
    // comma after it keeps 1 from matching 10.
    EXPECT_EQ(events.records.back().rfind("{\"lineUp\":" + std::to_string(question + 1) + ",", 0), 0u);
  }
  ASSERT_TRUE(StepUntil([] { return !M()->timer->isPlaying; }, 5));
  // Kept to show below that the clock stands still between the last drop and the outro.
  float elapsed = M()->timer->GetCurrTime();
  EXPECT_GT(elapsed, 0);
  EXPECT_EQ(ExerciseTutorial::Tutorial(), nullptr);
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 3));
  // Ten quick drops stay within the row's first limit of 60 seconds.
  EXPECT_EQ(M()->GetStarsByTimeRecord(), 3);
  EXPECT_EQ(M()->timer->GetCurrTime(), elapsed);
  EXPECT_EQ(events.records.size(), 10u);
  // The game's own back button stays; the outro's frame comes over it.
  EXPECT_TRUE(M()->backButton->gameObject()->activeSelf());
  ASSERT_TRUE(
      StepUntil([&] { return std::count(events.texts.begin(), events.texts.end(), "Super!") == 1; }, 10));
}

// The picture over a character that shows its hair skin (nullptr when hidden).
const Engine::Sprite* HairOf(ConsonantsAndShortVowelFennix* fennix) {
  // A missing object, a missing image and a disabled one all give nullptr, so looks can be
  // compared by sprite address alone.
  auto* hair = fennix->transform()->FindDescendant("Hair");
  auto* image = hair ? hair->GetComponent<Engine::Image>() : nullptr;
  return image && image->enabled() ? image->sprite().get() : nullptr;
}

// Goes through all ten questions, so each seat comes down at least twice, and checks wheel, hand
// target and looks every time.
TEST_F(ConsonantsAndShortVowelTest, TheWheelBringsEachAskedSeatDownAndThePassengerWearsTheDroppedLook) {
  LoadRow();
  Engine::Random::InitState(7);
  Open();
  ASSERT_NE(M(), nullptr);
  for (int question = 0; question < 10; ++question) {
    ASSERT_TRUE(StepUntil([&] { return M()->QuestionIndex() == question && Ready(); })) << question;
    // The asked seat hangs lowest, at the platform.
    const float y = SeatPoint().y;
    // Smaller y is lower. The margin of 20 makes a wheel that stopped between two seats fail: with
    // the asked seat at 100, a neighbour at 110 is too close.
    for (auto& other : M()->CNSVFerrisWheel->seatArr) {
      if (other.Get() != Seat()) {
        EXPECT_LT(y, ActivityTest::At(other->gameObject()).y - 20) << question;
      }
    }
    // The tutorial hand points at it.
    Engine::Vector3 seat = Q()->transform()->InverseTransformPoint(Seat()->transform()->position());
    // seatPos is in the question's local space, hence the conversion of the seat's world position
    // before comparing.
    EXPECT_NEAR(seat.x, Q()->seatPos.x, 0.5f) << question;
    EXPECT_NEAR(seat.y, Q()->seatPos.y, 0.5f) << question;
    // Four choices, four looks.
    std::set<const Engine::Sprite*> looks;
    // The set merges equal sprites, so two characters with the same look would leave three
    // entries. A hidden hair adds nullptr, which is ruled out separately.
    for (auto& fennix : Q()->fennixs) looks.insert(HairOf(fennix.Get()));
    EXPECT_EQ(looks.size(), 4u) << question;
    EXPECT_EQ(looks.count(nullptr), 0u) << question;
    auto* dropped = Q()->fennixs[CharacterWith(Q()->currentQuestion->letter)].Get();
    // Read before the drop, as the character's body is hidden once it has been seated.
    const Engine::Sprite* look = HairOf(dropped);
    Drag(BodyOf(CharacterWith(Q()->currentQuestion->letter)), SeatPoint());
    ASSERT_TRUE(StepUntil([&] { return HairOf(Seat()->seatFennix.Get()) == look; }, 1)) << question;
  }
}

TEST_F(ConsonantsAndShortVowelTest, TenQuestionsWithAndWithoutDefaultLetters) {
  struct Case {
    const char* questions;
    const char* defaults;
    std::map<std::string, int> counts;  // empty: ten distinct question letters
  };
  // Each default letter is asked once and the rest is shared out evenly. Without defaults, ten
  // over four letters is 3, 3, 2, 2. With a and e, eight remain, two for each letter. With m as
  // default, nine remain for m and s, five and four, so m reaches 6. Eleven letters are more than
  // enough, so ten different ones are drawn.
  for (auto& c : std::vector<Case>{
           {"m;s;t;c", "null", {{"m", 3}, {"s", 3}, {"t", 2}, {"c", 2}}},
           {"m;s;t;c", "a;e", {{"a", 1}, {"e", 1}, {"m", 2}, {"s", 2}, {"t", 2}, {"c", 2}}},
           // A question letter that is also a default one may be asked twice.
           {"m;s", "m", {{"m", 6}, {"s", 4}}},
           {"b;d;f;g;h;j;l;m;n;p;r", "null", {}},
       }) {
    auto row = SampleRow();
    row["question_letter_DC"] = c.questions;
    row["question_letter_sound"] = c.questions;
    row["default_question_letter_DC"] = c.defaults;
    row["default_question_letter_sound"] = c.defaults;
    // None of these is a question or default letter in the cases above, so the wrong letters
    // cannot disturb the counts.
    row["wrong_letter_DC"] = "v;w;x;y;q;z";
    row["wrong_letter_sound"] = "v;w;x;y;q;z";
    LoadRow(row);
    // The order may change with the seed, but the totals must not.
    for (int seed = 1; seed <= 5; ++seed) {
      Engine::Random::InitState(seed);
      ConsonantsAndShortVowelData data;
      ASSERT_TRUE(data.LoadExerciseData(kKey)) << c.questions;
      ASSERT_EQ(data.letterQuestions.size(), 10u) << c.questions;
      std::map<std::string, int> counts;
      // Addresses of the drawn entries, which show that no entry is used twice when there are
      // enough letters.
      std::set<const void*> entries;
      for (auto& q : data.letterQuestions) {
        ++counts[q->letter];
        entries.insert(q.get());
      }
      if (c.counts.empty()) {
        EXPECT_EQ(entries.size(), 10u) << c.questions;
        EXPECT_EQ(counts.size(), 10u) << c.questions;
      } else {
        EXPECT_EQ(counts, c.counts) << c.questions << " " << c.defaults;
      }
    }
  }
}

TEST_F(ConsonantsAndShortVowelTest, ChoicesNeverPairCWithKNorOfferTheLastWrongLetter) {
  struct Case {
    std::vector<std::string> list;
    std::string letter;
    bool rejected;
  };
  // Letters pairs names with sounds by position, so it gets equally many blank sounds; the check
  // under test looks at the letters.
  auto letters = [](const std::vector<std::string>& names) {
    std::vector<std::string> sounds(names.size());
    return ConsonantsAndShortVowelData::Letters(names, sounds);
  };
  // c and k exclude each other in both directions and at any place in the list, and a letter
  // excludes itself. c beside s is allowed.
  for (auto& c : std::vector<Case>{{{"c"}, "k", true},
                                   {{"k"}, "c", true},
                                   {{"m", "c"}, "k", true},
                                   {{"m"}, "m", true},
                                   {{"m"}, "s", false},
                                   {{"c"}, "s", false}})
    EXPECT_EQ(ConsonantsAndShortVowelQuestion::CheckDuplicateException(letters(c.list), c.letter), c.rejected)
        << c.letter;

  auto row = SampleRow();
  // The tightest list that still plays: p is last and never drawn, and c and k both clash with
  // whichever of them is asked. Only b, d and f remain, just the three that are needed.
  row["question_letter_DC"] = row["question_letter_sound"] = "c;k";
  row["wrong_letter_DC"] = row["wrong_letter_sound"] = "c;k;b;d;f;p";
  LoadRow(row);
  for (int seed = 1; seed <= 6; ++seed) {
    Engine::Random::InitState(seed);
    ExerciseLaunch::Open(ExerciseInfo(0, 121, kKey, 3));
    Engine::SceneManager::LoadScene(kConsonantsAndShortVowelScene);
    Step();
    ASSERT_FALSE(M()->refused());
    for (int n = 0; n < 10; ++n) {
      // Called directly for each question, so the choices of all ten are checked without playing
      // them.
      Q()->OnPlayStart(n, {});
      // The two iterators come from separate calls, which works only while Letters() returns a
      // reference to one list.
      std::set<std::string> offered(Q()->Letters().begin(), Q()->Letters().end());
      // Four different letters in the set mean that no choice was offered twice.
      EXPECT_EQ(offered.size(), 4u);
      EXPECT_FALSE(offered.count("c") && offered.count("k")) << seed << " " << n;
      EXPECT_FALSE(offered.count("p")) << seed << " " << n;
      EXPECT_TRUE(offered.count(M()->DataManager().letterQuestions[n]->letter));
    }
  }
}

TEST_F(ConsonantsAndShortVowelTest, StarsByWholeSecondsAgainstTheTwoLimits) {
  struct Case {
    int seconds;
    int stars;
  };
  // Both limits are inclusive: 60 still earns three stars and 61 two, 120 still two and 121 one.
  for (auto c : {Case{0, 3}, Case{60, 3}, Case{61, 2}, Case{120, 2}, Case{121, 1}, Case{999, 1}})
    EXPECT_EQ(Manager::StarsFor(c.seconds, {60, 120}), c.stars) << c.seconds;
  auto row = SampleRow();
  row["outro_score"] = "59;100";
  LoadRow(row);
  Open();
  // 59.9 s counts as 59.
  M()->timer->time = 59.9f;
  // Rounding would make it 60, which is over the limit of 59, and cost a star.
  EXPECT_EQ(M()->GetStarsByTimeRecord(), 3);
  M()->timer->time = 60.0f;
  EXPECT_EQ(M()->GetStarsByTimeRecord(), 2);
}

// Covers three kinds of drop on one question: a wrong letter on the seat, a release away from the
// wheel, and the right letter.
TEST_F(ConsonantsAndShortVowelTest, WrongSeatRecordsTheDraggedAndTheSeatLetterAndNoSeatRecordsNothing) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Ready));
  const std::string asked = Q()->currentQuestion->letter;
  int wrong = CharacterWith(asked, false);
  auto* fennix = Q()->fennixs[wrong].Get();
  // Taken before the drag, as the place the character must return to.
  Engine::Vector3 home = fennix->transform()->position();
  Drag(BodyOf(wrong), SeatPoint());
  ASSERT_EQ(events.records.size(), 1u);
  // On a wrong drop, question holds the dragged letter and answer the seat's: b dropped on seat m
  // is recorded as question b, answer m.
  EXPECT_NE(events.records[0].find("\"question\":\"" + fennix->LetterData()->letter + "\",\"answer\":\"" +
                                   asked + "\",\"isCorrect\":false}"),
            std::string::npos)
      << events.records[0];
  EXPECT_EQ(fennix->CurrentAnimation(), "wrong_01");
  EXPECT_EQ(fennix->transform()->position(), home);
  // Input stays off until the wrong reaction's animation has ended.
  EXPECT_FALSE(fennix->FennixDragHandler()->enabled());
  EXPECT_TRUE(ExerciseTutorial::IsPlaying());
  ASSERT_TRUE(StepUntil([&] { return fennix->CurrentAnimation() == "idle_01"; }, 2));
  // Released away from every seat: back home, input on, the idle timer running, no record.
  Drag(BodyOf(wrong), {500, 5});
  EXPECT_EQ(events.records.size(), 1u);
  EXPECT_EQ(fennix->transform()->position(), home);
  EXPECT_TRUE(ExerciseTutorial::IsPlaying());
  for (auto& f : Q()->fennixs) EXPECT_TRUE(f->FennixDragHandler()->enabled());
  EXPECT_EQ(M()->QuestionIndex(), 0);
  // A second wrong drop and the right one: three records of the same question and choices.
  Drag(BodyOf(wrong), SeatPoint());
  // Without this wait the next drag would fall into the time when input is off.
  ASSERT_TRUE(StepUntil([&] { return fennix->FennixDragHandler()->enabled(); }, 2));
  Drag(BodyOf(CharacterWith(asked)), SeatPoint());
  ASSERT_EQ(events.records.size(), 3u);
  // Cuts the record before the drawn line, leaving lineUp and randomInfo. The closing quote in the
  // search text keeps it from matching the lineUp key.
  auto head = [](const std::string& record) { return record.substr(0, record.find(",\"line\"")); };
  EXPECT_EQ(head(events.records[1]), head(events.records[0]));
  EXPECT_EQ(head(events.records[2]), head(events.records[0]));
  EXPECT_NE(events.records[2].find("\"isCorrect\":true"), std::string::npos);
}

TEST_F(ConsonantsAndShortVowelTest, ATapSaysTheLetterAndTapsDuringATalkDoNothing) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Ready));
  // The letters were already spoken when the question opened, so the test compares counts from
  // before and after a tap.
  auto said = [&](const std::string& letter) {
    return std::count(events.audio.begin(), events.audio.end(), letter);
  };
  const std::string first = Q()->fennixs[0]->LetterData()->letter,
                    second = Q()->fennixs[1]->LetterData()->letter;
  auto before0 = said(first), before1 = said(second);
  // Press and release each get a step of their own, and with no movement between them they count
  // as a tap, not a drag.
  auto tap = [](Engine::Vector2 at) {
    Engine::Input::TouchDown(0, at);
    Step();
    Engine::Input::TouchUp(0);
    Step();
  };
  tap(BodyOf(0));
  EXPECT_EQ(said(first), before0 + 1);
  EXPECT_EQ(Q()->fennixs[0]->CurrentAnimation(), "talk_01");
  // While the first character talks, neither it nor its neighbour reacts, so the lock covers all
  // the choices.
  tap(BodyOf(0));
  tap(BodyOf(1));
  EXPECT_EQ(said(first), before0 + 1);
  EXPECT_EQ(said(second), before1);
  ASSERT_TRUE(StepUntil([] { return Q()->fennixs[1]->FennixDragHandler()->enabled(); }, 2));
  tap(BodyOf(1));
  EXPECT_EQ(said(second), before1 + 1);
  EXPECT_TRUE(events.records.empty());
}

TEST_F(ConsonantsAndShortVowelTest, IdleTimerPlaysTheTutorialUntilTheFirstDragThenHints) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Ready));
  auto count = [&](const char* text) { return std::count(events.audio.begin(), events.audio.end(), text); };
  EXPECT_EQ(count("Drag the friend with the seat's sound."), 1);
  // The untouched game shows the hand and repeats the instruction, which brings its count to two.
  ASSERT_TRUE(StepUntil([&] { return Q()->tutorialHand->gameObject()->activeSelf(); }, 11));
  EXPECT_EQ(count("Drag the friend with the seat's sound."), 2);
  EXPECT_EQ(Q()->tutorialHand->GetInteger("type"), 1);
  // A drag that lands nowhere counts as the first touch.
  ASSERT_TRUE(StepUntil([&] { return Q()->fennixs[0]->FennixDragHandler()->enabled(); }, 5));
  Drag(BodyOf(0), {500, 5});
  for (int hint = 1; hint <= 4; ++hint) {
    ASSERT_TRUE(StepUntil([&] { return Q()->affordanceCount == hint; }, 12)) << hint;
    // The sentence is spoken for the first three hints. The fourth is still counted but stays
    // silent.
    EXPECT_EQ(count("Which one?"), std::min(hint, 3)) << hint;
  }
  EXPECT_TRUE(events.records.empty());
}

TEST_F(ConsonantsAndShortVowelTest, ReplayStartsANewRecordAtTheFirstQuestion) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Ready));
  // Moves on to the second question first, so that progress surviving the reload would show.
  Drag(BodyOf(CharacterWith(Q()->currentQuestion->letter)), SeatPoint());
  ASSERT_TRUE(StepUntil([] { return M()->QuestionIndex() == 1; }));
  Open();
  EXPECT_EQ(M()->QuestionIndex(), 0);
  ASSERT_TRUE(StepUntil(Ready));
  // The collection is reached through Instance() and not through the scene, so its line number has
  // to be started again at 1.
  EXPECT_EQ(CNSVDataCollection::Instance().currentData.lineUp, 1);
  EXPECT_EQ(M()->CNSVFerrisWheel->CurruntIdx(), 0);
}

TEST_F(ConsonantsAndShortVowelTest, BackWithAndWithoutTheRootObject) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Ready));
  auto tapBack = [] {
    Engine::Input::TouchDown(0, *Engine::ScreenPointOf(M()->backButton->gameObject()));
    Step();
    Engine::Input::TouchUp(0);
    Step();
  };
  tapBack();
  // The second tap must add nothing: one close and one root call are expected in all.
  tapBack();
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});

  // With an empty root, the scene has to report the close by itself.
  LessonRoot::Current() = {};
  ActivityTest::RecordInto(events);
  Engine::SceneManager::LoadScene(kConsonantsAndShortVowelScene);
  Step();
  ASSERT_TRUE(StepUntil(Ready));
  tapBack();
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  // Still the single entry from the first half, since no root was there to receive the second
  // back.
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

TEST_F(ConsonantsAndShortVowelTest, WithoutTheRootObjectTheSceneSetsItselfUp) {
  LessonRoot::Current() = {};
  LoadRow();
  // Leaves another exercise current, which the scene must replace with its own.
  Lessons::LessonSession::SetCurrentExercise(ExerciseInfo(0, 0, 4242, 9));
  Engine::SceneManager::LoadScene(kConsonantsAndShortVowelScene);
  Step();
  ASSERT_FALSE(M()->refused());
  // Its own exercise, made the play state's current one in place of what a play left.
  EXPECT_EQ(M()->launch().row(), kKey);
  EXPECT_EQ(M()->launch().exercise.exerciseType, 121);
  EXPECT_FALSE(M()->launch().replay);
  EXPECT_EQ(GlobalStateData::exerciseInfo->exerciseID, kKey);
  EXPECT_EQ(GlobalStateData::exerciseInfo->exerciseType, 121);
  EXPECT_EQ(GlobalStateData::exerciseInfo->masterdataVersion, 1);
  EXPECT_NE(M()->GetComponent<SoundManager>(), nullptr);
  EXPECT_EQ(events.records.size(), 0u);
  ASSERT_TRUE(StepUntil(Ready));
}

TEST_F(ConsonantsAndShortVowelTest, WithoutTheRootObjectItLoadsThePackagedMasterData) {
  LessonRoot::Current() = {};
  // Makes sure no earlier load fills the table, so the check after the step proves that the scene
  // loaded it.
  ASSERT_EQ(Orvane::MasterTableZentriPaCnvSounds::GetDic(), nullptr);
  Engine::SceneManager::LoadScene(kConsonantsAndShortVowelScene);
  Step();
  ASSERT_NE(Orvane::MasterTableZentriPaCnvSounds::GetDic(), nullptr);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->DataManager().Mid(), kKey);
  ASSERT_TRUE(StepUntil(Ready));
}

TEST_F(ConsonantsAndShortVowelTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each case breaks one rule. In b;c;k;z the z is never drawn and c and k cannot stand together,
  // so fewer than three wrong letters are left.
  for (auto& c : std::vector<Case>{
           {"question_letter_sound", "l_m;l_s", "letters with their sounds"},
           {"wrong_letter_DC", "b;c;k;z", "three drawable wrong letters per question"},
           // Three wrong letters, but the last is never drawn.
           {"wrong_letter_DC", "b;d;f", "three drawable wrong letters per question"},
           {"effect_audio", "a;b;c;d;e;f;g", "eight effect sounds"},
           {"outro_score", "60", "two outro scores"},
           {"outro_sentence_audio", "outro;outro2", "outro lists of equal length"},
       }) {
    // Gives each case a fresh world and empty recorders; otherwise the closes of one case would
    // count in the next.
    SetUp();
    Prepare();
    auto row = SampleRow();
    row[c.column] = c.value;
    // Keeps the sounds as many as the letters, so the row does not also break the pairing rule.
    if (std::string(c.column) == "wrong_letter_DC") row["wrong_letter_sound"] = c.value;
    LoadRow(row);
    Open();
    ASSERT_TRUE(M()->refused()) << c.column;
    EXPECT_NE(std::find(M()->failedChecks().begin(), M()->failedChecks().end(), c.check),
              M()->failedChecks().end())
        << c.column << " " << c.value;
    // Longer than the idle waits of the other tests, so a hint timer still running would have
    // spoken by now.
    StepSeconds(15);
    EXPECT_TRUE(events.audio.empty()) << c.column;
    EXPECT_FALSE(Ready());
    Engine::Input::TouchDown(0, *Engine::ScreenPointOf(M()->backButton->gameObject()));
    Step();
    Engine::Input::TouchUp(0);
    Step();
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
  }
  SetUp();
  Prepare();
  // The table is loaded but lacks the launched key, which must give this one failed check and no
  // others.
  LoadRows({{20001, SampleRow()}});
  ExerciseLaunch::Open(ExerciseInfo(0, 121, kKey, 3));
  Engine::SceneManager::LoadScene(kConsonantsAndShortVowelScene);
  Step();
  ASSERT_TRUE(M()->refused());
  EXPECT_EQ(M()->failedChecks(), std::vector<std::string>{"row exists"});
}

TEST_F(ConsonantsAndShortVowelTest, TheSampleRowsPlay) {
  // Reads the packaged tables instead of the sample row, so this also checks that the shipped rows
  // pass the scene's checks.
  SQLite::Database db((Engine::Resources::Root() / "MasterData/master_data_online.bytes").string(),
                      SQLite::OPEN_READONLY);
  ASSERT_TRUE(Orvane::MasterTableZentriPaCnvSounds::Load(db));
  for (int key : {10001, 10002}) {
    ExerciseLaunch::Open(ExerciseInfo(0, 121, key, 1));
    Engine::SceneManager::LoadScene(kConsonantsAndShortVowelScene);
    Step();
    ASSERT_FALSE(M()->refused()) << key;
    EXPECT_EQ(M()->DataManager().letterQuestions.size(), 10u);
    ASSERT_TRUE(StepUntil(Ready)) << key;
  }
}

}  // namespace
