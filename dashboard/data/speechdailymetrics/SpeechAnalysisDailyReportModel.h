#pragma once
// A child's weekly speaking metrics (sentences scored by the speech service and their accuracy)
// per day, per week and over the latest hundred scores: a report lists its weeks newest first,
// and a week's numbers are computed from the fetched scores when it is asked for and reused for
// five minutes. The repository offers the selected week and the week before it as live values.
#include <vector>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/WeekSelection.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model::SpeechAnalysisDailyMetrics {

using SpeechAnalysis::SpeechScoreModel;

class SpeechAnalysisDailyReportModel {
 public:
  SpeechAnalysisDailyReportModel(Engine::DateTime date, std::vector<SpeechScoreModel> scores);
  Engine::DateTime Date() const { return date; }
  const std::vector<SpeechScoreModel>& SpeechScoreModels() const { return scores; }
  // The mean of the scores in percent; 0 without any.
  float AvgAccuracy() const { return avgAccuracy; }

 private:
  Engine::DateTime date;
  std::vector<SpeechScoreModel> scores;
  float avgAccuracy = 0;
};

}  // namespace VazDashboard::Model::SpeechAnalysisDailyMetrics
