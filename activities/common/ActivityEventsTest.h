#pragma once
// Test helper of the activities: the learning events as the records facade receives them, with
// the lesson frame's texts and audio connected to it as the start-up connects them.
#include <memory>
#include <string>
#include <vector>

#include "lessons/state/LearningEvents.h"
#include "platform/runtime/Enum.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace ActivityTest {

struct Events {
  std::vector<std::string> texts, audio, closes, records;
  int opens = 0, goals = 0;
};

class RecordingManager : public CommonDataCollectionManager {
 public:
  explicit RecordingManager(Events& events) : events_(events) {}
  void DataCollectionLogRecord(const std::string& json) override { events_.records.push_back(json); }
  void DataCollectionAudioPlayed(const std::string& text) override { events_.audio.push_back(text); }
  void DataCollectionTextDisplayed(const std::string& text) override { events_.texts.push_back(text); }
  void DataCollectionUnitOpen() override { ++events_.opens; }
  void DataCollectionGoalAchieved() override { ++events_.goals; }
  void DataCollectionUnitClose(ButtonType type) override {
    events_.closes.emplace_back(Engine::EnumName(type));
  }

 private:
  Events& events_;
};

// The frame's texts shown and audio played, passed to the records facade; its other events are
// dropped.
class FrameTextsAndAudio : public ILearningEvents {
 public:
  void TextDisplayed(const std::string& text) override { CommonDataCollectionManager::TextDisplayed(text); }
  void AudioPlayed(const std::string& text) override { CommonDataCollectionManager::AudioPlayed(text); }
  void UnitOpen() override {}
  void UnitClose(ButtonType) override {}
  void LogRecord(const std::string&, const std::string&) override {}
  void SetLogEnabled(bool) override {}
};

// The frame's texts shown and audio played reach the records facade.
inline void ConnectFrameEvents() { ILearningEvents::Install(std::make_shared<FrameTextsAndAudio>()); }

// Clears `events` and records into it from now on.
inline void RecordInto(Events& events) {
  events = {};
  CommonDataCollectionManager::SetInstance(std::make_shared<RecordingManager>(events));
  ConnectFrameEvents();
}

}  // namespace ActivityTest
