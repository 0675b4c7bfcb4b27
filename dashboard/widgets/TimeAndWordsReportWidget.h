/*
 * Splits a tile into a presenter that holds the state and a view that holds the labels, joined
 * through ITimeAndWordsReportWidgetView. The presenter is given two LiveData sources; OnTime and
 * OnWords pass their values to the same setters that callers can use directly. Title, values and
 * visibility flags are kept in the presenter, while the view receives separate pieces such as
 * optional hours and minutes. Unsubscribe is called both from the destructor and when the view is
 * destroyed.
 */
#pragma once
// A statistics tile of the weekly metrics page: a title with the study time (hours and minutes)
// and the keyword count of this week or of all time.
#include <memory>
#include <optional>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/dailymetrics/DailyMetricsWeeklyModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/NumberLabelView.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"

namespace VazDashboard {

class ITimeAndWordsReportWidgetView : public virtual IView {
 public:
  virtual void SetTitle(const std::string& title) = 0;
  // Either part may be absent. By the rule given at HoursAndMinutes, 45 minutes come as no hours
  // and 45, 2 hours 5 minutes as both parts, and 120 hours as 120 without minutes.
  virtual void SetTimeSpent(std::optional<int> hours, std::optional<int> minutes) = 0;
  virtual void SetWordCount(int64_t count) = 0;
  virtual void SetWordText(const std::string& text) = 0;
  virtual void SetWordsVisible(bool visible) = 0;
  virtual void SetTimeSpentVisible(bool visible) = 0;
};

// Which of the tile's two numbers it shows.
class ITimeAndWordsReportWidgetPresenter {
 public:
  virtual ~ITimeAndWordsReportWidgetPresenter() = default;
  virtual bool TimeSpentVisible() const = 0;
  virtual void SetTimeSpentVisible(bool value) = 0;
  virtual bool WordCountVisible() const = 0;
  virtual void SetWordCountVisible(bool value) = 0;
};

class TimeAndWordsReportWidgetPresenter : public BasePresenter<ITimeAndWordsReportWidgetView>,
                                          public ITimeAndWordsReportWidgetPresenter {
 public:
  // The presenter shares ownership of both sources, so they live at least as long as it holds
  // them.
  TimeAndWordsReportWidgetPresenter(ITimeAndWordsReportWidgetView* view, const std::string& titleKey,
                                    std::shared_ptr<Model::Data::LiveData<Engine::TimeSpan>> timeSpentData,
                                    std::shared_ptr<Model::Data::LiveData<int>> wordCountData);
  // Runs while the source pointers are still alive, because members are destroyed only after the
  // destructor's body. A source can be held by others too and outlive the presenter, so no handler
  // may stay behind in it.
  ~TimeAndWordsReportWidgetPresenter() override { Unsubscribe(); }
  void SetTitle(const std::string& value);
  void SetTimeSpent(Engine::TimeSpan value);
  void SetWordCount(int64_t value);
  bool TimeSpentVisible() const override { return timeSpentVisible; }
  void SetTimeSpentVisible(bool value) override;
  bool WordCountVisible() const override { return wordCountVisible; }
  void SetWordCountVisible(bool value) override;
  // The view can go before the presenter does; Unsubscribe then runs here and again in the
  // destructor, so it has to tolerate a second call.
  void OnViewDestroyed() override { Unsubscribe(); }
  // The hours (when above 0) and minutes (when below 100 hours) shown for a time.
  static std::pair<std::optional<int>, std::optional<int>> HoursAndMinutes(Engine::TimeSpan time);

 private:
  void OnTime(const Engine::TimeSpan& value) { SetTimeSpent(value); }
  // The source delivers an int, which widens to the int64_t of SetWordCount without loss.
  void OnWords(const int& value) { SetWordCount(value); }
  void Unsubscribe();

  std::string title;
  Engine::TimeSpan timeSpent;
  int64_t wordCount = 0;
  // Both parts start visible, and the getters answer from these flags without asking the view.
  bool timeSpentVisible = true, wordCountVisible = true;
  std::shared_ptr<Model::Data::LiveData<Engine::TimeSpan>> timeSpentData;
  std::shared_ptr<Model::Data::LiveData<int>> wordCountData;
  bool subscribed = false;
};

class TimeAndWordsReportWidgetView : public BaseView, public ITimeAndWordsReportWidgetView {
  DASHBOARD_PRESENTER_TYPE(TimeAndWordsReportWidgetPresenter)
 public:
  Engine::Ref<LabelView> titleLabel;
  // Hours and minutes each have a number label and a separate unit object, so leaving a part out
  // involves both.
  Engine::Ref<NumberLabelView> hoursSpentLabel;
  Engine::Ref<NumberLabelView> minutesSpentLabel;
  Engine::Ref<Engine::GameObject> hoursSpentUnit;
  Engine::Ref<Engine::GameObject> minutesSpentUnit;
  Engine::Ref<Engine::GameObject> timeLayoutSpacer;
  Engine::Ref<NumberLabelView> wordCountLabel;
  Engine::Ref<LabelView> wordsTextLabel;
  Engine::Ref<Engine::GameObject> timeSpentContent;
  Engine::Ref<Engine::GameObject> wordCountContent;

  void SetTitle(const std::string& title) override;
  void SetTimeSpent(std::optional<int> hours, std::optional<int> minutes) override;
  void SetWordCount(int64_t count) override;
  void SetWordText(const std::string& text) override;
  void SetWordsVisible(bool visible) override;
  void SetTimeSpentVisible(bool visible) override;

 protected:
};

}  // namespace VazDashboard
