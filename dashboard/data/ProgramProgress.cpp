/*
 * Builds progress and score models from the learning records or from fixed samples. Local progress
 * takes two passes: completion rows go into a map by program, then each usable statistics row
 * looks up its completion row and its configured order and goes through the mapper. Statistics
 * rows decide what is listed, so a program with only a completion row is left out. Local scores
 * turn each row into one model, in order. Reads that are not supported come back as failed tasks.
 */
#include "dashboard/data/ProgramProgress.h"

#include <map>

#include "dashboard/data/ProgramConfigRegistry.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Mappers {

Model::ProgramProgressModel ProgramProgressMapper::ToModel(const VeskData::ProgramStatistics& statistics,
                                                           const std::string& profileID,
                                                           const VeskData::ProgramCompletion* completion,
                                                           int order) {
  int activityCount = 0, completedActivityCount = 0;
  if (!completion) {
    Debug::LogWarning(
        "VeskData.ProgramCompletion object is null. Going to set activity count and completed activity count "
        "to 0.");
  } else {
    // An integer count passes through uint32_t, so only its low 32 bits are kept: 4294967301 would
    // arrive as 5, with no error raised.
    activityCount = static_cast<int>(static_cast<uint32_t>(completion->TotalActivityCount));
    completedActivityCount = static_cast<int>(static_cast<uint32_t>(completion->CompletedActivityCount));
  }
  std::string programID = statistics.program;
  // The local source skips blank programs before it calls the mapper, so this fallback matters
  // only to callers that pass an empty program themselves.
  if (programID.empty() && completion) programID = completion->Program;
  return Model::ProgramProgressModel(profileID, programID, order, statistics.programWordsCount,
                                     statistics.exposedWordsCount, statistics.memorizedWordsCount,
                                     statistics.proficientWordsCount, activityCount, completedActivityCount);
}

std::shared_ptr<const Model::ProgramScoreModel> ProgramScoreMapper::ToModel(const VeskData::ProgramScores& row,
                                                                            const std::string& profileID) {
  return std::make_shared<const Model::ProgramScoreModel>(Model::ProfileProgramID(profileID, row.program),
                                                          row.exposureScore, row.proficiencyScore,
                                                          row.meanScore);
}

std::vector<std::shared_ptr<const Model::ProgramScoreModel>> ProgramScoreMapper::ToModels(
    const std::vector<VeskData::ProgramScores>* rows, const std::string& profileID) {
  std::vector<std::shared_ptr<const Model::ProgramScoreModel>> models;
  // A null list counts as no scores, so callers need no check of their own.
  if (!rows) return models;
  models.reserve(rows->size());
  for (const auto& row : *rows) models.push_back(ToModel(row, profileID));
  return models;
}

}  // namespace VazDashboard::Mappers

