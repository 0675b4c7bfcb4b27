// The composition root's pools of graph and label items.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/home/Achievements.h"
#include "dashboard/widgets/BarSeries.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphMarkers.h"
#include "dashboard/widgets/Labels.h"

namespace VazDashboard::Ioc {

// Gives the home module's item pool slots their factories. Each factory makes a plain pool for one
// presenter and view type, some with a view contract as well. The lambdas hold the bare root
// pointer, so the slots must not make pools once the root is gone.
void CompositionRoot::BindPoolSlots() {
  home->labelPool.Bind([this] { return MakePlainPool<LabelPresenter, ILabelView>(); });
  home->horizontalGuideLinePool.Bind([this] { return MakePlainPool<GuideLinePresenter, IView>(); });
  // Four of these pools hold LabelPresenter and differ only in their contract. The type system
  // cannot tell them apart, so a label must go back to the pool it came from, or it turns up later
  // with the wrong view.
  home->horizontalGraphLabelPool.Bind(
      [this] { return MakePlainPool<LabelPresenter, ILabelView>("graph.label.horizontal"); });
  home->timeGuidelineLabelPool.Bind(
      [this] { return MakePlainPool<LabelPresenter, ILabelView>("guideline.time"); });
  home->keywordGuidelineLabelPool.Bind(
      [this] { return MakePlainPool<LabelPresenter, ILabelView>("guideline.keywords"); });
  home->dateRangeItemPool.Bind([this] { return MakePlainPool<DateRangeItemPresenter, IDateRangeView>(); });
  home->dotsPool.Bind([this] { return MakePlainPool<GraphDotPresenter, IGraphDotView>(); });
  home->graphBarPresenterPool.Bind([this] { return MakePlainPool<GraphBarPresenter, IGraphBarView>(); });
  home->milestoneTableItemPool.Bind(
      [this] { return MakePlainPool<MilestoneTableItemPresenter, IMilestoneTableItemView>(); });
}

}  // namespace VazDashboard::Ioc
