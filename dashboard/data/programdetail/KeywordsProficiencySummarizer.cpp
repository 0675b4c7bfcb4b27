/*
 * Counts a child's keywords at one proficiency level. Each public method picks a level and hands
 * it to Count, which fetches the detail from the repository and applies the same level rule that
 * the keyword groups use, so counts and groups agree.
 */
#include "dashboard/data/programdetail/KeywordsProficiencySummarizer.h"

#include "core/logging/Logging.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/Proficiency.h"
#include "dashboard/data/programdetail/DefaultKeywordProficiencyGrouper.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Services {

using Model::Proficiency;

Engine::Task<int> KeywordsProficiencySummarizer::Count(const Model::ProfileProgramID& key,
                                                       Proficiency level) {
  // No subprogram, lesson 0 and an open period together ask for the program's whole record.
  return Then(repository->GetAsync(key, std::nullopt, 0, std::nullopt, std::nullopt),
              [key, level](const Repository::ProgramProgressDetail::Detail& detail) {
                // A missing record is logged and counted as 0, so to the caller it looks the same
                // as having no such keywords; just the log tells them apart. The lambda copies the
                // key and level, since the caller's reference may be gone when the task ends.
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

Engine::Task<int> KeywordsProficiencySummarizer::GetNewKeywordCount(const Model::ProfileProgramID& key) {
  // Words already met but not yet tested; words at level New are left out.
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

}  // namespace VazDashboard::Services
