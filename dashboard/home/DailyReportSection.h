#pragma once
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/data/DailyReportCardModel.h"
#include "dashboard/data/IDailyReportService.h"
#include "dashboard/data/IWeeklyReportService.h"
#include "dashboard/data/ProfileInformationRepository.h"
#include "dashboard/data/WeeklyReportModel.h"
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
