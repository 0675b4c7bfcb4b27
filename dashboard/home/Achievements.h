/*
 * Declares the presenter and view pair behind the page. The presenter reaches the view through an
 * interface of three setters, while the scene references belong to the view alone. The milestone
 * table is a presenter of its own, shared with whoever passed it in, and its view is handed over
 * as a plain IView to be placed.
 */
#pragma once
// The achievements page: one program's icon and name over a table of its milestones (medal,
// title, date and a mark once achieved) for the selected child.
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/milestones/MilestoneModel.h"
#include "dashboard/data/milestones/MilestonesSummaryRepository.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programscore/ProgramScoreRepository.h"
#include "dashboard/home/MilestoneTable.h"
#include "platform/scene/Object.h"

namespace Engine {
// Declared without their headers because only pointers and Ref to them are named here; a source
// file that calls their methods has to include the full types.
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace Engine

namespace VazDashboard {

class IAchievementsView : public virtual IView {
 public:
  virtual void SetProgramSprite(Engine::Sprite* sprite) = 0;
  virtual void SetProgramText(const std::string& text, Engine::Color color) = 0;
  virtual void PlaceTable(IView* table) = 0;
};

// Pushed over the page that opened it, as a page of its own: the navigation bar follows it.
class AchievementsPresenter : public BasePresenter<IAchievementsView>, public IPagePresenter {
 public:
  AchievementsPresenter(IAchievementsView* view,
                        Repository::Profile::LiveValue<std::string> profileIdLiveData,
                        std::shared_ptr<IMilestoneTablePresenter> milestoneTable);
  ~AchievementsPresenter() override;
  // A constant, so the page keeps one identity whichever program or child it shows.
  Presentation::Enums::PageId PageId() const override { return Presentation::Enums::PageId::Achievement; }
  void Show() override;
  void Hide() override;
  Model::ProfileProgramID ProgressID() const;
  // Refers to the member itself, so a caller that may outlive this presenter has to copy the
  // shared_ptr.
  const std::shared_ptr<IMilestoneTablePresenter>& MilestoneTable() const { return milestoneTable; }

  // The constructor takes no program, so one reaches the presenter through this public field; a
  // shared_ptr is null until it is assigned.
  std::shared_ptr<Configuration::ProgramConfig> ProgramConfig;

 private:
  // The parameter matches the value type of profileIdLiveData, the form a method needs to be
  // registered there as a {this, method} pair, as DailyReportPresenter does for its level.
  void ProfileID_ValueChanged(const std::string& profileID);

  Repository::Profile::LiveValue<std::string> profileIdLiveData;
  std::shared_ptr<IMilestoneTablePresenter> milestoneTable;
  bool subscribed = false;
};

class AchievementsView : public BaseView, public IAchievementsView {
  DASHBOARD_PRESENTER_TYPE(AchievementsPresenter)
 public:
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<Engine::Text> programNameLabel;
  Engine::Ref<Engine::Image> programImage;
  void SetProgramSprite(Engine::Sprite* sprite) override;
  void SetProgramText(const std::string& text, Engine::Color color) override;
  void PlaceTable(IView* table) override;

 protected:
};

}  // namespace VazDashboard
