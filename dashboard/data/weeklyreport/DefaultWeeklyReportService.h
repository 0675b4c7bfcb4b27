#pragma once
// Loads a child's weekly report and shows it, either on request or once the report day has come
// and the parent has not read or hidden it yet.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/weeklyreport/IWeeklyReportService.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/data/weeklyreport/WeeklyReportNotificationService.h"
#include "dashboard/data/weeklyreport/WeeklyReportRepository.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Services {

class DefaultWeeklyReportService final : public IWeeklyReportService {
 public:
  using DisplayAction = std::function<void(const Repository::WeeklyReport::Report&)>;
  DefaultWeeklyReportService(std::shared_ptr<IWeeklyReportNotificationService> notifications,
                             std::shared_ptr<Repository::WeeklyReport::IWeeklyReportRepository> repository,
                             DisplayAction display)
      : notifications(std::move(notifications)),
        repository(std::move(repository)),
        display(std::move(display)) {}
  void DisplayIfReady(const std::string& profileID) override;
  void Display(const std::string& profileID) override;
  Engine::Task<Repository::WeeklyReport::Report> GetWeeklyReportAsync(const std::string& profileID) override {
    return repository->GetWeeklyReport(profileID);
  }

 private:
  std::shared_ptr<IWeeklyReportNotificationService> notifications;
  std::shared_ptr<Repository::WeeklyReport::IWeeklyReportRepository> repository;
  DisplayAction display;
};

}  // namespace VazDashboard::Services
