#pragma once
// The one facade through which activities report learning events. Each static call goes to the
// installed manager, which wraps the event in a learning-event record, stamps it with the
// account, profile, session, activity, time, master-data version and app ids, and hands the
// stamped record to the learning-record sink (the upload queue and the learning-records
// database). Without an installed manager the event is logged as a warning and dropped. Main
// thread.
//
//   CommonDataCollectionManager::SetInstance(std::make_shared<DataCollectionManager>());
//   CommonDataCollectionManager::UnitOpen();
//   CommonDataCollectionManager::LogRecord(R"({"interactedWord":"cat","isCorrect":true})");
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "records/collection/DataCollectionRecords.h"
#include "records/database/OfflineDataCollection.h"
#include "records/hooks/RecordStampSource.h"

class CommonDataCollectionManager {
 public:
  VESK_ENUM_IN_CLASS(EventType, int, none = 0, audio_played = 1, text_displayed = 2, unit_open = 3,
                     unit_close = 4, goal_achieved = 5, action_response = 6)
  VESK_ENUM_IN_CLASS(ButtonType, int, none = 0, restart = 1, done = 2, back = 3, outro = 4)

  struct UnitCloseAdditionalData {
    std::string closeButton;
    VESK_RECORD(UnitCloseAdditionalData, closeButton)
  };
  struct AudioPlayedAdditionalData {
    std::string playedText;
    VESK_RECORD(AudioPlayedAdditionalData, playedText)
  };
  struct TextDisplayedAddtionalData {
    std::string textDisplayed;
    VESK_RECORD(TextDisplayedAddtionalData, textDisplayed)
  };

  virtual ~CommonDataCollectionManager() = default;

  // ---- the installed manager's operations, in slot order ----
  virtual void DataCollectionLogRecord(DataCollectionRhymeExerciseReq req);
  virtual void DataCollectionLogRecord(DataCollectionRhymeLessonReq req);
  virtual void DataCollectionLogRecord(DataCollectionCommonExerciseReq req);
  virtual void DataCollectionLogRecord(const std::string& json);
  virtual void DataCollectionAudioPlayed(const std::string& audioName);
  virtual void DataCollectionTextDisplayed(const std::string& text);
  virtual void DataCollectionUnitOpen();
  virtual void DataCollectionUnitClose(ButtonType type);
  virtual void DataCollectionGoalAchieved();
  // A 5503 record an activity built: stamped and taken by an activity manager; any other manager
  // logs it as a warning and drops it.
  virtual void DataCollectionLogRecord(DataCollectionCommonActivityReq req);

  // ---- the facade ----
  static void UnitOpen();
  static void UnitClose(ButtonType type);
  static void AudioPlayed(const std::string& audioName);
  static void TextDisplayed(const std::string& text);
  static void GoalAchieved();
  static void LogRecord(const std::string& json);
  static void LogRecord(const DataCollectionRhymeExerciseReq* req);
  static void LogRecord(const DataCollectionRhymeLessonReq* req);
  static void LogRecord(const DataCollectionCommonExerciseReq* req);

  // The value with two decimals and digit grouping, in the invariant number format ("1,234.50").
  static std::string GetDecimalPoint(float value);

  // The stamping values.
  static std::string AccID();
  static std::string SessioniD();
  static std::string ProfileID();
  static std::optional<GlobalAccountIds> GlobalAccountInfo();

  // Installs the manager (the root object does, at its creation) and the keyword card's report.
  static void SetInstance(std::shared_ptr<CommonDataCollectionManager> manager);
  static CommonDataCollectionManager* instance();
  static bool IsInitlize();

 protected:
  // The events of a plain manager: 5501 records, queued only.
  void QueueCommonExercise(EventType type, const std::string& specificField);
  // Stamps the ids shared by the older records.
  template <class R>
  static void StampIds(R& record) {
    record.accId = AccID();
    record.profId = ProfileID();
    record.sessionId = SessioniD();
  }
};

// Builds 5503 records for the six events and stamps them.
class ActivityDataCollectionManager : public CommonDataCollectionManager {
 public:
  using CommonDataCollectionManager::DataCollectionLogRecord;
  void DataCollectionLogRecord(const std::string& json) override;
  void DataCollectionAudioPlayed(const std::string& audioName) override;
  void DataCollectionTextDisplayed(const std::string& text) override;
  void DataCollectionUnitOpen() override;
  void DataCollectionUnitClose(ButtonType type) override;
  void DataCollectionGoalAchieved() override;
  // The stamping step: the stamped fields overwrite whatever the caller set; then queued.
  void DataCollectionLogRecord(DataCollectionCommonActivityReq req) override;

  // For activities that build the 5503 record themselves.
  static void LogRecord(const DataCollectionCommonActivityReq& req);

 protected:
  void Build(EventType type, std::optional<std::string> specificField);
  static void Stamp(DataCollectionCommonActivityReq& req);
};

// The app's manager: every stamped record also goes to the learning-records database, whether
// or not it was queued.
class DataCollectionManager : public ActivityDataCollectionManager {
 public:
  using ActivityDataCollectionManager::DataCollectionLogRecord;
  void DataCollectionLogRecord(DataCollectionCommonActivityReq req) override;
  static VeskData::OfflineDataCollection& offlineDataColletion();
};
