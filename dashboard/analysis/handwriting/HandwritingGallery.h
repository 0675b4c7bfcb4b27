#pragma once
// The photos of the child's handwriting for one item of one handwriting activity: a take-photo
// tile first, then thumbnails of the item's photo records, loaded in batches of 20 as the list
// reaches its end, with placeholders up to 7 cells. On a cellular network a batch asks before it
// downloads. A tap on a thumbnail opens the full photo.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/ISubPage.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/handwriting/PhotoRecordModel.h"
#include "dashboard/data/handwriting/WritingPortfolioPhotoService.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "dashboard/data/media/ICellularNetworkDetector.h"
#include "dashboard/data/media/ISpriteCreator.h"
#include "dashboard/data/media/MediaCaptureService.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace Engine {
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace Engine

namespace VazDashboard {

// ---- Gallery ----

class IHandwritingGalleryView : public virtual IView {
 public:
  virtual int AddEndOfListReached(std::function<void()> handler) = 0;
  virtual void RemoveEndOfListReached(int id) = 0;
  virtual void SetDescriptionText(const std::string& text) = 0;
  virtual void DisplayItems(const std::vector<IHandwritingGalleryItemView*>& items, int placeholders) = 0;
};

class HandwritingGalleryPresenter : public BasePresenter<IHandwritingGalleryView>,
                                    public IPagePresenter,
                                    public ISubPage,
                                    public std::enable_shared_from_this<HandwritingGalleryPresenter> {
 public:
  static constexpr const char* MessageFormatID = "DIALOG_HANDWRITING_CELLULAR_DATA_DOWNLOAD_MESSAGE_FORMAT";
  static constexpr const char* ConfirmTextID = "DIALOG_HANDWRITING_CELLULAR_DATA_DOWNLOAD_CONFIRM_BUTTON";
  static constexpr int BatchSize = 20;
  static constexpr int DefaultPhotoCount = 7;
  using Scores = Model::WritingPortfolio::Scores;

  HandwritingGalleryPresenter(IHandwritingGalleryView* view,
                              std::shared_ptr<Services::IMediaCaptureService> mediaCaptureService,
                              std::shared_ptr<HandwritingGalleryItemPresenter::PhotoService> photoService,
                              std::shared_ptr<HandwritingGalleryItemPresenter> takePhotoItem,
                              std::shared_ptr<IPool<HandwritingGalleryItemPresenter>> itemPool,
                              ProfileIDValue selectedProfileID,
                              std::shared_ptr<Services::ICellularNetworkDetector> cellularNetworkDetector,
                              std::shared_ptr<DialogPresenter> confirmationDialog);
  ~HandwritingGalleryPresenter() override;

  Presentation::Enums::PageId PageId() const override {
    return Presentation::Enums::PageId::HandwritingGallery;
  }
  void SetActivityData(const std::string& activityID, const std::string& itemID);
  void PresentItemDescription(const std::string& itemText);
  void Show() override;
  // Ends every load still running.
  void Hide() override;
  void Dispose();
  // The page's objects are gone: its loads end with them.
  void OnViewDestroyed() override;

  const std::string& ActivityID() const { return activityID; }
  const std::string& ItemID() const { return itemID; }
  const std::string& ItemDescriptionFormatTextFormat() const { return descriptionKey; }
  const std::shared_ptr<HandwritingGalleryItemPresenter>& TakePhotoItem() const { return takePhotoItem; }
  const std::shared_ptr<IPool<HandwritingGalleryItemPresenter>>& ItemPool() const { return itemPool; }
  const std::shared_ptr<DialogPresenter>& Dialog() const { return confirmationDialog; }
  // The thumbnail tiles in record order.
  const std::vector<std::shared_ptr<HandwritingGalleryItemPresenter>>& ItemPresenters() const {
    return itemPresenters;
  }
  const Scores& WritingScores() const { return writingScores; }
  // The number of records with a tile.
  int Cursor() const { return cursor; }

  void RefreshImageRecords();
  void View_EndOfListReached();
  void TakePhotoItem_OnClick();

 private:
  struct Batch;

  std::string ProfileID() const { return selectedProfileID ? selectedProfileID->Value() : std::string(); }
  void ProfileID_ValueChanged(const std::string&) { RefreshImageRecords(); }
  void PresentImagesForItem();
  void AssignWritingScores(const Scores& records);
  // The records from `from` on without a tile, at most `count`.
  std::vector<int> UntiledRecords(int from, int count) const;
  void StartListItems(std::vector<int> records, bool withIndicator);
  Engine::Task<> CreateListItemsAsync(std::vector<int> records, Engine::CancellationToken token);
  Engine::Task<bool> ShouldProceedWithDownloadAsync(const std::vector<int>& records,
                                                    Engine::CancellationToken token);
  // Borrows a tile per record and waits for their thumbnails.
  Engine::Task<> LoadThumbnailsAsync(std::vector<int> records, Engine::CancellationToken token);
  // A capture that brought no file is a cancellation.
  static VeskMedia::MediaFile EnsureNotCanceled(std::optional<VeskMedia::MediaFile> file);
  // Adds the photo at the file's path to the item's records and the portfolio; gives the path.
  Engine::Task<std::string> SavePhotoAsync(VeskMedia::MediaFile file, Engine::CancellationToken token);
  void AddTile(int record, const std::shared_ptr<HandwritingGalleryItemPresenter>& tile);
  void ReturnTile(const std::shared_ptr<HandwritingGalleryItemPresenter>& tile);
  void ReturnAllTiles();
  void UpdateDefaultPlaceholderItems();
  void Item_OnClick(HandwritingGalleryItemPresenter& tile);
  void Unsubscribe();
  void RenewToken();

  std::string descriptionKey = "HANDWRITING_GALLERY_DESCRIPTION_TEXT";
  std::shared_ptr<Services::IMediaCaptureService> mediaCaptureService;
  std::shared_ptr<HandwritingGalleryItemPresenter::PhotoService> photoService;
  std::shared_ptr<HandwritingGalleryItemPresenter> takePhotoItem;
  std::shared_ptr<IPool<HandwritingGalleryItemPresenter>> itemPool;
  std::vector<std::shared_ptr<HandwritingGalleryItemPresenter>> itemPresenters;
  // The record index of each tile of itemPresenters.
  std::vector<int> tileRecords;
  // The click handler each tile got from this page.
  std::map<const HandwritingGalleryItemPresenter*, int> tileClick;
  ProfileIDValue selectedProfileID;
  std::shared_ptr<Services::ICellularNetworkDetector> cellularNetworkDetector;
  std::shared_ptr<DialogPresenter> confirmationDialog;
  std::string activityID, itemID;
  Scores writingScores;
  int cursor = 0;
  // A batch asks, then loads; end-of-list events meanwhile are ignored.
  bool batchRunning = false;
  std::shared_ptr<Engine::CancellationTokenSource> cts;
  std::optional<int> takePhotoClick, endOfListId;
  bool subscribed = false;
};

class HandwritingGalleryView : public BaseView, public IHandwritingGalleryView {
  DASHBOARD_PRESENTER_TYPE(HandwritingGalleryPresenter)
 public:
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<Engine::Text> descriptionText;
  std::vector<Engine::Ref<Engine::GameObject>> defaultItem;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  float endOfScrollRectThreshold = 0.2f;

  int AddEndOfListReached(std::function<void()> handler) override {
    return endOfList.Add(std::move(handler));
  }
  void RemoveEndOfListReached(int id) override { endOfList.Remove(id); }
  void SetDescriptionText(const std::string& text) override;
  void DisplayItems(const std::vector<IHandwritingGalleryItemView*>& items, int placeholders) override;
  // Raises EndOfListReached once each time the list enters its bottom zone.
  void OnScrolled(float verticalNormalizedPosition);
  bool IsAtEndOfScrollRect() const { return isAtEndOfScrollRect; }

 protected:
  void Awake() override;

 private:
  bool isAtEndOfScrollRect = false;
  ViewEvent endOfList;
};

}  // namespace VazDashboard
