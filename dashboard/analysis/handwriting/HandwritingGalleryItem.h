#pragma once
// One photo tile of the handwriting gallery: loads the photo record's thumbnail, and on a tap the
// full photo for the photo view.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/handwriting/PhotoRecordModel.h"
#include "dashboard/data/handwriting/WritingPortfolioPhotoService.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "dashboard/data/media/ISpriteCreator.h"
#include "dashboard/data/media/MediaCaptureService.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace VazDashboard {

using PhotoAction = std::function<void(std::shared_ptr<Engine::Sprite>)>;

// ---- Tiles ----

class IHandwritingGalleryItemView : public virtual IView {
 public:
  virtual int AddOnClick(std::function<void()> handler) = 0;
  virtual void RemoveOnClick(int id) = 0;
  virtual void SetImage(std::shared_ptr<Engine::Sprite> sprite) = 0;
};

class HandwritingGalleryItemPresenter : public BasePresenter<IHandwritingGalleryItemView>,
                                        public std::enable_shared_from_this<HandwritingGalleryItemPresenter> {
 public:
  using PhotoService = Services::WritingPortfolio::IWritingPortfolioPhotoService;

  HandwritingGalleryItemPresenter(IHandwritingGalleryItemView* view,
                                  std::shared_ptr<PhotoService> photoService,
                                  std::shared_ptr<Services::ISpriteCreator> spriteCreator,
                                  PhotoAction photoDisplayer)
      : BasePresenter(view),
        photoService(std::move(photoService)),
        spriteCreator(std::move(spriteCreator)),
        photoDisplayer(std::move(photoDisplayer)) {}
  ~HandwritingGalleryItemPresenter() override;

  // Handlers get the tile; the id removes one.
  int AddOnClick(std::function<void(HandwritingGalleryItemPresenter&)> handler);
  void RemoveOnClick(int id);

  // Hides the tile, then shows it with the record's thumbnail. A thumbnail the service does not
  // have (404) leaves it hidden. A later load of the same tile supersedes this one. The token
  // ends the wait.
  Engine::Task<> PresentThumbnailAsync(Model::WritingPortfolio::Score record,
                                       Engine::CancellationToken token = {});
  // The full photo, handed to the photo displayer.
  Engine::Task<> PresentPhotoAsync(Engine::CancellationToken token = {});

  const Model::WritingPortfolio::Score& WritingScore() const { return writingScore; }
  const Repository::WritingPortfolio::Record& PhotoRecord() const { return photoRecord; }
  // The failure of the last thumbnail load; none after a load that ended well.
  std::exception_ptr Exception() const { return exception; }
  void ShowPhoto(std::shared_ptr<Engine::Sprite> picture) {
    if (photoDisplayer) photoDisplayer(std::move(picture));
  }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

 private:
  void Unsubscribe();

  std::shared_ptr<PhotoService> photoService;
  std::shared_ptr<Services::ISpriteCreator> spriteCreator;
  PhotoAction photoDisplayer;
  std::vector<std::pair<int, std::function<void(HandwritingGalleryItemPresenter&)>>> onClick;
  int nextClickId = 0;
  Model::WritingPortfolio::Score writingScore;
  Repository::WritingPortfolio::Record photoRecord;
  std::exception_ptr exception;
  int loads = 0;
  std::optional<int> viewClick;
};

class HandwritingGalleryItemView : public BaseView, public IHandwritingGalleryItemView {
  DASHBOARD_PRESENTER_TYPE(HandwritingGalleryItemPresenter)
 public:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Button> itemButton;

  int AddOnClick(std::function<void()> handler) override { return clicked.Add(std::move(handler)); }
  void RemoveOnClick(int id) override { clicked.Remove(id); }
  // Destroys the sprite shown before (and its texture).
  void SetImage(std::shared_ptr<Engine::Sprite> sprite) override;

 protected:
  void Awake() override;

 private:
  ViewEvent clicked;
};

}  // namespace VazDashboard
