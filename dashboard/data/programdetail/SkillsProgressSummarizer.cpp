/*
 * Turns a key's word statistics and handwriting records into four scores between 0 and 1. The
 * getters all go through `ScoresOf`, which returns stored scores or starts one load and stores the
 * result when it arrives. The keyword scheduler at the end passes schedule changes to the records
 * for the current profile.
 */
#include "dashboard/data/programdetail/SkillsProgressSummarizer.h"

#include <algorithm>

#include "core/logging/Logging.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/Proficiency.h"
#include "dashboard/data/keywords/VeskDataKeywordScheduler.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programdetail/DefaultKeywordProficiencyGrouper.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "platform/runtime/Reflection.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Services {

using Model::Proficiency;

// Fills three of the four scores; writing stays 0 until `ScoresOf` sets it. With 4 words, 3 heard,
// 2 read and 1 practised, the result is 0.75, 0.5 and 0.25.
SkillsProgressSummarizer::Scores SkillsProgressSummarizer::Compute(
    const Model::ProgramProgressDetailModel& detail) {
  Scores result;
  const auto& words = detail.WordStats;
  if (words.empty()) return result;
  int heard = 0, read = 0, practised = 0;
  for (const auto& word : words) {
    if (word.ExposedAudioCount > 0) ++heard;
    if (word.ExposedTextCount > 0) ++read;
    const auto level = DefaultKeywordProficiencyGrouper::ProficiencySelector(word);
    if (level == Proficiency::Practiced || level == Proficiency::Proficient) ++practised;
  }
  const auto share = [](double part, double whole) {
    return static_cast<float>(whole > 0 ? part / whole : 0);
  };
  const double n = static_cast<double>(words.size());
  result.listening = share(heard, n);
  result.reading = share(read, n);
  result.speaking = share(practised, n);
  return result;
}

// The share of the child's traced strokes that were right; 0 for a child who never wrote.
float SkillsProgressSummarizer::WritingOf(const Model::ProfileProgramID& key) const {
  // Only the profile is used, so a child has the same writing score in every program.
  if (!records || !key.ProfileID() || key.ProfileID()->empty()) return 0;
  std::int64_t right = 0, all = 0;
  try {
    for (const auto& [category, stats] :
         records->GetHandwritingStatistics(key.ProfileID(), std::nullopt, std::nullopt)) {
      // Negative counts are treated as 0, which keeps the share between 0 and 1. With 30 right and
      // 10 wrong it is 30/40 = 0.75.
      right += std::max<std::int64_t>(stats.Correct, 0);
      all += std::max<std::int64_t>(stats.Correct, 0) + std::max<std::int64_t>(stats.Incorrect, 0);
    }
  } catch (const std::exception& e) {
    Utils::Logging::LogException(e);
    return 0;
  }
  return all > 0 ? static_cast<float>(static_cast<double>(right) / static_cast<double>(all)) : 0.0f;
}

SkillsProgressSummarizer::Scores SkillsProgressSummarizer::ScoresOf(const Model::ProfileProgramID& key) {
  const std::pair<std::string, std::string> id{key.ProfileID().value_or(""), key.ProgramID().value_or("")};
  if (auto found = scores.find(id); found != scores.end()) return found->second;
  // The insert marks the key as loading, so asking again before the answer arrives returns zeros
  // without a second load.
  if (!repository || !loading.insert(id).second) return {};
  std::weak_ptr<int> alive = lifetime;
  auto answering = std::make_shared<bool>(true);  // an answer at once is returned, not announced
  auto done = [this, alive, id, key, answering](const Repository::ProgramProgressDetail::Detail& detail) {
    // The callback holds a raw `this`, so this check must come before any member is touched.
    if (alive.expired()) return;
    loading.erase(id);
    // A null detail is stored as zeros too, so the key counts as answered and is not loaded again.
    scores[id] = detail ? Compute(*detail) : Scores{};
    scores[id].writing = WritingOf(key);
    if (Updated && !*answering) Updated(key);
  };
  try {
    ExecuteAsync(repository->GetAsync(key, std::nullopt, 0, std::nullopt, std::nullopt), done);
  } catch (const std::exception& e) {
    // Clearing the mark lets a later ask try the load again.
    loading.erase(id);
    Utils::Logging::LogException(e);
  }
  *answering = false;
  // If the load completed during the call, its scores are already here and are returned at once.
  if (auto found = scores.find(id); found != scores.end()) return found->second;
  return {};
}

// The profile ID is read on each call, so the change goes to whichever profile is current then.
void VeskDataKeywordScheduler::AddToSchedule(const std::vector<std::string>& keywords) {
  veskData->AddReteachToSchedule(profiles->ProfileID()->Value(), keywords);
}

void VeskDataKeywordScheduler::RemoveFromSchedule(const std::vector<std::string>& keywords) {
  veskData->RemoveFromSchedule(profiles->ProfileID()->Value(), keywords);
}

}  // namespace VazDashboard::Services
