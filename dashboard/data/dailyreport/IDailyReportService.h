#pragma once
// The daily report card of the last 24 hours (activities, keywords, sentences, songs, books, study
// time, level and lesson) from the learning records and the speech scores, handed to a display
// action.
#include <string>

#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Services {

class IDailyReportService {
 public:
  virtual ~IDailyReportService() = default;
  virtual void DisplayReport(const Model::DailyReportCardModel& card) = 0;
  virtual Engine::Task<Model::DailyReportCardModel> GetDailyReportPreviewAsync(
      const std::string& profileID) = 0;
};

}  // namespace VazDashboard::Services
