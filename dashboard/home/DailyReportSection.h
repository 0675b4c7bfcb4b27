#pragma once
// The daily report part of the home page's inbox: level, lesson, study time and one count per
// category.
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/weeklyreport/IWeeklyReportService.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/home/DailyReportPreview.h"
#include "dashboard/home/InboxWidgetStatCountItem.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Text;
}

namespace VazDashboard {

class DailyReportSection {
 public:
  Engine::Ref<Engine::Text> levelNameLabel, lessonNameLabel, studyDurationLabel;
  std::vector<InboxWidgetStatCountItem> statCountItems;
  void SetData(const DailyReportPreview& preview);
};

}  // namespace VazDashboard
