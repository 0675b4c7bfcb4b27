// The composition root's pools of graph and label items.
#include "dashboard/core/root/CompositionRoot.h"

#include "dashboard/home/Achievements.h"
#include "dashboard/widgets/BarSeries.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphMarkers.h"
#include "dashboard/widgets/Labels.h"

namespace VazDashboard::Ioc {

void CompositionRoot::BindPoolSlots() {
  labelPool.Bind([this] { return MakePlainPool<LabelPresenter, ILabelView>(); });
  horizontalGuideLinePool.Bind([this] { return MakePlainPool<GuideLinePresenter, IView>(); });
  horizontalGraphLabelPool.Bind([this] { return MakePlainPool<LabelPresenter, ILabelView>("graph.label.horizontal"); });
  timeGuidelineLabelPool.Bind([this] { return MakePlainPool<LabelPresenter, ILabelView>("guideline.time"); });
  keywordGuidelineLabelPool.Bind([this] { return MakePlainPool<LabelPresenter, ILabelView>("guideline.keywords"); });
  dateRangeItemPool.Bind([this] { return MakePlainPool<DateRangeItemPresenter, IDateRangeView>(); });
  dotsPool.Bind([this] { return MakePlainPool<GraphDotPresenter, IGraphDotView>(); });
  graphBarPresenterPool.Bind([this] { return MakePlainPool<GraphBarPresenter, IGraphBarView>(); });
  milestoneTableItemPool.Bind([this] { return MakePlainPool<MilestoneTableItemPresenter, IMilestoneTableItemView>(); });
}

}  // namespace VazDashboard::Ioc
