#include "dashboard/analysis/reading/ProgramButtonView.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VazDashboard {

bool ProgramButtonView::Selected() const { return background && background->activeSelf(); }

void ProgramButtonView::SetSelected(bool selected) {
  if (background) background->SetActive(selected);
}

std::shared_ptr<Engine::Sprite> ProgramButtonView::Icon() const { return icon ? icon->sprite() : nullptr; }

void ProgramButtonView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
  if (icon) icon->SetSprite(std::move(sprite));
}

void ProgramButtonView::PlaceUnreadIndicator(IUnreadIndicatorView* indicator) {
  if (indicator && unreadIndicatorContent) indicator->SetParent(unreadIndicatorContent.Get());
}

void ProgramButtonView::Awake() {
  if (button)
    button->onClick.AddListener([this] {
      if (clicked.GetListenerCount() > 0) clicked.Invoke();
    });
}

void ProgramButtonView::OnDestroy() {
  BaseView::OnDestroy();
  clicked.RemoveAllListeners();
}

}  // namespace VazDashboard
