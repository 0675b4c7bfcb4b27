#pragma once
// Weeks shown as a date range (from, a hyphen, until) on a button: the date-range item, the
// selector that opens the week picker when tapped, and the picker row that fades by colour and
// font size.
#include <functional>
#include <memory>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard {

class IDateRangeView : public virtual IView {
 public:
  virtual int AddOnClick(std::function<void()> handler) = 0;
  virtual void RemoveOnClick(int id) = 0;
  virtual void SetDateFrom(const Engine::DateTime& date) = 0;
  virtual void SetDateUntil(const Engine::DateTime& date) = 0;
  virtual void SetInteractive(bool interactive) = 0;
};

class DateRangeItemPresenter : public BasePresenter<IDateRangeView> {
 public:
  explicit DateRangeItemPresenter(IDateRangeView* view);
  ~DateRangeItemPresenter() override;
  const Engine::DateTime& From() const { return from; }
  void SetFrom(const Engine::DateTime& value);
  const Engine::DateTime& Until() const { return until; }
  void SetUntil(const Engine::DateTime& value);
  int AddOnClick(std::function<void()> handler) { return onClick.Add(std::move(handler)); }
  void RemoveOnClick(int id) { onClick.Remove(id); }
  void OnViewDestroyed() override;

 protected:
  virtual void View_onClick() { onClick.Raise(); }

 private:
  void Unsubscribe();
  Engine::DateTime from = Engine::DateTime::MinValue();
  Engine::DateTime until = Engine::DateTime::MaxValue();
  ViewEvent onClick;
  int viewClickId = -1;
};

class DateRangeView : public BaseView, public virtual IDateRangeView {
  DASHBOARD_PRESENTER_TYPE(DateRangeItemPresenter)
 public:
  static constexpr const char* DateFormatTextID = "DATE_FORMAT_1";
  Engine::Ref<Engine::Button> selectDateButton;
  Engine::Ref<LabelView> fromDateView;
  Engine::Ref<LabelView> untilDateView;
  Engine::Ref<LabelView> hyphenView;

  int AddOnClick(std::function<void()> handler) override { return onClick.Add(std::move(handler)); }
  void RemoveOnClick(int id) override { onClick.Remove(id); }
  void SetDateFrom(const Engine::DateTime& date) override;
  void SetDateUntil(const Engine::DateTime& date) override;
  void SetInteractive(bool interactive) override;
  // The localized date format filled with the year, month and day.
  static std::string FormatDate(const Engine::DateTime& date);

 protected:
  void Awake() override;
  void OnCloned(const Engine::CloneMap& map) override;
  // The hyphen stands between two dates only: a range without its dates shows nothing.
  void ShowHyphen();

  // Shared so that a view template can be copied.
  std::shared_ptr<LabelPresenter> fromDatePresenter, untilDatePresenter, hyphenPresenter;

 private:
  ViewEvent onClick;
};

}  // namespace VazDashboard
