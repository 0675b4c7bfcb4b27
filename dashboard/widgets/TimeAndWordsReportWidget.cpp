/*
 * Feeds two report widgets from live data: one shows time spent and a word count, the other a
 * speech count and an accuracy. Each presenter pushes the current values to its view on
 * construction and then subscribes to changes. Its setters remember the last value and skip the
 * view when nothing changed. The views turn values into label text and hide a number together with
 * its unit when there is none. Hiding a section does not stop its values from being updated, so
 * they are current when it is shown again.
 */
#include "dashboard/widgets/TimeAndWordsReportWidget.h"

#include <cmath>

#include "dashboard/data/dailymetrics/DailyMetricsReportMapper.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportMapper.h"
#include "dashboard/widgets/SpeechCountAndAccuracyReportWidget.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {

using Localization::Localization;

}  // namespace VazDashboard

namespace VazDashboard {

TimeAndWordsReportWidgetPresenter::TimeAndWordsReportWidgetPresenter(
    ITimeAndWordsReportWidgetView* view, const std::string& titleKey,
    std::shared_ptr<Model::Data::LiveData<Engine::TimeSpan>> timeSpentData,
    std::shared_ptr<Model::Data::LiveData<int>> wordCountData)
    : BasePresenter(view), timeSpentData(std::move(timeSpentData)), wordCountData(std::move(wordCountData)) {
  SetTitle(Localization::LT(titleKey));
  // The members are reached through this because the parameters of the same name have been moved
  // from and are null by now. Either source may be null, in which case its part of the widget gets
  // no value from here.
  if (this->timeSpentData) SetTimeSpent(this->timeSpentData->Value());
  if (this->wordCountData) SetWordCount(this->wordCountData->Value());
  // Subscribing comes after the current values have been set. The callback is tied to this object,
  // so Unsubscribe has to run before the presenter goes away if the data lives on.
  if (this->timeSpentData)
    this->timeSpentData->ValueChanged().Subscribe({this, &TimeAndWordsReportWidgetPresenter::OnTime});
  if (this->wordCountData)
    this->wordCountData->ValueChanged().Subscribe({this, &TimeAndWordsReportWidgetPresenter::OnWords});
  subscribed = true;
}

void TimeAndWordsReportWidgetPresenter::Unsubscribe() {
  // Makes repeated calls harmless: the callbacks are removed once, and later calls return here.
  if (!subscribed) return;
  if (timeSpentData)
    timeSpentData->ValueChanged().Unsubscribe({this, &TimeAndWordsReportWidgetPresenter::OnTime});
  if (wordCountData)
    wordCountData->ValueChanged().Unsubscribe({this, &TimeAndWordsReportWidgetPresenter::OnWords});
  subscribed = false;
}

void TimeAndWordsReportWidgetPresenter::SetTitle(const std::string& value) {
  if (value == title) return;
  title = value;
  if (auto* view = TypedView()) view->SetTitle(title);
}

// Splits a time into the numbers to show, leaving out what should be hidden. 125.4 minutes give 2
// hours and 5 minutes, 45 minutes give no hours, and zero gives just 0 minutes.
std::pair<std::optional<int>, std::optional<int>> TimeAndWordsReportWidgetPresenter::HoursAndMinutes(
    Engine::TimeSpan time) {
  double m = time.TotalMinutes();
  std::optional<int> hours, minutes;
  int h = static_cast<int>(std::floor(m / 60));
  if (h > 0) hours = h;
  // From 100 hours on the minutes are dropped, so 6010 minutes show as 100 hours alone.
  if (h < 100) minutes = static_cast<int>(std::fmod(std::nearbyint(m), 60.0));
  return {hours, minutes};
}

void TimeAndWordsReportWidgetPresenter::SetTimeSpent(Engine::TimeSpan value) {
  // A time equal to the stored one does not reach the view, even on the first call from the
  // constructor.
  if (value == timeSpent) return;
  timeSpent = value;
  auto [hours, minutes] = HoursAndMinutes(value);
  if (auto* view = TypedView()) view->SetTimeSpent(hours, minutes);
}

void TimeAndWordsReportWidgetPresenter::SetWordCount(int64_t value) {
  if (value == wordCount) return;
  wordCount = value;
  if (auto* view = TypedView()) {
    view->SetWordCount(value);
    // The singular is used for exactly 1, so a count of 0 takes the plural. The text is set along
    // with the number to keep the two in agreement.
    view->SetWordText(Localization::LT(value == 1 ? "WORD" : "WORDS"));
  }
}

void TimeAndWordsReportWidgetPresenter::SetTimeSpentVisible(bool value) {
  if (value == timeSpentVisible) return;
  timeSpentVisible = value;
  if (auto* view = TypedView()) view->SetTimeSpentVisible(value);
}

void TimeAndWordsReportWidgetPresenter::SetWordCountVisible(bool value) {
  if (value == wordCountVisible) return;
  wordCountVisible = value;
  if (auto* view = TypedView()) view->SetWordsVisible(value);
}

}  // namespace VazDashboard

