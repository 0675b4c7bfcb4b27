/*
 * Checks when a VideoInfo counts as empty, what Reset leaves in place, and that VideoDataStorage
 * keeps its own copy of what is assigned to it. The storage test runs inside a TestWorld because
 * the stored values belong to a world; the other tests use plain values.
 */
#include "lessons/launch/VideoDataStorage.h"

#include <gtest/gtest.h>

#include "platform/scene/WorldTest.h"

namespace Lessons {

namespace {

TEST(VideoInfoTest, EmptinessDependsOnTheAddressOrTheFileAndContent) {
  struct Case {
    const char* name;
    VideoInfo info;
    bool empty;
  };
  // The streamed row has neither a file name nor a content id, so its address alone makes it
  // usable. The local rows drop one of the two at a time to show that both are needed.
  for (const auto& c : {
           Case{"streamed without a file name",
                VideoInfo::Streamed("", "https://cdn/v.mp4", "Song", 1, {}, {}), false},
           Case{"local with a content id", VideoInfo("song1", "Song", 7, 1, {}, {}), false},
           Case{"local with content id 0", VideoInfo("song1", "Song", 0, 1, {}, {}), true},
           Case{"local without a file name", VideoInfo("", "Song", 7, 1, {}, {}), true},
           Case{"nothing", VideoInfo(), true},
       }) {
    EXPECT_EQ(c.info.IsNullOrEmpty(), c.empty) << c.name;
    EXPECT_EQ(c.info.HasStreamingURL(), !c.info.url.empty()) << c.name;
  }
  EXPECT_EQ(VideoInfo::Streamed("f", "u", "n", 3, {}, {}).contentId, 0);
}

TEST(VideoInfoTest, ResetKeepsTheDataCollectionActionAndTheLayout) {
  int collected = 0;
  VideoInfo info(
      "song1", "Song", 7, 2, [](bool) {}, [&] { ++collected; }, LayoutType::HideNextButton);
  // Set by hand because the local constructor leaves the address empty, and Reset would then have
  // nothing to clear.
  info.url = "https://cdn/v.mp4";
  info.Reset();
  EXPECT_TRUE(info.fileName.empty() && info.url.empty() && info.name.empty());
  EXPECT_EQ(info.contentId, 0);
  EXPECT_EQ(info.version, 0);
  EXPECT_FALSE(info.onComplete);
  EXPECT_EQ(info.layoutType, LayoutType::HideNextButton);
  ASSERT_TRUE(info.onDataCollection);
  // Calling the action shows that it still works after Reset, not merely that the slot is filled.
  info.onDataCollection();
  EXPECT_EQ(collected, 1);
}

class VideoDataStorageTest : public Engine::TestWorld {};

TEST_F(VideoDataStorageTest, StartsEmptyAndHandsACopyOver) {
  EXPECT_TRUE(VideoDataStorage::videoInfo->IsNullOrEmpty());
  EXPECT_EQ(VideoDataStorage::videoInfo->layoutType, LayoutType::None);
  EXPECT_FALSE(VideoDataStorage::videoInfo->onComplete);
  EXPECT_EQ(VideoDataStorage::videoPlayData->completionRate, 0);

  VideoInfo info("song1", "Song", 7, 2, {}, {});
  *VideoDataStorage::videoInfo = info;
  // Clearing the local value after the assignment proves that the stored one is separate from it.
  info.Reset();
  EXPECT_EQ(VideoDataStorage::videoInfo->fileName, "song1");

  *VideoDataStorage::videoPlayData = VideoPlayData(7, 31, 1700000000000, 29, 0.75);
  EXPECT_EQ(VideoDataStorage::videoPlayData->exitPlayingSec, 31);
  VideoDataStorage::videoPlayData->Reset();
  EXPECT_EQ(VideoDataStorage::videoPlayData->videoMid, 0);
  EXPECT_EQ(VideoDataStorage::videoPlayData->actionCompletionTimestamp, 0);
}

}  // namespace

}  // namespace Lessons
