/*
 * Declares the progress tab as a thin presenter and view around WeeklyPage, the template that is
 * set up here with the speech repository, weekly model, tile and graph types. The view turns
 * clicks on its two buttons into events, the presenter passes them to the wiring as a graph index,
 * and the result returns through DisplayGraph and HighlightSelectedGraphButton. The presenter's
 * subscriptions last from Show to Hide, to the loss of the view or to destruction, whichever comes
 * first.
 */
#pragma once
// The speech analysis page's progress tab: one week at a time, the sentences the child spoke per
// day or their average accuracy, the this-week and total tiles, and the week selector and picker.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"
#include "dashboard/data/speechdailymetrics/SpeechScoreDailyMetricsReportRepository.h"
#include "dashboard/home/WeeklyPage.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/SpeechCountAndAccuracyReportWidget.h"
#include "platform/input/UIEvent.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace VazDashboard {

// Adds nothing to IPresenter; it gives the page a type of its own to be referred to by.
class ISpeechProgressPresenter : public virtual IPresenter {};

class ISpeechProgressView : public virtual IView {
 public:
  virtual int AddSelectSpeechCount(std::function<void()> handler) = 0;
  virtual void RemoveSelectSpeechCount(int id) = 0;
  virtual int AddSelectAccuracy(std::function<void()> handler) = 0;
  virtual void RemoveSelectAccuracy(int id) = 0;
  // Null entries are allowed and skipped; the others are parented in the order of the list.
  virtual void PlaceStatistcsContent(const std::vector<IView*>& presenters) = 0;
  virtual void DisplayGraph(IView* graph) = 0;
  virtual void SetDateRangePresenter(IView* dateSelector) = 0;
  virtual void HighlightSelectedGraphButton(bool speechCountSelected) = 0;
};

class SpeechProgressPresenter : public BasePresenter<ISpeechProgressView>, public ISpeechProgressPresenter {
 public:
  using Statistics = std::vector<std::shared_ptr<SpeechCountAndAccuracyWidgetPresenter>>;
  using Wiring =
      WeeklyPage<Repository::SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsReportRepository,
                 Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel,
                 SpeechCountAndAccuracyWidgetPresenter, SpeechCountGraphPresenter, AccuracyGraphPresenter>;

  SpeechProgressPresenter(
      ISpeechProgressView* view,
      std::shared_ptr<Repository::SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsReportRepository>
          repository,
      Repository::Profile::LiveValue<std::string> profileIdLiveData,
      std::shared_ptr<SpeechCountGraphPresenter> speechCountGraph,
      std::shared_ptr<AccuracyGraphPresenter> accuracyGraph, std::shared_ptr<const Statistics> statistics,
      std::shared_ptr<DateRangeSelectorPresenter> dateSelector,
      std::shared_ptr<ItemPickerPresenter> dateRangePicker);
  ~SpeechProgressPresenter() override;

  // Both getters ask the wiring, so there is no second copy of the selection here that could drift
  // from it.
  Model::ProfileProgramID SelectedMetricID() const { return wiring.SelectedMetricID(); }
  int SelectedGraph() const { return wiring.SelectedGraph(); }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

 private:
  void UnsubscribeView();

  // Must stay declared before wiring. Members are initialised in this order, and the constructor
  // copies the selector here before moving the same argument into the wiring; the other way round
  // this pointer would end up null.
  std::shared_ptr<DateRangeSelectorPresenter> dateSelector;
  Wiring wiring;
  // -1 means not subscribed, so ids are expected to be zero or more.
  int speechCountID = -1, accuracyID = -1;
};

class SpeechProgressView : public BaseView, public ISpeechProgressView {
  DASHBOARD_PRESENTER_TYPE(SpeechProgressPresenter)
 public:
  // The presenter uses these numbers to select a graph, and the tile setup uses them to pick the
  // visible number, so both sides must keep to the same values.
  static constexpr int SpeechCountGraphIndex = 0;
  static constexpr int AccuracyGraphIndex = 1;
  Engine::Ref<Engine::Transform> graphContent;
  Engine::Ref<Engine::Transform> dateRangeContent;
  Engine::Ref<Engine::Transform> statisticsContent;
  Engine::Ref<Engine::Button> speechCountButton;
  Engine::Ref<Engine::Button> accuracyButton;
  Engine::Ref<LabelView> speechCountGraphLabel;
  Engine::Ref<LabelView> accuracyGraphLabel;

  int AddSelectSpeechCount(std::function<void()> handler) override {
    return selectSpeechCount.AddListener(std::move(handler));
  }
  void RemoveSelectSpeechCount(int id) override { selectSpeechCount.RemoveListener(id); }
  int AddSelectAccuracy(std::function<void()> handler) override {
    return selectAccuracy.AddListener(std::move(handler));
  }
  void RemoveSelectAccuracy(int id) override { selectAccuracy.RemoveListener(id); }
  void PlaceStatistcsContent(const std::vector<IView*>& presenters) override;
  void DisplayGraph(IView* graph) override;
  void SetDateRangePresenter(IView* dateSelector) override;
  void HighlightSelectedGraphButton(bool speechCountSelected) override;

 protected:
  void Start() override;

 private:
  HeldView<IView> displayedGraph;
  // Set by the first Start, so that the button listeners are added just once.
  bool started = false;
  // Raised by the button listeners that Start adds; before Start a click reaches no subscriber.
  Engine::UIEvent<> selectSpeechCount, selectAccuracy;
};

}  // namespace VazDashboard
