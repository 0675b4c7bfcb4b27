/*
 * Shows a limit in a popup's title and description and closes the popup by either of two buttons.
 * The presenter keeps the limit as a float and passes it to the view as a whole number, both on a
 * change and on Show. The view looks up its text formats and fills in that number.
 */
#include "dashboard/widgets/GraphInformation.h"

#include "dashboard/core/StringExtensions.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

void GraphInformationPresenter::SetLimit(float value) {
  // An unchanged limit is not sent again, so this call cannot be used to refresh the texts.
  if (value == limit) return;
  limit = value;
  // The fraction is cut off, not rounded: 119.9 is shown as 119.
  if (auto* view = TypedView()) view->SetLimit(static_cast<int>(std::trunc(value)));
}

void GraphInformationPresenter::Show() {
  BasePresenter::Show();
  auto* view = TypedView();
  if (!view) return;
  closes.Subscribe([&] {
    return view->AddOnCloseButton([this] {
      if (auto* v = TypedView()) v->Hide();
    });
  });
  // Needed on each Show: the constructor just stores the limit, and SetLimit may have run while
  // there was no view.
  view->SetLimit(static_cast<int>(std::trunc(limit)));
}

void GraphInformationPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void GraphInformationPresenter::OnViewDestroyed() { Unsubscribe(); }

void GraphInformationPresenter::Unsubscribe() {
  auto* view = TypedView();
  closes.Unsubscribe([&](int id) {
    if (view) view->RemoveOnCloseButton(id);
  });
}

void GraphInformationView::SetLimit(int limit) {
  std::string text;
  // Title and description are independent; a popup may have one without the other.
  if (titleText) {
    StringExtensions::TryFormat(Localization::Localization::LT(titleFormat), text, limit);
    titleText->SetText(text);
  }
  if (descriptionText) {
    StringExtensions::TryFormat(Localization::Localization::LT(textFormat), text, limit);
    descriptionText->SetText(text);
  }
}

void GraphInformationView::Awake() {
  for (Engine::Button* button : {closeButton1.Get(), closeButton2.Get()})
    if (button) button->onClick.AddListener([this] { closed.Raise(); });
}

}  // namespace VazDashboard
