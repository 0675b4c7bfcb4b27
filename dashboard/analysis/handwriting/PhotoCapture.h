/*
 * Declares the photo capture page as a view interface, its presenter and the concrete view. Button
 * clicks travel from the view's events to the presenter, which asks the media service for a
 * picture and hands the resulting sprite back to the view. The presenter knows the view only by
 * its interface and reaches the service through a shared pointer.
 */
#pragma once
// Two small popups of the handwriting pages: the photo capture page (take a photo with the
// camera, pick one from the album, or cancel; the picture shows as a preview) and the photo view
// (one photo full screen with a close button; the photo is freed when the view hides).
#include <functional>
#include <memory>
#include <optional>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/media/ISpriteCreator.h"
#include "dashboard/data/media/MediaCaptureService.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/ViewEvent.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace VazDashboard {

// ---- Photo capture ----

class IPhotoCaptureView : public virtual IView {
 public:
  // Each Add returns an id that must be kept, since the matching Remove takes only that id. Ids
  // belong to one event and are not interchangeable between the three pairs.
  virtual int AddCameraCaptureOnClick(std::function<void()> handler) = 0;
  virtual void RemoveCameraCaptureOnClick(int id) = 0;
  virtual int AddAlbumSelectOnClick(std::function<void()> handler) = 0;
  virtual void RemoveAlbumSelectOnClick(int id) = 0;
  virtual int AddCancelOnClick(std::function<void()> handler) = 0;
  virtual void RemoveCancelOnClick(int id) = 0;
  virtual void SetPreview(std::shared_ptr<Engine::Sprite> sprite) = 0;
};

// The narrow entry point for code that has a media file to preview but needs nothing else of the
// page. An empty optional clears the preview.
class IPhotoCapturePresenter {
 public:
  virtual ~IPhotoCapturePresenter() = default;
  virtual void PresentMedia(const std::optional<VeskMedia::MediaFile>& file) = 0;
};

// Must be owned by a shared_ptr: Capture calls weak_from_this, which gives an empty pointer for an
// object held any other way, and picked pictures would then never be shown.
class PhotoCapturePresenter : public BasePresenter<IPhotoCaptureView>,
                              public IPhotoCapturePresenter,
                              public IPagePresenter,
                              public std::enable_shared_from_this<PhotoCapturePresenter> {
 public:
  // A null mediaCapture is allowed; the camera and album clicks then do nothing, while cancel
  // still works.
  PhotoCapturePresenter(IPhotoCaptureView* view, std::shared_ptr<Services::IMediaCaptureService> mediaCapture)
      : BasePresenter(view), mediaCapture(std::move(mediaCapture)) {}
  ~PhotoCapturePresenter() override;

  void Show() override;
  void Hide() override;
  void PresentMedia(const std::optional<VeskMedia::MediaFile>& file) override;
  Presentation::Enums::PageId PageId() const override { return Presentation::Enums::PageId::PhotoCapture; }

  void CameraCapture_OnClick();
  void AlbumSelect_OnClick();
  // Goes through the presenter's Hide, so the three handlers are removed too and the next Show
  // adds them again.
  void Cancel_OnClick() { Hide(); }

 private:
  // Shared end of both click handlers, which differ only in the task they start. It returns at
  // once, and the picture arrives later through PresentMedia.
  void Capture(VeskMedia::MediaTask media);
  void Unsubscribe();

  std::shared_ptr<Services::IMediaCaptureService> mediaCapture;
  // Either all set, between Show and Hide, or all empty.
  std::optional<int> cameraId, albumId, cancelId;
};

class PhotoCaptureView : public BaseView, public IPhotoCaptureView {
  DASHBOARD_PRESENTER_TYPE(PhotoCapturePresenter)
 public:
  // Any of these references may be unset; Awake and SetPreview test each one before use.
  Engine::Ref<Engine::Button> cameraCaptureButton;
  Engine::Ref<Engine::Button> albumCaptureButton;
  Engine::Ref<Engine::Button> cancelButton;
  Engine::Ref<Engine::Image> photoPreviewImage;
  Engine::Ref<Engine::Image> albumPreviewImage;

  int AddCameraCaptureOnClick(std::function<void()> handler) override {
    return camera.Add(std::move(handler));
  }
  void RemoveCameraCaptureOnClick(int id) override { camera.Remove(id); }
  int AddAlbumSelectOnClick(std::function<void()> handler) override { return album.Add(std::move(handler)); }
  void RemoveAlbumSelectOnClick(int id) override { album.Remove(id); }
  int AddCancelOnClick(std::function<void()> handler) override { return cancel.Add(std::move(handler)); }
  void RemoveCancelOnClick(int id) override { cancel.Remove(id); }
  // None clears both previews.
  void SetPreview(std::shared_ptr<Engine::Sprite> sprite) override;

 protected:
  void Awake() override;

 private:
  // These stand between the buttons and the presenter: Awake hooks each button once, while
  // presenter handlers come and go here without touching the buttons.
  ViewEvent camera, album, cancel;
};

}  // namespace VazDashboard