namespace VazDashboard::Repository::ProgramProgress {

using Model::ProfileProgressModel;
using Model::ProgramProgressModel;

Engine::Task<std::shared_ptr<const ProfileProgressModel>> LocalProfileProgressDataSource::GetAsync(
    const std::string& profileID) {
  // Filled completely before the statistics are read, because the second loop keeps pointers to
  // its entries while mapping and must not see it change.
  std::map<std::string, VeskData::ProgramCompletion> completions;
  for (auto& row : veskData->GetProgramCompletion(profileID, std::nullopt, std::nullopt, std::nullopt)) {
    if (Engine::Strings::IsNullOrWhiteSpace(row.Program)) {
      Debug::LogWarning(
          "Skipping program completion item returned by VeskData because theProgram is null or white space.");
      continue;
    }
    // std::move is only a cast here; the row is emptied by the assignment itself, after operator[]
    // has already used row.Program to find or create the entry, so the key stays intact.
    completions[row.Program] = std::move(row);  // a later row of a program replaces an earlier one
  }
  std::vector<ProgramProgressModel> programs;
  // Two statistics rows for one program give two entries, both with the same completion row, since
  // nothing merges them.
  for (const auto& row : veskData->GetProgramStatistics(profileID, std::nullopt, std::nullopt, std::nullopt)) {
    if (Engine::Strings::IsNullOrWhiteSpace(row.program)) {
      Debug::LogWarning(
          "Skipping program statistics item returned by VeskData because theprogram is null or white space.");
      continue;
    }
    auto completion = completions.find(row.program);
    // The local vector named programs hides the member, hence this->. A missing registry and a
    // program without configuration both end as order 0, which does not set them apart from a
    // program configured with 0.
    auto config = this->programs ? this->programs->Get(row.program) : nullptr;
    programs.push_back(Mappers::ProgramProgressMapper::ToModel(
        row, profileID, completion == completions.end() ? nullptr : &completion->second,
        config ? config->Order() : 0));
  }
  // The conversion to a pointer to const is spelled out so that FromResult deduces the task type
  // that the signature promises.
  return Engine::Task<>::FromResult(
      std::shared_ptr<const ProfileProgressModel>(std::make_shared<ProfileProgressModel>(profileID, std::move(programs))));
}

Engine::Task<std::vector<std::shared_ptr<const ProfileProgressModel>>> LocalProfileProgressDataSource::GetAllAsync() {
  // The error travels inside the returned task, so a caller meets it when it takes the result and
  // not at the call.
  return Engine::Task<>::FromException<std::vector<std::shared_ptr<const ProfileProgressModel>>>(
      std::make_exception_ptr(Engine::InvalidOperationException("Operation is not valid due to the current state of the object.")));
}

Engine::Task<std::shared_ptr<const ProfileProgressModel>> MockProfileProgressDataSource::GetAsync(
    const std::string& profileID) {
  struct Sample {
    const char* program;
    int order, keywords, exposed, quized, proficient, activities, completed;
  };
  // Values are positional and must follow the field order of Sample. The list is not sorted by
  // order: zentri (1) stands before rhyme (0) and kivotalk (2) comes last, so a consumer that
  // wants the configured order has to sort.
  static constexpr Sample kSamples[] = {
      {"zentri", 1, 100, 50, 25, 10, 10, 5},      {"rhyme", 0, 200, 90, 40, 70, 10, 2},
      {"kivosound", 3, 150, 100, 25, 10, 10, 9},  {"kivoread", 4, 400, 80, 180, 100, 10, 1},
      {"kivotalk", 2, 450, 120, 150, 60, 10, 0},
  };
  std::vector<ProgramProgressModel> programs;
  for (const auto& s : kSamples)
    programs.emplace_back("Profile1", s.program, s.order, s.keywords, s.exposed, s.quized, s.proficient,
                          s.activities, s.completed);
  return Engine::Task<>::FromResult(
      std::shared_ptr<const ProfileProgressModel>(std::make_shared<ProfileProgressModel>(profileID, std::move(programs))));
}

Engine::Task<std::vector<std::shared_ptr<const ProfileProgressModel>>> MockProfileProgressDataSource::GetAllAsync() {
  return Engine::Task<>::FromException<std::vector<std::shared_ptr<const ProfileProgressModel>>>(
      std::make_exception_ptr(Engine::NotImplementedException("The method or operation is not implemented.")));
}

}  // namespace VazDashboard::Repository::ProgramProgress

namespace VazDashboard::Repository::ProgramScore {

Engine::Task<ProgramScores> LocalProgramScoreDataSource::GetAllAsync(const std::string& profileID) {
  // The rows are held in a local because ToModels takes a pointer, which has to stay valid until
  // the mapping is done.
  const auto rows = veskData->GetProgramScores(profileID, std::nullopt, std::nullopt);
  return Engine::Task<>::FromResult(Mappers::ProgramScoreMapper::ToModels(&rows, profileID));
}

Engine::Task<ProgramScores> MockProgramScoreDataSource::GetAllAsync(const std::string& profileID) {
  struct Sample {
    const char* program;
    float mean;
  };
  // The 0.9f of zentri sits exactly on the gold limit of CalculateMedal, so raising that limit
  // would change its medal. No sample earns silver.
  static constexpr Sample kSamples[] = {
      {"rhyme", 1.0f}, {"zentri", 0.9f}, {"kivotalk", 0.6f}, {"kivosound", 0.4f}, {"kivoread", 0.1f}};
  ProgramScores scores;
  for (const auto& s : kSamples)
    scores.push_back(std::make_shared<const Model::ProgramScoreModel>(Model::ProfileProgramID(profileID, s.program),
                                                                      0.0f, 0.0f, s.mean));
  return Engine::Task<>::FromResult(std::move(scores));
}

}  // namespace VazDashboard::Repository::ProgramScore
