/*
 * Splits a statistics tile into a presenter, which keeps the numbers and the visibility flags, and
 * a view, which keeps the labels and group objects. New values come from two live data objects
 * through OnCount and OnAccuracy, which use the same public setters that other code can call.
 * Showing and hiding has an interface of its own, so a page can switch parts of the tile without
 * knowing its data.
 */
#pragma once
// A statistics tile of the speech progress tab: a title with the sentence count and the accuracy
// of this week or of all time.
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

class ISpeechCountAndAccuracyReportWidgetView : public virtual IView {
 public:
  virtual void SetTitle(const std::string& title) = 0;
  // The optional makes "no count" different from a count of 0.
  virtual void SetSpeechCount(std::optional<int> count) = 0;
  // Takes percent, not a fraction: 86.6 is shown as 87.
  virtual void SetAccuracy(float accuracy) = 0;
  virtual void SetAccuracyVisible(bool visible) = 0;
  virtual void SetSpeechCountVisible(bool visible) = 0;
};

// Which of the tile's two numbers it shows.
class ISpeechCountAndAccuracyReportWidgetPresenter {
 public:
  virtual ~ISpeechCountAndAccuracyReportWidgetPresenter() = default;
  virtual bool SpeechCountVisible() const = 0;
  virtual void SetSpeechCountVisible(bool value) = 0;
  virtual bool AccuracyVisible() const = 0;
  virtual void SetAccuracyVisible(bool value) = 0;
};

// Keeps its subscriptions for its lifetime.
class SpeechCountAndAccuracyWidgetPresenter : public BasePresenter<ISpeechCountAndAccuracyReportWidgetView>,
                                              public ISpeechCountAndAccuracyReportWidgetPresenter {
 public:
  // Both numbers are passed in as live data, so the same class serves this week and all time,
  // depending on what the caller hands over.
  SpeechCountAndAccuracyWidgetPresenter(ISpeechCountAndAccuracyReportWidgetView* view,
                                        const std::string& titleKey,
                                        std::shared_ptr<Model::Data::LiveData<int>> speechCountData,
                                        std::shared_ptr<Model::Data::LiveData<float>> accuracyData);
  ~SpeechCountAndAccuracyWidgetPresenter() override;
  void SetTitle(const std::string& value);
  void SetSpeechCount(int value);
  void SetAccuracy(float value);
  bool SpeechCountVisible() const override { return speechCountVisible; }
  void SetSpeechCountVisible(bool value) override;
  bool AccuracyVisible() const override { return accuracyVisible; }
  void SetAccuracyVisible(bool value) override;

 private:
  // The callbacks belong to this object, so a subscription must not outlive it.
  void OnCount(const int& value) { SetSpeechCount(value); }
  void OnAccuracy(const float& value) { SetAccuracy(value); }

  std::string title;
  int speechCount = 0;
  float accuracy = 0;
  // Both parts count as shown until told otherwise. The getters answer from these flags and not
  // from the view.
  bool speechCountVisible = true, accuracyVisible = true;
  // Shared ownership keeps both sources alive as long as the presenter, even if their creator lets
  // go of them.
  std::shared_ptr<Model::Data::LiveData<int>> speechCountData;
  std::shared_ptr<Model::Data::LiveData<float>> accuracyData;
};

class SpeechCountAndAccuracyReportWidgetView : public BaseView,
                                               public ISpeechCountAndAccuracyReportWidgetView {
  DASHBOARD_PRESENTER_TYPE(SpeechCountAndAccuracyWidgetPresenter)
 public:
  Engine::Ref<LabelView> titleLabel;
  Engine::Ref<NumberLabelView> speechCountLabel;
  Engine::Ref<Engine::GameObject> speechCountUnit;
  Engine::Ref<NumberLabelView> accuracyLabel;
  // The percent sign has a label of its own, which leaves the accuracy label with a plain number
  // to count to.
  Engine::Ref<LabelView> accuracyPercentageLabel;
  Engine::Ref<Engine::GameObject> speechCountContent;
  // Holds the accuracy part as a group, so hiding it is a single switch that leaves the labels'
  // contents alone.
  Engine::Ref<Engine::GameObject> accuracyContent;

  void SetTitle(const std::string& title) override;
  void SetSpeechCount(std::optional<int> count) override;
  void SetAccuracy(float accuracy) override;
  void SetAccuracyVisible(bool visible) override;
  void SetSpeechCountVisible(bool visible) override;

 protected:
};

}  // namespace VazDashboard
