/*
 * Derives a keyword's accuracy and practice advice from its quiz counts, and forwards requests for
 * recent speech scores to their source.
 */
#include "dashboard/data/speech/SpeechAnalysisMapper.h"

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/speech/SpeechAnalysisModel.h"
#include "dashboard/data/speech/SpeechAnalysisRecommendation.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/data/speech/SpeechScoreRepository.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"
#include "platform/runtime/Task.h"
#include "speech/score/VeskSpeech.h"

namespace VazDashboard::Mappers {

using Model::SpeechAnalysis::SpeechAnalysisModel;
using Model::SpeechAnalysis::SpeechAnalysisRecommendation;

float SpeechAnalysisMapper::SafeDivide(int32_t numerator, int32_t denominator) {
  // Both numbers become float before dividing; as integers, 3 / 4 would be 0 instead of 0.75.
  return denominator == 0 ? 0.0f : static_cast<float>(numerator) / static_cast<float>(denominator);
}

SpeechAnalysisModel SpeechAnalysisMapper::ToSpeechAnalysis(const Model::WordStatisticsModel& keyword) {
  SpeechAnalysisModel model(keyword);
  // A word never quizzed has 0 of 0, so its accuracy is 0 and it is recommended for practice.
  model.Accuracy = SafeDivide(keyword.QuizedCorrectCount, keyword.QuizedTotalCount);
  // The limit itself is not practice: 4 of 5 gives 0.8 and no advice, 3 of 4 gives 0.75 and
  // practice.
  model.Recommendation = model.Accuracy < 0.8f ? SpeechAnalysisRecommendation::Practice
                                               : SpeechAnalysisRecommendation::NotAvailable;
  return model;
}

}  // namespace VazDashboard::Mappers

namespace VazDashboard::Repository::ProgramProgress {

Engine::Task<Scores::SpeechScores> SpeechScoreRepository::GetMostRecentAsync(const std::string& profileId,
                                                                             int count,
                                                                             bool autoRefreshSession, bool) {
  // The caller's last flag is dropped and false is always passed on.
  return source->GetMostRecentAsync(profileId, count, autoRefreshSession, false);
}

}  // namespace VazDashboard::Repository::ProgramProgress
