#pragma once
// The source of the keyword statistics of one child in one program, subprogram and lesson over a
// period, for the reading portfolio and the schedule page.
#include <memory>
#include <optional>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/programdetail/ProgramProgressDetailModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"
#include "records/database/DataRecords.h"

namespace VazDashboard::Repository::ProgramProgressDetail {

using Detail = std::shared_ptr<const Model::ProgramProgressDetailModel>;

class IProgramProgressDetailDataSource {
 public:
  virtual ~IProgramProgressDetailDataSource() = default;
  // Lesson 0 stands for every lesson.
  virtual Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key,
                                        const std::optional<std::string>& subprogram, int lessonNumber,
                                        std::optional<Engine::DateTime> from,
                                        std::optional<Engine::DateTime> until) = 0;
};

}  // namespace VazDashboard::Repository::ProgramProgressDetail
