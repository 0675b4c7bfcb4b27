/*
 * Declares a presenter that prepares the popup's texts and a view that puts them into widgets,
 * with two small interfaces between them. Data goes from SetModel through the presenter to the
 * view's setters, while control comes back as close and toggle events. Handlers are attached by an
 * Add call, and the id it returns is needed for the matching Remove call, so the caller has to
 * keep it.
 */
#pragma once
// The weekly report popup: the child's progress line, the reported week's date range and five
// pages of messages with slide buttons, and a toggle that hides the report until next week. The
// program row shows one program's icon and weekly status.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/weeklyreport/WeeklyProgramProgressModel.h"
#include "dashboard/data/weeklyreport/WeeklyProgramProgressStatus.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/data/weeklyreport/WeeklyReportNotificationService.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/DateTime.h"
#include "platform/scene/Object.h"

namespace Engine {
// Names are enough here because the header only holds Ref handles to these types. A source file
// that calls their members must include the widget headers itself.
class Button;
class Text;
class Toggle;
}  // namespace Engine

// Declared outside VazDashboard, which is why the view's fields write this type and SnapScroller
// with a leading ::.
class Pagination;

class SnapScroller;

namespace VazDashboard {

class IWeeklyReportPresenter {
 public:
  virtual ~IWeeklyReportPresenter() = default;
  virtual void SetModel(const Repository::WeeklyReport::Report& report) = 0;
};

// The virtual base lets a concrete view that reaches IView by several virtual paths hold a single
// IView part.
class IWeeklyReportView : public virtual IView {
 public:
  virtual int AddOnClose(std::function<void()> handler) = 0;
  virtual void RemoveOnClose(int id) = 0;
  virtual int AddOnToggleHideUntilNextWeek(std::function<void(bool)> handler) = 0;
  virtual void RemoveOnToggleHideUntilNextWeek(int id) = 0;
  virtual void SetLevelText(const std::string& text) = 0;
  virtual void SetSubtitle(const std::string& text) = 0;
  virtual void SetReportText(const std::vector<std::string>& messages) = 0;
  virtual void SetHideUntilNextWeek(bool hide) = 0;
};

class WeeklyReportPresenter : public BasePresenter<IWeeklyReportView>, public IWeeklyReportPresenter {
 public:
  // The key of a localized text, not a date pattern to format with.
  static constexpr const char* SubtitleDateFormatID = "DATE_FORMAT";

  // The view comes as a raw pointer and may go first, which OnViewDestroyed reports; the two
  // services are shared, so they live at least as long as the presenter holds them.
  WeeklyReportPresenter(IWeeklyReportView* view,
                        std::shared_ptr<Services::IWeeklyReportNotificationService> notifications,
                        std::shared_ptr<Repository::Profile::IProfileInformationRepository> profiles,
                        Repository::Profile::LiveValue<int> currentLevel);
  ~WeeklyReportPresenter() override;

  void SetModel(const Repository::WeeklyReport::Report& report) override;
  const Repository::WeeklyReport::Report& Model() const { return model; }
  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

  // Static like the other text helpers here, so the texts can be built from a report and a name
  // alone, without a presenter or a view.
  static std::vector<std::string> CreateReportTextList(const Model::WeeklyReport::WeeklyReportModel& report,
                                                       const std::string& profileName);
  // Reorders the caller's own list in place.
  static void ShuffleReportTextList(std::vector<std::string>& list);
  // The reported week: the seven days that end the day before `date`.
  static std::string CreateSubtitleText(const Engine::DateTime& date);
  static std::string CreateReportText(const Model::WeeklyReport::WeeklyReportModel& report,
                                      const std::string& profileName);

 private:
  void SetLevelLine();
  void OnLevelChanged(const int& level);
  void OnClose();
  void Unsubscribe();

  std::shared_ptr<Services::IWeeklyReportNotificationService> weeklyReportNotificationService;
  std::shared_ptr<Repository::Profile::IProfileInformationRepository> profileInformationRepository;
  Repository::Profile::LiveValue<int> currentLevel;
  // Held by value, so the report passed to SetModel need not outlive that call.
  Repository::WeeklyReport::Report model;
  bool modelSet = false;
  // The int carries no data. While this member is the sole owner, weak pointers taken from it
  // expire with the presenter, which lets a late callback test for that before it touches a
  // member.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  // Both start at -1, before any Add call has returned an id.
  int closeID = -1, toggleID = -1;
  bool subscribed = false;
};

class WeeklyReportView : public BaseView, public IWeeklyReportView {
  DASHBOARD_PRESENTER_TYPE(WeeklyReportPresenter)
 public:
  static constexpr float reportTextWidth = 750;

  Engine::Ref<Engine::Button> closeButton1, closeButton2, closeButton3, leftTextSlideButton,
      rightTextSlideButton;
  Engine::Ref<Engine::Toggle> hideUntilNextWeekToggle;
  Engine::Ref<Engine::Text> levelText, subtitleText;
  std::vector<Engine::Ref<Engine::Text>> reportTexts;
  Engine::Ref<Engine::Transform> textBox;
  Engine::Ref<::Pagination> pagination;
  Engine::Ref<::SnapScroller> snapScroller;

  // The id is issued by onClose itself. The toggle event is a separate object with ids of its own,
  // so an id from one must not go to the other's Remove method.
  int AddOnClose(std::function<void()> handler) override { return onClose.AddListener(std::move(handler)); }
  void RemoveOnClose(int id) override { onClose.RemoveListener(id); }
  int AddOnToggleHideUntilNextWeek(std::function<void(bool)> handler) override {
    return onToggleHideUntilNextWeek.AddListener(std::move(handler));
  }
  void RemoveOnToggleHideUntilNextWeek(int id) override { onToggleHideUntilNextWeek.RemoveListener(id); }
  void SetLevelText(const std::string& text) override;
  void SetSubtitle(const std::string& text) override;
  void SetReportText(const std::vector<std::string>& messages) override;
  void SetHideUntilNextWeek(bool hide) override;

  // Moves the strip one page left (towards page 0) or right.
  void LeftofRightButtonClicked(bool isLeft);
  int TargetItemIndex() const { return targetItemIndex; }

 protected:
  void Start() override;

 private:
  void ShowSlideButton(const Engine::Ref<Engine::Button>& button, bool shown);
  Engine::UIEvent<> onClose;
  Engine::UIEvent<bool> onToggleHideUntilNextWeek;
  // Page 0 is the leftmost, so with five pages the indexes run from 0 to 4.
  int targetItemIndex = 0;
};

}  // namespace VazDashboard
