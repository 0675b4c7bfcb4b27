/*
 * Declares the detail source that answers from the learning records. It holds shared ownership of
 * the records object handed to its constructor and queries it on each `GetAsync` call.
 */
#pragma once
// Program progress detail read from the learning records.
#include <memory>
#include <optional>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"
#include "records/database/DataRecords.h"

namespace VeskData {
// A forward declaration is enough here, since this header only holds a shared pointer to the type;
// the .cpp includes the full definition.
class IVeskData;
}

namespace VazDashboard::Repository::ProgramProgressDetail {

class LocalProgramProgressDetailDataSource final : public IProgramProgressDetailDataSource {
 public:
  explicit LocalProgramProgressDetailDataSource(std::shared_ptr<::VeskData::IVeskData> veskData)
      : veskData(std::move(veskData)) {}
  Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key,
                                const std::optional<std::string>& subprogram, int lessonNumber,
                                std::optional<Engine::DateTime> from,
                                std::optional<Engine::DateTime> until) override;

 private:
  // Must not be null: `GetAsync` uses it without a check.
  std::shared_ptr<::VeskData::IVeskData> veskData;
};

}  // namespace VazDashboard::Repository::ProgramProgressDetail
