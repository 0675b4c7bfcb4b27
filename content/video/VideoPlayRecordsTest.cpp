/*
 * Checks what the records contain, that a showing is recorded once, and which ids they carry. The
 * fixture's hooks collect learning records and play records in two lists instead of sending them,
 * so a test calls the recorder or the record builder and then inspects the lists. The last test
 * covers the route by which the launch buttons set the ids.
 */
#include "content/video/VideoPlayRecords.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/json/Json.h"
#include "lessons/state/LearningEvents.h"
#include "platform/scene/WorldTest.h"
#include "records/hooks/RecordStampSource.h"

namespace LearningEvents = Lessons::LearningEvents;

namespace {

using namespace VeskMedia;

class VideoPlayRecordsTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    auto& hooks = VideoRecordHooks::Current();
    hooks.sendLearningRecord = [this](const DataCollectionRhymeExerciseReq& r) { sent.push_back(r); };
    hooks.logPlayRecord = [this](const std::string& json) { played.push_back(json); };
    // Reads the member at each call, so a test can switch the app id after set-up, as the launcher
    // test does.
    hooks.appId = [this] { return appId; };
  }
  std::vector<DataCollectionRhymeExerciseReq> sent;
  std::vector<std::string> played;
  std::string appId = "Lumeno";
};

TEST_F(VideoPlayRecordsTest, UnsetIdsAreSentAsTheirTypesLowestValue) {
  // The measure is content 7, version 3, position 12.5 s, 13000 ms played, share 1.0. The 7 must
  // not show up as the record's contentId, which comes from the unset exercise id.
  auto record = MakeLearningRecord({7, 3, 12.5, 13000, 1.0}, "acc", "prof", "sess");
  EXPECT_EQ(record.lessonId, std::numeric_limits<int>::lowest());
  EXPECT_EQ(record.subjectMid, std::numeric_limits<int>::lowest());
  EXPECT_EQ(record.contentId, std::numeric_limits<int>::lowest());
  EXPECT_EQ(record.contentsMid, std::numeric_limits<int64_t>::lowest());
  EXPECT_EQ(record.contentTypeMid, std::numeric_limits<int>::lowest());
  EXPECT_TRUE(record.isCompleted);
  EXPECT_EQ(record.version, 3);
  EXPECT_EQ(record.msgType, MsgType::DATACOLLECTION_RHYME_EXERCISE_REQ);
  std::string json = Utils::Json::Serialize(record, nullptr, true);
  // The unset ids have to reach the JSON as numbers and not be dropped.
  EXPECT_NE(json.find("-2147483648"), std::string::npos);
  EXPECT_NE(json.find("-9223372036854775808"), std::string::npos);

  // 7000000000 is beyond the 32-bit range, so the check on contentsMid fails if the content id is
  // narrowed anywhere on its way.
  DataCollectionData::InitRhymeData(4, 5, 6, 7000000000LL, 10, 1.5f);
  record = MakeLearningRecord({7, 1, 50, 13000, 0.5}, "acc", "prof", "sess");
  EXPECT_EQ(record.lessonId, 4);
  EXPECT_EQ(record.subjectMid, 5);
  EXPECT_EQ(record.contentId, 6);
  EXPECT_EQ(record.contentsMid, 7000000000LL);
  EXPECT_EQ(record.contentTypeMid, 10);
  EXPECT_FALSE(record.isCompleted);
}

