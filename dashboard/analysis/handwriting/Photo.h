#pragma once
// The photo view: one handwriting photo opened from the gallery; its close button hides it and
// frees the picture.
#include <functional>
#include <memory>
#include <optional>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/media/ISpriteCreator.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/ViewEvent.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace VazDashboard {

// ---- Photo view ----

class IPhotoView : public virtual IView {
 public:
  virtual int AddCloseButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveCloseButtonClicked(int id) = 0;
  virtual void SetSprite(std::shared_ptr<Engine::Sprite> sprite) = 0;
};

class PhotoPresenter : public BasePresenter<IPhotoView> {
 public:
  explicit PhotoPresenter(IPhotoView* view) : BasePresenter(view) {}
  ~PhotoPresenter() override;
  void PresentPhoto(std::shared_ptr<Engine::Sprite> picture);
  void Show() override;
  // The view frees the photo it showed.
  void Hide() override;

 private:
  void Unsubscribe();
  std::optional<int> closeId;
};

class PhotoView : public BaseView, public IPhotoView {
  DASHBOARD_PRESENTER_TYPE(PhotoPresenter)
 public:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Button> closeButton;

  int AddCloseButtonClicked(std::function<void()> handler) override { return closed.Add(std::move(handler)); }
  void RemoveCloseButtonClicked(int id) override { closed.Remove(id); }
  void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
  // Deactivates, then destroys the shown sprite and its texture.
  void Hide() override;

 protected:
  void Awake() override;

 private:
  ViewEvent closed;
};

}  // namespace VazDashboard
