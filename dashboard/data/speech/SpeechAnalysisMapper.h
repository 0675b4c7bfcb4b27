#pragma once
// Maps speech analysis records to models.
#include <cstdint>

#include "dashboard/data/speech/SpeechAnalysisModel.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"

namespace VazDashboard::Mappers {

class SpeechAnalysisMapper {
 public:
  // 0 for a denominator of 0.
  static float SafeDivide(int32_t numerator, int32_t denominator);
  // Practice below an accuracy of 0.8.
  static Model::SpeechAnalysis::SpeechAnalysisModel ToSpeechAnalysis(
      const Model::WordStatisticsModel& keyword);
};

}  // namespace VazDashboard::Mappers
