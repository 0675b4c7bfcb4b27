#pragma once
// How far each learning program has come for a child (keywords met, memorised and mastered;
// activities played) and each program's scores with the medal earned: local sources over the
// learning records, fixed samples for the mock mode, their repositories and mappers. The local and
// sample sources compute on the calling thread and return completed tasks.
#include <string>

#include "dashboard/data/base/ProgramProgressModel.h"
#include "records/database/DataRecords.h"

namespace VazDashboard::Mappers {

class ProgramProgressMapper {
 public:
  // Without a completion row both activity counts are 0 (with a warning); the program id is the
  // statistics row's, else the completion row's.
  static Model::ProgramProgressModel ToModel(const ::VeskData::ProgramStatistics& statistics,
                                             const std::string& profileID,
                                             const ::VeskData::ProgramCompletion* completion, int order);
};

}  // namespace VazDashboard::Mappers
