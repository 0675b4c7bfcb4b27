#pragma once
// The overall progress page: its milestones tab shows the learning path, a column of one filling
// bar per program (level name, skill, icon and the share of its activities done); its time and
// keywords tabs show the weekly metrics page with that graph selected.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/ProfileInformationModel.h"
#include "dashboard/data/ProfileInformationRepository.h"
#include "dashboard/data/ProfileProgressRepository.h"
#include "dashboard/data/ProgramConfig.h"
#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PieChartSegment.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace Engine

namespace VazDashboard {

using ProgramConfigAction = std::function<void(std::shared_ptr<Configuration::ProgramConfig>)>;

class ILearningPathProgressBarView : public virtual IView {
 public:
  virtual int AddClicked(std::function<void()> handler) = 0;
  virtual void RemoveClicked(int id) = 0;
  virtual void RenderValues(const std::string& programName, const std::string& skillCategory,
                            float completion, Engine::Sprite* programSprite, Engine::Color programColor) = 0;
};

class ILearningPathProgressBarPresenter : public virtual IPresenter {
 public:
  virtual int AddClicked(ProgramConfigAction handler) = 0;
  virtual void RemoveClicked(int id) = 0;
  virtual const Model::ProgramProgressModel& Model() const = 0;
  virtual std::string ProgramID() const = 0;
  virtual void SetModel(const Model::ProgramProgressModel& model) = 0;
};

class LearningPathProgressBarPresenter : public BasePresenter<ILearningPathProgressBarView>,
                                         public ILearningPathProgressBarPresenter {
 public:
  LearningPathProgressBarPresenter(ILearningPathProgressBarView* view,
                                   std::shared_ptr<Configuration::ProgramConfig> programConfig);
  ~LearningPathProgressBarPresenter() override;
  int AddClicked(ProgramConfigAction handler) override { return clicked.AddListener(std::move(handler)); }
  void RemoveClicked(int id) override { clicked.RemoveListener(id); }
  const Model::ProgramProgressModel& Model() const override { return model; }
  std::string ProgramID() const override;
  void SetModel(const Model::ProgramProgressModel& value) override;
  void Show() override;
  void Hide() override;

 private:
  std::shared_ptr<Configuration::ProgramConfig> programConfig;
  Engine::UIEvent<std::shared_ptr<Configuration::ProgramConfig>> clicked;
  Model::ProgramProgressModel model;
  int viewClickedID = -1;
  bool subscribed = false;
};

class LearningPathProgressBarView : public BaseView, public ILearningPathProgressBarView {
  DASHBOARD_PRESENTER_TYPE(LearningPathProgressBarPresenter)
 public:
  Engine::Ref<Engine::Text> completionPercentLabel, skillCategoryLabel;
  Engine::Ref<DynamicBgColorLabel> programLabel;
  Engine::Ref<Engine::Image> programImage;
  Engine::Ref<Engine::RectTransform> fillRt, arrowRt;
  Engine::Ref<Engine::Graphic> fillGraphic, arrowGraphic;
  Engine::Ref<Engine::Button> button;
  Engine::Color noProgressColor{0.5f, 0.5f, 0.5f, 1};
  float fillInterpolationSpeed = 2;

  int AddClicked(std::function<void()> handler) override {
    return clickedEvent.AddListener(std::move(handler));
  }
  void RemoveClicked(int id) override { clickedEvent.RemoveListener(id); }
  void RenderValues(const std::string& programName, const std::string& skillCategory, float completion,
                    Engine::Sprite* programSprite, Engine::Color programColor) override;
  void RenderFillPercentage(float share);
  float CurrentFilledPercentage() const { return currentFilledPercentage; }
  float DesiredFilledPercentage() const { return desiredFilledPercentage; }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  Engine::RectTransform* FillRectParent();
  Engine::UIEvent<> clickedEvent;
  float currentFilledPercentage = 0, desiredFilledPercentage = 0;
  Engine::Ref<Engine::RectTransform> fillRectParent;
  bool wired = false;
};

class ILearningPathView : public virtual IView {
 public:
  virtual void PlaceProgressBars(const std::vector<IView*>& bars) = 0;
};

class LearningPathPresenter : public BasePresenter<ILearningPathView>, public IPagePresenter {
 public:
  using Bars = std::vector<std::shared_ptr<ILearningPathProgressBarPresenter>>;
  LearningPathPresenter(
      ILearningPathView* view,
      std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository,
      Bars progressBars, Repository::Profile::LiveValue<std::string> profileIdLiveData,
      ProgramConfigAction milestonesPageNavigator);
  ~LearningPathPresenter() override;
  Presentation::Enums::PageId PageId() const override { return Presentation::Enums::PageId::OverallProgress; }
  const Bars& ProgressBars() const { return progressBars; }
  std::string ProfileID() const;
  void Show() override;
  void Hide() override;

