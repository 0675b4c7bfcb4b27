/*
 * Builds five fixed rows on every call and sends them through the same mapper as real rows, so the
 * samples earn their medals by the normal rules.
 */
#include "dashboard/data/programscore/MockProgramScoreDataSource.h"

#include "dashboard/data/programscore/IProgramScoreDataSource.h"
#include "dashboard/data/programscore/ProgramScoreMapper.h"
#include "dashboard/data/programscore/ProgramScoreModel.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::ProgramScore {

Engine::Task<ProgramScores> MockProgramScoreDataSource::GetAllAsync(const std::string& profileID) {
  struct Sample {
    const char* program;
    float mean;
  };
  static constexpr Sample kSamples[] = {
      {"rhyme", 1.0f}, {"zentri", 0.9f}, {"kivotalk", 0.6f}, {"kivosound", 0.4f}, {"kivoread", 0.1f}};
  std::vector<::VeskData::ProgramScores> rows;
  for (const auto& s : kSamples) rows.push_back({s.program, 0.0f, 0.0f, s.mean});
  // The mapper copies the rows into the sequence, so the local vector may go away when this
  // returns.
  return Engine::Task<>::FromResult(Mappers::ProgramScoreMapper::ToModels(&rows, profileID));
}

}  // namespace VazDashboard::Repository::ProgramScore
