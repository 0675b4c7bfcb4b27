#pragma once
// The home page's inbox on the dashboard's own view templates over test services whose weekly and
// daily reports the tests hand out, for the tests of the inbox and the report popups.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/weeklyreport/IWeeklyReportService.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"
#include "engine/localization/LocalizationDatabase.h"

namespace VazDashboard {

using Model::DailyReportCardModel;
using Model::ProfileInformationModel;
using Model::WeeklyReport::WeeklyReportModel;
using Report = Repository::WeeklyReport::Report;

// The test doubles' and the fixture's functions are compiled once, in HomeReportsTest.cpp.
class Profiles : public Repository::Profile::IProfileInformationRepository {
 public:
  Profiles();
  Engine::Task<std::shared_ptr<ProfileInformationModel>> GetAsync(const std::string&, bool) override;
  Engine::Task<std::vector<std::shared_ptr<ProfileInformationModel>>> GetAllAsync(bool) override;
  Repository::Profile::LiveValue<std::string> AccountID() override;
  Repository::Profile::LiveValue<std::string> ProfileID() override;
  Repository::Profile::LiveValue<std::string> GalleryPath() override;
  Repository::Profile::LiveValue<int> Level() override;
  std::shared_ptr<Model::Data::LiveData<std::shared_ptr<ProfileInformationModel>>> Profile() override;
  // As the repository announces a switch: the id, then no profile, then the loaded one.
  void Select(const std::string& profileID, const std::string& name);

  Repository::Profile::LiveValue<std::string> account, id, gallery;
  Repository::Profile::LiveValue<int> level;
  std::shared_ptr<Model::Data::MutableLiveData<std::shared_ptr<ProfileInformationModel>>> profile;
};

// Queries stay open until the test answers them.
class WeeklyReports : public Services::IWeeklyReportService {
 public:
  void DisplayIfReady(const std::string&) override;
  void Display(const std::string& profileID) override;
  Engine::Task<Report> GetWeeklyReportAsync(const std::string& profileID) override;
  void Answer(const std::string& profileID, Report report);
  std::map<std::string, std::vector<Engine::TaskCompletionSource<Report>>> pending;
  std::vector<std::string> displayed;
};

class DailyReports : public Services::IDailyReportService {
 public:
  void DisplayReport(const DailyReportCardModel& card) override;
  Engine::Task<DailyReportCardModel> GetDailyReportPreviewAsync(const std::string& profileID) override;
  void Answer(const std::string& profileID, const DailyReportCardModel& card);
  std::map<std::string, std::vector<Engine::TaskCompletionSource<DailyReportCardModel>>> pending;
  std::vector<DailyReportCardModel> displayed;
};

DailyReportCardModel Card(const std::string& id, int level, int lesson, Engine::TimeSpan study,
                          std::vector<Model::CategorizedStatistic> stats = {});

Report WeeklyReport(const std::string& level);

class InboxWidgetTest : public DashboardTest {
 protected:
  InboxWidgetTest();
  ~InboxWidgetTest() override;
  void SetUp() override;
  static void SetUpTexts(const std::shared_ptr<Localization::Internal::LocalizationDatabase>& texts);
  void TearDown() override;
  // The home page's inbox view, handed from the root's inbox to one over the test's services.
  InboxWidgetPresenter& Inbox();
  std::vector<std::string> Messages() const;
  void Settle();

  std::shared_ptr<Localization::Internal::LocalizationDatabase> db;
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
  std::shared_ptr<Profiles> profiles;
  std::shared_ptr<WeeklyReports> weekly;
  std::shared_ptr<DailyReports> daily;
  std::shared_ptr<InboxWidgetPresenter> presenter;
  InboxWidgetView* view = nullptr;
};

}  // namespace VazDashboard
