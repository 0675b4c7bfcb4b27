/*
 * Control runs from the display service through the repository to a data source, and reports
 * travel as shared pointers inside tasks. Whether to show one is answered separately by the
 * notification service, whose state is keyed by profile ID. Sources and notification service each
 * receive a report day when constructed, and these have to agree, because that day both dates a
 * report and ends a hidden week. The display service does not itself record that a report was
 * shown; SetDisplayedWeeklyReport is a call of its own.
 */
#pragma once
// The weekly report of a child's week (level, activities and keywords met, scheduled, tested and
// passed, keywords waiting on the schedules): its local and random sources, its repository, the
// per-profile notification state kept in "WeeklyReport.dat", and the service that shows it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "dashboard/data/BaseRepository.h"
#include "dashboard/data/IHasUniqueID.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Task.h"

namespace VeskData {
// A forward declaration is enough for the shared pointers held here; the implementation includes
// the full interface for its calls.
class IVeskData;
}
namespace Utils::IO {
class IStorage;
}

namespace VazDashboard::Configuration {
class IProgramConfigRegistry;
}

namespace VazDashboard::Model::WeeklyReport {

// One profile's report. Its ID is the profile's ID, which is also the key under which the random
// source keeps it.
class WeeklyReportModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  explicit WeeklyReportModel(std::string id) : id(std::move(id)) {}
  const std::string& ID() const override { return id; }
  void SetID(std::string value) { id = std::move(value); }

 private:
  std::string id;

 public:
  // The report day the report belongs to, at midnight, not the moment it was built. The random
  // source compares it with the current report day, so a report left at the minimum date counts as
  // outdated there.
  Engine::DateTime GeneratedDate = Engine::DateTime::MinValue();
  // The level number as text; both sources format a number of at least 1.
  std::string Level;
  int64_t ActivityCountExposed = 0, ActivityCountUserScheduled = 0, ActivityCountAlgorithmScheduled = 0;
  int64_t WordCountUserScheduled = 0, WordCountAlgorithmScheduled = 0, WordCountSuccessful = 0,
          WordCountTested = 0, WordCountExposed = 0, WordCountProjectionExposed = 0,
          WordCountProjectionTest = 0, WordCountProjectionReview = 0;
  bool HideUntilNextWeek = false;
};

// The values rise with progress. The random source sets Started first and then overwrites it with
// Completed where that applies.
VESK_ENUM(WeeklyProgramProgressStatus, int, NotStarted = 0, Started = 1, Completed = 2)

struct WeeklyProgramProgressModel {
  std::string ID;
  WeeklyProgramProgressStatus Status = WeeklyProgramProgressStatus::NotStarted;
};

// The stored state of one profile.
class WeeklyReportNotificationModel {
 public:
  // Needed for reading: an empty entry is created first and then filled from the storage.
  WeeklyReportNotificationModel() = default;
  explicit WeeklyReportNotificationModel(std::string id) : ID(std::move(id)) {}
  std::string ID;
  // Midnight of the day the report was last marked as displayed. The minimum date means never, and
  // since it lies before any report day, such an entry does not hold a report back.
  Engine::DateTime ReadDate = Engine::DateTime::MinValue();
  // Takes effect only together with ReadDate: it holds the report back until a report day later
  // than that date. It is not cleared when that day comes, only by HideUntilNextWeek with false.
  bool HideUntilNextWeek = false;
  VESK_RECORD(WeeklyReportNotificationModel, ID, ReadDate, HideUntilNextWeek)
};

// The report day of the current week at midnight: the latest such day on or before today.
Engine::DateTime ReportDayOfCurrentWeek(Engine::DayOfWeek reportDay);

}  // namespace VazDashboard::Model::WeeklyReport

