#include "records/collection/LearningRecordSink.h"

#include "engine/debug/Debug.h"
#include "records/database/OfflineDataCollection.h"
#include "records/log/LogManager.h"

namespace {

// The record log manager queues the record while its switch is on.
template <class R>
bool Queue(const R& record) {
  auto* log = LogManager::Instance();
  return log && log->LogRecord(record);
}

template <class R>
void LogLine(const R& record, std::string_view eventName, bool queued, bool toDatabase) {
  Debug::LogFormat("learning record {0} {1}: queued {2}, database {3}", static_cast<int>(record.msgType),
                   eventName, queued, toDatabase);
}

}  // namespace

void LearningRecordSink::Take(const DataCollectionCommonActivityReq& stamped,
                              VeskData::OfflineDataCollection* database) {
  bool queued = Queue(stamped);
  // The stamped fields, at information level (kept only when logging is forced on).
  Debug::Log("----------------------");
  Debug::LogFormat("accId : {0}", stamped.accId);
  Debug::LogFormat("profId : {0}", stamped.profId);
  Debug::LogFormat("sessionId : {0}", stamped.sessionId);
  Debug::LogFormat("activityId : {0}", stamped.activityId);
  Debug::LogFormat("timestamp : {0}", stamped.timestamp);
  Debug::LogFormat("version : {0}", stamped.version);
  Debug::LogFormat("appID : {0}", stamped.appID);
  Debug::LogFormat("exAppId : {0}", stamped.exAppId);
  Debug::Log("----------------------");
  // The database learns from every event, also from those the log manager does not queue.
  if (database) database->LogEvent(stamped);
  LogLine(stamped, stamped.eventName, queued, database != nullptr);
}

void LearningRecordSink::Take(const DataCollectionRhymeExerciseReq& stamped) {
  LogLine(stamped, "", Queue(stamped), false);
}

void LearningRecordSink::Take(const DataCollectionRhymeLessonReq& stamped) {
  LogLine(stamped, "", Queue(stamped), false);
}

void LearningRecordSink::Take(const DataCollectionCommonExerciseReq& stamped) {
  LogLine(stamped, stamped.eventName, Queue(stamped), false);
}
