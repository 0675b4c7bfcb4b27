#pragma once
// The dashboard's speech data: the scores the speech service gave a child's recorded sentences,
// and the speech-analysis service over them (recordings downloaded once per file key, uploads,
// and a shuffled walk through the child's keywords for practice).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "speech/score/SpeechScore.h"

namespace VazDashboard::Model::SpeechAnalysis {

class SpeechScoreModel {
 public:
  // The timestamp (Unix milliseconds, UTC) is shown in local time.
  SpeechScoreModel(std::string fileKey, std::string sentence, float score, int64_t timestamp,
                   std::string program, std::string subprogram, std::string activityType,
                   int64_t lessonNumber);

  std::string FileKey;
  std::string Sentence;
  float Score;
  Engine::DateTime DateTime;
  std::string Program, Subprogram, ActivityType;
  int64_t LessonNumber;
};

}  // namespace VazDashboard::Model::SpeechAnalysis

namespace VazDashboard::Repository::SpeechScoreRepository {

using SpeechScores = std::vector<Model::SpeechAnalysis::SpeechScoreModel>;

}  // namespace VazDashboard::Repository::SpeechScoreRepository
