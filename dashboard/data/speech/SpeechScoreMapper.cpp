/*
 * Copies the fields the dashboard uses from speech module records into its own models, one model
 * per record and in the same order. The raw timestamp is passed on, as the model's constructor
 * converts it.
 */
#include "dashboard/data/speech/SpeechScoreMapper.h"

#include "dashboard/data/speech/SpeechScoreModel.h"
#include "speech/score/VeskSpeech.h"

namespace VazDashboard::Mappers {

using Model::SpeechAnalysis::SpeechScoreModel;

SpeechScoreModel SpeechScoreMapper::ToModel(const VeskSpeechModule::SpeechScore& r) {
  return SpeechScoreModel(r.fileKey, r.sentence, r.score, r.timestamp, r.program, r.subprogram,
                          r.activityType, r.lessonNumber);
}

std::vector<SpeechScoreModel> SpeechScoreMapper::ToModels(
    const std::vector<VeskSpeechModule::SpeechScore>* records) {
  std::vector<SpeechScoreModel> models;
  if (!records) return models;
  // Reserves once, as the final size is known.
  models.reserve(records->size());
  for (const auto& r : *records) models.push_back(ToModel(r));
  return models;
}

}  // namespace VazDashboard::Mappers
