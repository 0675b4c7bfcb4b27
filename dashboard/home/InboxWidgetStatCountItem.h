/*
 * Plain holder of two label references with string accessors; it derives from no view or
 * presenter, so its owner has to fill the references in.
 */
#pragma once
// One count of the inbox's daily report: the number and its category's caption.
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/weeklyreport/IWeeklyReportService.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Text;
}

namespace VazDashboard {

class InboxWidgetStatCountItem {
 public:
  // Either may stay unset: its getter then gives an empty string and its setter does nothing.
  Engine::Ref<Engine::Text> countLabel, categoryLabel;
  std::string Count() const;
  void SetCount(const std::string& text);
  std::string Category() const;
  void SetCategory(const std::string& text);
};

}  // namespace VazDashboard
