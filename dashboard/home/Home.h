#pragma once
// The home page with its widgets, and the pages reached from the navigation bar beside it:
// overall progress, achievements, schedule and vocabulary size. Each keeps what it
// is given; its view shows the presenter's name.
#include <memory>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/profile/ProfileSettingsRepository.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/MilestoneTable.h"
#include "dashboard/home/ProgramsProgressWidget.h"
#include "dashboard/home/SkillsProgressWidget.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ViewPlacement.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"

namespace VazDashboard {

using Presentation::Enums::PageId;

class IHomeView : public virtual IView {
 public:
  virtual void PlaceInboxWidget(IView* view) = 0;
  virtual void PlaceProgramsProgressWidget(IView* view) = 0;
  virtual void PlaceSkillsProgressWidget(IView* view) = 0;
};

// The three widgets and nothing else: the navigation bar is hidden while the home page shows. The
// bar is held weakly: it holds the active page, which may be this one.
class HomePresenter : public PlaceholderPage<IHomeView, PageId::Home> {
 public:
  HomePresenter(IHomeView* view, std::shared_ptr<NavigationBarPresenter> navigationBar,
                std::shared_ptr<InboxWidgetPresenter> inbox,
                std::shared_ptr<ProgramsProgressWidgetPresenter> programsProgress,
                std::shared_ptr<SkillsProgressWidgetPresenter> skillsProgress);
  const std::shared_ptr<InboxWidgetPresenter>& Inbox() const { return inbox; }
  const std::shared_ptr<ProgramsProgressWidgetPresenter>& ProgramsProgress() const {
    return programsProgress;
  }
  const std::shared_ptr<SkillsProgressWidgetPresenter>& SkillsProgress() const { return skillsProgress; }
  void Show() override;
  void Hide() override;

 private:
  std::shared_ptr<NavigationBarPresenter> NavigationBar() const { return navigationBar.lock(); }
  std::weak_ptr<NavigationBarPresenter> navigationBar;
  std::shared_ptr<InboxWidgetPresenter> inbox;
  std::shared_ptr<ProgramsProgressWidgetPresenter> programsProgress;
  std::shared_ptr<SkillsProgressWidgetPresenter> skillsProgress;
};

class HomeView : public BaseView, public IHomeView {
  DASHBOARD_PRESENTER_TYPE(HomePresenter)
 public:
  Engine::Ref<Engine::Transform> inboxWidgetContainer, programsProgressWidgetContainer,
      skillsProgressWidgetContainer;
  void PlaceInboxWidget(IView* view) override { Place(view, inboxWidgetContainer); }
  void PlaceProgramsProgressWidget(IView* view) override { Place(view, programsProgressWidgetContainer); }
  void PlaceSkillsProgressWidget(IView* view) override { Place(view, skillsProgressWidgetContainer); }

 protected:
 private:
  void Place(IView* view, const Engine::Ref<Engine::Transform>& container);
};

}  // namespace VazDashboard
