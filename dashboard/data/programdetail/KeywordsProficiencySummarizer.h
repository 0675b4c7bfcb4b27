/*
 * Offers keyword counts by proficiency level for one child and program, as tasks that finish when
 * the detail has been fetched. The public methods differ just in the level they pass to the
 * private Count, and the class stores no counts, so each call asks the repository again.
 */
#pragma once
// The keywords proficiency summarizer (with `IKeywordsProficiencySummarizer`).
#include <memory>

#include "dashboard/data/base/Proficiency.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::ProgramProgressDetail {
// Declared without its header, as a shared_ptr member needs no complete type; the source file
// includes the full definition to call it.
class IProgramProgressDetailRepository;
}

namespace VazDashboard::Services {

class IKeywordsProficiencySummarizer {
 public:
  virtual ~IKeywordsProficiencySummarizer() = default;
  // Keywords at level Exposed.
  virtual Engine::Task<int> GetNewKeywordCount(const Model::ProfileProgramID& key) = 0;
  // Keywords at level Practiced.
  virtual Engine::Task<int> GetShortTermKeywordCount(const Model::ProfileProgramID& key) = 0;
  // Keywords at level Proficient.
  virtual Engine::Task<int> GetLongTermKeywordCountAsync(const Model::ProfileProgramID& key) = 0;
  // The same as the long-term count.
  virtual Engine::Task<int> GetTotalKeywordCount(const Model::ProfileProgramID& key) = 0;
};

class KeywordsProficiencySummarizer final : public IKeywordsProficiencySummarizer {
 public:
  // The repository must not be null, because Count uses it without a check.
  explicit KeywordsProficiencySummarizer(
      std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> repository)
      : repository(std::move(repository)) {}
  Engine::Task<int> GetNewKeywordCount(const Model::ProfileProgramID& key) override;
  Engine::Task<int> GetShortTermKeywordCount(const Model::ProfileProgramID& key) override;
  Engine::Task<int> GetLongTermKeywordCountAsync(const Model::ProfileProgramID& key) override;
  Engine::Task<int> GetTotalKeywordCount(const Model::ProfileProgramID& key) override;

 private:
  // Gives 0, not an error, when the repository has no detail for the key.
  Engine::Task<int> Count(const Model::ProfileProgramID& key, Model::Proficiency level);
  std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> repository;
};

}  // namespace VazDashboard::Services
