/*
 * Joins two record queries into one progress model per profile: completion rows are indexed by
 * program first, then each statistics row looks up its match and is mapped. Statistics decide
 * which programs appear, so a program with completion rows alone is left out. The last namespace
 * maps a profile's program scores in a similar way.
 */
#include "dashboard/data/programprogress/LocalProfileProgressDataSource.h"

#include <map>

#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/programprogress/ProfileProgressModel.h"
#include "dashboard/data/programprogress/ProgramProgressMapper.h"
#include "dashboard/data/programscore/IProgramScoreDataSource.h"
#include "dashboard/data/programscore/LocalProgramScoreDataSource.h"
#include "dashboard/data/programscore/ProgramScoreMapper.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Text.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::ProgramProgress {

using Model::ProfileProgressModel;
using Model::ProgramProgressModel;

Engine::Task<std::shared_ptr<const ProfileProgressModel>> LocalProfileProgressDataSource::GetAsync(
    const std::string& profileID) {
  std::map<std::string, ::VeskData::ProgramCompletion> completions;
  for (auto& row : veskData->GetProgramCompletion(profileID, std::nullopt, std::nullopt, std::nullopt)) {
    if (Engine::Strings::IsNullOrWhiteSpace(row.Program)) {
      Debug::LogWarning(
          "Skipping program completion item returned by VeskData because theProgram is null or white space.");
      continue;
    }
    // The program name is copied as the map key before the row's contents are moved.
    completions[row.Program] = std::move(row);  // a later row of a program replaces an earlier one
  }
  std::vector<ProgramProgressModel> programs;
  for (const auto& row :
       veskData->GetProgramStatistics(profileID, std::nullopt, std::nullopt, std::nullopt)) {
    if (Engine::Strings::IsNullOrWhiteSpace(row.program)) {
      Debug::LogWarning(
          "Skipping program statistics item returned by VeskData because theprogram is null or white space.");
      continue;
    }
    auto completion = completions.find(row.program);
    // `this->` is needed because the local vector hides the member of the same name. Without a
    // registry or an entry for the program, the order falls back to 0.
    auto config = this->programs ? this->programs->Get(row.program) : nullptr;
    // The completion pointer refers into the map, which no longer changes at this point. Null
    // means no completion row, and the mapper then reports 0 activities.
    programs.push_back(Mappers::ProgramProgressMapper::ToModel(
        row, profileID, completion == completions.end() ? nullptr : &completion->second,
        config ? config->Order() : 0));
  }
  return Engine::Task<>::FromResult(std::shared_ptr<const ProfileProgressModel>(
      std::make_shared<ProfileProgressModel>(profileID, std::move(programs))));
}

Engine::Task<std::vector<std::shared_ptr<const ProfileProgressModel>>>
LocalProfileProgressDataSource::GetAllAsync() {
  // The error travels inside the returned task instead of being thrown from this call.
  return Engine::Task<>::FromException<std::vector<std::shared_ptr<const ProfileProgressModel>>>(
      std::make_exception_ptr(Engine::InvalidOperationException(
          "Operation is not valid due to the current state of the object.")));
}

}  // namespace VazDashboard::Repository::ProgramProgress

namespace VazDashboard::Repository::ProgramScore {

Engine::Task<ProgramScores> LocalProgramScoreDataSource::GetAllAsync(const std::string& profileID) {
  const auto rows = veskData->GetProgramScores(profileID, std::nullopt, std::nullopt);
  // The mapper receives the address of the local rows, which live until this function returns.
  return Engine::Task<>::FromResult(Mappers::ProgramScoreMapper::ToModels(&rows, profileID));
}

}  // namespace VazDashboard::Repository::ProgramScore
