/*
 * Declares a presenter that owns the list of rows and a view that only places them in a container.
 * Rows come from a shared pool and go back to it at the next DisplayContent, so a row belongs to
 * the table only between two refreshes. The returned task lets a caller wait for the load.
 */
#pragma once
// The milestone table: the milestones of the selected child in one program, one row each.
#include <memory>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/milestones/MilestoneModel.h"
#include "dashboard/data/milestones/MilestonesSummaryRepository.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programscore/ProgramScoreRepository.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Object.h"

namespace Engine {
class Transform;
}

namespace VazDashboard {

class IMilestoneTableView : public virtual IView {
 public:
  // Called once per row, in milestone order; each call puts its row last.
  virtual void PlaceItem(IView* item) = 0;
};

class IMilestoneTablePresenter : public virtual IPresenter {
 public:
  // Refers to the live list, which a refresh empties and later refills. Copy it if it must survive
  // one.
  virtual const std::vector<std::shared_ptr<MilestoneTableItemPresenter>>& Items() const = 0;
  virtual Engine::Task<> DisplayContent(const Model::ProfileProgramID& id) = 0;
};

class MilestoneTablePresenter : public BasePresenter<IMilestoneTableView>, public IMilestoneTablePresenter {
 public:
  MilestoneTablePresenter(
      IMilestoneTableView* view,
      std::shared_ptr<Repository::MilestonesSummary::IMilestonesSummaryRepository> repository,
      std::shared_ptr<IPool<MilestoneTableItemPresenter>> itemPool);
  const std::vector<std::shared_ptr<MilestoneTableItemPresenter>>& Items() const override { return items; }
  // Only the refresh started last fills the table: an earlier one's summary is dropped.
  Engine::Task<> DisplayContent(const Model::ProfileProgramID& id) override;

 private:
  std::shared_ptr<Repository::MilestonesSummary::IMilestonesSummaryRepository> milestonesSummaryRepository;
  // Without a pool an answer is ignored and the table stays empty.
  std::shared_ptr<IPool<MilestoneTableItemPresenter>> itemPool;
  std::vector<std::shared_ptr<MilestoneTableItemPresenter>> items;
  // Watched through a weak_ptr by pending loads, so an answer arriving after destruction touches
  // nothing.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  // Raised by each DisplayContent call; a load may fill the table only while its own number is
  // still the latest.
  int generation = 0;
};

class MilestoneTableView : public BaseView, public IMilestoneTableView {
  DASHBOARD_PRESENTER_TYPE(MilestoneTablePresenter)
 public:
  Engine::Ref<Engine::Transform> content;
  void PlaceItem(IView* item) override;

 protected:
};

}  // namespace VazDashboard
