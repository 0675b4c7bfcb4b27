#pragma once
// The weekly report notification service (with `IWeeklyReportNotificationService`).
#include <memory>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/weeklyreport/WeeklyReportNotificationModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Reflection.h"

namespace Utils::IO {
class IStorage;
}

namespace VazDashboard::Services {

class IWeeklyReportNotificationService {
 public:
  virtual ~IWeeklyReportNotificationService() = default;
  virtual bool DisplayedWeeklyReportToday(const std::string& profileID) = 0;
  virtual void SetDisplayedWeeklyReport(const std::string& profileID) = 0;
  virtual bool ShouldDisplayWeeklyReport(const std::string& profileID) = 0;
  virtual void HideUntilNextWeek(const std::string& profileID, bool hide) = 0;
};

// Every change is saved at once; storage errors (an empty id) reach the caller.
class WeeklyReportNotificationService final : public IWeeklyReportNotificationService {
 public:
  WeeklyReportNotificationService(std::shared_ptr<Utils::IO::IStorage> storage, Engine::DayOfWeek reportDay)
      : storage(std::move(storage)), reportDay(reportDay) {}
  bool DisplayedWeeklyReportToday(const std::string& profileID) override;
  void SetDisplayedWeeklyReport(const std::string& profileID) override;
  bool ShouldDisplayWeeklyReport(const std::string& profileID) override;
  void HideUntilNextWeek(const std::string& profileID, bool hide) override;

 private:
  bool TryRead(const std::string& profileID, Model::WeeklyReport::WeeklyReportNotificationModel& entry);
  void Store(const Model::WeeklyReport::WeeklyReportNotificationModel& entry);
  std::shared_ptr<Utils::IO::IStorage> storage;
  Engine::DayOfWeek reportDay;
};

}  // namespace VazDashboard::Services
