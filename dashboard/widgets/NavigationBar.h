#pragma once
// The dashboard's navigation bar: one item per page of the navigation-bar registry in a toggle
// group, and the profile header (the child's name and picture). The bar marks the item of the
// navigation service's active page; the header's tap leaves the dashboard for the host's profile
// screen.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/ProfileInformationModel.h"
#include "dashboard/widgets/PlaceholderView.h"
#include "dashboard/widgets/Toggles.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Object.h"

namespace Engine {
class Image;
class ScrollRect;
class Sprite;
class Text;
class Transform;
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

// Its taps are reported first, then the view hides the dashboard it is part of.
class IProfileInformationView : public virtual IClickableView {
 public:
  virtual void SetProfileName(const std::string& name) = 0;
  virtual void SetProfilePicture(const std::shared_ptr<Engine::Sprite>& picture) = 0;
};

// Follows the selected child from construction until its view is destroyed, shown or not.
class ProfileInformationPresenter : public BasePresenter<IProfileInformationView> {
 public:
  static constexpr const char* DefaultProfileName = "Guest";
  using ProfileLiveData = Model::Data::LiveData<std::shared_ptr<Model::ProfileInformationModel>>;
  ProfileInformationPresenter(IProfileInformationView* view, std::shared_ptr<ProfileLiveData> profile,
                              std::shared_ptr<CallBackActionsWithLauncherService> launcher);
  ~ProfileInformationPresenter() override;
  void OnViewDestroyed() override;

 private:
  void RenderProfile(const std::shared_ptr<Model::ProfileInformationModel>& model);
  void ProfileInformation_ValueChanged(const std::shared_ptr<Model::ProfileInformationModel>& model);
  void ProfileNameButtonClicked();
  void Unsubscribe();

  std::shared_ptr<ProfileLiveData> profile;
  std::shared_ptr<CallBackActionsWithLauncherService> launcher;
  int clickId = -1;
  bool subscribed = false;
};

class INavigationBarView : public virtual IView {
 public:
  virtual void PlaceToggleGroup(IView* view) = 0;
  virtual void PlaceProfileInfo(IView* view) = 0;
};

class NavigationBarPresenter : public BasePresenter<INavigationBarView> {
 public:
  using ActivePage = Model::Data::LiveData<std::shared_ptr<IPagePresenter>>;
  NavigationBarPresenter(INavigationBarView* view, std::shared_ptr<ToggleGroupPresenter> toggleGroup,
                         std::shared_ptr<ProfileInformationPresenter> profileHeader,
                         std::shared_ptr<ActivePage> activePage);
  ~NavigationBarPresenter() override;

  const std::shared_ptr<ToggleGroupPresenter>& ToggleGroup() const { return toggleGroup; }
  const std::shared_ptr<ProfileInformationPresenter>& ProfileHeader() const { return profileHeader; }

  void Show() override;
  void Hide() override;

 private:
  void ActivePageLiveData_ValueChanged(const std::shared_ptr<IPagePresenter>& page);

  std::shared_ptr<ToggleGroupPresenter> toggleGroup;
  std::shared_ptr<ProfileInformationPresenter> profileHeader;
  std::shared_ptr<ActivePage> activePage;
  bool subscribed = false;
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

class ProfileInformationView : public ClickablePlaceholderView, public IProfileInformationView {
  DASHBOARD_PRESENTER_TYPE(ProfileInformationPresenter)
 public:
  Engine::Ref<Engine::Text> nameLabel;
  Engine::Ref<Engine::Image> pictureImage;

  void SetProfileName(const std::string& name) override;
  void SetProfilePicture(const std::shared_ptr<Engine::Sprite>& picture) override;

 protected:
  void Awake() override;
};

class NavigationBarView : public PlaceholderView, public INavigationBarView {
  DASHBOARD_PRESENTER_TYPE(NavigationBarPresenter)
 public:
  static constexpr float MinimumRemainingScrollPercentage = 0.02f;
  Engine::Ref<Engine::Transform> toggleGroupParent, profileInfoParent;
  Engine::Ref<Engine::GameObject> arrow;
  Engine::Ref<Engine::ScrollRect> scrollRect;

  void PlaceToggleGroup(IView* view) override;
  void PlaceProfileInfo(IView* view) override;
  void SetArrowVisible(bool visible);

 protected:
  void Awake() override;

 private:
  void OnScrollRectChanged();
};

}  // namespace VazDashboard
