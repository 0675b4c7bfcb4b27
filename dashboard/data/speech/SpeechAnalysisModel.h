#pragma once
// One keyword on the speech analysis page: its statistics, the child's accuracy and whether to
// practise it.
#include <vector>

#include "dashboard/data/speech/SpeechAnalysisRecommendation.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"

namespace VazDashboard::Model::SpeechAnalysis {

class SpeechAnalysisModel {
 public:
  explicit SpeechAnalysisModel(WordStatisticsModel keyword) : keyword(std::move(keyword)) {}
  const WordStatisticsModel& Keyword() const { return keyword; }
  float Accuracy = 0;
  SpeechAnalysisRecommendation Recommendation = SpeechAnalysisRecommendation::Practice;

 private:
  WordStatisticsModel keyword;
};

}  // namespace VazDashboard::Model::SpeechAnalysis

namespace VazDashboard::Services {

using SpeechAnalyses = std::vector<Model::SpeechAnalysis::SpeechAnalysisModel>;

}  // namespace VazDashboard::Services
