#pragma once
// What a watched song or story leaves behind: the learning record (message 5403) sent to the
// data-collection service, the small play record {"videoLocation", "playingPercentage"} for the
// data-collection manager, and the play data the launcher reads. `VideoRecorder` makes them once
// per showing of a lesson video, whichever of the back button, the next button or the end of the
// video comes first.
//
// Ids the exercise screens have not set are sent as the lowest value of their type. The record
// carries the data-collection account and session ids. The exit position is in milliseconds for
// lesson videos and in whole seconds for songs.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "lessons/launch/VideoDataStorage.h"
#include "platform/runtime/Reflection.h"
#include "web/messages/DataCollectionMessages.h"

// The ids the learning record of a song or story carries, set by the exercise list and set-up
// screens. (Other activity families have records of this name in their own namespaces.)
namespace Common::Songs {

struct DataCollectionData {
  static std::optional<int>& LessonID();
  static std::optional<int>& SubjectID();
  static std::optional<int>& ExerciseID();
  static std::optional<int>& ExerciseType();
  static std::optional<int64_t>& ContentID();
  static std::optional<float>& StartExerciseTime();
  static void InitRhymeData(int lessonID, int subjectID, int exerciseID, int64_t contentID, int exerciseType,
                            float startExerciseTime);
};

}  // namespace Common::Songs

namespace VeskMedia {

using Common::Songs::DataCollectionData;

// Installs these ids as the song play record the lesson flow's launch buttons set: a song
// button's exercise id, and a test launch's reset (its exercise id, every other id and the start
// time 0). Called at start-up in each world.
void InstallSongPlayRecord();

struct SongsDataCollection {
  int64_t videoLocation = 0;  // milliseconds
  double playingPercentage = 0;
  VESK_RECORD(SongsDataCollection, videoLocation, playingPercentage)
};

// Where the records go and the app ids; unset: the log manager, the data-collection manager, the
// play state's app id and the partner-service app id.
struct VideoRecordHooks {
  std::function<void(const DataCollectionRhymeExerciseReq&)> sendLearningRecord;
  std::function<void(const std::string& json)> logPlayRecord;
  std::function<std::string()> appId;
  std::function<std::string()> exAppId;
  static VideoRecordHooks& Current();
};

// What one showing measured.
struct VideoMeasure {
  int contentId = 0;
  int version = 1;
  double playerSeconds = 0;
  int64_t playingDurationMs = 0;
  double percentage = 0;
};

std::string VideoAppId();
// Sends the learning record (unless the app is the launcher) and logs a readable dump of it.
void SendLearningRecord(const DataCollectionRhymeExerciseReq& record);
// The dump: a dashed line, the record's name, one "name : value" line per field, a dashed line.
std::string DumpLearningRecord(const DataCollectionRhymeExerciseReq& record);

DataCollectionRhymeExerciseReq MakeLearningRecord(const VideoMeasure& measure, const std::string& accId,
                                                  const std::string& profId, const std::string& sessionId);
// The same with the data-collection account and session ids and the current profile's id.
DataCollectionRhymeExerciseReq MakeLearningRecord(const VideoMeasure& measure);

class VideoRecorder {
 public:
  std::function<void()> onDataCollection;  // the launcher's own record, when it gave one
  std::function<void(bool done)> onComplete;

  // Makes the records of this showing once (the play data goes to the video hand-over too);
  // later calls do nothing.
  void RecordLog(const VideoMeasure& measure, bool isDone);
  bool IsRecorded() const { return isRecordLog; }
  const Lessons::VideoPlayData& PlayData() const { return playData; }

 private:
  bool isRecordLog = false;
  Lessons::VideoPlayData playData;
};

}  // namespace VeskMedia
