/*
 * Combines a program's statistics row with its optional completion row into one progress model.
 * The caller supplies the profile ID and display order.
 */
#include "dashboard/data/programprogress/ProgramProgressMapper.h"

#include "dashboard/data/base/ProgramProgressModel.h"
#include "engine/debug/Debug.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Mappers {

Model::ProgramProgressModel ProgramProgressMapper::ToModel(const ::VeskData::ProgramStatistics& statistics,
                                                           const std::string& profileID,
                                                           const ::VeskData::ProgramCompletion* completion,
                                                           int order) {
  int activityCount = 0, completedActivityCount = 0;
  if (!completion) {
    Debug::LogWarning(
        "VeskData.ProgramCompletion object is null. Going to set activity count and completed activity count "
        "to 0.");
  } else {
    // Non-negative counts that fit an int pass through unchanged, so 10 stays 10.
    activityCount = static_cast<int>(static_cast<uint32_t>(completion->TotalActivityCount));
    completedActivityCount = static_cast<int>(static_cast<uint32_t>(completion->CompletedActivityCount));
  }
  std::string programID = statistics.program;
  // The completion's name is used only when the statistics row has an empty one.
  // `LocalProfileProgressDataSource` already skips such rows.
  if (programID.empty() && completion) programID = completion->Program;
  // The counts are matched by position, so swapping two would still compile. Memorized words fill
  // the slot the mock source calls `quized`.
  return Model::ProgramProgressModel(profileID, programID, order, statistics.programWordsCount,
                                     statistics.exposedWordsCount, statistics.memorizedWordsCount,
                                     statistics.proficientWordsCount, activityCount, completedActivityCount);
}

}  // namespace VazDashboard::Mappers
