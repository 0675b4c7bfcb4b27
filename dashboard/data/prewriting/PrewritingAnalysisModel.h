#pragma once
// A child's prewriting scores day by day over a period, for the handwriting analysis graphs, and
// the source that loads them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/base/IDataSource.h"
#include "dashboard/data/base/IHasUniqueID.h"
#include "dashboard/data/prewriting/PrewritingCategory.h"
#include "dashboard/data/prewriting/PrewritingDailyModel.h"
#include "dashboard/data/prewriting/PrewritingScoreModel.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model {

class PrewritingAnalysisModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  // Both dates are cut to midnight; from not before until is an out-of-range error.
  PrewritingAnalysisModel(std::string id, Engine::DateTime fromInclusive, Engine::DateTime untilExclusive);
  const std::string& ID() const override { return id; }
  Engine::DateTime FromInclusive() const { return from; }
  Engine::DateTime UntilExclusive() const { return until; }
  int NumberOfDays() const { return static_cast<int>(days.size()); }
  int GetIndexOfDate(const Engine::DateTime& date) const;
  // Each into the slot of its date; a date outside the period is an out-of-range error (the ones
  // before it stay stored).
  void SetDailyScores(const std::vector<PrewritingDailyModel>& scores);
  // The score of the category on that day; the day must lie before UntilExclusive.
  PrewritingScoreModel GetScoreAtDate(PrewritingCategory category, const Engine::DateTime& date) const;
  // The day's model; none for an empty slot.
  const std::optional<PrewritingDailyModel>& DayAt(int index) const { return days.at(index); }

 private:
  std::string id;
  Engine::DateTime from, until;
  std::vector<std::optional<PrewritingDailyModel>> days;
};

}  // namespace VazDashboard::Model

namespace VazDashboard::Repository::PrewritingAnalysis {

using Model::PrewritingAnalysisModel;

using Analysis = std::shared_ptr<PrewritingAnalysisModel>;

using IPrewritingAnalysisDataSource = IDataSource<PrewritingAnalysisModel, std::string>;

}  // namespace VazDashboard::Repository::PrewritingAnalysis
