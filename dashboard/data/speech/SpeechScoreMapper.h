/*
 * Declares stateless conversions from the speech module's records to dashboard models, singly or
 * as a list.
 */
#pragma once
// Maps speech score records to models.
#include <vector>

#include "dashboard/data/speech/SpeechScoreModel.h"
#include "speech/score/SpeechScore.h"

namespace VazDashboard::Mappers {

class SpeechScoreMapper {
 public:
  static Model::SpeechAnalysis::SpeechScoreModel ToModel(const VeskSpeechModule::SpeechScore& record);
  // Takes a pointer so that null can stand for no records; the result is then empty.
  static std::vector<Model::SpeechAnalysis::SpeechScoreModel> ToModels(
      const std::vector<VeskSpeechModule::SpeechScore>* records);
};

}  // namespace VazDashboard::Mappers
