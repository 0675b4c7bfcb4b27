/*
 * Copies a failure's title and message into the popup's texts and lets its buttons close it.
 */
#include "dashboard/core/ErrorInformation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

void ErrorInformationView::SetTitle(const std::string& text) {
  if (title) title->SetText(text);
}

void ErrorInformationView::SetMessage(const std::string& text) {
  if (message) message->SetText(text);
}

void ErrorInformationView::Start() {
  // Buttons that are not set are skipped, so a popup with a single close button works too.
  for (auto& button : {closeButton, secondCloseButton})
    if (button) button->onClick.AddListener([this] { Hide(); });
}

void ErrorInformationPresenter::PresentError(const UserError& error) {
  if (auto* view = TypedView()) {
    view->SetTitle(error.Title());
    view->SetMessage(error.Message());
  }
}

}  // namespace VazDashboard
