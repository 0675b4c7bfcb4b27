/*
 * Forwards a press of either close button to the single closeClicked event, skipping any
 * unassigned button.
 */
#include "dashboard/widgets/InformationPopup.h"

#include "platform/ui/Button.h"

namespace VazDashboard {

void InformationPopupView::Awake() {
  for (Engine::Button* button : {closeButton1.Get(), closeButton2.Get()})
    if (button) button->onClick.AddListener([this] { closeClicked.Raise(); });
}

}  // namespace VazDashboard
