/*
 * Turns the measurements of one showing into records and passes them on. The ids are kept per
 * world and read only when a record is built, so they have to be set before the showing is
 * recorded. VideoRecorder::RecordLog is the entry point: it stores the play data, then either
 * calls the launcher's callback or builds and sends the records itself, and finally reports
 * completion. A hook that is set takes the place of the default destination or app id.
 */
#include "content/video/VideoPlayRecords.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/debug/Debug.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/state/LearningEvents.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/hooks/RecordStampSource.h"
#include "records/log/LogManager.h"
#include "web/CurrentProfile.h"

using Lessons::ISongPlayRecord;
using Lessons::VideoDataStorage;
using Lessons::VideoPlayData;

namespace Common::Songs {

namespace {
// Optional, so that an id never set stays distinct from one set to 0: the first is sent as the
// lowest value, the second as 0.
struct Ids {
  std::optional<int> lessonID, subjectID, exerciseID, exerciseType;
  std::optional<int64_t> contentID;
  std::optional<float> startExerciseTime;
};
Engine::PerWorld<Ids> ids;
}  // namespace

std::optional<int>& DataCollectionData::LessonID() { return ids->lessonID; }
std::optional<int>& DataCollectionData::SubjectID() { return ids->subjectID; }
std::optional<int>& DataCollectionData::ExerciseID() { return ids->exerciseID; }
std::optional<int>& DataCollectionData::ExerciseType() { return ids->exerciseType; }
std::optional<int64_t>& DataCollectionData::ContentID() { return ids->contentID; }
std::optional<float>& DataCollectionData::StartExerciseTime() { return ids->startExerciseTime; }

// Replaces all the ids at once. The struct is filled by position and has the exercise type before
// the content id, the reverse of the parameter order, so a change to either order must be matched
// in the initializer.
void DataCollectionData::InitRhymeData(int lessonID, int subjectID, int exerciseID, int64_t contentID,
                                       int exerciseType, float startExerciseTime) {
  *ids = Ids{lessonID, subjectID, exerciseID, exerciseType, contentID, startExerciseTime};
}

}  // namespace Common::Songs

