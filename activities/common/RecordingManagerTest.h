#pragma once
// Test helper of the activities: a records facade that writes what it receives into `Events`.
#include <string>

#include "activities/common/ActivityEventsTest.h"
#include "platform/runtime/Enum.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace ActivityTest {

class RecordingManager : public CommonDataCollectionManager {
 public:
  explicit RecordingManager(Events& events) : events_(events) {}
  void DataCollectionLogRecord(const std::string& json) override { events_.records.push_back(json); }
  // An answer event an activity built itself: its details are the record.
  void DataCollectionLogRecord(DataCollectionCommonActivityReq req) override {
    if (req.eventName == "action_response") events_.records.push_back(req.specificField);
  }
  void DataCollectionAudioPlayed(const std::string& text) override { events_.audio.push_back(text); }
  void DataCollectionTextDisplayed(const std::string& text) override { events_.texts.push_back(text); }
  void DataCollectionUnitOpen() override { ++events_.opens; }
  void DataCollectionGoalAchieved() override { ++events_.goals; }
  void DataCollectionUnitClose(ButtonType type) override {
    if (events_.onClose) events_.onClose();
    events_.closes.emplace_back(Engine::EnumName(type));
  }

 private:
  Events& events_;
};

}  // namespace ActivityTest
