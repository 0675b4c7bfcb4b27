#pragma once
// Fixed sample program progress detail for the mock mode and the tests.
#include <optional>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"
#include "records/database/DataRecords.h"

namespace VazDashboard::Repository::ProgramProgressDetail {

// The fixed seven-word sample.
class MockProgramProgressDetailDataSource final : public IProgramProgressDetailDataSource {
 public:
  Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key,
                                const std::optional<std::string>& subprogram, int lessonNumber,
                                std::optional<Engine::DateTime> from,
                                std::optional<Engine::DateTime> until) override;
};

}  // namespace VazDashboard::Repository::ProgramProgressDetail
