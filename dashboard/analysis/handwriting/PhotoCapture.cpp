/*
 * Turns clicks on the camera and album buttons into a media task and shows the picture it yields
 * as a preview. The view's buttons raise events, the presenter's handlers start the task, and the
 * result returns on the main thread through PresentMedia to SetPreview. The handlers are attached
 * in Show and removed in Hide.
 */
#include "dashboard/analysis/handwriting/PhotoCapture.h"

#include "dashboard/core/MediaFileExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITask.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VazDashboard {

// ---- Photo capture ----

PhotoCapturePresenter::~PhotoCapturePresenter() { Unsubscribe(); }

void PhotoCapturePresenter::Show() {
  BasePresenter::Show();
  auto* view = TypedView();
  // The three ids are set and reset together, so cameraId alone tells whether the handlers are
  // attached.
  if (!view || cameraId) return;
  cameraId = view->AddCameraCaptureOnClick([this] { CameraCapture_OnClick(); });
  albumId = view->AddAlbumSelectOnClick([this] { AlbumSelect_OnClick(); });
  cancelId = view->AddCancelOnClick([this] { Cancel_OnClick(); });
}

void PhotoCapturePresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void PhotoCapturePresenter::Unsubscribe() {
  auto* view = TypedView();
  if (view && cameraId) view->RemoveCameraCaptureOnClick(*cameraId);
  if (view && albumId) view->RemoveAlbumSelectOnClick(*albumId);
  if (view && cancelId) view->RemoveCancelOnClick(*cancelId);
  // Reset even when the view is gone, so that a later Show can subscribe again.
  cameraId.reset();
  albumId.reset();
  cancelId.reset();
}

void PhotoCapturePresenter::CameraCapture_OnClick() {
  if (mediaCapture) Capture(mediaCapture->CapturePictureWithCamera());
}

void PhotoCapturePresenter::AlbumSelect_OnClick() {
  if (mediaCapture) Capture(mediaCapture->SelectPictureFromAlbum());
}

void PhotoCapturePresenter::Capture(VeskMedia::MediaTask media) {
  // The task may finish after the presenter is gone. The weak pointer does not prolong its life,
  // and a late result is then dropped.
  std::weak_ptr<PhotoCapturePresenter> weak = weak_from_this();
  auto shown = ThenOnMainThread(std::move(media), [weak](const std::optional<VeskMedia::MediaFile>& file) {
    if (auto self = weak.lock()) self->PresentMedia(file);
    return Engine::Task<>::CompletedTask();
  });
  ToUITask(shown).FireAndForgetAsync();
}

void PhotoCapturePresenter::PresentMedia(const std::optional<VeskMedia::MediaFile>& file) {
  // An empty file gives a null sprite, which clears the preview.
  auto sprite = file ? Extensions::MediaFileExtensions::ToSprite(file) : nullptr;
  if (auto* view = TypedView()) view->SetPreview(std::move(sprite));
}

void PhotoCaptureView::SetPreview(std::shared_ptr<Engine::Sprite> sprite) {
  for (Engine::Image* preview : {photoPreviewImage.Get(), albumPreviewImage.Get()}) {
    if (!preview) continue;
    // Passed as a copy, because both previews share the one sprite.
    preview->SetSprite(sprite);
    preview->SetEnabled(sprite != nullptr);
  }
}

void PhotoCaptureView::Awake() {
  if (cameraCaptureButton) cameraCaptureButton->onClick.AddListener([this] { camera.Raise(); });
  if (albumCaptureButton) albumCaptureButton->onClick.AddListener([this] { album.Raise(); });
  if (cancelButton) cancelButton->onClick.AddListener([this] { cancel.Raise(); });
}

}  // namespace VazDashboard
