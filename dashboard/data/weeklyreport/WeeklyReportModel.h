#pragma once
// The weekly report of a child's week (level, activities and keywords met, scheduled, tested and
// passed, keywords waiting on the schedules): its local and random sources, its repository, the
// per-profile notification state kept in "WeeklyReport.dat", and the service that shows it.
#include <cstdint>
#include <memory>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/IHasUniqueID.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Reflection.h"

namespace VazDashboard::Model::WeeklyReport {

class WeeklyReportModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  explicit WeeklyReportModel(std::string id) : id(std::move(id)) {}
  const std::string& ID() const override { return id; }
  void SetID(std::string value) { id = std::move(value); }

 private:
  std::string id;

 public:
  Engine::DateTime GeneratedDate = Engine::DateTime::MinValue();
  std::string Level;
  int64_t ActivityCountExposed = 0, ActivityCountUserScheduled = 0, ActivityCountAlgorithmScheduled = 0;
  int64_t WordCountUserScheduled = 0, WordCountAlgorithmScheduled = 0, WordCountSuccessful = 0,
          WordCountTested = 0, WordCountExposed = 0, WordCountProjectionExposed = 0,
          WordCountProjectionTest = 0, WordCountProjectionReview = 0;
  bool HideUntilNextWeek = false;
};

}  // namespace VazDashboard::Model::WeeklyReport

namespace VazDashboard::Repository::WeeklyReport {

using Model::WeeklyReport::WeeklyReportModel;

using Report = std::shared_ptr<WeeklyReportModel>;

}  // namespace VazDashboard::Repository::WeeklyReport
