/*
 * Fills a tile with an item and passes taps on to one listener. A tap travels from the button
 * through the view's event to the handler added by Show, which hands the current item to the
 * listener. Hide removes that handler, so a hidden tile no longer reacts.
 */
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"

#include "dashboard/analysis/handwriting/IHandwritingActivityItemView.h"
#include "dashboard/widgets/Label.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

using Localization::Localization;

}  // namespace VazDashboard

namespace VazDashboard {
namespace {

// Config sprites belong to the configuration assets; the view only borrows them.
std::shared_ptr<Engine::Sprite> Borrowed(Engine::Sprite* sprite) {
  // The aliasing constructor over an empty owner gives a pointer that tests as non-null but never
  // deletes the sprite, so the sprite must outlive the image's use of it.
  return sprite ? std::shared_ptr<Engine::Sprite>(std::shared_ptr<void>(), sprite) : nullptr;
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

// ---- Tiles ----

HandwritingPortfolioItemPresenter::~HandwritingPortfolioItemPresenter() { Unsubscribe(); }

void HandwritingPortfolioItemPresenter::PresentItem(std::shared_ptr<HandwritingItem> item) {
  model = std::move(item);
  std::string label;
  Engine::Sprite* icon = nullptr;
  if (model) {
    if (!model->icon)
      label = Localization::LT(model->label);
    else
      icon = model->icon;
  }
  if (auto* view = TypedView()) {
    // Both setters run even for a null item, so a tile used again loses its former label and icon.
    view->SetLabel(label);
    view->SetIcon(icon);
  }
}

std::optional<std::string> HandwritingPortfolioItemPresenter::ID() const {
  if (!model || !model->id) return std::nullopt;
  return model->id;
}

void HandwritingPortfolioItemPresenter::Show() {
  BasePresenter::Show();
  auto* view = TypedView();
  // A second Show without a Hide stops here; otherwise one tap would call the listener twice.
  if (!view || clickSubscription) return;
  clickSubscription = view->AddOnClick([this] {
    // Item and listener are read at the tap, so ones set after Show count too.
    if (model && onClickListener) onClickListener(model);
  });
}

void HandwritingPortfolioItemPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void HandwritingPortfolioItemPresenter::OnViewDestroyed() {
  // The id belonged to the destroyed view, so it is dropped without a removal call, and a later
  // Show can subscribe again.
  clickSubscription.reset();
  BasePresenter::OnViewDestroyed();
}

void HandwritingPortfolioItemPresenter::Unsubscribe() {
  if (!clickSubscription) return;
  if (auto* view = TypedView()) view->RemoveOnClick(*clickSubscription);
  clickSubscription.reset();
}

void HandwritingPortfolioItemView::SetLabel(const std::string& text) {
  if (labelText) labelText->SetText(text);
}

void HandwritingPortfolioItemView::SetIcon(Engine::Sprite* sprite) {
  if (!iconImage) return;
  iconImage->SetSprite(Borrowed(sprite));
  iconImage->SetEnabled(sprite != nullptr);
}

void HandwritingPortfolioItemView::Awake() {
  if (itemButton) itemButton->onClick.AddListener([this] { clicked.Raise(); });
}

}  // namespace VazDashboard
