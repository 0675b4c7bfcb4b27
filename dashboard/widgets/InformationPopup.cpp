#include "dashboard/widgets/InformationPopup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

void InformationPopupView::Awake() {
  for (auto* button : {closeButton1, closeButton2})
    if (button) button->onClick.AddListener([this] { closeClicked.Raise(); });
}

void InformationPopupView::OnCloned(const Engine::CloneMap& map) {
  closeButton1 = map.Map(closeButton1);
  closeButton2 = map.Map(closeButton2);
}

}  // namespace VazDashboard
