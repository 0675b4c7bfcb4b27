/*
 * Keeps a program's unread state in Visible and shows or hides the view to match; without a
 * service, nothing counts as unread.
 */
#include "dashboard/widgets/UnreadIndicator.h"

namespace VazDashboard {

void UnreadIndicatorPresenter::Refresh(const Model::ProgramProgressModel& programProgress) {
  Visible = unreadContentService && unreadContentService->IsUnread(programProgress);
  if (auto* view = TypedView()) {
    if (Visible)
      view->Show();
    else
      view->Hide();
  }
}

// Leaves Visible and the view as they are until the next Refresh.
void UnreadIndicatorPresenter::SetAsLatest(const Model::ProgramProgressModel& programProgress) {
  if (unreadContentService) unreadContentService->SetAsLatest(programProgress);
}

}  // namespace VazDashboard
