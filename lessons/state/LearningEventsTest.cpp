/*
 * Runs one fixed series of calls against an empty world, against removed interfaces and against
 * installed ones, then compares what the fakes kept. The tests hold their own shared pointers to
 * the fakes, so a fake can still be read after it was removed or replaced.
 */
#include "lessons/state/LearningEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lessons/state/FakeLearningEventsTest.h"
#include "platform/scene/WorldTest.h"

namespace Lessons {

namespace {

using Strings = std::vector<std::string>;

class LearningEventsTest : public Engine::TestWorld {
 protected:
  // The arguments differ from call to call, such as 5 and 7 for the two song calls, so a value
  // passed to the wrong method shows up in the wrong list. The order matters too, because `heard`
  // is compared as a sequence.
  static void CallEach() {
    LearningEvents::UnitOpen();
    LearningEvents::TextDisplayed("cat");
    LearningEvents::AudioPlayed("cat.mp3");
    LearningEvents::LogRecord("VideoDataCollection", R"({"a":1})");
    LearningEvents::SetLogEnabled(false);
    LearningEvents::SetSongExerciseId(5);
    LearningEvents::InitSongPlayRecord(7);
    LearningEvents::UnitClose(ButtonType::back);
  }
};

TEST_F(LearningEventsTest, WithNothingInstalledEveryCallDoesNothing) {
  EXPECT_EQ(ILearningEvents::Current(), nullptr);
  EXPECT_EQ(ISongPlayRecord::Current(), nullptr);
  CallEach();
  // A removed interface is not called again.
  auto events = FakeLearningEvents::Install();
  auto song = FakeSongPlayRecord::Install();
  // Installing null removes the fake and must return that same object.
  EXPECT_EQ(ILearningEvents::Install(nullptr), events);
  EXPECT_EQ(ISongPlayRecord::Install(nullptr), song);
  CallEach();
  EXPECT_TRUE(events->heard.empty());
  EXPECT_TRUE(events->records.empty());
  EXPECT_TRUE(events->logSwitches.empty());
  EXPECT_TRUE(song->exerciseIds.empty());
  EXPECT_TRUE(song->testLaunches.empty());
}

TEST_F(LearningEventsTest, EachCallReachesTheInstalledInterface) {
  auto events = FakeLearningEvents::Install();
  auto song = FakeSongPlayRecord::Install();
  CallEach();
  EXPECT_EQ(events->heard, (Strings{"open", "text:cat", "audio:cat.mp3", "close:back"}));
  EXPECT_EQ(events->records, (std::vector<std::pair<std::string, std::string>>{
                                 {"VideoDataCollection", R"({"a":1})"}}));
  EXPECT_EQ(events->logSwitches, std::vector<bool>{false});
  EXPECT_EQ(song->exerciseIds, std::vector<int>{5});
  EXPECT_EQ(song->testLaunches, std::vector<int>{7});
  // A later install replaces the earlier one and hands it back.
  auto next = std::make_shared<FakeLearningEvents>();
  EXPECT_EQ(ILearningEvents::Install(next), events);
  LearningEvents::UnitOpen();
  EXPECT_EQ(next->heard, Strings{"open"});
  // Still the four entries from CallEach: the last open went only to `next`.
  EXPECT_EQ(events->heard.size(), 4u);
}

}  // namespace

}  // namespace Lessons
