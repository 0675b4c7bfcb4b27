#pragma once
// The rows of the skill pages' lists, the handwriting data toggles, the handwriting gallery page
// and the speech player popup. Each keeps what it is given; its view shows the presenter's name.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/analysis/AnalysisPages.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/speech/SpeechPlayer.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/DialogPresenter.h"
#include "dashboard/data/MediaServices.h"
#include "dashboard/data/SpeechAnalysis.h"
#include "dashboard/home/HomePages.h"
#include "dashboard/widgets/Labels.h"
#include "dashboard/widgets/Popups.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/Toggles.h"

namespace VazDashboard {

class IHandwritingGalleryItemView : public virtual IView {};
class IHandwritingGalleryView : public virtual IView {};

using SpeechRecord = Model::SpeechAnalysis::SpeechScoreModel;
using PhotoAction = std::function<void(std::shared_ptr<Engine::Sprite>)>;

class HandwritingGalleryItemPresenter : public BasePresenter<IHandwritingGalleryItemView> {
 public:
  HandwritingGalleryItemPresenter(IHandwritingGalleryItemView* view,
                                  std::shared_ptr<Services::WritingPortfolio::IWritingPortfolioPhotoService> photos,
                                  std::shared_ptr<Services::ISpriteCreator> sprites, PhotoAction showPhoto)
      : BasePresenter(view), photos(std::move(photos)), sprites(std::move(sprites)), showPhoto(std::move(showPhoto)) {}
  void ShowPhoto(std::shared_ptr<Engine::Sprite> picture) {
    if (showPhoto) showPhoto(std::move(picture));
  }

 private:
  std::shared_ptr<Services::WritingPortfolio::IWritingPortfolioPhotoService> photos;
  std::shared_ptr<Services::ISpriteCreator> sprites;
  PhotoAction showPhoto;
};

// The photos of one handwriting item of an activity, with a take-photo tile first.
class HandwritingGalleryPresenter : public PlaceholderPage<IHandwritingGalleryView, PageId::HandwritingGallery>,
                                    public ISubPage {
 public:
  HandwritingGalleryPresenter(IHandwritingGalleryView* view, std::shared_ptr<Services::IMediaCaptureService> capture,
                              std::shared_ptr<Services::WritingPortfolio::IWritingPortfolioPhotoService> photos,
                              std::shared_ptr<HandwritingGalleryItemPresenter> takePhotoItem,
                              std::shared_ptr<IPool<HandwritingGalleryItemPresenter>> itemPool,
                              ProfileIDValue profileID, std::shared_ptr<Services::ICellularNetworkDetector> cellular,
                              std::shared_ptr<DialogPresenter> dialog)
      : PlaceholderPage(view),
        capture(std::move(capture)),
        photos(std::move(photos)),
        takePhotoItem(std::move(takePhotoItem)),
        itemPool(std::move(itemPool)),
        profileID(std::move(profileID)),
        cellular(std::move(cellular)),
        dialog(std::move(dialog)) {}
  void SetActivityData(const std::string& activity, const std::string& item) {
    activityID = activity;
    itemID = item;
  }
  void PresentItemDescription(const std::string& text) { description = text; }
  const std::string& ActivityID() const { return activityID; }
  const std::string& ItemID() const { return itemID; }
  const std::string& Description() const { return description; }
  const std::shared_ptr<HandwritingGalleryItemPresenter>& TakePhotoItem() const { return takePhotoItem; }
  const std::shared_ptr<IPool<HandwritingGalleryItemPresenter>>& ItemPool() const { return itemPool; }
  const std::shared_ptr<DialogPresenter>& Dialog() const { return dialog; }

 private:
  std::shared_ptr<Services::IMediaCaptureService> capture;
  std::shared_ptr<Services::WritingPortfolio::IWritingPortfolioPhotoService> photos;
  std::shared_ptr<HandwritingGalleryItemPresenter> takePhotoItem;
  std::shared_ptr<IPool<HandwritingGalleryItemPresenter>> itemPool;
  ProfileIDValue profileID;
  std::shared_ptr<Services::ICellularNetworkDetector> cellular;
  std::shared_ptr<DialogPresenter> dialog;
  std::string activityID, itemID, description;
};

DASHBOARD_PLACEHOLDER_VIEW(HandwritingGalleryItemPresenter, HandwritingGalleryItemView, IHandwritingGalleryItemView)
DASHBOARD_PLACEHOLDER_VIEW(HandwritingGalleryPresenter, HandwritingGalleryView, IHandwritingGalleryView)

}  // namespace VazDashboard
