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
