/*
 * Defines the presenters and placeholder views for two kinds of list row. A keyword group row
 * carries the tools its words need: a label pool, two schedulers and a callback that a reschedule
 * request is passed on to. A milestone row adds nothing to the base presenter beyond its own view
 * type.
 */
#pragma once
// The rows of the schedule's keyword groups and of the milestone table. Each keeps what it is
// given; its view shows the presenter's name.
#include <functional>
#include <memory>
#include <vector>

#include "dashboard/core/DefaultPool.h"
#include "dashboard/home/HomePages.h"
#include "dashboard/widgets/Labels.h"
#include "dashboard/widgets/Popups.h"

namespace VazDashboard {

class IKeywordGroupListItemView : public virtual IView {};
class IMilestoneTableItemView : public virtual IView {};

// The pool and both schedulers are held by shared pointer, so one set can serve many rows and
// lives as long as any row still holds it.
class KeywordGroupListItemPresenter : public BasePresenter<IKeywordGroupListItemView> {
 public:
  KeywordGroupListItemPresenter(IKeywordGroupListItemView* view, std::shared_ptr<IPool<LabelPresenter>> labelPool,
                                std::shared_ptr<KeywordSchedulerPresenter> addScheduler,
                                std::shared_ptr<KeywordSchedulerPresenter> removeScheduler,
                                KeywordReschedulerAction reschedule)
      : BasePresenter(view),
        labelPool(std::move(labelPool)),
        addScheduler(std::move(addScheduler)),
        removeScheduler(std::move(removeScheduler)),
        reschedule(std::move(reschedule)) {}
  const std::shared_ptr<IPool<LabelPresenter>>& LabelPool() const { return labelPool; }
  const std::shared_ptr<KeywordSchedulerPresenter>& AddScheduler() const { return addScheduler; }
  const std::shared_ptr<KeywordSchedulerPresenter>& RemoveScheduler() const { return removeScheduler; }
  // Passes the words and the add flag on unchanged. An empty callback makes this a no-op; without
  // the test, calling an empty std::function would throw std::bad_function_call.
  void Reschedule(const WordModels& words, bool add) {
    if (reschedule) reschedule(words, add);
  }

 private:
  std::shared_ptr<IPool<LabelPresenter>> labelPool;
  std::shared_ptr<KeywordSchedulerPresenter> addScheduler, removeScheduler;
  // May be empty, so go through Reschedule rather than calling it directly.
  KeywordReschedulerAction reschedule;
};

class MilestoneTableItemPresenter : public BasePresenter<IMilestoneTableItemView> {
 public:
  using BasePresenter::BasePresenter;
};

DASHBOARD_PLACEHOLDER_VIEW(KeywordGroupListItemPresenter, KeywordGroupListItemView, IKeywordGroupListItemView)
DASHBOARD_PLACEHOLDER_VIEW(MilestoneTableItemPresenter, MilestoneTableItemView, IMilestoneTableItemView)

}  // namespace VazDashboard
