#pragma once
// The dashboard's navigation bar: one item per page of the navigation-bar registry in a toggle
// group, and the profile header (the child's name and picture). The bar marks the item of the
// navigation service's active page; the header's tap leaves the dashboard for the host's profile
// screen.
#include <functional>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/widgets/ClickablePlaceholderView.h"
#include "dashboard/widgets/IClickableView.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/Toggle.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Object.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace VazDashboard {

class INavigationBarItemView : public virtual IClickableView {
 public:
  virtual void SetSelected(bool selected) = 0;
  virtual void SetTitle(const std::string& titleKey) = 0;
  virtual void SetIcon(Engine::Sprite* icon) = 0;
};

// Its id is the page id's name; a tap runs the action, then reports the id. It is marked only when
// the navigation makes its page active.
class NavigationBarItemPresenter : public BasePresenter<INavigationBarItemView>, public ITogglePresenter {
 public:
  NavigationBarItemPresenter(INavigationBarItemView* view, Presentation::Enums::PageId pageId,
                             std::string titleKey, Engine::Sprite* icon, std::function<void()> action);
  ~NavigationBarItemPresenter() override;
  Presentation::Enums::PageId PageID() const { return pageId; }
  bool HasAction() const { return static_cast<bool>(action); }

  const std::string& ID() const override { return id; }
  int AddSelected(std::function<void(const std::string&)> handler) override {
    return selected.AddListener(std::move(handler));
  }
  void RemoveSelected(int handlerId) override { selected.RemoveListener(handlerId); }
  bool IsSelected() const override { return isSelected; }
  void SetIsSelected(bool value) override;

 private:
  void View_Clicked();

  Presentation::Enums::PageId pageId;
  std::string id;
  std::function<void()> action;
  bool isSelected = false;
  int clickId = -1;
  Engine::UIEvent<std::string> selected;
};

class NavigationBarItemView : public ClickablePlaceholderView, public INavigationBarItemView {
  DASHBOARD_PRESENTER_TYPE(NavigationBarItemPresenter)
 public:
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Image> image;
  Engine::Color selectedColor{0, 0, 1, 1};
  Engine::Color deselectedColor{0.5f, 0.5f, 0.5f, 1};
  bool isSelected = false;

  void SetSelected(bool selected) override;
  void SetTitle(const std::string& titleKey) override;
  void SetIcon(Engine::Sprite* icon) override;

 protected:
};

}  // namespace VazDashboard
