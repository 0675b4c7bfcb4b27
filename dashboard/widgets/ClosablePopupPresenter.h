#pragma once
// The presenter of the information popups: either close button hides the popup.
#include "dashboard/widgets/InformationPopup.h"

namespace VazDashboard {

// Either close button hides the view; the presenter stays subscribed until it is hidden.
template <class V>
class ClosablePopupPresenter : public InformationPopupPresenter<V> {
 public:
  explicit ClosablePopupPresenter(V* view) : InformationPopupPresenter<V>(view) {
    this->WhileShown(&V::AddCloseButtonClicked, &V::RemoveCloseButtonClicked, [this] {
      if (auto* shown = this->TypedView()) shown->Hide();
    });
  }
};

}  // namespace VazDashboard
