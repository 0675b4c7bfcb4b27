#include "dashboard/home/LearningPath.h"

#include <cmath>
#include <unordered_map>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/home/Percent.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

namespace {

std::shared_ptr<Engine::Sprite> Borrowed(Engine::Sprite* sprite) {
  return std::shared_ptr<Engine::Sprite>(std::shared_ptr<Engine::Sprite>(), sprite);
}

}  // namespace

LearningPathProgressBarPresenter::LearningPathProgressBarPresenter(
    ILearningPathProgressBarView* view, std::shared_ptr<Configuration::ProgramConfig> programConfig)
    : BasePresenter(view),
      programConfig(std::move(programConfig)),
      model(*Model::ProgramProgressModel::Empty()) {}

LearningPathProgressBarPresenter::~LearningPathProgressBarPresenter() {
  if (subscribed)
    if (auto* view = TypedView()) view->RemoveClicked(viewClickedID);
}

std::string LearningPathProgressBarPresenter::ProgramID() const {
  return programConfig && programConfig->ID() ? *programConfig->ID() : std::string();
}

void LearningPathProgressBarPresenter::SetModel(const Model::ProgramProgressModel& value) {
  model = value;
  const float share = model.ActivityCount >= 1 ? static_cast<float>(model.CompletedActivityCount) /
                                                     static_cast<float>(model.ActivityCount)
                                               : 0.0f;
  auto* view = TypedView();
  if (!view || !programConfig) return;
  const std::string& key = programConfig->SkillCategory();
  const std::string skill = key.empty() ? std::string() : Localization::Localization::LT(key);
  view->RenderValues(programConfig->LevelName(), skill, share, programConfig->Sprite(),
                     programConfig->Color());
}

void LearningPathProgressBarPresenter::Show() {
  BasePresenter::Show();
  if (subscribed) return;
  subscribed = true;
  if (auto* view = TypedView()) viewClickedID = view->AddClicked([this] { clicked.Invoke(programConfig); });
}

void LearningPathProgressBarPresenter::Hide() {
  BasePresenter::Hide();
  if (!subscribed) return;
  subscribed = false;
  if (auto* view = TypedView()) view->RemoveClicked(viewClickedID);
}

void LearningPathProgressBarView::RenderValues(const std::string& programName,
                                               const std::string& skillCategory, float completion,
                                               Engine::Sprite* programSprite, Engine::Color programColor) {
  if (programLabel) {
    programLabel->SetText(programName);
    programLabel->SetBgColor(programColor);
  }
  if (skillCategoryLabel) skillCategoryLabel->SetText(skillCategory);
  if (programImage) programImage->SetSprite(Borrowed(programSprite));
  const int percent = Percent::Floored(completion);
  const Engine::Color markColor = percent < 1 ? noProgressColor : programColor;
  if (completionPercentLabel) {
    completionPercentLabel->SetText(Engine::Format("{0}%", percent));
    completionPercentLabel->SetColor(markColor);
  }
  if (arrowGraphic) arrowGraphic->SetColor(markColor);
  if (fillGraphic) fillGraphic->SetColor(programColor);
  desiredFilledPercentage = completion;
  RenderFillPercentage(currentFilledPercentage);
}

Engine::RectTransform* LearningPathProgressBarView::FillRectParent() {
  if (!fillRectParent && fillRt)
    fillRectParent =
        Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(fillRt->parent()));
  return fillRectParent.Get();
}

void LearningPathProgressBarView::RenderFillPercentage(float share) {
  auto* parent = FillRectParent();
  if (!parent) return;
  const float h = parent->rect().height;
  if (fillRt) fillRt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, h * share);
  if (arrowRt) {
    const Engine::Vector2 at = arrowRt->anchoredPosition();
    arrowRt->SetAnchoredPosition({at.x, h * share - h * parent->pivot().y});
  }
}

void LearningPathProgressBarView::Start() {
  FillRectParent();
  if (wired) return;
  wired = true;
  if (button) button->onClick.AddListener([this] { clickedEvent.Invoke(); });
}

