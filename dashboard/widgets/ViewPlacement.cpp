/*
 * Moves one view's object under another's, doing nothing when either is missing, and passes a
 * placeholder's button press on to its clicked event.
 */
#include "dashboard/widgets/ViewPlacement.h"

#include "dashboard/widgets/ClickablePlaceholderView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

Engine::Transform* TransformOf(IView* view) {
  // The cast yields null both for a null view and for a view that is not a component.
  auto* component = dynamic_cast<Engine::Component*>(view);
  return component && component->gameObject() ? component->transform() : nullptr;
}

void PlaceUnder(const std::shared_ptr<IPresenter>& part, IView* parent) {
  if (!part || !part->View()) return;
  if (auto* transform = TransformOf(parent)) part->View()->SetParent(transform);
}

void ClickablePlaceholderView::Awake() {
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([this] { clicked.Invoke(); });
}

}  // namespace VazDashboard
