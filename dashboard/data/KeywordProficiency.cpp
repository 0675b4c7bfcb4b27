/*
 * Sorts keywords into proficiency levels from their exposure and quiz counts, and builds groups,
 * counts and skill scores on that one rule. The grouper works directly on a list of words, while
 * the two summarizers first fetch a program's progress details from the repository. Skill scores
 * are cached per profile and program and announced when they arrive later, whereas level counts
 * are fetched again for each call. The schedulers at the end pass keywords on for the selected
 * profile or just log them.
 */
#include "dashboard/data/KeywordProficiency.h"

#include <algorithm>
#include <array>

#include "core/logging/Logging.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/ProfileInformation.h"
#include "dashboard/data/WordStatistics.h"
#include "engine/debug/Debug.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::shared_ptr<const KeywordGroupModel>& KeywordGroupModel::Empty() {
  static const auto empty = std::make_shared<const KeywordGroupModel>(
      Model::Proficiency::All, std::string(), Engine::Color(0, 0, 0, 0), std::vector<WordStatisticsModel>{});
  return empty;
}

}  // namespace VazDashboard::Model

namespace VazDashboard::Services {

using Model::Proficiency;

// The tests run from the highest level down and the first match wins. A rate of 0.8 with a streak
// of 4 is Proficient; with a streak of 3 the same word is Practiced if it was quizzed at least
// once.
Proficiency DefaultKeywordProficiencyGrouper::ProficiencySelector(const Model::WordStatisticsModel& word) {
  if (word.CorrectRate() >= 0.8f && word.CorrectStreak > 3) return Proficiency::Proficient;
  if (word.QuizedTotalCount >= 1) return Proficiency::Practiced;
  if (word.ExposedTotalCount >= 1) return Proficiency::Exposed;
  return Proficiency::New;
}

std::string DefaultKeywordProficiencyGrouper::ProficiencyToTitle(Proficiency level) {
  switch (level) {
    case Proficiency::Proficient:
      return "PROFICIENCY_PROFICIENT";
    case Proficiency::Practiced:
      return "PROFICIENCY_PRACTICED";
    case Proficiency::Exposed:
      return "PROFICIENCY_EXPOSED";
    case Proficiency::New:
      return "PROFICIENCY_NEW";
    // All has no title of its own and ends up here.
    default:
      return {};
  }
}

// All is fully transparent; the other levels share one opaque colour.
Engine::Color DefaultKeywordProficiencyGrouper::ProficiencyToColor(Proficiency level) {
  if (level == Proficiency::All) return Engine::Color(0, 0, 0, 0);
  return Engine::Color(Engine::Color32(79, 196, 237, 255));
}

std::vector<Model::KeywordGroupModel> DefaultKeywordProficiencyGrouper::Group(
    const std::vector<Model::WordStatisticsModel>& words) {
  // Indexed by the level's number, 0 to 4. Slot 0 belongs to All and stays empty, because the
  // selector never returns it. A level with a higher number would need a larger array.
  std::array<std::vector<Model::WordStatisticsModel>, 5> byLevel;
  for (const auto& word : words) byLevel[static_cast<int>(ProficiencySelector(word))].push_back(word);
  std::vector<Model::KeywordGroupModel> groups;
  // Relies on the levels being numbered without gaps from Proficient to New; this order is also
  // the order of the groups.
  for (int level = static_cast<int>(Proficiency::Proficient); level <= static_cast<int>(Proficiency::New);
       ++level) {
    if (byLevel[level].empty()) continue;
    const auto p = static_cast<Proficiency>(level);
    groups.emplace_back(p, ProficiencyToTitle(p), ProficiencyToColor(p), std::move(byLevel[level]));
  }
  return groups;
}

// With 4 keywords, 3 heard, 2 read and 1 practised give 0.75, 0.5 and 0.25; 7 right answers out of
// 10 asked give a writing score of 0.7. No keywords leave all four scores at 0.
SkillsProgressSummarizer::Scores SkillsProgressSummarizer::Compute(const Model::ProgramProgressDetailModel& detail) {
  Scores result;
  const auto& words = detail.WordStats;
  if (words.empty()) return result;
  int heard = 0, read = 0, practised = 0;
  // Summed in 64 bits so that many int counts cannot overflow the total.
  std::int64_t asked = 0, right = 0;
  for (const auto& word : words) {
    if (word.ExposedAudioCount > 0) ++heard;
    if (word.ExposedTextCount > 0) ++read;
    const auto level = DefaultKeywordProficiencyGrouper::ProficiencySelector(word);
    if (level == Proficiency::Practiced || level == Proficiency::Proficient) ++practised;
    asked += std::max(word.QuizedTotalCount, 0);
    // Right answers are held between 0 and the number asked, so the writing share stays within 0
    // to 1: 5 right out of 3 asked counts as 3. The inner max keeps the upper bound from falling
    // below the lower one, which clamp requires.
    right += std::clamp(word.QuizedCorrectCount, 0, std::max(word.QuizedTotalCount, 0));
  }
  // Keywords that were never quizzed give a whole of 0, which yields 0 instead of a division by
  // zero.
  const auto share = [](double part, double whole) { return static_cast<float>(whole > 0 ? part / whole : 0); };
  const double n = static_cast<double>(words.size());
  result.listening = share(heard, n);
  result.reading = share(read, n);
  result.speaking = share(practised, n);
  result.writing = share(static_cast<double>(right), static_cast<double>(asked));
  return result;
}

// Answers from the cache when it can; otherwise it starts one load and returns zeros unless the
// load finishes within this call.
SkillsProgressSummarizer::Scores SkillsProgressSummarizer::ScoresOf(const Model::ProfileProgramID& key) {
  const std::pair<std::string, std::string> id{key.ProfileID().value_or(""), key.ProgramID().value_or("")};
  if (auto found = scores.find(id); found != scores.end()) return found->second;
  // The insert fails when a load for this key is already under way, so the four score getters
  // asked in a row start only one.
  if (!repository || !loading.insert(id).second) return {};
  std::weak_ptr<int> alive = lifetime;
  auto answering = std::make_shared<bool>(true);  // an answer at once is returned, not announced
  auto done = [this, alive, id, key, answering](const Repository::ProgramProgressDetail::Detail& detail) {
    // The callback holds a plain this pointer, so the lifetime token is checked before any member
    // is touched.
    if (alive.expired()) return;
    loading.erase(id);
    // Missing details are stored as zeros, so the key is not loaded again. Storing comes before
    // the announcement, so a listener that asks at once finds the scores.
    scores[id] = detail ? Compute(*detail) : Scores{};
    if (Updated && !*answering) Updated(key);
  };
  try {
    ExecuteAsync(repository->GetAsync(key, std::nullopt, 0, std::nullopt, std::nullopt), done);
  } catch (const std::exception& e) {
    // Takes the key off the loading set so that a later ask can try again.
    loading.erase(id);
    Utils::Logging::LogException(e);
  }
  *answering = false;
  // The callback may already have run inside the call above, in which case its scores are returned
  // now.
  if (auto found = scores.find(id); found != scores.end()) return found->second;
  return {};
}

// Counts the keywords exactly at the given level, not those above it: the Practiced count leaves
// out Proficient ones. Null details are logged and count as 0.
Engine::Task<int> KeywordsProficiencySummarizer::Count(const Model::ProfileProgramID& key,
                                                       Proficiency level) {
  return Then(repository->GetAsync(key, std::nullopt, 0, std::nullopt, std::nullopt),
              [key, level](const Repository::ProgramProgressDetail::Detail& detail) {
                if (!detail) {
                  Utils::Logging::LogError("Failed to get detailed progress info for profile ID [" +
                                           key.ProfileID().value_or("") + "], program ID [" +
                                           key.ProgramID().value_or("") +
                                           "].IProgramProgressDetailRepository returned a null result.");
                  return 0;
                }
                int count = 0;
                for (const auto& word : detail->WordStats)
                  if (DefaultKeywordProficiencyGrouper::ProficiencySelector(word) == level) ++count;
                return count;
              });
}

// Keywords at level New, neither quizzed nor exposed, are not part of this count.
Engine::Task<int> KeywordsProficiencySummarizer::GetNewKeywordCount(const Model::ProfileProgramID& key) {
  return Count(key, Proficiency::Exposed);
}
Engine::Task<int> KeywordsProficiencySummarizer::GetShortTermKeywordCount(
    const Model::ProfileProgramID& key) {
  return Count(key, Proficiency::Practiced);
}
Engine::Task<int> KeywordsProficiencySummarizer::GetLongTermKeywordCountAsync(
    const Model::ProfileProgramID& key) {
  return Count(key, Proficiency::Proficient);
}
Engine::Task<int> KeywordsProficiencySummarizer::GetTotalKeywordCount(const Model::ProfileProgramID& key) {
  return Count(key, Proficiency::Proficient);
}

// The profile is read at each call, so a change of selection applies from the next call on.
void VeskDataKeywordScheduler::AddToSchedule(const std::vector<std::string>& keywords) {
  veskData->AddReteachToSchedule(profiles->ProfileID()->Value(), keywords);
}

void VeskDataKeywordScheduler::RemoveFromSchedule(const std::vector<std::string>& keywords) {
  veskData->RemoveFromSchedule(profiles->ProfileID()->Value(), keywords);
}

void MockKeywordScheduler::AddToSchedule(const std::vector<std::string>& keywords) {
  for (const auto& keyword : keywords) Debug::Log(keyword + " scheduled.");
}

void MockKeywordScheduler::RemoveFromSchedule(const std::vector<std::string>& keywords) {
  for (const auto& keyword : keywords) Debug::Log(keyword + " unscheduled.");
}

}  // namespace VazDashboard::Services
