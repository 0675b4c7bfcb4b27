/*
 * The score source declared here shares ownership of the learning records and answers each request
 * through them.
 */
#pragma once
// Program score read from the learning records.
#include <memory>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/programscore/IProgramScoreDataSource.h"
#include "platform/runtime/Task.h"
#include "records/database/DataRecords.h"

namespace VeskData {
// A forward declaration is enough for the shared_ptr member; code that calls the records needs the
// full interface.
class IVeskData;
}

namespace VazDashboard::Repository::ProgramScore {

class LocalProgramScoreDataSource final : public IProgramScoreDataSource {
 public:
  explicit LocalProgramScoreDataSource(std::shared_ptr<::VeskData::IVeskData> veskData)
      : veskData(std::move(veskData)) {}
  Engine::Task<ProgramScores> GetAllAsync(const std::string& profileID) override;

 private:
  std::shared_ptr<::VeskData::IVeskData> veskData;
};

}  // namespace VazDashboard::Repository::ProgramScore