 private:
  void DisplayItems();
  void ProfileID_ValueChanged(const std::string& profileID);
  void ProgressBar_Clicked(std::shared_ptr<Configuration::ProgramConfig> program);

  std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository;
  Repository::Profile::LiveValue<std::string> profileIdLiveData;
  ProgramConfigAction milestonesPageNavigator;
  Bars progressBars;
  std::vector<int> barClickedIDs;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  bool subscribed = false;
};

class LearningPathView : public BaseView, public ILearningPathView {
  DASHBOARD_PRESENTER_TYPE(LearningPathPresenter)
 public:
  Engine::Ref<Engine::Transform> listContainer;
  void PlaceProgressBars(const std::vector<IView*>& bars) override;

 protected:
};

// The weekly metrics page as the time and keywords tabs use it.
struct WeeklyMetricsTabs {
  std::shared_ptr<IPresenter> page;
  std::function<void()> selectTimeSpent, selectKeywords;
};

class IOverallProgressView : public virtual IView {
 public:
  virtual int AddMilestonesButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveMilestonesButtonClicked(int id) = 0;
  virtual int AddTimeButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveTimeButtonClicked(int id) = 0;
  virtual int AddKeywordsButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveKeywordsButtonClicked(int id) = 0;
  virtual void PlaceLearningPath(IView* learningPath) = 0;
  virtual void PlaceDailyMetrics(IView* dailyMetrics) = 0;
};

class OverallProgressPresenter : public BasePresenter<IOverallProgressView>, public IPagePresenter {
 public:
  OverallProgressPresenter(IOverallProgressView* view,
                           Repository::Profile::LiveValue<std::string> profileIdLiveData,
                           std::shared_ptr<LearningPathPresenter> learningPath,
                           WeeklyMetricsTabs dailyMetrics);
  ~OverallProgressPresenter() override;
  Presentation::Enums::PageId PageId() const override { return Presentation::Enums::PageId::OverallProgress; }
  std::string ProfileID() const;
  const std::shared_ptr<LearningPathPresenter>& LearningPath() const { return learningPath; }
  const WeeklyMetricsTabs& DailyMetrics() const { return dailyMetrics; }
  void Show() override;
  void Hide() override;

 private:
  void OnMilestones();
  void OnTime();
  void OnKeywords();
  void Unsubscribe();

  Repository::Profile::LiveValue<std::string> profileIdLiveData;
  std::shared_ptr<LearningPathPresenter> learningPath;
  WeeklyMetricsTabs dailyMetrics;
  int milestonesID = -1, timeID = -1, keywordsID = -1;
  bool subscribed = false;
};

class OverallProgressView : public BaseView, public IOverallProgressView {
  DASHBOARD_PRESENTER_TYPE(OverallProgressPresenter)
 public:
  Engine::Ref<LabelView> milestonesButton, timeButton, keywordsButton;
  Engine::Ref<Engine::Transform> learningPathContainer, dailyMetricsContainer;

  int AddMilestonesButtonClicked(std::function<void()> handler) override {
    return milestonesClicked.AddListener(std::move(handler));
  }
  void RemoveMilestonesButtonClicked(int id) override { milestonesClicked.RemoveListener(id); }
  int AddTimeButtonClicked(std::function<void()> handler) override {
    return timeClicked.AddListener(std::move(handler));
  }
  void RemoveTimeButtonClicked(int id) override { timeClicked.RemoveListener(id); }
  int AddKeywordsButtonClicked(std::function<void()> handler) override {
    return keywordsClicked.AddListener(std::move(handler));
  }
  void RemoveKeywordsButtonClicked(int id) override { keywordsClicked.RemoveListener(id); }
  void PlaceLearningPath(IView* view) override;
  void PlaceDailyMetrics(IView* view) override;

 protected:
  void Start() override;

 private:
  Engine::UIEvent<> milestonesClicked, timeClicked, keywordsClicked;
  bool started = false;
};

}  // namespace VazDashboard