// Each time the bar appears it fills again from the bottom.
void LearningPathProgressBarView::OnEnable() {
  currentFilledPercentage = 0;
  RenderFillPercentage(0);
}

void LearningPathProgressBarView::Update() {
  if (std::fabs(desiredFilledPercentage - currentFilledPercentage) <= Engine::Mathf::Epsilon) return;
  const float step = fillInterpolationSpeed * Engine::Time::deltaTime();
  const float delta = desiredFilledPercentage - currentFilledPercentage;
  currentFilledPercentage = std::fabs(delta) <= step ? desiredFilledPercentage
                                                     : currentFilledPercentage + (delta > 0 ? step : -step);
  RenderFillPercentage(currentFilledPercentage);
}

LearningPathPresenter::LearningPathPresenter(
    ILearningPathView* view,
    std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository,
    Bars progressBars, Repository::Profile::LiveValue<std::string> profileIdLiveData,
    ProgramConfigAction milestonesPageNavigator)
    : BasePresenter(view),
      profileProgressRepository(std::move(profileProgressRepository)),
      profileIdLiveData(std::move(profileIdLiveData)),
      milestonesPageNavigator(std::move(milestonesPageNavigator)),
      progressBars(std::move(progressBars)) {
  std::vector<IView*> views;
  for (const auto& bar : this->progressBars)
    if (bar && bar->View()) views.push_back(bar->View());
  if (view) view->PlaceProgressBars(views);
}

LearningPathPresenter::~LearningPathPresenter() {
  if (subscribed && profileIdLiveData)
    profileIdLiveData->RemoveValueChanged({this, &LearningPathPresenter::ProfileID_ValueChanged});
}

std::string LearningPathPresenter::ProfileID() const {
  return profileIdLiveData ? profileIdLiveData->Value() : std::string();
}

// A refresh answering for a child no longer selected is dropped.
void LearningPathPresenter::DisplayItems() {
  const std::string profileID = ProfileID();
  if (profileID.empty()) {
    for (const auto& bar : progressBars) bar->SetModel(*Model::ProgramProgressModel::Empty());
    return;
  }
  if (!profileProgressRepository) return;
  std::weak_ptr<int> alive = lifetime;
  ExecuteAsync(ThenOnMainThread(
      profileProgressRepository->GetAsync(profileID, false),
      [this, alive, profileID](const std::shared_ptr<const Model::ProfileProgressModel>& result) {
        if (alive.expired() || profileID != ProfileID()) return;
        if (!result) {
          Debug::LogError("profileProgressRepository returned a null result for profile ID [" + profileID +
                          "].");
          return;
        }
        std::unordered_map<std::string, const Model::ProgramProgressModel*> byProgram;
        for (const auto& program : result->ProgramProgressModels)
          if (program.ID().ProgramID()) byProgram.emplace(*program.ID().ProgramID(), &program);
        for (const auto& bar : progressBars) {
          auto found = byProgram.find(bar->ProgramID());
          bar->SetModel(found != byProgram.end() ? *found->second : *Model::ProgramProgressModel::Empty());
        }
      }));
}

void LearningPathPresenter::ProfileID_ValueChanged(const std::string&) { DisplayItems(); }

void LearningPathPresenter::ProgressBar_Clicked(std::shared_ptr<Configuration::ProgramConfig> program) {
  if (milestonesPageNavigator) milestonesPageNavigator(std::move(program));
}

void LearningPathPresenter::Show() {
  if (IsVisible()) return;
  BasePresenter::Show();
  DisplayItems();
  if (profileIdLiveData && !subscribed) {
    subscribed = true;
    profileIdLiveData->AddValueChanged({this, &LearningPathPresenter::ProfileID_ValueChanged});
  }
  barClickedIDs.clear();
  for (const auto& bar : progressBars) {
    bar->Show();
    barClickedIDs.push_back(bar->AddClicked([this](std::shared_ptr<Configuration::ProgramConfig> program) {
      ProgressBar_Clicked(std::move(program));
    }));
  }
}

