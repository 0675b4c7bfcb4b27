#include "records/collection/LessonEventsBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lessons/state/LearningEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/log/LogManager.h"

using Lessons::ButtonType;
using Lessons::ILearningEvents;
namespace LearningEvents = Lessons::LearningEvents;

namespace {

class Heard : public CommonDataCollectionManager {
 public:
  explicit Heard(std::vector<std::string>& log) : log_(log) {}
  void DataCollectionTextDisplayed(const std::string& text) override { log_.push_back("text " + text); }
  void DataCollectionAudioPlayed(const std::string& name) override { log_.push_back("audio " + name); }
  void DataCollectionUnitOpen() override { log_.push_back("open"); }
  void DataCollectionUnitClose(CommonDataCollectionManager::ButtonType type) override {
    log_.push_back("close " + Engine::EnumName(type));
  }
  void DataCollectionLogRecord(const std::string& json) override { log_.push_back("record " + json); }

 private:
  std::vector<std::string>& log_;
};

class LessonEventsBridgeTest : public Engine::TestWorld {};

TEST_F(LessonEventsBridgeTest, TheLessonFlowsEventsReachTheInstalledManager) {
  std::vector<std::string> log;
  // Before the bridge, the lesson flow's events go nowhere.
  CommonDataCollectionManager::SetInstance(std::make_shared<Heard>(log));
  LearningEvents::TextDisplayed("cat");
  EXPECT_TRUE(log.empty());

  LessonEventsBridge::Connect();
  LearningEvents::UnitOpen();
  LearningEvents::TextDisplayed("cat");
  LearningEvents::AudioPlayed("cat.mp3");
  LearningEvents::LogRecord("VideoDataCollection", R"({"a":1})");
  LearningEvents::UnitClose(ButtonType::done);
  EXPECT_EQ(log, (std::vector<std::string>{"open", "text cat", "audio cat.mp3", R"(record {"a":1})",
                                           "close done"}));
}

// A popped balloon of the lesson-end game is logged as the click record, its point rounded.
TEST_F(LessonEventsBridgeTest, APoppedBalloonIsOneRoundedClickRecord) {
  std::vector<std::string> log;
  CommonDataCollectionManager::SetInstance(std::make_shared<Heard>(log));
  LessonEventsBridge::Connect();
  LearningEvents::LogClick(100.5f, 200.5f, "cat", 2);
  LearningEvents::LogClick(101.5f, 3.5f, "", 3);
  EXPECT_EQ(log, (std::vector<std::string>{
                     R"(record {"coordinate":{"x":100.0,"y":200.0},"answer":"cat","count":2})",
                     R"(record {"coordinate":{"x":102.0,"y":4.0},"answer":"","count":3})"}));
}

TEST_F(LessonEventsBridgeTest, TheLaunchButtonsSwitchReachesTheRecordLog) {
  // Without a log manager the switch is dropped.
  LessonEventsBridge::Connect();
  LearningEvents::SetLogEnabled(false);

  auto* records = Engine::GameObject::Create("LogManager")->AddComponent<LogManager>();
  ASSERT_EQ(LogManager::Instance(), records);
  ILearningEvents::Install(nullptr);
  LearningEvents::SetLogEnabled(false);
  EXPECT_TRUE(records->LogEnabled());  // nothing installed yet

  LessonEventsBridge::Connect();
  LearningEvents::SetLogEnabled(false);
  EXPECT_FALSE(records->LogEnabled());
  LearningEvents::SetLogEnabled(true);
  EXPECT_TRUE(records->LogEnabled());
}

}  // namespace
