// What the launcher hands the video screen for a streamed song and a video episode, with the
// signed address the message server gives.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "appbase/state/GlobalStateData.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/launch/FakeLoadingSceneTest.h"
#include "lessons/launch/GoToExercise.h"
#include "lessons/launch/VideoDataStorage.h"
#include "lessons/state/FakeLearningEventsTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/tables/CatalogueTables.h"
#include "platform/device/Reachability.h"
#include "web/MessageServerTest.h"

namespace Lessons {
namespace {

// Drives the launcher directly, without a learning manager, against a message server peer that
// signs stream addresses. The local network is injected so that no mobile-data question stands in
// the way.
class StreamLaunchTest : public MessageServerTest {
 protected:
  void SetUp() override {
    MessageServerTest::SetUp();
    SignIn();
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Reachability::Poll();
    LessonRoot::Current().present = true;
    learning = FakeLearningEvents::Install();
    FakeLoadingScene::Install();
    // The page's version (1) and the song's (3) differ; the episode's row has its own (4).
    LessonTables::Load(
        LessonTables::Lesson("vaz_rhyme_a") +
        "INSERT INTO vaz_lesson_page (vaz_lesson_page_mid, version, vaz_lesson_mid, activity_identifier, "
        "content_type_mid, content_index, content_open, stream_url, stream_open) VALUES "
        "('s1', 1, 'vaz_rhyme_a', 'song', 10, 501, 1, 'songs/stream/tune.mp4', 1);\n"
        "INSERT INTO vaz_reward (vaz_reward_mid, version, activity_id, stream_url, episode_name, "
        "subtitle_file) "
        "VALUES (1, 4, 'vaz_ombrans_ep01', 'rewards/ombrans/e1.mp4', 'The Lost Kite', 'ombrans_e1');\n");
    // This database lasts only until SetUp returns, so the songs table must be loaded from it
    // here. The columns left out of the insert are NULL.
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(
        "CREATE TABLE songs (songs_mid INTEGER, version INTEGER, file_name TEXT, name TEXT, category TEXT, "
        "songs_content_open INTEGER, release_date TEXT, length TEXT, view_count INTEGER, customize TEXT);"
        "INSERT INTO songs (songs_mid, version, file_name, name) VALUES (501, 3, 'tune', 'A Tune');");
    Orvane::MasterTableSongs::Load(db);
    *VideoDataStorage::videoInfo = VideoInfo();
  }

