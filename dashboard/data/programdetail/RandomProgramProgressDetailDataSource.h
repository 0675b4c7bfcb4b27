#pragma once
// Random program progress detail for the mock mode.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"
#include "records/database/DataRecords.h"

namespace VazDashboard::Repository::ProgramProgressDetail {

// A random sample per key, made once and then returned for every call of that key.
class RandomProgramProgressDetailDataSource final : public IProgramProgressDetailDataSource {
 public:
  static constexpr int MaxExposeCount = 50;
  static const std::vector<std::string>& RandomKeywords();
  Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key,
                                const std::optional<std::string>& subprogram, int lessonNumber,
                                std::optional<Engine::DateTime> from,
                                std::optional<Engine::DateTime> until) override;

 private:
  std::unordered_map<Model::ProfileProgramID, Detail> generated;
};

}  // namespace VazDashboard::Repository::ProgramProgressDetail
