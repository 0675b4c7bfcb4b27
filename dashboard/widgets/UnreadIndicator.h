#pragma once
// The dot on a program's button that shows the program's progress has changed since the parent
// last opened it.
#include <memory>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/unread/IUnreadContentService.h"

namespace VazDashboard {

class IUnreadIndicatorView : public virtual IView {};

class UnreadIndicatorPresenter : public BasePresenter<IUnreadIndicatorView> {
 public:
  using Service = Services::IUnreadContentService<Model::ProgramProgressModel>;
  UnreadIndicatorPresenter(IUnreadIndicatorView* view, std::shared_ptr<Service> unreadContentService)
      : BasePresenter(view), unreadContentService(std::move(unreadContentService)) {}
  bool Visible = false;
  // Shows the dot when the program changed since it was last marked as seen.
  void Refresh(const Model::ProgramProgressModel& programProgress);
  void SetAsLatest(const Model::ProgramProgressModel& programProgress);

 private:
  std::shared_ptr<Service> unreadContentService;
};

class UnreadIndicatorView : public BaseView, public IUnreadIndicatorView {
  DASHBOARD_PRESENTER_TYPE(UnreadIndicatorPresenter)
};

}  // namespace VazDashboard