namespace VeskMedia {

namespace {
Engine::PerWorld<VideoRecordHooks> hooks;

int64_t NowMs() { return Engine::DateTime::UtcNow().ToUnixTimeMilliseconds(); }
// An id that was never set reads as its type's lowest value.
template <class T>
T OrUnset(const std::optional<T>& value) {
  return value.value_or(std::numeric_limits<T>::lowest());
}
}  // namespace

namespace {
class SongIds : public ISongPlayRecord {
 public:
  void SetExerciseId(int exerciseId) override { DataCollectionData::ExerciseID() = exerciseId; }
  // These zeros count as set values, so a record made after a test launch carries 0 and not the
  // lowest value.
  void ResetToTestLaunch(int exerciseId) override {
    DataCollectionData::InitRhymeData(0, 0, exerciseId, 0, 0, 0);
  }
};
}  // namespace

void InstallSongPlayRecord() { ISongPlayRecord::Install(std::make_shared<SongIds>()); }

VideoRecordHooks& VideoRecordHooks::Current() { return *hooks; }

// Besides being stamped into the learning record, the result decides in RecordLog whether that
// record is sent at all.
std::string VideoAppId() {
  return hooks->appId ? hooks->appId() : *CommonGlobalStateData::appIdentificationMid;
}

std::string DumpLearningRecord(const DataCollectionRhymeExerciseReq& r) {
  std::string dashes(22, '-');
  std::string dump = dashes + "\nDataCollectionRhymeExerciseReq\n";
  auto line = [&dump](const char* name, const std::string& value) {
    dump += std::string(name) + " : " + value + "\n";
  };
  line("accId", r.accId);
  line("profId", r.profId);
  line("sessionId", r.sessionId);
  line("lessonId", std::to_string(r.lessonId));
  line("subjectMid", std::to_string(r.subjectMid));
  line("contentId", std::to_string(r.contentId));
  line("contentsMid", std::to_string(r.contentsMid));
  line("contentTypeMid", std::to_string(r.contentTypeMid));
  line("playingDuration", std::to_string(r.playingDuration));
  line("actionCompletionTimestamp", std::to_string(r.actionCompletionTimestamp));
  // std::to_string would force six decimals here, turning 0.75 into 0.750000.
  line("exercisePercentage", Engine::Format("{0}", r.exercisePercentage));
  line("isCompleted", r.isCompleted ? "True" : "False");
  line("version", std::to_string(r.version));
  line("appId", r.appId);
  line("exAppId", r.exAppId);
  line("contentAdditionalFields", r.contentAdditionalFields);
  return dump + dashes;
}

// With neither a hook nor a log manager nothing is sent, but the dump is still logged. The app id
// is not looked at here; RecordLog checks it before calling.
void SendLearningRecord(const DataCollectionRhymeExerciseReq& record) {
  if (hooks->sendLearningRecord)
    hooks->sendLearningRecord(record);
  else if (auto* log = LogManager::Instance())
    log->LogRecord(record);
  Debug::Log(DumpLearningRecord(record));
}

DataCollectionRhymeExerciseReq MakeLearningRecord(const VideoMeasure& measure, const std::string& accId,
                                                  const std::string& profId, const std::string& sessionId) {
  DataCollectionRhymeExerciseReq record;
  record.accId = accId;
  record.profId = profId;
  record.sessionId = sessionId;
  record.lessonId = OrUnset(DataCollectionData::LessonID());
  record.subjectMid = OrUnset(DataCollectionData::SubjectID());
  // The record's contentId takes the exercise id, while the content id goes into contentsMid. The
  // content id in the measure is not used here; it goes into the play data only.
  record.contentId = OrUnset(DataCollectionData::ExerciseID());
  record.contentsMid = OrUnset(DataCollectionData::ContentID());
  record.contentTypeMid = OrUnset(DataCollectionData::ExerciseType());
  record.playingDuration = measure.playingDurationMs;
  record.actionCompletionTimestamp = NowMs();
  record.exercisePercentage = measure.percentage;
  // The threshold is the smallest positive double, so in effect the share must reach 1: 0.999
  // leaves 0.001 and is not complete, 1.0 leaves 0 and is. A share above 1 is clamped to 0
  // remaining and counts as complete.
  record.isCompleted = std::max(0.0, 1.0 - measure.percentage) <= std::numeric_limits<double>::denorm_min();
  record.version = measure.version;
  record.appId = VideoAppId();
  record.exAppId = hooks->exAppId ? hooks->exAppId() : RecordStampSource::Current().HoplarkAppID();
  return record;
}

DataCollectionRhymeExerciseReq MakeLearningRecord(const VideoMeasure& measure) {
  return MakeLearningRecord(measure, CommonDataCollectionManager::AccID(), ICurrentProfile::Id(),
                            CommonDataCollectionManager::SessioniD());
}

void VideoRecorder::RecordLog(const VideoMeasure& measure, bool isDone) {
  if (isRecordLog) return;
  // Set before any callback runs, so a callback that leads back here cannot record the showing
  // twice.
  isRecordLog = true;
  // Rounds to the nearest millisecond instead of cutting: 61.2345 s becomes 61235.
  int64_t exitMs = std::llround(measure.playerSeconds * 1000.0);
  // Stored here and in the hand-over before the callbacks, so the launcher's callback already
  // finds this showing's data.
  playData = VideoPlayData{measure.contentId, exitMs, NowMs(), measure.playingDurationMs, measure.percentage};
  *VideoDataStorage::videoPlayData = playData;
  // The callback replaces both records, the learning record and the small play record.
  if (onDataCollection) {
    onDataCollection();
  } else {
    // For the launcher only the learning record is left out; the play record below is still
    // logged.
    if (VideoAppId() != "Launcher") SendLearningRecord(MakeLearningRecord(measure));
    std::string json = Engine::JsonUtility::ToJson(SongsDataCollection{exitMs, measure.percentage});
    if (hooks->logPlayRecord)
      hooks->logPlayRecord(json);
    else
      CommonDataCollectionManager::LogRecord(json);
  }
  // Runs last and after either branch, so the records are finished by the time the caller reacts.
  if (onComplete) onComplete(isDone);
}

}  // namespace VeskMedia
