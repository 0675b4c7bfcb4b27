/*
 * Plays the photo quiz from intro to outro on a sample row, using drags and taps, and checks both
 * the manager's state and the recorded events. Open writes the row into a database in the test
 * install, opens the scene and seeds the random numbers. PlayThrough then answers a range of
 * questions, waiting for the Wait state before each drag. The events collected in the fixture pile
 * up over a whole test, so tests that loop over several rows or seeds clear what they count.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/quiz_memory_sorting/photo_book/PhotoQuizGameManager.h"
#include "activities/quiz_memory_sorting/photo_book/PhotoQuizScene.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace PhotoQuiz {
namespace {

using ActivityTest::StepUntil;
using Manager = PhotoQuizGameManager;
// Lies in the range 10001 to 10004, for which GetPath returns "Seasons"; the tests below expect
// that folder.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_zentri2_nature_photo_quiz/";
const std::vector<std::string> kKeywords = {"leaf", "rain", "snow", "sun", "wind"};

// Joins the first entries of kKeywords with semicolons. With 2 the lists are "leaf;rain",
// "img_leaf;img_rain" and "n_leaf;n_rain". The three must stay equally long or the row is refused,
// and the argument must not exceed the five names in kKeywords.
std::map<std::string, std::string> SampleRow(int keywords = 5) {
  std::string dc, images, sounds;
  for (int i = 0; i < keywords; ++i) {
    std::string sep = i > 0 ? ";" : "";
    dc += sep + kKeywords[static_cast<size_t>(i)];
    images += sep + "img_" + kKeywords[static_cast<size_t>(i)];
    sounds += sep + "n_" + kKeywords[static_cast<size_t>(i)];
  }
  return {{"bgm", "bgm"},
          {"DC_pages", dc},
          {"DC_pages_incorrect", "fox;hat"},
          {"DC_cover", "tree;rock;lake"},
          {"cover_type", "cover"},
          {"page_type", "extra_left;extra_right;empty"},
          {"cover_textcolor", "#222222;#D04020"},
          {"pages_textcolor", "#333333;#E8542F"},
          {"pages_image", images},
          {"pages_sound", sounds},
          {"pages_incorrect_image", "img_fox;img_hat"},
          {"cover_image", "img_tree;img_rock;img_lake"},
          {"cover_sound", "n_cover"},
          {"sound_effect", "e0;e1;e2;e3;e4;e5"},
          {"intro_sentence", "Find the photos!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class PhotoQuizTest : public Engine::TestWorld {
 protected:
  PhotoQuizTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "n_leaf", "n_rain", "n_snow", "n_sun", "n_wind", "n_cover", "bgm", "e0",
                             "e1", "e2", "e3", "e4", "e5"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    // Recording starts before any scene is opened, so events of the intro are caught as well.
    ActivityTest::RecordInto(events);
  }
  // The row has to be in the database before the scene opens. A failed ASSERT leaves only this
  // helper, not the calling test, so tests check M() and refused() for themselves.
  void Open(const std::map<std::string, std::string>& row = SampleRow(), int key = kKey) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentri2NaturePhotoquiz>(
        install.Folder().Path() + "/master.db", "zentri2_nature_photoquiz", {key}, row, 1));
    ActivityTest::OpenScene(kSceneName, 51, key);
    Engine::Random::InitState(7);
  }
  static Manager* M() { return Manager::Instance(); }
  // Two of the three photos are wrong ones; asking for a wrong photo gives the first in slot
  // order. Returns null if none matches, which DragTo does not accept.
  static PhotoQuizPhoto* Card(bool right) {
    for (auto* card : M()->Cards())
      if (card && card->Answer() == right) return card;
    return nullptr;
  }
  static bool Waiting() { return M()->state == GameState::Wait; }
  // The answer spot; on the cover question the frame of the last page's hidden picture.
  static Engine::Vector2 Spot() {
    auto* spot = M()->GetAnswerTransform();
    if (M()->CoverQuestion()) spot = M()->lastPage->transform()->Find("Frame");
    return ActivityTest::At(spot->gameObject());
  }
  static void DragTo(PhotoQuizPhoto* card, Engine::Vector2 to) {
    ActivityTest::Drag(ActivityTest::At(card->gameObject()), to);
  }
  // Every question answered right; the questions at which a page turned or the book closed.
  void PlayThrough(int from, int to, std::set<int>& turns, std::set<int>& closes) {
    // Question numbers start at 0 and `to` is excluded: (1, 4) answers questions 1, 2 and 3.
    for (int q = from; q < to; ++q) {
      ASSERT_TRUE(StepUntil([&] { return M()->quizCount == q && Waiting(); }))
          << q << " " << static_cast<int>(M()->state) << " " << M()->quizCount;
      // With five keywords question 4 counts as a turn and question 5 as the close. With four
      // keywords question 4 is the cover question, so it counts as a close and not as a turn.
      if (q > 0 && q % 4 == 0 && !M()->CoverQuestion()) turns.insert(q);
      if (M()->CoverQuestion()) closes.insert(q);
      auto* card = Card(true);
      ASSERT_NE(card, nullptr) << q;
      std::vector<std::string> drawn{card->Keyword()};
      for (auto* other : M()->Cards())
        if (other && !other->Answer()) drawn.push_back(other->Keyword());
      choices.push_back(drawn);
      // On the cover question the right photo is the first DC_cover entry, "tree"; before that it
      // is the keyword at the question's own index.
      EXPECT_EQ(card->Keyword(), M()->CoverQuestion() ? "tree" : kKeywords[static_cast<size_t>(q)]) << q;
      DragTo(card, Spot());
      // The last answer leads to the outro, so either a higher count or the started outro ends the
      // wait.
      ASSERT_TRUE(StepUntil([&] { return M()->quizCount == q + 1 || M()->outroStarted(); })) << q;
    }
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  // Per question: the right photo's keyword, then the others' in slot order.
  std::vector<std::vector<std::string>> choices;
};

// Five keywords and the cover make 6 questions. The counter shows quizCount plus one, hence "1/6"
// at the start and "2/6" after the first answer.
TEST_F(PhotoQuizTest, FiveKeywordsTurnOnceThenTheClosedBookAsksTheCover) {
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->path, "Seasons");
  EXPECT_EQ(M()->quizCountMax, 6);
  EXPECT_EQ(M()->countText->text(), "1/6");
  ASSERT_TRUE(StepUntil(Waiting));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "leaf"));
  std::vector<std::string> shown;
  // The photos' words are read before the drag, because the answer leads on to the next question
  // with other photos.
  for (auto* card : M()->Cards()) shown.push_back(card->Keyword());
  DragTo(Card(true), Spot());
  ASSERT_EQ(events.records.size(), 1u);
  // rfind with position 0 succeeds only at the very start, so this is a prefix check. The drag
  // points in "line" between the two checked parts are left open.
  EXPECT_EQ(events.records[0].rfind("{\"questionInfo\":[" + ActivityTest::Quoted(shown) +
                                        "],\"interactedWord\":\"leaf\",\"line\":[",
                                    0),
            0u)
      << events.records[0];
  EXPECT_NE(events.records[0].find("],\"lineUp\":1,\"isCorrect\":true,\"question\":\"leaf\"}"),
            std::string::npos)
      << events.records[0];
  ASSERT_TRUE(StepUntil([] { return M()->quizCount == 1; }));
  EXPECT_EQ(M()->countText->text(), "2/6");
  std::set<int> turns, closes;
  // Question 0 was answered by hand above, so the helper starts at 1 and stops before the page
  // turn.
  PlayThrough(1, 4, turns, closes);
  // After the turn keyword 4 stands alone on the left page, with the extra picture.
  ASSERT_TRUE(StepUntil([] { return M()->quizCount == 4 && Waiting(); }));
  // Four questions filled both pages, two each. Question 4 is therefore slot 0 of the new left
  // page, slot 1 stays off and the right page has no question.
  ASSERT_EQ(M()->pages.size(), 2u);
  EXPECT_TRUE(M()->pages[0]->pages[0]->activeSelf());
  EXPECT_FALSE(M()->pages[0]->pages[1]->activeSelf());
  EXPECT_TRUE(M()->pages[0]->pages[2]->activeSelf());
  EXPECT_EQ(M()->pages[0]->GetText(0), "wind");
  EXPECT_FALSE(M()->pages[1]->pages[0]->activeSelf());
  // The right page adds 2 to its button numbers, so its slots answer to 2 and 3 while the left
  // page has 0 and 1.
  EXPECT_EQ(M()->pages[1]->buttonTemp, 2);
  PlayThrough(4, 6, turns, closes);
  EXPECT_EQ(closes, (std::set<int>{5}));
  ASSERT_TRUE(StepUntil([] { return M()->outroStarted(); }));
  EXPECT_TRUE(M()->isAchieved);
  EXPECT_EQ(events.goals, 1);
  // One record per release: six right drops give six records, while the goal is reported once.
  EXPECT_EQ(events.records.size(), 6u);
  // The cover question's record names cover keyword 0.
  EXPECT_NE(events.records.back().find("\"lineUp\":6,\"isCorrect\":true,\"question\":\"tree\"}"),
            std::string::npos)
      << events.records.back();
  EXPECT_TRUE(ActivityTest::Has(events.texts, "tree"));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "tree"));
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 10));
}

TEST_F(PhotoQuizTest, ANamedCoverThatIsMissingIsAnErrorAndNoCoverKeepsTheDrawnOne) {
  for (const char* cover : {"cover", ""}) {
    // The capture is made inside the loop and before Open, so each pass counts only its own
    // errors, including those raised while the scene loads.
    Engine::LogCapture log;
    auto row = SampleRow();
    row["cover_type"] = cover;
    Open(row);
    Engine::Runtime::StepFrames(5, ActivityTest::kFrame);
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(M()->refused()) << cover;
    // *cover is the first character, so a named cover expects exactly one error that mentions its
    // path. In both passes the row itself is accepted.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Seasons/cover"), *cover ? 1 : 0) << cover;
  }
}

// Question 4 is a multiple of four but also the cover question, and the cover takes precedence:
// the book closes and no page turns. Four keywords plus the cover give the "1/5".
TEST_F(PhotoQuizTest, FourKeywordsNeverTurnAndTheFifthQuestionIsTheCover) {
  Open(SampleRow(4));
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->countText->text(), "1/5");
  std::set<int> turns, closes;
  PlayThrough(0, 5, turns, closes);
  EXPECT_TRUE(turns.empty());
  EXPECT_EQ(closes, (std::set<int>{4}));
  EXPECT_TRUE(StepUntil([] { return M()->outroStarted(); }));
}

TEST_F(PhotoQuizTest, AWrongPhotoOrADropFarAwayGoesBackAndLogsTheCurrentKeyword) {
  Open();
  ASSERT_TRUE(StepUntil(Waiting));
  // First case: a wrong photo on the right spot. The second case below is the right photo released
  // away from the spot.
  DragTo(Card(false), Spot());
  ASSERT_TRUE(StepUntil(Waiting, 10));
  DragTo(Card(true), {500, 20});
  ASSERT_TRUE(StepUntil(Waiting, 10));
  ASSERT_EQ(events.records.size(), 2u);
  // The release of the right photo far from the spot is recorded as right, and asks again.
  EXPECT_NE(events.records[0].find("\"isCorrect\":false,\"question\":\"leaf\"}"), std::string::npos);
  EXPECT_NE(events.records[1].find("\"interactedWord\":\"leaf\""), std::string::npos);
  EXPECT_NE(events.records[1].find("\"isCorrect\":true,\"question\":\"leaf\"}"), std::string::npos);
  // Neither release moves the quiz on, and the right photo is not marked as having reached its
  // goal.
  EXPECT_EQ(M()->quizCount, 0);
  EXPECT_FALSE(Card(true)->goal);
}

// With only two keywords the other keyword is certain, so the wrong photos can be checked exactly:
// "rain" for question 0 and "leaf" for question 1, each together with one distractor.
TEST_F(PhotoQuizTest, ChoicesAreTheAnswerAnotherKeywordAndADistractorOrThreeCoverPhotos) {
  for (int seed : {1, 2, 3, 4, 5, 6}) {
    Open(SampleRow(2));
    // Replaces the fixed seed set by Open, so each pass draws its choices from a different
    // sequence.
    Engine::Random::InitState(seed);
    std::set<int> turns, closes;
    // An ASSERT inside PlayThrough returns only from the helper; this wrapper stops the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(PlayThrough(0, 3, turns, closes)) << seed;
    ASSERT_EQ(choices.size(), 3u);
    for (int q = 0; q < 2; ++q) {
      const auto& c = choices[static_cast<size_t>(q)];
      EXPECT_EQ(c[0], kKeywords[static_cast<size_t>(q)]);
      // The other keyword is a keyword of the row, never the answer; the third a distractor.
      std::multiset<std::string> others{c[1], c[2]};
      // 1 - q gives the index of the other keyword: 1 for question 0, 0 for question 1. Comparing
      // multisets accepts the two wrong photos in either slot order.
      const std::string other = kKeywords[static_cast<size_t>(1 - q)];
      EXPECT_TRUE(others == std::multiset<std::string>({other, "fox"}) ||
                  others == std::multiset<std::string>({other, "hat"}))
          << seed << " " << c[1] << " " << c[2];
    }
    const auto& cover = choices[2];
    EXPECT_EQ(cover[0], "tree");
    // Being different and both from "rock" and "lake", the two wrong cover photos must be one of
    // each.
    EXPECT_NE(cover[1], cover[2]);
    for (int i : {1, 2})
      EXPECT_TRUE(cover[static_cast<size_t>(i)] == "rock" || cover[static_cast<size_t>(i)] == "lake");
    // One fixture serves all seeds; without this the next pass would hold 6 entries instead of 3.
    choices.clear();
  }
}

TEST_F(PhotoQuizTest, OnlyTheCurrentButtonReplays) {
  Open();
  ASSERT_TRUE(StepUntil(Waiting));
  // The question has already been spoken by now, so the checks compare against this size and not
  // against zero.
  size_t said = events.audio.size();
  // Slot 1 of the left page (button 1) is not the current question; button 0 is.
  M()->CheckAndPlayAnswer(1);
  // 4 lies past the page buttons, which run from 0 to 3, and must stay silent too while a page
  // question is open.
  M()->CheckAndPlayAnswer(4);
  EXPECT_EQ(events.audio.size(), said);
  M()->CheckAndPlayAnswer(0);
  EXPECT_EQ(events.audio.size(), said + 1);
  EXPECT_EQ(events.audio.back(), "leaf");
}

TEST_F(PhotoQuizTest, TheRopeSwingsAfterFiveIdleSeconds) {
  Open();
  ASSERT_TRUE(StepUntil(Waiting));
  auto* rope = M()->ropeAnimator.Get();
  auto swings = [&] { return rope->GetCurrentAnimatorStateInfo(0).IsName("affordance"); };
  // This wait uses up 4.5 seconds without a swing. The next one covers 4.5 to 6 seconds, so the
  // limit of 5 falls inside it.
  EXPECT_FALSE(StepUntil(swings, 4.5f));
  EXPECT_TRUE(StepUntil(swings, 1.5f));
}

TEST_F(PhotoQuizTest, BackLogsOneClose) {
  std::vector<std::string> calls;
  ActivityTest::RecordRootCalls(calls);
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // The second tap must add neither a close event nor a second root call.
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
}

TEST_F(PhotoQuizTest, RowsThatBreakANeedAreRefused) {
  struct Case {
    const char* check;
    std::map<std::string, std::string> changes;
  };
  // Each case names the check that has to fail and the columns that break it. The first shortens
  // all three keyword lists together, so their lengths still agree and the number of keywords is
  // what fails.
  const std::vector<Case> cases = {
      {"two keywords", {{"DC_pages", "leaf"}, {"pages_image", "img_leaf"}, {"pages_sound", "n_leaf"}}},
      {"keyword lists of equal length", {{"pages_sound", "n_leaf"}}},
      {"a distractor", {{"DC_pages_incorrect", ""}, {"pages_incorrect_image", ""}}},
      {"distractor lists of equal length", {{"pages_incorrect_image", "img_fox"}}},
      {"three cover entries", {{"cover_image", "img_tree;img_rock"}}},
      {"three cover entries", {{"DC_cover", "tree;rock"}}},
      {"two colours", {{"pages_textcolor", "#333333;notacolour"}}},
      {"six effect sounds", {{"sound_effect", "e0;e1"}}},
      {"outro lists of equal length", {{"outro_sentence_audio", "outro;outro2"}}},
  };
  for (const auto& c : cases) {
    auto row = SampleRow();
    for (auto& [column, value] : c.changes) row[column] = value;
    // Events of the previous case would otherwise spoil the check for silence and the count of
    // closes.
    events = {};
    Open(row);
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.check;
    // A refused row must play no sound during these frames, yet the back button still has to leave
    // the scene.
    Engine::Runtime::StepFrames(20, ActivityTest::kFrame);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, (std::vector<std::string>{"back"})) << c.check;
  }
}

// The ids sit on the edges of each range: 10001 to 10004, 10005 to 10007 and 10008 to 10010, plus
// one id on either side that has no folder.
TEST(PhotoQuizFolders, ByRowId) {
  struct Case {
    int id;
    const char* folder;
  };
  for (auto c : {Case{10000, ""}, Case{10001, "Seasons"}, Case{10004, "Seasons"}, Case{10005, "Forest"},
                 Case{10007, "Forest"}, Case{10008, "Desert"}, Case{10010, "Desert"}, Case{10011, ""}})
    EXPECT_EQ(GetPath(c.id), c.folder) << c.id;
}

}  // namespace
}  // namespace PhotoQuiz
