#pragma once
// The handwriting portfolio: one tile per handwriting item of the configured activities, ordered
// by the items' order; a tile opens the item's photo gallery. A filter bar narrows the tiles to
// those with a photo of the last three days and to one activity.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/HandwritingActivityConfig.h"
#include "dashboard/data/HandwritingConfigRegistry.h"
#include "dashboard/data/HandwritingItemConfig.h"
#include "dashboard/data/TimePeriod.h"
#include "dashboard/data/WritingPortfolioPhotoService.h"
#include "dashboard/data/WritingScoreMapper.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/runtime/CancellationToken.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace Engine

namespace VazDashboard {

using HandwritingItem = Configuration::HandwritingItemConfig;
using HandwritingActivity = Configuration::HandwritingActivityConfig;
using GalleryAction = std::function<void(const std::string& activityID, std::shared_ptr<HandwritingItem>)>;

// ---- Tiles ----

class IHandwritingPortfolioItemView : public virtual IView {
 public:
  virtual int AddOnClick(std::function<void()> handler) = 0;
  virtual void RemoveOnClick(int id) = 0;
  virtual void SetLabel(const std::string& text) = 0;
  virtual void SetIcon(Engine::Sprite* sprite) = 0;
};

class IHandwritingPortfolioItemPresenter : public virtual IPresenter {
 public:
  virtual void PresentItem(std::shared_ptr<HandwritingItem> item) = 0;
  virtual void SetOnClickListener(std::function<void(std::shared_ptr<HandwritingItem>)> listener) = 0;
  virtual const std::string& ActivityID() const = 0;
  virtual void SetActivityID(std::string id) = 0;
  // The item's id; none without an item.
  virtual std::optional<std::string> ID() const = 0;
};

class HandwritingPortfolioItemPresenter : public BasePresenter<IHandwritingPortfolioItemView>,
                                          public IHandwritingPortfolioItemPresenter {
 public:
  explicit HandwritingPortfolioItemPresenter(IHandwritingPortfolioItemView* view) : BasePresenter(view) {}
  ~HandwritingPortfolioItemPresenter() override;
  // Without an icon: the localized label; with one: an empty label and the icon.
  void PresentItem(std::shared_ptr<HandwritingItem> item) override;
  void SetOnClickListener(std::function<void(std::shared_ptr<HandwritingItem>)> listener) override {
    onClickListener = std::move(listener);
  }
  const std::string& ActivityID() const override { return activityID; }
  void SetActivityID(std::string id) override { activityID = std::move(id); }
  std::optional<std::string> ID() const override;
  const std::shared_ptr<HandwritingItem>& Model() const { return model; }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

 private:
  void Unsubscribe();

  std::shared_ptr<HandwritingItem> model;
  std::function<void(std::shared_ptr<HandwritingItem>)> onClickListener;
  std::string activityID;
  std::optional<int> clickSubscription;
};

class HandwritingPortfolioItemView : public BaseView, public IHandwritingPortfolioItemView {
  DASHBOARD_PRESENTER_TYPE(HandwritingPortfolioItemPresenter)
 public:
  Engine::Ref<Engine::Image> iconImage;
  Engine::Ref<Engine::Text> labelText;
  Engine::Ref<Engine::Button> itemButton;

  int AddOnClick(std::function<void()> handler) override { return clicked.Add(std::move(handler)); }
  void RemoveOnClick(int id) override { clicked.Remove(id); }
  void SetLabel(const std::string& text) override;
  // The image is enabled only with a sprite.
  void SetIcon(Engine::Sprite* sprite) override;

 protected:
  void Awake() override;

