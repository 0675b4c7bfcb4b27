/*
 * Plays the photo-book quiz headless through its real scene and checks what a player and the
 * lesson records would see. The fixture registers short voices, records events and loads a lesson
 * page; each scene test then writes a table row and opens the scene before it looks at the
 * manager. Time moves only when a test steps it, so the waits are loops over frames with a limit.
 * Drags and taps go in at screen positions, while some tests also set or call the manager's
 * members directly. The last two tests need no scene and check the question order and text helpers
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/quiz_memory_sorting/photo_book/QuizTimeGameManager.h"
#include "activities/quiz_memory_sorting/photo_book/QuizTimeScene.h"
#include "engine/sound/SoundManager.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

namespace QuizTime {
namespace {

using ActivityTest::StepUntil;
using Manager = QuizTimeGameManager;
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_talk_quiz_time/";

// A row that meets every need, with five keywords and two distractors, so a refusal test can break
// one thing at a time. The fifth keyword's text holds a backslash and an n as two characters: the
// card's keyword is then expected as "bigegg", made from this text and not from the "egg" in
// DC_pages.
std::map<std::string, std::string> SampleRow() {
  return {{"pages_textcolor", "#333333;#E8542F"},
          {"DC_pages", "apple;bee;cat;dog;egg"},
          {"answer_text_with_enter", "apple;bee;cat;dog;big\\negg"},
          {"pages_image", "apple;bee;cat;dog;egg"},
          {"pages_narr", "n_apple;n_bee;n_cat;n_dog;n_egg"},
          {"DC_pages_incorrect", "fox;hat"},
          {"wrong_text_with_enter", "fox;red\\nhat"},
          {"pages_incorrect_image", "fox;hat"},
          {"bgm", "bgm"},
          {"sound_effect", "e0;e1;e2;e3;e4;e5"},
          {"intro_sentence", "Find the photos!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class QuizTimeTest : public Engine::TestWorld {
 protected:
  QuizTimeTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    // Every sound the sample row names gets a voice of half a second, so steps that wait for a
    // sound to end finish after a few frames. A row with a new sound name needs its voice added
    // here or in the test.
    for (const char* name :
         {"intro", "n_apple", "n_bee", "n_cat", "n_dog", "n_egg", "bgm", "e0", "e1", "e2", "e3", "e4", "e5"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_talk_a") +
                       LessonTables::Page("p72", "vaz_talk_a", 1, "talk_quiz_time", 72, kKey));
    ActivityTest::LoadLaunchedScenes();
  }

  // Writes the row under the given key in the test's own master database. The helper returns void
  // because ASSERT_TRUE leaves the enclosing function with a plain return.
  void LoadRow(const std::map<std::string, std::string>& row = SampleRow(), int key = kKey) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableTalkQuizTime>(install.Folder().Path() + "/master.db",
                                                                       "talk_quiz_time", {key}, row, 1));
  }
  // The scene on its own: the game plays its own exercise `idd`.
  void Open() {
    // The page's visit, as the loading scene opens it.
    CommonDataCollectionManager::UnitOpen();
    Engine::SceneManager::LoadScene(kSceneName);
    // As the loading scene ends: the page's visit opens.
    CommonDataCollectionManager::UnitOpen();
    Engine::Runtime::Step(ActivityTest::kFrame);
    // Seeded after the scene's first frame, so the draws that come later repeat from run to run.
    // Anything drawn while the scene loads comes before this seed.
    Engine::Random::InitState(7);
  }

  static Manager* M() { return Manager::Instance(); }
  // Finds the card that answers the current question, skipping empty places. The cards change with
  // the question, so the result must be fetched again for each one.
  static QuizTimePhoto* RightCard() {
    for (auto* card : M()->Cards())
      if (card && card->Answer()) return card;
    return nullptr;
  }
  static QuizTimePhoto* WrongCard() {
    for (auto* card : M()->Cards())
      if (card && !card->Answer()) return card;
    return nullptr;
  }
  static bool Waiting() { return M()->state == GameState::Wait; }
  // Screen position of the place the current question wants its card dropped on. It moves from
  // slot to slot, so a stored value holds only for the question it was read in.
  static Engine::Vector2 Spot() { return ActivityTest::At(M()->GetPhotoAnswerTransform()->gameObject()); }
  static void DragTo(QuizTimePhoto* card, Engine::Vector2 to) {
    ActivityTest::Drag(ActivityTest::At(card->gameObject()), to);
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
};

TEST_F(QuizTimeTest, TwelveRightCardsTurnThePageTwiceAndEndInTheOutro) {
  LoadRow();
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->path, "t01_quiztime_10001");
  EXPECT_EQ(M()->remainedNumberCounter->text(), "12");
  ASSERT_TRUE(StepUntil(Waiting));
  // The first question asks keyword 0 by its photo.
  EXPECT_TRUE(ActivityTest::Has(events.audio, "apple"));
  // Read before the drag, because the record must list the cards as they lay when the player
  // chose.
  auto cards = M()->Cards();
  std::vector<std::string> shown;
  for (auto* card : cards) shown.push_back(card->Keyword());
  auto* right = RightCard();
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->Keyword(), "apple");
  Engine::Vector2 spot = Spot();
  DragTo(right, spot);
  ASSERT_EQ(events.records.size(), 1u);
  // A search backwards from position 0 can only match at the start, so this is a "starts with"
  // check. The drawn line's points are left out of it, and the end of the record is checked on its
  // own below.
  EXPECT_EQ(events.records[0].rfind("{\"randomInfo\":[" + ActivityTest::Quoted(shown) +
                                        "],\"lineUp\":1,\"question\":\"apple\",\"questionType\":\"image\","
                                        "\"answer\":\"apple\",\"line\":[",
                                    0),
            0u)
      << events.records[0];
  EXPECT_NE(events.records[0].find("],\"isCorrect\":true}"), std::string::npos);
  std::set<int> turnsAt;
  for (int q = 0; q < 12; ++q) {
    // Question 0 was already answered above, so the loop only waits for its result. From question
    // 1 on it waits until the count has moved and the cards accept input again before it drags.
    if (q > 0) {
      ASSERT_TRUE(StepUntil([&] { return M()->quizCount == q && Waiting(); })) << q;
      if (q % 4 == 0) turnsAt.insert(q);
      // Odd questions ask for the word in the text slot.
      auto* card = RightCard();
      ASSERT_NE(card, nullptr) << q;
      EXPECT_EQ(card->typePhoto, q % 2 == 0);
      // Indexed through answerList, which holds keyword numbers and not question numbers. With
      // five keywords, twelve questions must use some of them again.
      const std::vector<std::string> keywords = {"apple", "bee", "cat", "dog", "bigegg"};
      EXPECT_EQ(card->Keyword(), keywords[M()->answerList[q]]) << q;
      DragTo(card, Spot());
    }
    // Either sign will do, since after the twelfth card the outro may be what shows the progress.
    ASSERT_TRUE(StepUntil([&] { return M()->quizCount == q + 1 || M()->outroStarted(); })) << q;
  }
  EXPECT_EQ(turnsAt, (std::set<int>{4, 8}));
  ASSERT_TRUE(StepUntil([] { return M()->outroStarted(); }));
  EXPECT_EQ(M()->remainedNumberCounter->text(), "0");
  EXPECT_TRUE(M()->isAchieved);
  EXPECT_EQ(events.goals, 1);
  EXPECT_EQ(events.records.size(), 12u);
  for (auto& record : events.records)
    EXPECT_NE(record.find("\"isCorrect\":true"), std::string::npos) << record;
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 10));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
}

TEST_F(QuizTimeTest, AWrongCardOnTheSpotPlaysItsSoundAndGoesHomeAndAFarDropGoesHomeSilently) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Waiting));
  auto* wrong = WrongCard();
  // Taken before the drag, as the card's own position changes with it.
  Engine::Vector3 home = wrong->HomePosition();
  DragTo(wrong, Spot());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"answer\":\"" + wrong->Keyword() + "\""), std::string::npos);
  EXPECT_NE(events.records[0].find("\"isCorrect\":false}"), std::string::npos);
  // The wrong card leaves the waiting state at once, and the quiz must come back to it without
  // counting the question.
  EXPECT_EQ(M()->state, GameState::Sticker);
  ASSERT_TRUE(StepUntil(Waiting, 10));
  EXPECT_LT((wrong->transform()->position() - home).magnitude(), 1.0f);
  EXPECT_EQ(M()->quizCount, 0);
  // 4.9 units beside the spot counts as on it; 5 does not (one unit is ten canvas units).
  auto* right = RightCard();
  Engine::Vector2 spot = Spot();
  // 50 canvas units are 5 units, just outside. The record still says correct, since it judges
  // which card was dragged, while the card's goal flag stays false because it missed the place.
  // The next drop at 49 units, or 4.9, sets the flag and moves the quiz on.
  DragTo(right, spot + Engine::Vector2{50, 0});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":true}"), std::string::npos);
  ASSERT_TRUE(StepUntil(Waiting, 10));
  EXPECT_FALSE(right->goal);
  DragTo(right, spot + Engine::Vector2{0, 49});
  EXPECT_TRUE(right->goal);
  ASSERT_TRUE(StepUntil([] { return M()->quizCount == 1; }, 20));
  EXPECT_EQ(events.records.size(), 3u);
}

TEST_F(QuizTimeTest, OnlyTheCurrentSlotsButtonReplaysTheNarration) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Waiting));
  // The question itself has already played this narration once, so the test compares counts before
  // and after each click.
  auto count = [&] { return std::count(events.audio.begin(), events.audio.end(), "apple"); };
  auto before = count();
  M()->pages[1]->ClickButton(0);  // index 2: another slot
  M()->CheckAndPlayAnswer(4);     // the last page: not the last question
  EXPECT_EQ(count(), before);
  EXPECT_TRUE(M()->ablePlaySound);
  // Page 0, button 0 is slot 0, the one being asked. The click plays the narration and locks
  // further replays until the half-second voice has ended.
  M()->pages[0]->ClickButton(0);
  EXPECT_EQ(count(), before + 1);
  EXPECT_FALSE(M()->ablePlaySound);
  M()->pages[0]->ClickButton(0);  // blocked while it plays
  EXPECT_EQ(count(), before + 1);
  ASSERT_TRUE(StepUntil([] { return M()->ablePlaySound; }, 2));
  // Two slots to a page make page 1, button 0 slot number 2. The button keeps that number even
  // though its click played nothing.
  EXPECT_EQ(M()->pages[1]->buttonTemp, 2);
}

TEST_F(QuizTimeTest, IdleWaitingSwingsTheRopeAndBackLeavesOnce) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Waiting));
  auto* rope = M()->ropeAnimator.Get();
  auto swings = [&] { return rope->GetCurrentAnimatorStateInfo(0).IsName("affordance"); };
  // Nothing for the first 6.5 s of waiting, then the swing after 7; a tap beside the cards in
  // between does not start the count again.
  EXPECT_FALSE(StepUntil(swings, 4));
  ActivityTest::Tap({30, 30});
  EXPECT_FALSE(StepUntil(swings, 2.5f));
  EXPECT_TRUE(StepUntil(swings, 1.5f));
  // Back stops every sound before the unit close is reported, and acts once.
  ActivityTest::Voice(kFolder + std::string("long"), 30);
  M()->Play("long");
  auto playing = [] {
    for (int i = 0; i < SoundManager::maxIndex; ++i)
      if (auto* source = SoundManager::FindAudioSource(i); source && source->isPlaying()) return true;
    return false;
  };
  ASSERT_TRUE(playing());
  // Starts as false and is set inside the close event, so the check fails both when a sound still
  // plays at that moment and when the event never comes.
  bool silentAtClose = false;
  events.onClose = [&] { silentAtClose = !playing(); };
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  EXPECT_TRUE(silentAtClose);
  EXPECT_FALSE(M()->backButton->interactable());
  ASSERT_NE(M()->backButton->GetComponent<QuizTimeBackButton>(), nullptr);
  EXPECT_NE(Engine::FindObjectOfType<QuizTimeStage>(), nullptr);
}

// At its question the text slot's word takes the highlight colour, and the side flashes along the
// flash curve: the highlight colour at its peak, white again after a second.
TEST_F(QuizTimeTest, TheTextSlotsWordShowsInTheHighlightAndTheSideFlashesByItsCurve) {
  LoadRow();
  Open();
  ASSERT_TRUE(StepUntil(Waiting));
  auto* page = M()->pages[0].Get();
  Engine::Color highlight = M()->textColor[1];
  // Compares with a margin of 0.05 per channel, because frame steps rarely land exactly on a point
  // of the colour curve.
  auto same = [](Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f &&
           std::abs(a.a - b.a) < 0.05f;
  };
  // Before its question the word is hidden.
  EXPECT_EQ(page->pageText[1]->color().a, 0);
  DragTo(RightCard(), Spot());
  ASSERT_TRUE(StepUntil([] { return M()->quizCount == 1 && Waiting(); }, 20));
  EXPECT_TRUE(same(page->pageText[1]->color(), highlight));
  EXPECT_TRUE(page->blanks[1]->gameObject()->activeSelf());
  EXPECT_FALSE(page->blanks[0]->gameObject()->activeSelf());
  // The question's own flash is over after a second.
  Engine::Runtime::StepSeconds(1.1f, ActivityTest::kFrame);
  EXPECT_TRUE(same(page->pageSide[1]->color(), Engine::Color::white()));
  // A known curve replaces the scene's own: 0 at the start, 1 at half a second, 0 after one
  // second. Stepping 0.5 s therefore lands on the peak, and 0.6 s more goes past the end to white.
  page->aniClip = Engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
  page->ChangeTextColor(1);
  Engine::Runtime::StepSeconds(0.5f, ActivityTest::kFrame);
  EXPECT_TRUE(same(page->pageSide[1]->color(), highlight));
  Engine::Runtime::StepSeconds(0.6f, ActivityTest::kFrame);
  EXPECT_TRUE(same(page->pageSide[1]->color(), Engine::Color::white()));
}

TEST_F(QuizTimeTest, RowsThatBreakANeedAreRefused) {
  struct Case {
    const char* check;
    std::map<std::string, std::string> changes;
  };
  // Each case names the check that must fail and the columns that make it fail. Lists that belong
  // together are shortened together, so that "four keywords" fails for its count of three and not
  // for unequal lengths. Colours fail both when one is missing and when one can't be read.
  const std::vector<Case> cases = {
      {"four keywords",
       {{"DC_pages", "a;b;c"},
        {"answer_text_with_enter", "a;b;c"},
        {"pages_image", "a;b;c"},
        {"pages_narr", "a;b;c"}}},
      {"keyword lists of equal length", {{"pages_narr", "n_apple;n_bee"}}},
      {"a distractor",
       {{"DC_pages_incorrect", ""}, {"wrong_text_with_enter", ""}, {"pages_incorrect_image", ""}}},
      {"distractor lists of equal length", {{"pages_incorrect_image", "fox"}}},
      {"two colours", {{"pages_textcolor", "#333333"}}},
      {"two colours", {{"pages_textcolor", "#333333;notacolour"}}},
      {"six effect sounds", {{"sound_effect", "e0;e1"}}},
  };
  for (const auto& c : cases) {
    auto row = SampleRow();
    for (auto& [column, value] : c.changes) row[column] = value;
    LoadRow(row);
    // Emptied for each case, since the silence and the single close below are counted from zero.
    events = {};
    Open();
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->refused()) << c.check;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.check;
    // Thirty frames give a refused scene time to start its intro or music, which it must not do.
    Engine::Runtime::StepFrames(30, ActivityTest::kFrame);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    EXPECT_TRUE(M()->Cards()[0] == nullptr) << c.check;
    // Only back works.
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes.size(), 1u) << c.check;
  }
}

TEST_F(QuizTimeTest, ASeriesWithoutItsBackdropIsRefused) {
  // Ids from 30001 would ask for a third backdrop.
  LoadRow(SampleRow(), 30001);
  std::vector<std::string> calls;
  ActivityTest::RecordRootCalls(calls);
  // Opened through the launcher with page and exercise id, so the id comes from the launch, and
  // back is seen as a call to the lesson root.
  ActivityTest::OpenScene(kSceneName, 72, 30001);
  ASSERT_NE(M(), nullptr);
  EXPECT_EQ(M()->ID, 30001);
  // The whole list is compared, not just searched: the sample row is otherwise valid, so the
  // backdrop must be the only complaint.
  EXPECT_EQ(M()->failedChecks(), (std::vector<std::string>{"a backdrop for the series"}));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
}

TEST(QuizTimeOrder, EachSpreadAsksAKeywordOnceAndTheRowOrderComesFirst) {
  // Covers fewer keywords than the twelve questions, exactly twelve, and more. Entries past the
  // first n are filled in by random draws, so each size is tried with twenty seeds.
  for (int n : {4, 5, 6, 7, 11, 12, 14}) {
    for (int seed = 0; seed < 20; ++seed) {
      Engine::Random::InitState(seed);
      auto order = QuestionOrder(n, 12);
      ASSERT_GE(order.size(), 12u) << n;
      for (int i = 0; i < n; ++i) EXPECT_EQ(order[i], i) << n;
      if (n >= 12) {
        EXPECT_EQ(static_cast<int>(order.size()), n);
      }
      for (size_t g = 0; g < 12; g += 4) {
        // A set drops repeats, so a size of 4 means four different keywords on the spread. With n
        // = 5 the second spread starts with keyword 4, and its other three places must be filled
        // with keywords other than 4 and each other.
        std::set<int> group(order.begin() + g, order.begin() + g + 4);
        EXPECT_EQ(group.size(), 4u) << n << " seed " << seed << " group " << g / 4;
      }
      for (int entry : order) EXPECT_TRUE(entry >= 0 && entry < n);
    }
  }
  // Too few keywords end short instead of drawing for ever.
  EXPECT_LT(QuestionOrder(3, 12).size(), 12u);
}

// The doubled backslash in these literals is a backslash and an n as two characters, the way the
// table text carries a line break. A backslash before another letter must stay untouched.
TEST(QuizTimeText, BackslashNIsALineBreakOrRemovedOrASpace) {
  EXPECT_EQ(WithLineBreaks("big\\negg"), "big\negg");
  EXPECT_EQ(WithoutLineBreaks("big\\negg\\n"), "bigegg");
  EXPECT_EQ(LineBreaksAsSpaces("big\\negg"), "big egg");
  EXPECT_EQ(WithLineBreaks("a\\b"), "a\\b");
}

}  // namespace
}  // namespace QuizTime