void LearningPathPresenter::Hide() {
  BasePresenter::Hide();
  if (subscribed && profileIdLiveData)
    profileIdLiveData->RemoveValueChanged({this, &LearningPathPresenter::ProfileID_ValueChanged});
  subscribed = false;
  for (std::size_t i = 0; i < progressBars.size(); ++i) {
    if (i < barClickedIDs.size()) progressBars[i]->RemoveClicked(barClickedIDs[i]);
    progressBars[i]->Hide();
  }
  barClickedIDs.clear();
}

void LearningPathView::PlaceProgressBars(const std::vector<IView*>& bars) {
  if (!listContainer) return;
  for (auto* bar : bars) bar->SetParent(listContainer.Get());
}

OverallProgressPresenter::OverallProgressPresenter(
    IOverallProgressView* view, Repository::Profile::LiveValue<std::string> profileIdLiveData,
    std::shared_ptr<LearningPathPresenter> learningPath, WeeklyMetricsTabs dailyMetrics)
    : BasePresenter(view),
      profileIdLiveData(std::move(profileIdLiveData)),
      learningPath(std::move(learningPath)),
      dailyMetrics(std::move(dailyMetrics)) {
  if (!view) return;
  if (this->learningPath) view->PlaceLearningPath(this->learningPath->View());
  if (this->dailyMetrics.page) view->PlaceDailyMetrics(this->dailyMetrics.page->View());
}

OverallProgressPresenter::~OverallProgressPresenter() { Unsubscribe(); }

std::string OverallProgressPresenter::ProfileID() const {
  return profileIdLiveData ? profileIdLiveData->Value() : std::string();
}

void OverallProgressPresenter::OnMilestones() {
  if (dailyMetrics.page) dailyMetrics.page->Hide();
  if (learningPath) learningPath->Show();
}

void OverallProgressPresenter::OnTime() {
  if (learningPath) learningPath->Hide();
  if (dailyMetrics.page) dailyMetrics.page->Show();
  if (dailyMetrics.selectTimeSpent) dailyMetrics.selectTimeSpent();
}

void OverallProgressPresenter::OnKeywords() {
  if (learningPath) learningPath->Hide();
  if (dailyMetrics.page) dailyMetrics.page->Show();
  if (dailyMetrics.selectKeywords) dailyMetrics.selectKeywords();
}

void OverallProgressPresenter::Show() {
  BasePresenter::Show();
  if (subscribed) return;
  auto* view = TypedView();
  if (!view) return;
  subscribed = true;
  milestonesID = view->AddMilestonesButtonClicked([this] { OnMilestones(); });
  timeID = view->AddTimeButtonClicked([this] { OnTime(); });
  keywordsID = view->AddKeywordsButtonClicked([this] { OnKeywords(); });
}

void OverallProgressPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void OverallProgressPresenter::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (auto* view = TypedView()) {
    view->RemoveMilestonesButtonClicked(milestonesID);
    view->RemoveTimeButtonClicked(timeID);
    view->RemoveKeywordsButtonClicked(keywordsID);
  }
}

void OverallProgressView::PlaceLearningPath(IView* view) {
  if (view && learningPathContainer) view->SetParent(learningPathContainer.Get());
}

void OverallProgressView::PlaceDailyMetrics(IView* view) {
  if (view && dailyMetricsContainer) view->SetParent(dailyMetricsContainer.Get());
}

// Opens on the learning path.
void OverallProgressView::Start() {
  if (started) return;
  started = true;
  if (milestonesButton) milestonesButton->SetClickListener([this] { milestonesClicked.Invoke(); });
  if (timeButton) timeButton->SetClickListener([this] { timeClicked.Invoke(); });
  if (keywordsButton) keywordsButton->SetClickListener([this] { keywordsClicked.Invoke(); });
  milestonesClicked.Invoke();
}

}  // namespace VazDashboard
