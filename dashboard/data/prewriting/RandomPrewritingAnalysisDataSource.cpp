/*
 * Generates random scores for a period that ends today. The generator is seeded from the profile
 * ID on each call, so a profile gets the same sequence of values every time, laid on dates
 * relative to today. Seeding resets the shared generator, which also affects later draws
 * elsewhere.
 */
#include "dashboard/data/prewriting/RandomPrewritingAnalysisDataSource.h"

#include "dashboard/core/DateExtensions.h"
#include "dashboard/data/base/NotImplementedTask.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "dashboard/data/prewriting/PrewritingDailyFields.h"
#include "dashboard/data/prewriting/PrewritingDailyModel.h"
#include "dashboard/data/prewriting/PrewritingScoreModel.h"
#include "platform/runtime/Random.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::PrewritingAnalysis {

using Engine::DateTime;
using Model::PrewritingDailyModel;
using Model::PrewritingScoreModel;

Engine::Task<std::vector<Analysis>> RandomPrewritingAnalysisDataSource::GetAllAsync() {
  return NotImplementedTask<std::vector<Analysis>>();
}

Engine::Task<Analysis> RandomPrewritingAnalysisDataSource::GetAsync(const std::string& profileID) {
  Engine::Random::InitState(static_cast<int>(Model::ProfileProgramID::TextHash(profileID)));
  const DateTime today = DateTime::Today();
  const DateTime start = today.AddDays(Engine::Random::Range(-30, 0));
  std::vector<PrewritingDailyModel> days;
  for (DateTime d = start; d <= today; d = d.AddDays(1)) {
    PrewritingDailyModel day(d);
    for (auto field : kFields) {
      // Drawn into a variable first because C++ leaves the evaluation order of arguments open;
      // with two draws inside one call, speed and accuracy could swap between builds.
      const float speed = Engine::Random::Value();
      day.*field = PrewritingScoreModel(speed, Engine::Random::Value());
    }
    // The mean is taken as in the local source, but the speeds are not scaled to the largest one
    // afterwards.
    SetAll(day);
    days.push_back(day);
  }
  auto model = std::make_shared<Model::PrewritingAnalysisModel>(profileID, start, today.AddDays(1));
  model->SetDailyScores(days);
  return Engine::Task<>::FromResult(model);
}

}  // namespace VazDashboard::Repository::PrewritingAnalysis
