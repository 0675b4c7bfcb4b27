#pragma once
// The five category scores of a day, as the local and the random sources fill them.
#include "dashboard/data/prewriting/PrewritingDailyModel.h"
#include "dashboard/data/prewriting/PrewritingScoreModel.h"

namespace VazDashboard::Repository::PrewritingAnalysis {

// The mean of the five categories, absent ones counting as 0.
inline void SetAll(Model::PrewritingDailyModel& day) {
  day.All = Model::PrewritingScoreModel(
      (day.Line.Speed + day.Letter.Speed + day.Shape.Speed + day.Number.Speed + day.Keyword.Speed) / 5,
      (day.Line.Accuracy + day.Letter.Accuracy + day.Shape.Accuracy + day.Number.Accuracy +
       day.Keyword.Accuracy) /
          5);
}

inline constexpr Model::PrewritingScoreModel Model::PrewritingDailyModel::*const kFields[] = {
    &Model::PrewritingDailyModel::Letter, &Model::PrewritingDailyModel::Line,
    &Model::PrewritingDailyModel::Number, &Model::PrewritingDailyModel::Shape,
    &Model::PrewritingDailyModel::Keyword};

}  // namespace VazDashboard::Repository::PrewritingAnalysis
