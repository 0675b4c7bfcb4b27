#pragma once
// The handwriting portfolio: one tile per handwriting item of the configured activities, ordered
// by the items' order; a tile opens the item's photo gallery. A filter bar narrows the tiles to
// those with a photo of the last three days and to one activity.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dashboard/analysis/handwriting/HandwritingPortfolioFilter.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/base/TimePeriod.h"
#include "dashboard/data/configuration/HandwritingActivityConfig.h"
#include "dashboard/data/configuration/HandwritingConfigRegistry.h"
#include "dashboard/data/handwriting/WritingPortfolioPhotoService.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/runtime/CancellationToken.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace VazDashboard {

using HandwritingActivity = Configuration::HandwritingActivityConfig;

using GalleryAction = std::function<void(const std::string& activityID, std::shared_ptr<HandwritingItem>)>;

// ---- Portfolio ----

class IHandwritingPortfolioView : public virtual IView {
 public:
  virtual void DisplayItems(const std::vector<IHandwritingPortfolioItemView*>& items) = 0;
  virtual void PlaceFilter(IHandwritingPortfolioFilterView* filter) = 0;
  virtual void ShowEmptyStateMessage(bool show) = 0;
  virtual int AddOnDisabled(std::function<void()> handler) = 0;
  virtual void RemoveOnDisabled(int id) = 0;
};

class HandwritingPortfolioPresenter : public BasePresenter<IHandwritingPortfolioView>,
                                      public IPagePresenter,
                                      public std::enable_shared_from_this<HandwritingPortfolioPresenter> {
 public:
  // Records of this span before now count as recent for the period filter.
  static constexpr int RecentDays = 3;
  using Scores = Model::WritingPortfolio::Scores;

  // Places the filter's view.
  HandwritingPortfolioPresenter(
      IHandwritingPortfolioView* view,
      std::shared_ptr<Services::WritingPortfolio::IWritingPortfolioPhotoService> photoService,
      std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>> itemPresenterPool,
      std::shared_ptr<Configuration::IHandwritingConfigRegistry> handwritingConfigRegistry,
      GalleryAction displayGalleryForHandwritingActivityItem,
      std::shared_ptr<HandwritingPortfolioFilterPresenter> filter, ProfileIDValue selectedProfileID);
  ~HandwritingPortfolioPresenter() override;

  Presentation::Enums::PageId PageId() const override {
    return Presentation::Enums::PageId::WritingPortfolio;
  }
  void Show() override;
  void Hide() override;
  // Cancels the record requests still running.
  void Dispose();

  const std::shared_ptr<HandwritingPortfolioFilterPresenter>& Filter() const { return filter; }
  const std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>>& ItemPool() const {
    return itemPresenterPool;
  }
  // The tiles in display order.
  const std::vector<std::shared_ptr<HandwritingPortfolioItemPresenter>>& ItemPresenters() const {
    return itemPresenters;
  }
  // Every record of the last load.
  const Scores& WritingScores() const { return writingScores; }
  // The activity of an item id; none when no activity lists it.
  std::optional<std::string> ActivityOf(const std::string& itemID) const;
  // Opens the gallery of an item with the activity it is listed under.
  void Item_OnClick(const std::shared_ptr<HandwritingItem>& item);

 private:
  void PresentHandwritingActivities(const std::vector<std::shared_ptr<HandwritingActivity>>& activities);
  void PresentHandwritingActivity(std::vector<std::shared_ptr<HandwritingItem>> items);
  void CheckingWritingScores();
  void FilterItems();
  void Period_ValueChanged(Engine::TimeSpan);
  void Category_ValueChanged(const std::optional<std::string>&);
  void Unsubscribe();

  std::shared_ptr<Services::WritingPortfolio::IWritingPortfolioPhotoService> photoService;
  std::shared_ptr<Configuration::IHandwritingConfigRegistry> handwritingConfigRegistry;
  GalleryAction displayGalleryForHandwritingActivityItem;
  std::shared_ptr<HandwritingPortfolioFilterPresenter> filter;
  std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>> itemPresenterPool;
  std::vector<std::shared_ptr<HandwritingPortfolioItemPresenter>> itemPresenters;
  // Item id -> its item and activity id, in insertion order.
  std::vector<std::pair<std::shared_ptr<HandwritingItem>, std::string>> handwritingConfigDic;
  std::vector<std::shared_ptr<HandwritingActivity>> orderedActivities;
  Scores writingScores;
  ProfileIDValue selectedProfileID;
  std::shared_ptr<Engine::CancellationTokenSource> cts;
  bool subscribed = false;
  std::optional<int> disabledSubscription;
};

class IHandwritingActivityItemView;

class HandwritingPortfolioView : public BaseView, public IHandwritingPortfolioView {
  DASHBOARD_PRESENTER_TYPE(HandwritingPortfolioPresenter)
 public:
  Engine::Ref<Engine::Transform> activityItemContent;
  Engine::Ref<Engine::Transform> filterContent;
  Engine::Ref<Engine::GameObject> emptyState;

  void DisplayItems(const std::vector<IHandwritingPortfolioItemView*>& items) override;
  // Activity rows under the same container, in list order.
  void DisplayActivityItems(const std::vector<IHandwritingActivityItemView*>& items);
  void PlaceFilter(IHandwritingPortfolioFilterView* filter) override;
  void ShowEmptyStateMessage(bool show) override;
  int AddOnDisabled(std::function<void()> handler) override { return disabled.Add(std::move(handler)); }
  void RemoveOnDisabled(int id) override { disabled.Remove(id); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  ViewEvent disabled;
};

}  // namespace VazDashboard
