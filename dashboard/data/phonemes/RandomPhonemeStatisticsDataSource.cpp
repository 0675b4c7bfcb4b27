/*
 * Makes up phoneme statistics that look random but repeat for the same profile id and the same
 * list of phonemes. The first request for a profile seeds the generator from the id, draws two
 * values per configured phoneme and keeps the model; later requests get that same object back.
 */
#include "dashboard/data/phonemes/RandomPhonemeStatisticsDataSource.h"

#include <algorithm>

#include "core/storage/IStorage.h"
#include "dashboard/data/base/NotImplementedTask.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/configuration/PhonemeConfigRegistry.h"
#include "dashboard/data/configuration/PhonemeModel.h"
#include "dashboard/data/phonemes/PhonemeStatisticsModel.h"
#include "platform/runtime/Random.h"

namespace VazDashboard::Repository::PhonemeStatistics {

Engine::Task<std::vector<Statistics>> RandomPhonemeStatisticsDataSource::GetAllAsync() {
  return NotImplementedTask<std::vector<Statistics>>();
}

Engine::Task<Statistics> RandomPhonemeStatisticsDataSource::GetAsync(const std::string& profileID) {
  if (auto found = made.find(profileID); found != made.end())
    return Engine::Task<>::FromResult(found->second);
  // Must come before the first draw: without a new seed the values would depend on what was drawn
  // earlier.
  Engine::Random::InitState(static_cast<int>(Model::ProfileProgramID::TextHash(profileID)));
  auto model = std::make_shared<PhonemeStatisticsModel>(profileID);
  for (const auto& config : phonemes->GetAll()) {
    Model::PhonemeModel phoneme(config);
    // Read only while the model is made, so later schedule changes do not update a kept model.
    phoneme.IsScheduled = scheduler->IsPhonemeScheduled(profileID, config->IPA());
    // Strength is drawn before weakness; swapping the two lines would change the values each
    // profile gets.
    phoneme.Strength = Engine::Random::Value();
    phoneme.Weakness = Engine::Random::Value();
    model->Phonemes.push_back(std::move(phoneme));
  }
  made.emplace(profileID, model);
  return Engine::Task<>::FromResult(model);
}

}  // namespace VazDashboard::Repository::PhonemeStatistics
