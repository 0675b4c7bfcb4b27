/*
 * Builds a child's phoneme statistics from three sources. The configured phonemes decide which
 * entries appear and in what order, the learning records give raw strength and weakness, and the
 * scheduler tells which phonemes are scheduled. Raw values are scaled by the highest ones in the
 * records, and the model comes back in a finished task.
 */
#include "dashboard/data/phonemes/LocalPhonemeStatisticsDataSource.h"

#include <algorithm>

#include "dashboard/data/base/NotImplementedTask.h"
#include "dashboard/data/configuration/PhonemeConfigRegistry.h"
#include "dashboard/data/configuration/PhonemeModel.h"
#include "dashboard/data/phonemes/PhonemeStatisticsModel.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::PhonemeStatistics {

Engine::Task<Statistics> LocalPhonemeStatisticsDataSource::GetAsync(const std::string& profileID) {
  const auto& configs = phonemes->GetAll();
  const auto rows = veskData->GetPhonicsStatistics(profileID, std::nullopt, std::nullopt);
  // The maxima cover all rows, also those of phonemes that are not configured. With weaknesses 10,
  // 40 and 20 and an unconfigured 80, the first scores 10 / 80 = 0.125.
  int64_t maxStrength = 0, maxWeakness = 0;
  for (const auto& [symbol, row] : rows) {
    maxStrength = std::max(maxStrength, row.Strength);
    maxWeakness = std::max(maxWeakness, row.Weakness);
  }
  auto model = std::make_shared<PhonemeStatisticsModel>(profileID);
  for (const auto& config : configs) {
    Model::PhonemeModel phoneme(config);
    // A phoneme without a row is still listed, with the scores it was constructed with.
    if (const auto* row = rows.TryGet(config->IPA())) {
      // A maximum of 0 would mean dividing by zero, so the score is then 0.
      phoneme.Strength =
          maxStrength >= 1 ? static_cast<float>(row->Strength) / static_cast<float>(maxStrength) : 0;
      phoneme.Weakness =
          maxWeakness >= 1 ? static_cast<float>(row->Weakness) / static_cast<float>(maxWeakness) : 0;
    }
    phoneme.IsScheduled = scheduler->IsPhonemeScheduled(profileID, config->IPA());
    model->Phonemes.push_back(std::move(phoneme));
  }
  return Engine::Task<>::FromResult(model);
}

Engine::Task<std::vector<Statistics>> LocalPhonemeStatisticsDataSource::GetAllAsync() {
  return NotImplementedTask<std::vector<Statistics>>();
}

}  // namespace VazDashboard::Repository::PhonemeStatistics
