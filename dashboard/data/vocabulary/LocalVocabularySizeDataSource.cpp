/*
 * Asks the learning records for a profile's binned vocabulary curve and wraps it in a model that
 * has exactly ResampleColumnCount values, whatever number of bins came back.
 */
#include "dashboard/data/vocabulary/LocalVocabularySizeDataSource.h"

#include <algorithm>

#include "dashboard/data/base/NotImplementedTask.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::VocabularySize {

using Model::VocabularySizeModel;

using Models = std::vector<std::shared_ptr<const VocabularySizeModel>>;

Engine::Task<std::shared_ptr<const VocabularySizeModel>> LocalVocabularySizeDataSource::GetAsync(
    const std::string& profileID) {
  const auto bins =
      veskData->GetVocabularyDurationGraphBinned(profileID, ResampleColumnCount, std::nullopt, true);
  // A wrong bin count is only logged; the lines below still build a usable curve.
  if (bins.size() != static_cast<size_t>(ResampleColumnCount))
    Debug::LogWarning(
        Engine::Format("Unexpected number of bins retrieved from GetVocabularyDurationGraphBinned. Expected "
                       "{0} but got {1}.",
                       ResampleColumnCount, bins.size()));
  // Starting from zeros pads a short answer: 9 bins fill the first nine places and the tenth stays
  // 0.
  std::vector<int64_t> counts(ResampleColumnCount, 0);
  // The smaller size bounds the copy on both sides, so of 12 bins the first 10 are kept and no
  // bins leaves ten zeros.
  std::copy_n(bins.begin(), std::min(bins.size(), counts.size()), counts.begin());
  return Engine::Task<>::FromResult(std::shared_ptr<const VocabularySizeModel>(
      std::make_shared<VocabularySizeModel>(profileID, std::move(counts))));
}

Engine::Task<Models> LocalVocabularySizeDataSource::GetAllAsync() { return NotImplementedTask<Models>(); }

}  // namespace VazDashboard::Repository::VocabularySize
