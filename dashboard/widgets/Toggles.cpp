#include "dashboard/widgets/Toggles.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace VazDashboard {

ToggleGroupPresenter::ToggleGroupPresenter(IToggleGroupView* view,
                                           std::vector<std::shared_ptr<ITogglePresenter>> toggles)
    : BasePresenter(view), toggles(std::move(toggles)) {
  for (auto& toggle : this->toggles) {
    PlaceUnder(toggle, view);
    toggle->SetSelectRequest([this](const std::string& id) { Select(id); });
  }
}

void ToggleGroupPresenter::Select(const std::string& id) {
  for (auto& toggle : toggles) toggle->SetSelected(toggle->ID() == id);
  if (id == selectedID) return;
  selectedID = id;
  if (SelectedChanged) SelectedChanged(id);
}

void ToggleGroupPresenter::Show() {
  BasePresenter::Show();
  for (auto& toggle : toggles) toggle->Show();
}

void ToggleGroupPresenter::Hide() {
  for (auto& toggle : toggles) toggle->Hide();
  BasePresenter::Hide();
}

void ToggleView::SetSelected(bool selected) {
  if (auto* image = GetComponent<Engine::Image>())
    image->SetColor(selected ? Engine::Color(0.35f, 0.45f, 0.93f, 1) : Engine::Color(1, 1, 1, 1));
}

}  // namespace VazDashboard
