/*
 * Separates the inbox into a presenter that queries and formats reports and a view that holds the
 * controls. The presenter registers for the two taps through the interface and pushes finished
 * texts back through the two preview setters. Answers can arrive after the profile has changed or
 * the presenter is gone, so it keeps a live profile id and a lifetime marker to test them against.
 */
#pragma once
// The home page's inbox: the weekly report as pages of short messages and the daily report card
// (level, lesson, last day's study time and categories). Tapping either part opens its popup.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/weeklyreport/IWeeklyReportService.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/home/DailyReportPreview.h"
#include "dashboard/home/DailyReportSection.h"
#include "dashboard/home/WeeklyReportMessages.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
// Names are enough here because the header only holds references to these types.
class Button;
class Text;
class VerticalLayoutGroup;
}  // namespace Engine

// Declared outside the namespaces, hence the leading :: where the view refers to it.
class SnapScroller;

namespace VazDashboard {

// The ids returned by the Add methods are needed to remove the handlers again; weekly and daily
// ids come from separate events and are not interchangeable.
class IInboxWidgetView : public virtual IView {
 public:
  virtual int AddWeeklyReportButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveWeeklyReportButtonClicked(int id) = 0;
  virtual int AddDailyReportButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveDailyReportButtonClicked(int id) = 0;
  virtual void SetWeeklyReportPreview(const std::vector<std::string>& messages) = 0;
  virtual void SetDailyReportPreview(const DailyReportPreview& preview) = 0;
};

class InboxWidgetPresenter : public BasePresenter<IInboxWidgetView> {
 public:
  static constexpr const char* StudyTimeTextID = "DAILY_REPORT_TIMESTUDY";

  InboxWidgetPresenter(IInboxWidgetView* view,
                       std::shared_ptr<Repository::Profile::IProfileInformationRepository> profileInformation,
                       std::shared_ptr<Services::IWeeklyReportService> weeklyReportService,
                       std::shared_ptr<Services::IDailyReportService> dailyReportService);

  void Show() override;
  void Hide() override;

  // Read afresh on each call, so comparing it with an id saved earlier tells whether the selection
  // has changed. Empty when there is no live value.
  std::string ProfileID() const;
  // "Learner" when there is no profile or it has no name.
  std::string ProfileName() const;
  // The card last turned into a preview, or a blank one before any answer has arrived.
  const Model::DailyReportCardModel& CurrentDailyReport() const { return currentDailyReport; }

  // Forwards to the message builder. Its order is random apart from the first entry, so two calls
  // with the same report can differ.
  static std::vector<std::string> CreateWeeklyReportTextList(
      const Model::WeeklyReport::WeeklyReportModel& report, const std::string& profileName) {
    return WeeklyReportMessages::Create(report, profileName);
  }
  static void ShuffleReportTextList(std::vector<std::string>& list) { WeeklyReportMessages::Shuffle(list); }
  // Not a pure conversion: it also replaces the card that CurrentDailyReport returns and a daily
  // tap opens.
  DailyReportPreview CreateDailyReportPreview(const Model::DailyReportCardModel& card);

 private:
  using ProfilePtr = std::shared_ptr<Model::ProfileInformationModel>;
  void Profile_ValueChanged(const ProfilePtr& profile);
  void OnWeeklyReportClicked();
  void OnDailyReportClicked();

  // Has to be declared before the repository below: the constructor fills it from the argument
  // that is then moved into the repository member.
  Repository::Profile::LiveValue<std::string> liveProfileID;
  std::shared_ptr<Repository::Profile::IProfileInformationRepository> profileInformationRepository;
  std::shared_ptr<Services::IWeeklyReportService> weeklyReportService;
  std::shared_ptr<Services::IDailyReportService> dailyReportService;
  Model::DailyReportCardModel currentDailyReport;
  // Answers of queries still running hold this weakly: a destroyed presenter gets none.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  // Meaningful only while subscribed is true; Hide uses them to take back the handlers that Show
  // added.
  int weeklyClickedID = -1, dailyClickedID = -1;
  // Makes Show and Hide pair up: repeated calls of either neither add nor remove handlers a second
  // time.
  bool subscribed = false;
};

class InboxWidgetView : public BaseView, public IInboxWidgetView {
  DASHBOARD_PRESENTER_TYPE(InboxWidgetPresenter)
 public:
  Engine::Ref<Engine::Button> weeklyReportButton, dailyReportButton, nextButton, previousButton;
  // Filled in order from the message list, so the first label shows the level message. Empty
  // entries are skipped, and their message with them.
  std::vector<Engine::Ref<Engine::Text>> messageLabels;
  Engine::Ref<::SnapScroller> snapScroller;
  Engine::Ref<Engine::VerticalLayoutGroup> messagesVerticalLayoutGroup;
  DailyReportSection dailyReportSection;

  int AddWeeklyReportButtonClicked(std::function<void()> handler) override {
    return weeklyClicked.AddListener(std::move(handler));
  }
  void RemoveWeeklyReportButtonClicked(int id) override { weeklyClicked.RemoveListener(id); }
  int AddDailyReportButtonClicked(std::function<void()> handler) override {
    return dailyClicked.AddListener(std::move(handler));
  }
  void RemoveDailyReportButtonClicked(int id) override { dailyClicked.RemoveListener(id); }
  void SetWeeklyReportPreview(const std::vector<std::string>& messages) override;
  void SetDailyReportPreview(const DailyReportPreview& preview) override {
    dailyReportSection.SetData(preview);
  }
  // Public, so a tap can also be raised from code; it takes the same path as the button.
  void InvokeWeeklyReportButtonClicked();
  void InvokeDailyReportButtonClicked();
  // Empty until Start has run.
  const std::string& CurrentLanguage() const { return currentLanguage; }

 protected:
  void Start() override;

 private:
  // Raised by the buttons once Start has connected them. Handlers may be added earlier, as the
  // events exist from construction.
  Engine::UIEvent<> weeklyClicked, dailyClicked;
  std::string currentLanguage;
};

}  // namespace VazDashboard
