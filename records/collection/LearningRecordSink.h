#pragma once
// The one way out of a stamped learning-event record. Its JSON goes onto the upload queue while
// the record log manager lets records through, and the 5503 records of the app's manager go into
// the learning-records database as well, whatever that switch says. The queue and the database
// each read the record once: the queue serialises it, the database takes its fields. One debug
// line per record. Main thread.
#include "records/collection/DataCollectionRecords.h"

namespace VeskData {
class OfflineDataCollection;
}

class LearningRecordSink {
 public:
  // A stamped learning event; into `database` too when one is given.
  static void Take(const DataCollectionCommonActivityReq& stamped, VeskData::OfflineDataCollection* database);
  // The older typed records: queued only.
  static void Take(const DataCollectionRhymeExerciseReq& stamped);
  static void Take(const DataCollectionRhymeLessonReq& stamped);
  static void Take(const DataCollectionCommonExerciseReq& stamped);
};
