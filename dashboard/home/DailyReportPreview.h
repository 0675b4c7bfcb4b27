#pragma once
// What the inbox shows of the daily report card: the level and lesson names, the study time and
// the counts per category.
#include <string>
#include <vector>

#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"

namespace VazDashboard {

struct DailyReportPreview {
  DailyReportPreview(std::string currentLevelName, std::string currentLessonName, std::string studyDuration,
                     std::vector<Model::CategorizedStatistic> categorizedStatistics)
      : currentLevelName(std::move(currentLevelName)),
        currentLessonName(std::move(currentLessonName)),
        studyDuration(std::move(studyDuration)),
        categorizedStatistics(std::move(categorizedStatistics)) {}
  std::string currentLevelName, currentLessonName, studyDuration;
  std::vector<Model::CategorizedStatistic> categorizedStatistics;
};

}  // namespace VazDashboard
