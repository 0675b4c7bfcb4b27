/*
 * Makes up a falling ten-value vocabulary curve for a profile by drawing a start and an end value
 * and easing from one to the other.
 */
#include "dashboard/data/vocabulary/RandomVocabularySizeDataSource.h"

#include <cmath>

#include "dashboard/data/base/NotImplementedTask.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"
#include "platform/runtime/Random.h"

namespace VazDashboard::Repository::VocabularySize {

using Model::VocabularySizeModel;

using Models = std::vector<std::shared_ptr<const VocabularySizeModel>>;

Engine::Task<Models> RandomVocabularySizeDataSource::GetAllAsync() { return NotImplementedTask<Models>(); }

Engine::Task<std::shared_ptr<const VocabularySizeModel>> RandomVocabularySizeDataSource::GetAsync(
    const std::string& profileID) {
  // Seeding from the id right before the draws gives a profile the same curve on each call; the
  // order of the two draws matters too.
  Engine::Random::InitState(static_cast<int>(Model::ProfileProgramID::TextHash(profileID)));
  const int start = Engine::Random::Range(Minimum, Maximum);
  // The upper bound is exclusive, so the end is 0 to 40 and the start 41 to 250, and the curve
  // cannot rise.
  const int end = Engine::Random::Range(0, Minimum);
  std::vector<int64_t> counts;
  for (int i = 0; i < 10; ++i) {
    // t runs from 0 at i = 0 to 0.999 at i = 9. With start 100 and end 20, i = 5 gives t = 0.875
    // and a count of 30.
    const float t = std::pow(i / 10.0f - 1.0f, 3.0f) + 1.0f;                            // cubic ease-out
    counts.push_back(static_cast<int64_t>(std::nearbyint(start + (end - start) * t)));  // halves to even
  }
  return Engine::Task<>::FromResult(std::shared_ptr<const VocabularySizeModel>(
      std::make_shared<VocabularySizeModel>(profileID, std::move(counts))));
}

}  // namespace VazDashboard::Repository::VocabularySize