namespace VazDashboard::Repository::WeeklyReport {

using Model::WeeklyReport::WeeklyReportModel;
using Report = std::shared_ptr<WeeklyReportModel>;

// Adds saving to the common source interface, so both kinds of source can stand behind the same
// repository.
class IWeeklyReportDataSource : public IDataSource<WeeklyReportModel, std::string> {
 public:
  virtual Engine::Task<void> SaveWeeklyReport(Report report) = 0;
};

class IWeeklyReportRepository {
 public:
  virtual ~IWeeklyReportRepository() = default;
  virtual Engine::Task<Report> GetWeeklyReport(const std::string& profileID) = 0;
  virtual Engine::Task<void> SaveWeeklyReport(Report report) = 0;
};

// Reads go through the base class, while saves go straight to the source.
class WeeklyReportRepository final : public IWeeklyReportRepository,
                                     public BaseRepository<WeeklyReportModel, std::string> {
 public:
  // The base class is initialised before the member, so it has to receive a copy; the parameter
  // may be moved from only in the last step.
  explicit WeeklyReportRepository(std::shared_ptr<IWeeklyReportDataSource> source)
      : BaseRepository(source), source(std::move(source)) {}
  Engine::Task<Report> GetWeeklyReport(const std::string& profileID) override {
    return BaseRepository::GetAsync(profileID, false);
  }
  Engine::Task<void> SaveWeeklyReport(Report report) override {
    return source->SaveWeeklyReport(std::move(report));
  }

 private:
  // The same source the base class was given, kept under its own type because SaveWeeklyReport is
  // declared on IWeeklyReportDataSource.
  std::shared_ptr<IWeeklyReportDataSource> source;
};

// Computed from the learning records on the calling thread.
class LocalWeeklyReportDataSource final : public IWeeklyReportDataSource {
 public:
  // `startLevel`: the level the child is at before it has done a program (the level the host
  // gave, 0 when it gave none; 1 without one), read on the calling thread.
  LocalWeeklyReportDataSource(std::shared_ptr<VeskData::IVeskData> veskData, Engine::DayOfWeek reportDay,
                              float completedProgramShare,
                              std::shared_ptr<const Configuration::IProgramConfigRegistry> programs,
                              std::function<int()> startLevel = {})
      : veskData(std::move(veskData)),
        reportDay(reportDay),
        completedProgramShare(completedProgramShare),
        programs(std::move(programs)),
        startLevel(std::move(startLevel)) {}
  // The returned task is already finished, as the queries run before it is made. A program missing
  // from the registry or without activities is logged and skipped, and the report is still built.
  Engine::Task<Report> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Report>> GetAllAsync() override;
  // Not supported: a not-implemented error.
  Engine::Task<void> SaveWeeklyReport(Report report) override;

 private:
  std::shared_ptr<VeskData::IVeskData> veskData;
  Engine::DayOfWeek reportDay;
  // The share of a program's activities that counts as finished, compared inclusively: at 0.75,
  // three of four activities are enough.
  float completedProgramShare;
  std::shared_ptr<const Configuration::IProgramConfigRegistry> programs;
  // May be empty. It is called anew for each report, so a level that changes later is picked up.
  std::function<int()> startLevel;
};

// A random report per profile, kept for the report week.
class RandomWeeklyReportDataSource final : public IWeeklyReportDataSource {
 public:
  explicit RandomWeeklyReportDataSource(Engine::DayOfWeek reportDay) : reportDay(reportDay) {}
  Engine::Task<Report> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Report>> GetAllAsync() override;
  Engine::Task<void> SaveWeeklyReport(Report report) override;

 private:
  Engine::DayOfWeek reportDay;
  // Holds at most one report per profile ID, so a new week's report takes the place of the last
  // one. It lives only as long as this source.
  std::map<std::string, Report> cache;
};

}  // namespace VazDashboard::Repository::WeeklyReport

namespace VazDashboard::Services {

class IWeeklyReportNotificationService {
 public:
  virtual ~IWeeklyReportNotificationService() = default;
  // True when the stored read date is today or later; false when nothing is stored for the
  // profile.
  virtual bool DisplayedWeeklyReportToday(const std::string& profileID) = 0;
  virtual void SetDisplayedWeeklyReport(const std::string& profileID) = 0;
  // True for a profile with no stored entry, an empty id included, so a first report is not held
  // back.
  virtual bool ShouldDisplayWeeklyReport(const std::string& profileID) = 0;
  // Stores the choice without touching the read date. To hold back this week's report,
  // SetDisplayedWeeklyReport must also have been called on or after the report day, before or
  // after this call.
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
  // Returns false for an empty id or when the storage yields no entry; callers then start from a
  // fresh one.
  bool TryRead(const std::string& profileID, Model::WeeklyReport::WeeklyReportNotificationModel& entry);
  void Store(const Model::WeeklyReport::WeeklyReportNotificationModel& entry);
  std::shared_ptr<Utils::IO::IStorage> storage;
  // The weekday on which a hidden report becomes due again.
  Engine::DayOfWeek reportDay;
};

class IWeeklyReportService {
 public:
  virtual ~IWeeklyReportService() = default;
  // Shows the report only if the notification service agrees; Display skips that question, for
  // instance when the report is asked for directly.
  virtual void DisplayIfReady(const std::string& profileID) = 0;
  virtual void Display(const std::string& profileID) = 0;
  virtual Engine::Task<Repository::WeeklyReport::Report> GetWeeklyReportAsync(
      const std::string& profileID) = 0;
};

class DefaultWeeklyReportService final : public IWeeklyReportService {
 public:
  using DisplayAction = std::function<void(const Repository::WeeklyReport::Report&)>;
  // The notification service and the repository are used without a null check, so both must be
  // given; the display action may be empty.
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
  // Receives the report once its task has completed. When empty, the report is still fetched but
  // goes nowhere.
  DisplayAction display;
};

}  // namespace VazDashboard::Services
