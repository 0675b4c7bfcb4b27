/*
 * Declares the presenter that owns the program bars and the view that holds them in a container.
 * The presenter hands the bar views over once, in its constructor, and from then on speaks to the
 * bars through their own presenters. A click on a bar comes back with its program and is passed to
 * the navigator given at construction.
 */
#pragma once
// The overall progress page: its milestones tab shows the learning path, a column of one filling
// bar per program (level name, skill, icon and the share of its activities done); its time and
// keywords tabs show the weekly metrics page with that graph selected.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/home/LearningPathProgressBar.h"
#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PieChartSegment.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Transform;
}

namespace VazDashboard {

class ILearningPathView : public virtual IView {
 public:
  // Receives non-null views in bar order; the view only reparents them and doesn't own them.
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
  // OverallProgressPresenter returns the same id, so the id alone doesn't tell the two presenters
  // apart.
  Presentation::Enums::PageId PageId() const override { return Presentation::Enums::PageId::OverallProgress; }
  const Bars& ProgressBars() const { return progressBars; }
  std::string ProfileID() const;
  void Show() override;
  void Hide() override;

 private:
  void DisplayItems();
  // Ignores its argument's value and reloads through DisplayItems, which reads the current ID
  // itself.
  void ProfileID_ValueChanged(const std::string& profileID);
  void ProgressBar_Clicked(std::shared_ptr<Configuration::ProgramConfig> program);

  std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository;
  Repository::Profile::LiveValue<std::string> profileIdLiveData;
  ProgramConfigAction milestonesPageNavigator;
  Bars progressBars;
  // Runs parallel to progressBars while shown: entry i is the listener id for bar i. Empty while
  // hidden.
  std::vector<int> barClickedIDs;
  // Its value is unused. Pending loads hold a weak_ptr to it, which expires when the presenter is
  // destroyed.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  // True while the value-changed callback is registered, so it is added once and removed once.
  bool subscribed = false;
};

class LearningPathView : public BaseView, public ILearningPathView {
  DASHBOARD_PRESENTER_TYPE(LearningPathPresenter)
 public:
  Engine::Ref<Engine::Transform> listContainer;
  void PlaceProgressBars(const std::vector<IView*>& bars) override;

 protected:
};

}  // namespace VazDashboard
