#pragma once
// Learning records and a song play record for tests: each call is kept in order. Install() makes
// a new one the world's.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lessons/state/LearningEvents.h"

namespace Lessons {

class FakeLearningEvents : public ILearningEvents {
 public:
  // The events in order: "text:<text>", "audio:<text>", "open", "close:<button>".
  std::vector<std::string> heard;
  // The detail records as (record name, JSON text).
  std::vector<std::pair<std::string, std::string>> records;
  // Each switch of the upload.
  std::vector<bool> logSwitches;
  // An open reported and not closed yet.
  bool visitOpen = false;

  void TextDisplayed(const std::string& text) override { heard.push_back("text:" + text); }
  void AudioPlayed(const std::string& text) override { heard.push_back("audio:" + text); }
  void UnitOpen() override {
    visitOpen = true;
    heard.push_back("open");
  }
  void UnitClose(ButtonType button) override {
    visitOpen = false;
    heard.push_back("close:" + Engine::EnumName(button));
  }
  // As the records do: a close only while a visit is open.
  void CloseOpenVisit(ButtonType button) override {
    if (visitOpen) UnitClose(button);
  }
  void LogRecord(const std::string& recordName, const std::string& json) override {
    records.emplace_back(recordName, json);
  }
  // A popped balloon, kept as the record "ClickerData" with "x,y answer count".
  void LogClick(float x, float y, const std::string& answer, int count) override {
    records.emplace_back("ClickerData", std::to_string(x) + "," + std::to_string(y) + " " + answer + " " +
                                            std::to_string(count));
  }
  void SetLogEnabled(bool enabled) override { logSwitches.push_back(enabled); }

  static std::shared_ptr<FakeLearningEvents> Install() {
    auto fake = std::make_shared<FakeLearningEvents>();
    ILearningEvents::Install(fake);
    return fake;
  }
};

class FakeSongPlayRecord : public ISongPlayRecord {
 public:
  std::vector<int> exerciseIds;   // each SetExerciseId
  std::vector<int> testLaunches;  // each ResetToTestLaunch

  void SetExerciseId(int exerciseId) override { exerciseIds.push_back(exerciseId); }
  void ResetToTestLaunch(int exerciseId) override { testLaunches.push_back(exerciseId); }

  static std::shared_ptr<FakeSongPlayRecord> Install() {
    auto fake = std::make_shared<FakeSongPlayRecord>();
    ISongPlayRecord::Install(fake);
    return fake;
  }
};

}  // namespace Lessons
