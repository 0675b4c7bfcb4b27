/*
 * Puts an interface between users of program progress detail and the source that supplies it. The
 * concrete repository forwards each request unchanged and keeps no results, so whether repeated
 * calls are cheap depends on the source behind it.
 */
#pragma once
// The repository of program progress detail (with `IProgramProgressDetailRepository`).
#include <memory>
#include <optional>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"
#include "records/database/DataRecords.h"

namespace VazDashboard::Repository::ProgramProgressDetail {

class IProgramProgressDetailRepository {
 public:
  virtual ~IProgramProgressDetailRepository() = default;
  // Lesson 0 and empty optionals stand for "no restriction" in the source that reads the learning
  // records. A caller that wants the whole program passes nullopt, 0, nullopt, nullopt, as
  // `SkillsProgressSummarizer` does.
  virtual Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key,
                                        const std::optional<std::string>& subprogram, int lessonNumber,
                                        std::optional<Engine::DateTime> from,
                                        std::optional<Engine::DateTime> until) = 0;
};

class ProgramProgressDetailRepository final : public IProgramProgressDetailRepository {
 public:
  // The source must not be null, because `GetAsync` calls through it without a check.
  explicit ProgramProgressDetailRepository(std::shared_ptr<IProgramProgressDetailDataSource> source)
      : source(std::move(source)) {}
  Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key,
                                const std::optional<std::string>& subprogram, int lessonNumber,
                                std::optional<Engine::DateTime> from,
                                std::optional<Engine::DateTime> until) override {
    return source->GetAsync(key, subprogram, lessonNumber, from, until);
  }

 private:
  std::shared_ptr<IProgramProgressDetailDataSource> source;
};

}  // namespace VazDashboard::Repository::ProgramProgressDetail