  std::shared_ptr<FakeLearningEvents> learning;
  GoToExercise launcher;
};

TEST_F(StreamLaunchTest, AStreamedSongTakesTheSongRowsVersionAndAnEpisodeItsSubtitleFile) {
  struct Case {
    std::string page, stream, fileName, name;
    int version, contentId;
  };
  // The expected names show which row each value comes from. The song's "tune" is the song row's
  // file_name, not the path's "tune.mp4", and its version is 3, not the page's 1. The episode
  // takes its subtitle file "ombrans_e1" rather than "e1.mp4".
  for (const auto& c :
       {Case{"s1", "songs/stream/tune.mp4", "tune", "A Tune", 3, 0},
        Case{"vaz_ombrans_ep01", "rewards/ombrans/e1.mp4", "ombrans_e1", "The Lost Kite", 4, 0}}) {
    SCOPED_TRACE(c.page);
    *VideoDataStorage::videoInfo = VideoInfo();
    launcher.GoExercise(c.page);
    // The address arrives some frames after GoExercise returns. The description is emptied before
    // each case, since otherwise this wait would end at once on the previous case's address.
    ASSERT_TRUE(StepUntil([] { return VideoDataStorage::videoInfo->HasStreamingURL(); }));
    const VideoInfo& video = *VideoDataStorage::videoInfo;
    EXPECT_EQ(video.url, peer.SignedUrlFor(c.stream));
    EXPECT_EQ(video.fileName, c.fileName);
    EXPECT_EQ(video.name, c.name);
    EXPECT_EQ(video.version, c.version);
    EXPECT_EQ(video.contentId, c.contentId);
  }
}

// The streamed song's exercise is stored once the signed address is in, with the song row's
// version; a refused network stores nothing.
TEST_F(StreamLaunchTest, AStreamedSongStoresItsExerciseOnlyWithTheSignedAddress) {
  // Marker values that differ from everything the launch stores, so any write to the current
  // exercise shows.
  const ExerciseInfo before(99, 5, 6, 7);
  LessonSession::SetCurrentExercise(before);
  launcher.GoExercise("s1");
  // Checked before any frame has passed: the launch has begun, but the old exercise is still in
  // place.
  EXPECT_EQ(GlobalStateData::exerciseInfo->contentID, 99);
  ASSERT_TRUE(StepUntil([] { return VideoDataStorage::videoInfo->HasStreamingURL(); }));
  const ExerciseInfo& stored = *GlobalStateData::exerciseInfo;
  EXPECT_EQ(stored.strContentID, "s1");
  // A page launch is identified by its text id, so the numeric one is 0.
  EXPECT_EQ(stored.contentID, 0);
  EXPECT_EQ(stored.exerciseType, 10);
  EXPECT_EQ(stored.exerciseID, 501);
  EXPECT_EQ(stored.masterdataVersion, 3);

  // Puts the marker back, because the first half has replaced it. The description still holds the
  // first address and cannot be waited on, so the refused launch is given one frame instead.
  LessonSession::SetCurrentExercise(before);
  Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
  Engine::Reachability::Poll();
  launcher.GoExercise("s1");
  Step();
  EXPECT_EQ(GlobalStateData::exerciseInfo->contentID, 99);
  EXPECT_EQ(GlobalStateData::exerciseInfo->masterdataVersion, 7);
}

// An empty signed address ends the launch and clears the description's data-collection action.
TEST_F(StreamLaunchTest, AnEmptySignedAddressClearsTheDataCollectionAndEndsTheLaunch) {
  peer.Inject({.kind = Peers::MessageServerPeer::FaultKind::Code, .value = 0, .msgType = 3005});
  VideoInfo video;
  // Any callback will do; it has to be set so that its removal can be seen.
  video.SetOnDataCollection([] {});
  *VideoDataStorage::videoInfo = video;
  const ExerciseInfo before(99, 5, 6, 7);
  LessonSession::SetCurrentExercise(before);
  launcher.GoExercise("s1");
  // The cleared action is the sign that the server's empty answer has been handled; only then do
  // the checks below mean that nothing was stored.
  ASSERT_TRUE(StepUntil([] { return !VideoDataStorage::videoInfo->onDataCollection; }));
  EXPECT_FALSE(VideoDataStorage::videoInfo->HasStreamingURL());
  EXPECT_EQ(GlobalStateData::exerciseInfo->contentID, 99);
}

TEST(ExerciseInfoTest, TheTwoConstructorsAndReset) {
  // 1 << 40 does not fit in 32 bits, so this shows that contentID keeps 64. The argument's type
  // picks the constructor: a number fills contentID and leaves the text empty, a string does the
  // reverse.
  ExerciseInfo number(int64_t{1} << 40, 10, 501, 3);
  EXPECT_EQ(number.contentID, int64_t{1} << 40);
  EXPECT_TRUE(number.strContentID.empty());
  ExerciseInfo page(std::string("s1"), 10, 501, 3);
  EXPECT_EQ(page.contentID, 0);
  EXPECT_EQ(page.strContentID, "s1");
  page.Reset();
  EXPECT_EQ(page.contentID, 0);
  EXPECT_TRUE(page.strContentID.empty());
  EXPECT_EQ(page.exerciseType, 0);
  EXPECT_EQ(page.exerciseID, 0);
  // Reset puts the version back to 1, while the other numbers return to 0.
  EXPECT_EQ(page.masterdataVersion, 1);
}

}  // namespace
}  // namespace Lessons
