/*
 * Plays the whole picture-matching activity as a lesson page, from a content row written to a test
 * database up to the outro. LoadRow writes the lesson and its row, Open launches the page, and
 * WaitForPage steps until the pictures can be dragged, so the tests call them in that order. Drags
 * and taps go through simulated touches, and results are read from the recorded events and from
 * the manager's state. The cases cover a full play, wrong drops, a pause, idle hints, leaving, a
 * start without a lesson, picture paths and refused rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/talk_keyword/picture_matching/PictureMatchGamePlayManager.h"
#include "activities/talk_keyword/picture_matching/PictureMatchScene.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace PictureMatch {
namespace {

using ActivityTest::Quoted;
using ActivityTest::Row;
using ActivityTest::StepUntil;
using Manager = PictureMatchGamePlayManager;
constexpr const char* kFolder = "Sounds_talk_picture_matching/";

// A row that passes all checks. The keyword lists run in step, split by semicolons: entry 0 is
// "cat" with the pictures "cat_e" and "cat_f" and the sound "k_cat". Tests that need a bad row
// change single columns of a copy.
Row SampleRow() {
  return {{"picturematching_scene", "Exercise_PictureMatching_Talk1"},
          {"sound_bgm", "bgm"},
          {"keyword_DC", "cat;dog;pig;hen;fox;bee"},
          {"keyword_path_DC", "cat_e,cat_f;dog_e,dog_f;pig_e,pig_f;hen_e,hen_f;fox_e,fox_f;bee_e,bee_f"},
          {"sound_keyword", "k_cat;k_dog;k_pig;k_hen;k_fox;k_bee"},
          {"instruction_sentence_audio", "instruction"},
          {"instruction_sentence_text", "Match them."},
          {"intro_sentence", "Let's match!"},
          {"intro_sentence_audio", "intro"},
          {"round_one_audio", "round1"},
          {"round_two_audio", "round2"},
          {"sound_effect", "correct;wrong;shadow;move;select;alarm;success;up;down"},
          {"outro_sentence", "Well matched!"},
          {"outro_sentence_audio", "outro"}};
}

class PictureMatchTest : public Engine::TestWorld {
 protected:
  PictureMatchTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    // Short sounds of 0.4 s keep the waits low. The instruction lies in a "voice" subfolder,
    // unlike the others.
    for (const char* name :
         {"intro", "round1", "round2", "voice/instruction", "correct", "wrong", "shadow", "move", "alarm",
          "success", "k_cat", "k_dog", "k_pig", "k_hen", "k_fox", "k_bee"})
      ActivityTest::Voice(kFolder + std::string(name), 0.4f);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    // Stands in for a running lesson, so leaving the activity reaches the hook below, which notes
    // it in `calls`. OnItsOwnTheScenePlaysItsOwnRow turns this off again.
    LessonRoot::Current().present = true;
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }

  // Writes both halves of the launch: a lesson whose page "p71" has exercise type 71 and points at
  // `key`, and the content row under that same key. A failed assertion here ends only this helper,
  // not the test that called it.
  void LoadRow(int key = 10012, const Row& row = SampleRow()) {
    LessonTables::Load(LessonTables::Lesson("vaz_talk_a") +
                       LessonTables::Page("p71", "vaz_talk_a", 1, "talk_picture_matching", 71, key));
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableTalkPictureMatching>(
        install.Folder().Path() + "/master.db", "talk_picture_matching", {key}, row, 2));
  }
  void Open(bool tutorial = false) {
    Lessons::LessonSession::SetTutorial(tutorial);
    ActivityTest::OpenPage("p71");
    // Seeded after the page is opened, so the random draws from here on repeat on every run.
    Engine::Random::InitState(11);
    ASSERT_NE(M(), nullptr);
  }
  // Until the current page takes drags.
  static bool WaitForPage() {
    // Both are needed: the game must be running and the easels must accept input. isInput is
    // shared by all easels, so one look covers the page. The 40 s leave time for the intro and the
    // round banner.
    return StepUntil([] { return M()->isPlaying && PictureMatchEaselImage::isInput(); }, 40);
  }
  static Manager* M() { return Manager::Instance(); }
  // The index of the page's first frame and easel: 0 on the left page, 3 on the right, so a page
  // covers 0 to 2 or 3 to 5.
  static int PageFirst() { return static_cast<int>(M()->currentPage) * 3; }
  // Searches the current page only, since a keyword can also stand on a frame of the other page.
  // Gives nullptr when no frame there has the title.
  static PictureMatchFrame* FrameTitled(const std::string& keyword) {
    for (int i = PageFirst(); i < PageFirst() + 3; ++i)
      if (M()->pictureMatchFrames[i]->KeywordTitle() == keyword) return M()->pictureMatchFrames[i].Get();
    return nullptr;
  }
  static void DragOnto(PictureMatchEaselImage* easel, Engine::GameObject* target) {
    // The drag starts at the picture, not at the easel's own rectangle, because the picture is the
    // part that moves.
    ActivityTest::Drag(ActivityTest::At(easel->dragTarget->gameObject()), ActivityTest::At(target));
  }

  // Provides the folder in which LoadRow finds master.db. As a member it is ready before the
  // constructor's body runs.
  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(PictureMatchTest, TwelveMatchesThenTheReviewLeadToTheOutro) {
  LoadRow();
  Open(true);
  ASSERT_FALSE(M()->refused());
  std::vector<std::string> shown;
  // Two rounds of two pages with three frames each make the twelve matches.
  for (int page = 0; page < 4; ++page) {
    ASSERT_TRUE(WaitForPage()) << page;
    std::vector<std::string> onPage;
    for (int i = PageFirst(); i < PageFirst() + 3; ++i)
      onPage.push_back(M()->pictureMatchFrames[i]->KeywordTitle());
    std::sort(onPage.begin(), onPage.end());
    // On a sorted list std::unique returns the end only if no two neighbours are equal, so this
    // checks that the three titles differ. FrameTitled relies on that.
    EXPECT_EQ(std::unique(onPage.begin(), onPage.end()), onPage.end()) << "a keyword twice on page " << page;
    shown.insert(shown.end(), onPage.begin(), onPage.end());
    // Held fixed, because PageFirst follows currentPage and would shift the loop's bounds if the
    // last match turned the page.
    const int first = PageFirst();
    for (int i = first; i < first + 3; ++i) {
      auto* easel = M()->pictureMatchEasel[i].Get();
      auto* frame = FrameTitled(easel->keyword);
      ASSERT_NE(frame, nullptr);
      // A copy from before the drag, so the record is compared with the keywords as they stood
      // when the picture was dropped.
      auto randomInfo = M()->randomKeyword;
      size_t before = events.records.size();
      DragOnto(easel, frame->gameObject());
      ASSERT_EQ(events.records.size(), before + 1) << easel->keyword;
      const std::string& record = events.records.back();
      // rfind with position 0 tests only the start of the string. The compared part stops at the
      // first x value, because the traced coordinates depend on the drag's path.
      EXPECT_EQ(record.rfind("{\"interactedWord\":\"" + easel->keyword + "\",\"randomInfo\":[" +
                                 Quoted(randomInfo) + "],\"coordinate\":[{\"x\":\"",
                             0),
                0u)
          << record;
      EXPECT_NE(record.find("\"imageMatched\":\"" + easel->keyword + "\",\"question\":\"" + easel->keyword +
                            "\",\"isCorrect\":true}"),
                std::string::npos)
          << record;
      // Input is closed while a match plays out; without this wait the next drag could be ignored.
      ASSERT_TRUE(StepUntil([] { return PictureMatchEaselImage::isInput(); }, 5));
      EXPECT_EQ(events.audio.back(), easel->keyword);
    }
  }
  EXPECT_EQ(M()->matchKeywordCorrectCount, 12);
  // With six keywords both rounds show all six.
  std::sort(shown.begin(), shown.end());
  // Twelve places for six keywords: each must come up exactly twice over the play.
  EXPECT_EQ(shown, (std::vector<std::string>{"bee", "bee", "cat", "cat", "dog", "dog", "fox", "fox", "hen",
                                             "hen", "pig", "pig"}));
  // reviewer() stays null until the review opens, so this wait marks the change from play to
  // review.
  ASSERT_TRUE(StepUntil([] { return M()->reviewer() != nullptr; }, 5));
  auto* reviewer = M()->reviewer();
  EXPECT_EQ(reviewer, M()->reviewComponent->pictureMatchReview_6.Get());
  EXPECT_FALSE(M()->InGameUI->activeSelf());
  for (int turn = 0; turn < 6; ++turn) {
    ASSERT_TRUE(StepUntil([&] { return reviewer->isPlaying; }, 30)) << turn;
    // The layout has six frames, and each turn accepts only the one that blinks, so its place is
    // read anew every time.
    ActivityTest::Tap(ActivityTest::At(reviewer->currentFrame->gameObject()), 1);
    ASSERT_TRUE(StepUntil([&] { return !reviewer->BigReviewBlack->activeSelf(); }, 10));
  }
  EXPECT_EQ(reviewer->confirmKeyword.size(), 6u);
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well matched!"); }, 10));
}

TEST_F(PictureMatchTest, AWrongFrameAndTheWallLogFalseAndThePictureFliesBack) {
  LoadRow();
  Open();
  ASSERT_TRUE(WaitForPage());
  auto* easel = M()->pictureMatchEasel[0].Get();
  PictureMatchFrame* wrong = nullptr;
  // Two of the three frames do not fit the easel; the loop ends with the later one, and either
  // would do.
  for (int i = 0; i < 3; ++i)
    if (M()->pictureMatchFrames[i]->KeywordTitle() != easel->keyword)
      wrong = M()->pictureMatchFrames[i].Get();
  DragOnto(easel, wrong->gameObject());
  ASSERT_EQ(events.records.size(), 1u);
  // "imageMatched" names the frame that was hit and "question" the picture that was dragged, so on
  // a wrong drop the two differ.
  EXPECT_NE(events.records[0].find("\"imageMatched\":\"" + wrong->KeywordTitle() + "\",\"question\":\"" +
                                   easel->keyword + "\",\"isCorrect\":false}"),
            std::string::npos)
      << events.records[0];
  // The picture takes touches again only once it has flown back. Its local position is measured
  // from its easel, so zero means home.
  ASSERT_TRUE(StepUntil([&] { return easel->piece()->ableTouch; }, 3));
  EXPECT_EQ(easel->dragTarget->transform()->localPosition(), Engine::Vector3::zero());
  // Between the frames: the wall.
  ActivityTest::Drag(ActivityTest::At(easel->dragTarget->gameObject()), {650, 350});
  // A drop on the wall is logged as an answer too, with an empty "imageMatched", since no frame
  // was hit.
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"imageMatched\":\"\",\"question\":\"" + easel->keyword +
                                   "\",\"isCorrect\":false}"),
            std::string::npos)
      << events.records[1];
  EXPECT_EQ(M()->matchKeywordCorrectCount, 0);
}

TEST_F(PictureMatchTest, BackFromAPauseAPictureIsHomeAtItsSizeAndTakesTouchesAgain) {
  LoadRow();
  Open();
  ASSERT_TRUE(WaitForPage());
  auto* easel = M()->pictureMatchEasel[0].Get();
  auto* picture = easel->dragTarget->transform();
  PictureMatchFrame* wrong = nullptr;
  for (int i = 0; i < 3; ++i)
    if (M()->pictureMatchFrames[i]->KeywordTitle() != easel->keyword)
      wrong = M()->pictureMatchFrames[i].Get();
  // One frame is stepped while paused, and none after the return, so the checks that follow see
  // what the return itself has restored.
  auto pauseAndReturn = [] {
    Engine::AppLifecycle::SetPause(true);
    Engine::Runtime::Step(ActivityTest::kFrame);
    Engine::AppLifecycle::SetPause(false);
  };
  // Home means more than the place: the size is back to one, no finger holds the picture and it
  // can be touched again.
  auto expectHome = [&](const char* when) {
    EXPECT_LT(picture->localPosition().magnitude(), 0.001f) << when;
    EXPECT_LT((picture->localScale() - Engine::Vector3::one()).magnitude(), 0.001f) << when;
    EXPECT_FALSE(easel->piece()->isHeld()) << when;
    EXPECT_TRUE(easel->piece()->ableTouch) << when;
  };

  // Held halfway through a drag, grown: the finger the pause cut off drops nothing.
  Engine::Vector2 home = ActivityTest::At(easel->dragTarget->gameObject());
  // Touches are sent by hand here, as the Drag helper would also lift the finger, and the pause
  // has to come while it is still down.
  Engine::Input::TouchDown(0, home);
  Engine::Runtime::Step(ActivityTest::kFrame);
  for (int i = 1; i <= 3; ++i) {
    // Moves to 60, 120 and 180 above the start, one frame apart, so the piece sees a real movement
    // and not a tap.
    Engine::Input::TouchMove(0, home + Engine::Vector2{0, 60.0f * static_cast<float>(i)});
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  // Makes sure that the drag has begun; otherwise the picture would be home anyway and the check
  // after the pause would prove nothing.
  ASSERT_TRUE(easel->piece()->isFollowing());
  pauseAndReturn();
  expectHome("mid-drag");
  // The finger lifts only after the return. Twenty more frames give a late drop time to show up,
  // and none may be logged.
  Engine::Input::TouchUp(0);
  Engine::Runtime::StepFrames(20, ActivityTest::kFrame);
  expectHome("after the cut-off finger");
  EXPECT_TRUE(events.records.empty());

  // On its way back from a wrong frame.
  DragOnto(easel, wrong->gameObject());
  ASSERT_EQ(events.records.size(), 1u);
  // Still untouchable, so the pause really falls within the flight back.
  ASSERT_FALSE(easel->piece()->ableTouch);
  pauseAndReturn();
  expectHome("flying back");

  // It still takes its own frame.
  DragOnto(easel, FrameTitled(easel->keyword)->gameObject());
  // Exactly one more record: neither pause has logged an answer of its own.
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":true}"), std::string::npos) << events.records[1];
  // The count rises some time after the drop is logged, so it is waited for and not read at once.
  EXPECT_TRUE(StepUntil([] { return M()->matchKeywordCorrectCount == 1; }, 3));
}

TEST_F(PictureMatchTest, IdleHintsSpeakTheInstructionThreeTimes) {
  LoadRow();
  Open();
  ASSERT_TRUE(WaitForPage());
  // 30 s without a touch, four stretches of 7.5 s for three expected hints, so a hint too many
  // would raise the count above 3.
  StepSeconds(4 * 7.5f, ActivityTest::kFrame);
  EXPECT_EQ(M()->affordanceNarrCount, 3);
}

TEST_F(PictureMatchTest, BackTwiceClosesTheUnitOnce) {
  LoadRow();
  Open();
  ASSERT_TRUE(WaitForPage());
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // The log and the lesson's hook are checked apart: the second tap must neither report another
  // close nor ask the lesson to go back again.
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

TEST_F(PictureMatchTest, OnItsOwnTheScenePlaysItsOwnRow) {
  LoadRow();
  // With no lesson present the scene is loaded by name, and the key comes from the exerciseID that
  // BuildScene sets, 10012, the same as LoadRow's default.
  LessonRoot::Current().present = false;
  Engine::SceneManager::LoadScene("Exercise_PictureMatching_Talk1");
  Step();
  ASSERT_NE(M(), nullptr);
  EXPECT_FALSE(M()->refused());
  EXPECT_EQ(M()->launch().exercise.exerciseType, 71);
  EXPECT_EQ(M()->exerciseID, 10012);
  EXPECT_TRUE(WaitForPage());
}

// The picture folder's prefix follows the id's range; an id above 20012 keeps the prefix of the
// last play (the first one at start) and plays.
TEST_F(PictureMatchTest, TheImagePrefixFollowsTheIdAndAnIdAbove20012KeepsTheLastOne) {
  struct Case {
    int key;
    const char* path;
  };
  // The order of the cases counts, as the prefix outlives each play. 20013 still has the first
  // prefix, 10013 changes it to "t02", 30001 keeps that one, and 10012 brings "t01" back.
  for (auto [key, path] :
       {Case{20013, "t01_picture_matching_20013/cat_e"}, Case{10013, "t02_picture_matching_10013/cat_e"},
        Case{30001, "t02_picture_matching_30001/cat_e"}, Case{10012, "t01_picture_matching_10012/cat_e"}}) {
    LoadRow(key);
    Open();
    EXPECT_FALSE(M()->refused()) << key;
    EXPECT_EQ(M()->exerciseID, key);
    // Only the prefix can be carried over; the number in the folder is always the id now playing,
    // as in "t02_picture_matching_30001".
    EXPECT_EQ(PictureMatchGameManager::Instance().PicturePath("cat_e"), path);
    EXPECT_TRUE(WaitForPage()) << key;
  }
}

TEST_F(PictureMatchTest, RowsBreakingANeedAreRefused) {
  struct Case {
    int key;
    Row changes;
    const char* check;
  };
  // Each case breaks one need and leaves the others whole. The first shortens all three keyword
  // lists to five, so their lengths still agree; the second keeps six entries but only five
  // different words.
  for (const auto& [key, changes, check] : {
           Case{10012,
                {{"keyword_DC", "cat;dog;pig;hen;fox"},
                 {"keyword_path_DC", "a,b;c,d;e,f;g,h;i,j"},
                 {"sound_keyword", "a;b;c;d;e"}},
                "six to nine distinct keywords"},
           Case{10012, {{"keyword_DC", "cat;dog;pig;hen;fox;cat"}}, "six to nine distinct keywords"},
           Case{10012, {{"sound_keyword", "k_cat;k_dog"}}, "keyword lists of one length"},
           Case{10012,
                {{"keyword_path_DC", "cat_e;dog_e,dog_f;pig_e,pig_f;hen_e,hen_f;fox_e,fox_f;bee_e,bee_f"}},
                "two picture names per keyword"},
           Case{10012, {{"sound_effect", "a;b;c;d;e;f;g;h"}}, "nine effect sounds"},
       }) {
    // Starts from a fresh good row each time, so no case inherits the changes of the one before.
    Row row = SampleRow();
    for (const auto& [column, value] : changes) row[column] = value;
    LoadRow(key, row);
    Open();
    EXPECT_TRUE(M()->refused()) << check;
    // The expected text needs to be only a part of one of the failed checks, so other words around
    // it do not matter.
    bool named = std::any_of(M()->failedChecks().begin(), M()->failedChecks().end(),
                             [&](const std::string& f) { return f.find(check) != std::string::npos; });
    EXPECT_TRUE(named) << check;
    // Nothing starts: no intro, no frames.
    StepSeconds(2, ActivityTest::kFrame);
    // The intro line is the first thing a play would show, so its absence after two seconds means
    // that the refused row did not start.
    EXPECT_FALSE(ActivityTest::Has(events.texts, "Let's match!")) << check;
  }
}

}  // namespace
}  // namespace PictureMatch
