/*
 * Keeps each profile's scheduled phonemes and builds the per-phoneme statistics that show them.
 * The scheduler works on lists cached in memory, loaded through ListOf and written back by Save
 * after an add or remove. Both data sources walk the configured phonemes in order, ask the
 * scheduler about each and return an already completed task. The local one scales recorded
 * numbers, the random one draws them.
 */
#include "dashboard/data/PhonemeStatistics.h"

#include <algorithm>

#include "core/storage/IStorage.h"
#include "dashboard/data/PhonemeConfigRegistry.h"
#include "dashboard/data/ProfileProgramID.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Random.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Services {

// The reference points into a std::map, so it stays valid when other profiles are loaded later.
// Callers turn away an empty id first.
std::vector<std::string>& PhonemeSchedulerService::ListOf(const std::string& profileID) {
  if (auto found = scheduledPhonemes.find(profileID); found != scheduledPhonemes.end()) return found->second;
  ScheduledPhonemesData data;
  bool read = false;
  try {
    read = storage->TryGetData(profileID, data);
  } catch (const std::exception&) {
    read = false;  // an entry that does not parse is no entry
  }
  // The flag decides, not the contents: a read that threw halfway may have left phonemes in data,
  // and these are dropped. An empty result is cached too, so storage is not asked again.
  return scheduledPhonemes[profileID] = read ? std::move(data.phonemes) : std::vector<std::string>{};
}

void PhonemeSchedulerService::Save() {
  // Covers the profiles loaded so far; entries of others are not touched here.
  for (const auto& [profile, phonemes] : scheduledPhonemes)
    if (!profile.empty()) storage->SetData(profile, false, ScheduledPhonemesData{profile, phonemes});
  storage->Save();
}

// No profile selected yet (the page is shown before the host posts the id): nothing is scheduled and
// nothing is stored.
bool PhonemeSchedulerService::IsPhonemeScheduled(const std::string& profileID, const std::string& phoneme) {
  if (profileID.empty()) return false;
  const auto& list = ListOf(profileID);
  return std::find(list.begin(), list.end(), phoneme) != list.end();
}

void PhonemeSchedulerService::AddPhoneme(const std::string& profileID, const std::string& phoneme) {
  if (profileID.empty()) return;
  auto& list = ListOf(profileID);
  // A phoneme already listed is not added twice, though the save below still runs.
  if (std::find(list.begin(), list.end(), phoneme) == list.end()) list.push_back(phoneme);
  Save();
}

void PhonemeSchedulerService::RemovePhoneme(const std::string& profileID, const std::string& phoneme) {
  if (profileID.empty()) return;
  auto& list = ListOf(profileID);
  if (auto at = std::find(list.begin(), list.end(), phoneme); at != list.end()) list.erase(at);
  Save();
}

}  // namespace VazDashboard::Services

namespace VazDashboard::Repository::PhonemeStatistics {

// The error travels inside the task, so it appears when the result is taken and not at the call.
static Engine::Task<std::vector<Statistics>> NotImplemented() {
  return Engine::Task<>::FromException<std::vector<Statistics>>(std::make_exception_ptr(
      Engine::NotImplementedException("The method or operation is not implemented.")));
}

Engine::Task<Statistics> LocalPhonemeStatisticsDataSource::GetAsync(const std::string& profileID) {
  // Fetched first because GetAll checks the keys: an unset or repeated IPA throws here, straight
  // from the call, before any records are read.
  const auto& configs = phonemes->GetAll();
  const auto rows = veskData->GetPhonicsStatistics(profileID, std::nullopt, std::nullopt);
  int64_t maxStrength = 0, maxWeakness = 0;
  // Takes in symbols that have no configuration as well, so the highest value may belong to a
  // phoneme that is not listed.
  for (const auto& [symbol, row] : rows) {
    maxStrength = std::max(maxStrength, row.Strength);
    maxWeakness = std::max(maxWeakness, row.Weakness);
  }
  auto model = std::make_shared<PhonemeStatisticsModel>(profileID);
  for (const auto& config : configs) {
    Model::PhonemeModel phoneme(config);
    // A phoneme without a record stays in the model with both values at 0.
    if (const auto* row = rows.TryGet(config->IPA())) {
      // With strengths 3 and 12 the results are 0.25 and 1. The casts matter, as integer division
      // would turn 3/12 into 0, and the check avoids dividing by a maximum of 0.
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
  return NotImplemented();
}
Engine::Task<std::vector<Statistics>> RandomPhonemeStatisticsDataSource::GetAllAsync() {
  return NotImplemented();
}

Engine::Task<Statistics> RandomPhonemeStatisticsDataSource::GetAsync(const std::string& profileID) {
  if (auto found = made.find(profileID); found != made.end())
    return Engine::Task<>::FromResult(found->second);
  // Seeding from the profile id ties the numbers to the profile. Strength is drawn before Weakness
  // in configuration order, so reordering either changes them.
  Engine::Random::InitState(static_cast<int>(Model::ProfileProgramID::TextHash(profileID)));
  auto model = std::make_shared<PhonemeStatisticsModel>(profileID);
  for (const auto& config : phonemes->GetAll()) {
    Model::PhonemeModel phoneme(config);
    phoneme.IsScheduled = scheduler->IsPhonemeScheduled(profileID, config->IPA());
    phoneme.Strength = Engine::Random::Value();
    phoneme.Weakness = Engine::Random::Value();
    model->Phonemes.push_back(std::move(phoneme));
  }
  // Stored only once complete, so an exception above leaves no half-filled model behind.
  made.emplace(profileID, model);
  return Engine::Task<>::FromResult(model);
}

}  // namespace VazDashboard::Repository::PhonemeStatistics
