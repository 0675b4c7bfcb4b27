/*
 * Reads one program's word statistics from the learning records and wraps them in a detail model.
 * The query runs to its end inside the call, so the task handed back is already completed. The
 * second namespace turns a vocabulary lookup that yields null into an empty model.
 */
#include "dashboard/data/programdetail/LocalProgramProgressDetailDataSource.h"

#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"
#include "dashboard/data/vocabulary/VocabularySizeRepository.h"
#include "dashboard/data/vocabulary/WordStatisticsMapper.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::ProgramProgressDetail {

using Model::ProgramProgressDetailModel;

Engine::Task<Detail> LocalProgramProgressDetailDataSource::GetAsync(
    const Model::ProfileProgramID& key, const std::optional<std::string>& subprogram, int lessonNumber,
    std::optional<Engine::DateTime> from, std::optional<Engine::DateTime> until) {
  // Lesson 0 means no lesson filter: 0 is passed as nullopt, while 3 is passed as 3. The other
  // optional arguments go through unchanged.
  const auto rows = veskData->GetWordsStatisticsByProgram(
      key.ProgramID(), subprogram, lessonNumber == 0 ? std::nullopt : std::optional<int32_t>(lessonNumber),
      key.ProfileID(), std::nullopt, from, until);
  return Engine::Task<>::FromResult(Detail(std::make_shared<ProgramProgressDetailModel>(
      key.ToString(), Mappers::WordStatisticsMapper::ToModels(rows))));
}

}  // namespace VazDashboard::Repository::ProgramProgressDetail

namespace VazDashboard::Repository::VocabularySize {

using Model::VocabularySizeModel;

Engine::Task<std::shared_ptr<const VocabularySizeModel>> VocabularySizeRepository::GetVocabulary(
    const std::string& profileID) {
  // The profile ID is captured by value because the continuation may run after the caller's string
  // is gone.
  return Then(
      GetAsync(profileID, false), [profileID](const std::shared_ptr<const VocabularySizeModel>& model) {
        // A null answer becomes a model with this profile ID and no sizes, so callers need no null
        // check on a successful result.
        return model ? model : std::make_shared<const VocabularySizeModel>(profileID, std::vector<int64_t>{});
      });
}

}  // namespace VazDashboard::Repository::VocabularySize
