#include "content/video/VideoPlayRecords.h"

#include <cmath>
#include <limits>

#include "content/offline/OfflineAppHooks.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"

namespace VeskMedia {

namespace {
struct Ids {
  std::optional<int> lessonID, subjectID, exerciseID, exerciseType;
  std::optional<int64_t> contentID;
  std::optional<float> startExerciseTime;
};
Engine::PerWorld<Ids> ids;
Engine::PerWorld<VideoRecordHooks> hooks;

int64_t NowMs() { return Engine::DateTime::UtcNow().ToUnixTimeMilliseconds(); }
}  // namespace

std::optional<int>& DataCollectionData::LessonID() { return ids->lessonID; }
std::optional<int>& DataCollectionData::SubjectID() { return ids->subjectID; }
std::optional<int>& DataCollectionData::ExerciseID() { return ids->exerciseID; }
std::optional<int>& DataCollectionData::ExerciseType() { return ids->exerciseType; }
std::optional<int64_t>& DataCollectionData::ContentID() { return ids->contentID; }
std::optional<float>& DataCollectionData::StartExerciseTime() { return ids->startExerciseTime; }

void DataCollectionData::InitRhymeData(int lessonID, int subjectID, int exerciseID, int64_t contentID,
                                       int exerciseType, float startExerciseTime) {
  *ids = Ids{lessonID, subjectID, exerciseID, exerciseType, contentID, startExerciseTime};
}

VideoRecordHooks& VideoRecordHooks::Current() { return *hooks; }

DataCollectionRhymeExerciseReq MakeLearningRecord(const VideoMeasure& measure, const std::string& accId,
                                                  const std::string& profId, const std::string& sessionId) {
  DataCollectionRhymeExerciseReq record;
  record.accId = accId;
  record.profId = profId;
  record.sessionId = sessionId;
  record.lessonId = DataCollectionData::LessonID().value_or(0);
  record.subjectMid = DataCollectionData::SubjectID().value_or(0);
  record.contentId = DataCollectionData::ExerciseID().value_or(0);
  record.contentsMid = DataCollectionData::ContentID().value_or(0);
  record.contentTypeMid = DataCollectionData::ExerciseType().value_or(0);
  record.playingDuration = measure.playingDurationMs;
  record.actionCompletionTimestamp = NowMs();
  record.exercisePercentage = measure.percentage;
  record.isCompleted = std::max(0.0, 1.0 - measure.percentage) <= std::numeric_limits<double>::denorm_min();
  record.version = measure.version;
  record.appId = hooks->appId ? hooks->appId() : "";
  record.exAppId = hooks->exAppId ? hooks->exAppId() : "";
  return record;
}

void VideoRecorder::RecordLog(const VideoMeasure& measure, bool isDone) {
  if (isRecordLog) return;
  isRecordLog = true;
  int64_t exitMs = std::llround(measure.playerSeconds * 1000.0);
  playData = VideoPlayData{measure.contentId, exitMs, NowMs(), measure.playingDurationMs, measure.percentage};
  if (onDataCollection) {
    onDataCollection();
  } else {
    std::string appId = hooks->appId ? hooks->appId() : "";
    if (appId != "Launcher" && hooks->sendLearningRecord)
      hooks->sendLearningRecord(MakeLearningRecord(measure, AssetBundleManager::OfflineAppHooks::AccId(),
                                                   AssetBundleManager::OfflineAppHooks::ProfileId(),
                                                   AssetBundleManager::OfflineAppHooks::SessionId()));
    if (hooks->logPlayRecord)
      hooks->logPlayRecord(Engine::JsonUtility::ToJson(SongsDataCollection{exitMs, measure.percentage}));
  }
  if (onComplete) onComplete(isDone);
}

}  // namespace VeskMedia
