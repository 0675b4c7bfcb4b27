/*
 * Shows one picture and destroys it, along with its texture, once the view hides. The presenter
 * ties the close button to its own Hide for as long as it is shown.
 */
#include "dashboard/analysis/handwriting/Photo.h"

#include "dashboard/core/MediaFileExtensions.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VazDashboard {

// ---- Photo view ----

PhotoPresenter::~PhotoPresenter() { Unsubscribe(); }

void PhotoPresenter::PresentPhoto(std::shared_ptr<Engine::Sprite> picture) {
  if (auto* view = TypedView()) view->SetSprite(std::move(picture));
}

void PhotoPresenter::Show() {
  BasePresenter::Show();
  auto* view = TypedView();
  // A set closeId means the handler is already attached, so a second Show without a Hide between
  // them adds no duplicate.
  if (!view || closeId) return;
  closeId = view->AddCloseButtonClicked([this] { Hide(); });
}

void PhotoPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void PhotoPresenter::Unsubscribe() {
  if (!closeId) return;
  if (auto* view = TypedView()) view->RemoveCloseButtonClicked(*closeId);
  closeId.reset();
}

void PhotoView::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
  if (!image) return;
  image->SetSprite(std::move(sprite));
  image->SetEnabled(image->sprite() != nullptr);
}

void PhotoView::Hide() {
  BaseView::Hide();
  if (!image) return;
  // The local pointer keeps the sprite reachable after the image lets go of it. Detaching comes
  // first so that the image never refers to a destroyed sprite.
  auto shown = image->sprite();
  if (!shown) return;
  image->SetSprite(nullptr);
  image->SetEnabled(false);
  if (shown->texture()) shown->texture()->Destroy();
  shown->Destroy();
}

void PhotoView::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { closed.Raise(); });
}

}  // namespace VazDashboard