TEST_F(VideoPlayRecordsTest, AShowingIsRecordedOnce) {
  VideoRecorder recorder;
  std::vector<bool> completions;
  recorder.onComplete = [&](bool done) { completions.push_back(done); };
  recorder.RecordLog({9, 1, 61.2345, 70000, 0.75}, false);
  recorder.RecordLog({9, 1, 90, 90000, 1}, true);  // the end of the video after the back button
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_DOUBLE_EQ(sent[0].exercisePercentage, 0.75);
  // Comparing the whole list also proves that the second call logged nothing. The position is
  // 61.2345 s, or 61234.5 ms, rounded up to 61235.
  EXPECT_EQ(played, std::vector<std::string>{R"({"videoLocation":61235,"playingPercentage":0.75})"});
  EXPECT_EQ(recorder.PlayData().exitPlayingSec, 61235);  // milliseconds
  EXPECT_EQ(recorder.PlayData().videoMid, 9);
  EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST_F(VideoPlayRecordsTest, TheLearningRecordCarriesTheDataCollectionIds) {
  struct SignedIn : RecordStampSource {
    std::optional<GlobalAccountIds> GlobalAccountInfo() const override {
      return GlobalAccountIds{"acc-7", "sess-9"};
    }
  };
  RecordStampSource::Install(std::make_shared<SignedIn>());
  VideoRecorder recorder;
  recorder.RecordLog({9, 1, 30, 30000, 0.5}, false);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].accId, "acc-7");
  // The session id is expected with a "V2_" prefix in front of the source's own value.
  EXPECT_EQ(sent[0].sessionId, "V2_sess-9");

  // Nobody signed in: the device stands for the account.
  RecordStampSource::Install(std::make_shared<RecordStampSource>());
  // Built directly, because the recorder above has already recorded its showing and would ignore
  // another call.
  auto anonymous = MakeLearningRecord(VideoMeasure{9, 1, 30, 30000, 0.5});
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // leaves the device's own part open.
  EXPECT_EQ(anonymous.accId.rfind("DEVICE_ID_", 0), 0u);
  EXPECT_EQ(anonymous.sessionId, "");
}

TEST_F(VideoPlayRecordsTest, TheLauncherMakesItsOwnLearningRecord) {
  appId = "Launcher";
  VideoRecorder plain;
  plain.RecordLog({1, 1, 10, 10000, 0.1}, false);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(played.size(), 1u);

  int launcherRecords = 0;
  // Starts empty, so the final check fails both when the callback never ran and when it reported
  // false.
  std::optional<bool> done;
  VideoRecorder withCallback;
  withCallback.onDataCollection = [&] { ++launcherRecords; };
  withCallback.onComplete = [&](bool d) { done = d; };
  withCallback.RecordLog({1, 1, 10, 10000, 0.1}, true);
  EXPECT_EQ(launcherRecords, 1);
  // Still the one entry from the first recorder: the callback took the place of the play record as
  // well.
  EXPECT_EQ(played.size(), 1u);
  EXPECT_EQ(done, true);
}

}  // namespace

namespace {

using namespace VeskMedia;

class SongPlayRecordTest : public Engine::TestWorld {};

// The calls without an installed record have to come first, since installing it makes the same
// calls change the ids.
TEST_F(SongPlayRecordTest, TheLaunchButtonsSetTheIdsOfTheInstalledRecord) {
  DataCollectionData::InitRhymeData(4, 5, 6, 77, 8, 1.5f);
  // Nothing installed: the ids stay.
  LearningEvents::SetSongExerciseId(12);
  LearningEvents::InitSongPlayRecord(13);
  EXPECT_EQ(DataCollectionData::ExerciseID(), 6);

  InstallSongPlayRecord();
  LearningEvents::SetSongExerciseId(12);
  EXPECT_EQ(DataCollectionData::ExerciseID(), 12);
  EXPECT_EQ(DataCollectionData::LessonID(), 4);  // only the exercise id
  LearningEvents::InitSongPlayRecord(13);
  EXPECT_EQ(DataCollectionData::ExerciseID(), 13);
  // An empty optional does not equal 0, so these checks show that the reset sets the ids to 0 and
  // does not clear them.
  EXPECT_EQ(DataCollectionData::LessonID(), 0);
  EXPECT_EQ(DataCollectionData::SubjectID(), 0);
  EXPECT_EQ(DataCollectionData::ContentID(), 0);
  EXPECT_EQ(DataCollectionData::ExerciseType(), 0);
  EXPECT_EQ(DataCollectionData::StartExerciseTime(), 0.0f);
}

}  // namespace