namespace VazDashboard {
namespace {

// Accepts null, so a view works with parts of its layout left unassigned.
void Activate(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Zero is a value and is shown as 0; only an empty optional hides the label.
void ShowNumber(NumberLabelView* label, std::optional<int> value) {
  if (!label) return;
  if (value) {
    label->SetText(Engine::Format("{0}", *value));
    label->Show();
  } else {
    label->Hide();
  }
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

void TimeAndWordsReportWidgetView::SetTitle(const std::string& title) {
  if (titleLabel) titleLabel->SetText(title);
}

void TimeAndWordsReportWidgetView::SetTimeSpent(std::optional<int> hours, std::optional<int> minutes) {
  ShowNumber(hoursSpentLabel, hours);
  Activate(hoursSpentUnit, hours.has_value());
  ShowNumber(minutesSpentLabel, minutes);
  Activate(minutesSpentUnit, minutes.has_value());
  // The spacer separates hours from minutes, so it is needed only when both are visible, as for 2
  // hours 5 minutes but not for 45 minutes.
  Activate(timeLayoutSpacer, hours.has_value() && minutes.has_value());
}

void TimeAndWordsReportWidgetView::SetWordCount(int64_t count) {
  if (wordCountLabel) wordCountLabel->SetText(Engine::Format("{0}", count));
}

void TimeAndWordsReportWidgetView::SetWordText(const std::string& text) {
  if (wordsTextLabel) wordsTextLabel->SetText(text);
}

void TimeAndWordsReportWidgetView::SetWordsVisible(bool visible) { Activate(wordCountContent, visible); }

void TimeAndWordsReportWidgetView::SetTimeSpentVisible(bool visible) { Activate(timeSpentContent, visible); }

SpeechCountAndAccuracyWidgetPresenter::SpeechCountAndAccuracyWidgetPresenter(
    ISpeechCountAndAccuracyReportWidgetView* view, const std::string& titleKey,
    std::shared_ptr<Model::Data::LiveData<int>> speechCountData,
    std::shared_ptr<Model::Data::LiveData<float>> accuracyData)
    : BasePresenter(view),
      speechCountData(std::move(speechCountData)),
      accuracyData(std::move(accuracyData)) {
  SetTitle(Localization::LT(titleKey));
  // As in the other presenter, the parameters are already moved from, so the members are used
  // through this.
  if (this->speechCountData) SetSpeechCount(this->speechCountData->Value());
  if (this->accuracyData) SetAccuracy(this->accuracyData->Value());
  if (this->speechCountData)
    this->speechCountData->ValueChanged().Subscribe({this, &SpeechCountAndAccuracyWidgetPresenter::OnCount});
  if (this->accuracyData)
    this->accuracyData->ValueChanged().Subscribe({this, &SpeechCountAndAccuracyWidgetPresenter::OnAccuracy});
}

// The data is shared and may outlive this presenter, so both callbacks are removed here; otherwise
// a later change would call into a destroyed object. Each must name the same object and method as
// when it was subscribed.
SpeechCountAndAccuracyWidgetPresenter::~SpeechCountAndAccuracyWidgetPresenter() {
  if (speechCountData)
    speechCountData->ValueChanged().Unsubscribe({this, &SpeechCountAndAccuracyWidgetPresenter::OnCount});
  if (accuracyData)
    accuracyData->ValueChanged().Unsubscribe({this, &SpeechCountAndAccuracyWidgetPresenter::OnAccuracy});
}

void SpeechCountAndAccuracyWidgetPresenter::SetTitle(const std::string& value) {
  if (value == title) return;
  title = value;
  if (auto* view = TypedView()) view->SetTitle(title);
}

void SpeechCountAndAccuracyWidgetPresenter::SetSpeechCount(int value) {
  if (value == speechCount) return;
  speechCount = value;
  if (auto* view = TypedView()) view->SetSpeechCount(value);
}

void SpeechCountAndAccuracyWidgetPresenter::SetAccuracy(float value) {
  // An exact comparison, so even the smallest change reaches the view. NaN differs from itself and
  // is passed on every time.
  if (value == accuracy) return;
  accuracy = value;
  if (auto* view = TypedView()) view->SetAccuracy(value);
}

void SpeechCountAndAccuracyWidgetPresenter::SetSpeechCountVisible(bool value) {
  if (value == speechCountVisible) return;
  speechCountVisible = value;
  if (auto* view = TypedView()) view->SetSpeechCountVisible(value);
}

void SpeechCountAndAccuracyWidgetPresenter::SetAccuracyVisible(bool value) {
  if (value == accuracyVisible) return;
  accuracyVisible = value;
  if (auto* view = TypedView()) view->SetAccuracyVisible(value);
}

void SpeechCountAndAccuracyReportWidgetView::SetTitle(const std::string& title) {
  if (titleLabel) titleLabel->SetText(title);
}

// The presenter passes a plain int, so a count of 0 appears as 0 with its unit; an empty count
// hides both.
void SpeechCountAndAccuracyReportWidgetView::SetSpeechCount(std::optional<int> count) {
  ShowNumber(speechCountLabel, count);
  Activate(speechCountUnit, count.has_value());
}

void SpeechCountAndAccuracyReportWidgetView::SetAccuracy(float value) {
  // The number is printed unscaled and the percent sign goes into its own label, so the value must
  // already be a percentage: 50 for half, not 0.5.
  if (accuracyLabel) accuracyLabel->SetText(Engine::Format("{0}", value));
  if (accuracyPercentageLabel) accuracyPercentageLabel->SetText("%");
}

void SpeechCountAndAccuracyReportWidgetView::SetAccuracyVisible(bool visible) {
  Activate(accuracyContent, visible);
}

void SpeechCountAndAccuracyReportWidgetView::SetSpeechCountVisible(bool visible) {
  Activate(speechCountContent, visible);
}

}  // namespace VazDashboard
