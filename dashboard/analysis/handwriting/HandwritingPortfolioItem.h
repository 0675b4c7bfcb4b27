/*
 * Pairs a view that raises clicks and shows a label or an icon with a presenter that holds the
 * item, its activity id and the click listener. The owner sets these three through separate calls,
 * so a tile given a new item keeps its old activity id and listener until they are set too. The
 * view knows nothing of items: it gets finished text and a borrowed sprite.
 */
#pragma once
// One tile of the handwriting portfolio: a handwriting item shown by its icon or its label; a tap
// opens the item's photo gallery.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/configuration/HandwritingActivityConfig.h"
#include "dashboard/data/configuration/HandwritingConfigRegistry.h"
#include "dashboard/data/configuration/HandwritingItemConfig.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ViewEvent.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace VazDashboard {

using HandwritingItem = Configuration::HandwritingItemConfig;

// ---- Tiles ----

class IHandwritingPortfolioItemView : public virtual IView {
 public:
  virtual int AddOnClick(std::function<void()> handler) = 0;
  virtual void RemoveOnClick(int id) = 0;
  virtual void SetLabel(const std::string& text) = 0;
  // The view does not own the sprite, which must stay alive while it is shown; null clears the
  // image.
  virtual void SetIcon(Engine::Sprite* sprite) = 0;
};

class IHandwritingPortfolioItemPresenter : public virtual IPresenter {
 public:
  virtual void PresentItem(std::shared_ptr<HandwritingItem> item) = 0;
  // There is a single listener: a second call replaces the first, and an empty function turns taps
  // off.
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
  // Removes the click handler, which captures this presenter and would otherwise stay behind in a
  // view that lives longer.
  ~HandwritingPortfolioItemPresenter() override;
  // Without an icon: the localized label; with one: an empty label and the icon.
  void PresentItem(std::shared_ptr<HandwritingItem> item) override;
  void SetOnClickListener(std::function<void(std::shared_ptr<HandwritingItem>)> listener) override {
    onClickListener = std::move(listener);
  }
  const std::string& ActivityID() const override { return activityID; }
  void SetActivityID(std::string id) override { activityID = std::move(id); }
  std::optional<std::string> ID() const override;
  // Null until PresentItem is called with an item.
  const std::shared_ptr<HandwritingItem>& Model() const { return model; }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

 private:
  // Does nothing when no handler is registered, so it can run in Hide and again in the destructor.
  void Unsubscribe();

  std::shared_ptr<HandwritingItem> model;
  std::function<void(std::shared_ptr<HandwritingItem>)> onClickListener;
  std::string activityID;
  // Also tells whether a handler is registered: Show adds one only while this is empty.
  std::optional<int> clickSubscription;
};

class HandwritingPortfolioItemView : public BaseView, public IHandwritingPortfolioItemView {
  DASHBOARD_PRESENTER_TYPE(HandwritingPortfolioItemPresenter)
 public:
  // These references may be unset; the setters and Awake skip those that are missing.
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
  // Awake attaches this event to the button once, while presenters' handlers come and go here by
  // id.
  ViewEvent clicked;
};

}  // namespace VazDashboard
