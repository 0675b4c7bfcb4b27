/*
 * Answers every request with the same seven words in a completed task. Only the key affects the
 * result, as the model's ID; the subprogram, lesson and date arguments are ignored.
 */
#include "dashboard/data/programdetail/MockProgramProgressDetailDataSource.h"

#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::ProgramProgressDetail {

using Model::ProgramProgressDetailModel;
using Model::WordStatisticsModel;

Engine::Task<Detail> MockProgramProgressDetailDataSource::GetAsync(const Model::ProfileProgramID& key,
                                                                   const std::optional<std::string>&, int,
                                                                   std::optional<Engine::DateTime>,
                                                                   std::optional<Engine::DateTime>) {
  struct Sample {
    const char* word;
    int total, text, audio, tests, correct;
    bool correctStreak;
    int streak;
  };
  // The rows cover tested words, an untested word (word1) and words without any exposure (word6
  // and word7). `SkillsProgressSummarizer::Compute` would give 5/7, about 0.71, for both listening
  // and reading on this sample.
  static constexpr Sample kSamples[] = {
      {"word1", 50, 25, 25, 0, 0, false, 2},   {"word2", 50, 25, 25, 30, 28, true, 3},
      {"word3", 50, 25, 25, 30, 20, false, 1}, {"word4", 50, 25, 25, 30, 29, true, 5},
      {"word5", 50, 25, 25, 30, 28, true, 8},  {"word6", 0, 0, 0, 0, 0, false, 0},
      {"word7", 0, 0, 0, 0, 0, false, 0},
  };
  std::vector<WordStatisticsModel> words;
  // The last argument is the scheduled flag, so no sample word counts as scheduled.
  for (const auto& s : kSamples)
    words.emplace_back(s.word, s.total, s.text, s.audio, s.tests, s.correct, s.correctStreak, s.streak,
                       false);
  return Engine::Task<>::FromResult(
      Detail(std::make_shared<ProgramProgressDetailModel>(key.ToString(), std::move(words))));
}

}  // namespace VazDashboard::Repository::ProgramProgressDetail