 private:
  ViewEvent clicked;
};

// ---- Filter ----

class IHandwritingPortfolioFilterView : public virtual IView {
 public:
  virtual int AddPeriodFilterClicked(std::function<void()> handler) = 0;
  virtual void RemovePeriodFilterClicked(int id) = 0;
  virtual int AddCategoryFilterClicked(std::function<void()> handler) = 0;
  virtual void RemoveCategoryFilterClicked(int id) = 0;
  virtual void SetPeriodText(const std::string& text) = 0;
  virtual void SetProgramText(const std::string& text) = 0;
  virtual std::string DatePickerLocalizedTitleTextDate() const = 0;
  virtual std::string DatePickerLocalizedTitleTextCategory() const = 0;
};

class HandwritingPortfolioFilterPresenter : public BasePresenter<IHandwritingPortfolioFilterView> {
 public:
  static constexpr const char* SelectProgramTextID = "SPEECH_ANALYSIS_MENU_LEVEL";
  // At or above it every tile shows; below it only the tiles with a recent photo.
  static constexpr int AllDays = 10000;

  HandwritingPortfolioFilterPresenter(
      IHandwritingPortfolioFilterView* view,
      std::shared_ptr<Configuration::IHandwritingConfigRegistry> handwritingConfigRegistry,
      INavigationService* navigationService, std::shared_ptr<ItemPickerPresenter> picker);
  ~HandwritingPortfolioFilterPresenter() override;

  std::shared_ptr<Model::Data::LiveData<Engine::TimeSpan>> Period() const { return period; }
  // An activity id, "all" or none.
  std::shared_ptr<Model::Data::LiveData<std::optional<std::string>>> Category() const { return category; }
  const std::array<std::shared_ptr<Model::TimePeriod>, 2>& Periods() const { return periods; }
  const std::shared_ptr<ItemPickerPresenter>& Picker() const { return picker; }
  INavigationService* Navigation() const { return navigationService; }

  void Show() override;
  void View_PeriodFilterClicked();
  void View_CategoryFilterClicked();
  void PeriodPicker_ItemSelected(int index);
  void CategoryPicker_ItemSelected(int index);

 private:
  void Category_ValueChanged(const std::optional<std::string>& id);

  std::shared_ptr<Configuration::IHandwritingConfigRegistry> handwritingConfigRegistry;
  INavigationService* navigationService;
  std::shared_ptr<Model::Data::MutableLiveData<Engine::TimeSpan>> period;
  std::shared_ptr<Model::Data::MutableLiveData<std::optional<std::string>>> category;
  std::shared_ptr<ItemPickerPresenter> picker;
  int selectedPeriodIndex = 0, selectedCategoryIndex = 0;
  std::array<std::shared_ptr<Model::TimePeriod>, 2> periods;
  std::optional<int> periodSubscription, categorySubscription;
};

class HandwritingPortfolioFilterView : public BaseView, public IHandwritingPortfolioFilterView {
  DASHBOARD_PRESENTER_TYPE(HandwritingPortfolioFilterPresenter)
 public:
  Engine::Ref<Engine::Text> periodText;
  Engine::Ref<Engine::Text> programText;
  Engine::Ref<Engine::Button> periodButton;
  Engine::Ref<Engine::Button> programButton;
  // The period picker's title, then the category picker's.
  std::vector<std::string> localizedTextsForItemPickerTitle;

  int AddPeriodFilterClicked(std::function<void()> handler) override {
    return periodClicked.Add(std::move(handler));
  }
  void RemovePeriodFilterClicked(int id) override { periodClicked.Remove(id); }
  int AddCategoryFilterClicked(std::function<void()> handler) override {
    return categoryClicked.Add(std::move(handler));
  }
  void RemoveCategoryFilterClicked(int id) override { categoryClicked.Remove(id); }
  void SetPeriodText(const std::string& text) override;
  void SetProgramText(const std::string& text) override;
  std::string DatePickerLocalizedTitleTextDate() const override { return Title(0); }
  std::string DatePickerLocalizedTitleTextCategory() const override { return Title(1); }

 protected:
  void Awake() override;

 private:
  std::string Title(std::size_t i) const {
    return i < localizedTextsForItemPickerTitle.size() ? localizedTextsForItemPickerTitle[i] : std::string();
  }
  ViewEvent periodClicked, categoryClicked;
};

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
