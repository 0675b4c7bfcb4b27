/*
 * Fills a table with rows borrowed from a pool. Each refresh gives the old rows back at once,
 * loads the summary asynchronously and then borrows one row per milestone. A counter lets an
 * answer recognize that a newer refresh has begun.
 */
#include "dashboard/home/MilestoneTable.h"

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

MilestoneTablePresenter::MilestoneTablePresenter(
    IMilestoneTableView* view,
    std::shared_ptr<Repository::MilestonesSummary::IMilestonesSummaryRepository> repository,
    std::shared_ptr<IPool<MilestoneTableItemPresenter>> itemPool)
    : BasePresenter(view),
      milestonesSummaryRepository(std::move(repository)),
      itemPool(std::move(itemPool)) {}

Engine::Task<> MilestoneTablePresenter::DisplayContent(const Model::ProfileProgramID& id) {
  // If refresh 1 is still loading when refresh 2 starts, generation is 2, and the first answer,
  // holding 1, is dropped.
  const int mine = ++generation;
  if (itemPool)
    for (const auto& item : items) itemPool->Return(item);
  // Cleared before loading, so returned rows are not listed or given back twice.
  items.clear();
  if (!milestonesSummaryRepository) return Engine::Task<>::CompletedTask();
  std::weak_ptr<int> alive = lifetime;
  return ThenOnMainThread(
      milestonesSummaryRepository->GetAsync(id, false),
      [this, alive, mine](const std::shared_ptr<const Model::MilestonesSummaryModel>& answer) {
        // alive is tested first because the other two tests read members.
        if (alive.expired() || mine != generation || !itemPool) return Engine::Task<>::CompletedTask();
        // A null answer counts as a summary without milestones and leaves the table empty.
        const auto& summary = answer ? answer : Model::MilestonesSummaryModel::Empty();
        for (const auto& milestone : summary->Milestones()) {
          auto item = itemPool->Borrow();
          item->SetModel(milestone);
          item->Show();
          items.push_back(item);
          if (auto* view = TypedView()) view->PlaceItem(item->View());
        }
        return Engine::Task<>::CompletedTask();
      });
}

void MilestoneTableView::PlaceItem(IView* item) {
  if (!item || !content) return;
  item->SetParent(content.Get());
  // A reused row may already sit in the container at its old position; moving it to the end keeps
  // the rows in milestone order.
  if (auto* component = dynamic_cast<Engine::Component*>(item)) component->transform()->SetAsLastSibling();
}

}  // namespace VazDashboard
