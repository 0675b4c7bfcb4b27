/*
 * Copies a finished preview into the inbox labels, skipping labels that are not set.
 */
#include "dashboard/home/DailyReportSection.h"

#include <algorithm>

#include "dashboard/home/DailyReportPreview.h"
#include "dashboard/home/ReportPaging.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

void DailyReportSection::SetData(const DailyReportPreview& preview) {
  if (levelNameLabel) levelNameLabel->SetText(preview.currentLevelName);
  if (lessonNameLabel) lessonNameLabel->SetText(preview.currentLessonName);
  if (studyDurationLabel) studyDurationLabel->SetText(preview.studyDuration);
  // Items are filled by position up to the shorter list: 5 statistics for 3 items show the first
  // 3, so the order in the preview decides what is seen.
  const std::size_t n = std::min(preview.categorizedStatistics.size(), statCountItems.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto& statistic = preview.categorizedStatistics[i];
    statCountItems[i].SetCount(std::to_string(statistic.Count()));
    statCountItems[i].SetCategory(statistic.Category());
  }
}

}  // namespace VazDashboard
