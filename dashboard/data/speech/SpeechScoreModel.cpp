/*
 * Builds a score model from plain values, moving the strings in and converting the timestamp.
 */
#include "dashboard/data/speech/SpeechScoreModel.h"

#include <utility>

#include "dashboard/core/TaskExtensions.h"
#include "platform/runtime/DateTime.h"
#include "records/database/DataRecords.h"
#include "speech/score/VeskSpeech.h"

namespace VazDashboard::Model::SpeechAnalysis {

// Conversion to local time decides the day a score belongs to, since the daily metrics group by
// this date: 23:30 UTC falls on the next day at UTC+2.
SpeechScoreModel::SpeechScoreModel(std::string fileKey, std::string sentence, float score, int64_t timestamp,
                                   std::string program, std::string subprogram, std::string activityType,
                                   int64_t lessonNumber)
    : FileKey(std::move(fileKey)),
      Sentence(std::move(sentence)),
      Score(score),
      DateTime(Engine::DateTime::FromUnixTimeMilliseconds(timestamp).ToLocalTime()),
      Program(std::move(program)),
      Subprogram(std::move(subprogram)),
      ActivityType(std::move(activityType)),
      LessonNumber(lessonNumber) {}

}  // namespace VazDashboard::Model::SpeechAnalysis
