/*
 * Checks the star thresholds, the distinct keywords of a quiz stage and the paths built from row
 * keys, for the sound rules and the talk rules together. The stage test loads its table from an
 * in-memory database; the others call the functions directly on values.
 */
#include "masterdata/sound/SoundContentRules.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "masterdata/talk/TalkContentRules.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/WorldTest.h"

namespace {

using namespace Orvane;

TEST(SoundContentRulesTest, OutroScoresGiveStarsByCompletedRounds) {
  MasterInfoSoundTapAnFennix row;
  row.OutroScore = {5, 10};
  struct Case {
    int rounds;
    int stars;
  };
  // The rounds sit on both sides of each threshold: 4 and 5 around the first, 9 and 10 around the
  // second.
  for (auto [rounds, stars] : {Case{0, 1}, Case{4, 1}, Case{5, 2}, Case{9, 2}, Case{10, 3}, Case{20, 3}})
    EXPECT_EQ(OutroStars(row, rounds), stars) << rounds;
  // No thresholds and a single one must both throw, whatever the round count.
  for (std::vector<int32_t> bad : {std::vector<int32_t>{}, std::vector<int32_t>{5}}) {
    row.OutroScore = bad;
    EXPECT_THROW(OutroStars(row, 3), Engine::InvalidDataException) << bad.size();
  }
}

class SoundQuizStageTest : public Engine::TestWorld {};

TEST_F(SoundQuizStageTest, AStageAsksEachDistinctKeywordOnce) {
  // Nothing has been loaded yet, so the missing dictionary must read as an empty stage and not
  // fail.
  EXPECT_TRUE(QuizTimeStageKeywords(1).empty());
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // Row 3 repeats "cat" within stage 1, and row 5 returns to stage 1 after the row of stage 2. The
  // expected order cat, dog, hat therefore shows that the first occurrence counts and that rows
  // need not be grouped by stage.
  db.exec(R"(
    CREATE TABLE sound_quiz_time (sound_quiz_time_mid INTEGER, stage_id INTEGER, keyword TEXT);
    INSERT INTO sound_quiz_time VALUES (1, 1, 'cat'), (2, 1, 'dog'), (3, 1, 'cat'), (4, 2, 'sun'), (5, 1, 'hat');
  )");
  MasterTableSoundQuizTime::Load(db);
  EXPECT_EQ(QuizTimeStageKeywords(1), (std::vector<std::string>{"cat", "dog", "hat"}));
  EXPECT_EQ(QuizTimeStageKeywords(2), (std::vector<std::string>{"sun"}));
  // Here the table is loaded but has no row of stage 3.
  EXPECT_TRUE(QuizTimeStageKeywords(3).empty());
}

TEST(SoundContentRulesTest, KeysNameTheirFoldersAndPaths) {
  struct Case {
    std::string path, expected;
  };
  // The talk keys are picked at the edges where the prefix changes: the demo and quiz-time names
  // go from t01 at 20000 to t02 at 20001. Picture matching goes from t01 at 10012 to t02 at 10013,
  // and back from t02 at 20012 to t01 at 20013. An empty keyboard entry still yields the bare
  // folder prefix.
  for (const auto& c : {
           Case{BasketCatchPicturePath(10001, "apple"), "s_basket_catch_image_10001/apple"},
           Case{CardMatchFolder(10002), "CardMatch10002"},
           Case{SpeakingActivityFolder(10003), "s_speaking_activity_10003"},
           Case{WritingPicturePath(10004, "cat"), "sound_writing_10004/cat"},
           Case{KeyboardLetterPaths("c,a,t"), "s_wa_keyboard_res/c,s_wa_keyboard_res/a,s_wa_keyboard_res/t"},
           Case{KeyboardLetterPaths("c"), "s_wa_keyboard_res/c"},
           Case{KeyboardLetterPaths(""), "s_wa_keyboard_res/"},
           Case{TalkDemoPicturePath(10005, "cat"), "t01_demo_10005/t01_dm_d01_btn_cat"},
           Case{TalkDemoPicturePath(20000, "cat"), "t01_demo_20000/t01_dm_d01_btn_cat"},
           Case{TalkDemoPicturePath(20001, "cat"), "t02_demo_20001/t02_dm_d01_btn_cat"},
           Case{PictureMatchingPicturePath(10012, "dog"), "t01_picture_matching_10012/dog"},
           Case{PictureMatchingPicturePath(10013, "dog"), "t02_picture_matching_10013/dog"},
           Case{PictureMatchingPicturePath(20012, "dog"), "t02_picture_matching_20012/dog"},
           Case{PictureMatchingPicturePath(20013, "dog"), "t01_picture_matching_20013/dog"},
           Case{TalkQuizTimeFolder(20000), "t01_quiztime_20000"},
           Case{TalkQuizTimeFolder(20001), "t02_quiztime_20001"},
           Case{TalkVoiceRecordingFolder(10007), "t01_voicerecording_10007"},
           Case{TalkVoiceRecordingFolder(20007), "t02_voicerecording_20007"},
       })
    EXPECT_EQ(c.path, c.expected);
  EXPECT_EQ(kTalkQuizTimeQuestions, 12);
}

}  // namespace
