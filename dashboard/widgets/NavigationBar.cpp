#include "dashboard/widgets/NavigationBar.h"

#include <cmath>

#include "dashboard/core/DashboardBehaviour.h"
#include "dashboard/core/ViewNames.h"
#include "dashboard/widgets/NameShortener.h"
#include "engine/localization/Localization.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

using Presentation::Enums::PageId;

NavigationBarItemPresenter::NavigationBarItemPresenter(INavigationBarItemView* view, PageId pageId,
                                                       std::string titleKey, Engine::Sprite* icon,
                                                       std::function<void()> action)
    : BasePresenter(view), pageId(pageId), id(Engine::EnumName(pageId)), action(std::move(action)) {
  if (view) {
    view->SetName(ViewNames::NavBarButton(pageId));
    view->SetTitle(titleKey);
    view->SetIcon(icon);
    clickId = view->AddClicked([this] { View_Clicked(); });
  }
}

NavigationBarItemPresenter::~NavigationBarItemPresenter() {
  if (auto* view = TypedView()) view->RemoveClicked(clickId);
}

void NavigationBarItemPresenter::SetIsSelected(bool value) {
  if (auto* view = TypedView()) view->SetSelected(value);
  isSelected = value;
}

// The navigation runs first, so the bar has marked the new page's item when the id is reported.
void NavigationBarItemPresenter::View_Clicked() {
  if (!IsVisible()) return;
  if (action) action();
  if (selected.GetListenerCount() > 0) selected.Invoke(id);
}

ProfileInformationPresenter::ProfileInformationPresenter(
    IProfileInformationView* view, std::shared_ptr<ProfileLiveData> profile,
    std::shared_ptr<CallBackActionsWithLauncherService> launcher)
    : BasePresenter(view), profile(std::move(profile)), launcher(std::move(launcher)) {
  if (this->profile) {
    this->profile->ValueChanged().Subscribe(
        {this, &ProfileInformationPresenter::ProfileInformation_ValueChanged});
    subscribed = true;
    RenderProfile(this->profile->Value());
  } else {
    RenderProfile(nullptr);
  }
  if (view) clickId = view->AddClicked([this] { ProfileNameButtonClicked(); });
}

ProfileInformationPresenter::~ProfileInformationPresenter() { Unsubscribe(); }

void ProfileInformationPresenter::Unsubscribe() {
  if (clickId >= 0)
    if (auto* view = TypedView()) view->RemoveClicked(clickId);
  clickId = -1;
  if (subscribed && profile)
    profile->ValueChanged().Unsubscribe(
        {this, &ProfileInformationPresenter::ProfileInformation_ValueChanged});
  subscribed = false;
}

void ProfileInformationPresenter::OnViewDestroyed() { Unsubscribe(); }

void ProfileInformationPresenter::RenderProfile(
    const std::shared_ptr<Model::ProfileInformationModel>& model) {
  auto* view = TypedView();
  if (!view) return;
  if (!model) {
    view->SetProfileName(DefaultProfileName);  // the picture stays
    return;
  }
  view->SetProfileName(NameShortener::Shorten(model->Name(), DefaultProfileName));
  view->SetProfilePicture(model->Picture());
}

void ProfileInformationPresenter::ProfileInformation_ValueChanged(
    const std::shared_ptr<Model::ProfileInformationModel>& model) {
  RenderProfile(model);
}

void ProfileInformationPresenter::ProfileNameButtonClicked() {
  if (launcher && launcher->ProfileNameClicked) launcher->ProfileNameClicked("profile");
}

NavigationBarPresenter::NavigationBarPresenter(INavigationBarView* view,
                                               std::shared_ptr<ToggleGroupPresenter> toggleGroup,
                                               std::shared_ptr<ProfileInformationPresenter> profileHeader,
                                               std::shared_ptr<ActivePage> activePage)
    : BasePresenter(view),
      toggleGroup(std::move(toggleGroup)),
      profileHeader(std::move(profileHeader)),
      activePage(std::move(activePage)) {
  if (view) {
    view->SetName(ViewNames::NavigationBar);
    if (this->toggleGroup) view->PlaceToggleGroup(this->toggleGroup->View());
    if (this->profileHeader) view->PlaceProfileInfo(this->profileHeader->View());
  }
  if (this->toggleGroup) this->toggleGroup->SelectDefault(false);
}

NavigationBarPresenter::~NavigationBarPresenter() {
  if (subscribed && activePage)
    activePage->ValueChanged().Unsubscribe({this, &NavigationBarPresenter::ActivePageLiveData_ValueChanged});
}

void NavigationBarPresenter::Show() {
  if (IsVisible()) return;  // subscribed already
  BasePresenter::Show();
  if (profileHeader) profileHeader->Show();
  if (toggleGroup) toggleGroup->Show();
  if (activePage && !subscribed)
    activePage->ValueChanged().Subscribe({this, &NavigationBarPresenter::ActivePageLiveData_ValueChanged});
  subscribed = activePage != nullptr;
}

void NavigationBarPresenter::Hide() {
  BasePresenter::Hide();
  if (toggleGroup) toggleGroup->Hide();
  if (subscribed && activePage)
    activePage->ValueChanged().Unsubscribe({this, &NavigationBarPresenter::ActivePageLiveData_ValueChanged});
  subscribed = false;
}

void NavigationBarPresenter::ActivePageLiveData_ValueChanged(const std::shared_ptr<IPagePresenter>& page) {
  if (toggleGroup)
    toggleGroup->SetSelected(page ? std::string(Engine::EnumName(page->PageId())) : std::string(), false);
}

void NavigationBarItemView::SetSelected(bool selected) {
  isSelected = selected;
  const auto color = selected ? selectedColor : deselectedColor;
  if (label) label->SetColor(color);
  if (image) image->SetColor(color);
}

void NavigationBarItemView::SetTitle(const std::string& titleKey) {
  if (label) label->SetText(titleKey.empty() ? std::string() : Localization::Localization::LT(titleKey));
}

void NavigationBarItemView::SetIcon(Engine::Sprite* icon) {
  // The registry owns its sprites; the image only borrows one.
  if (image) image->SetSprite(std::shared_ptr<Engine::Sprite>(std::shared_ptr<void>{}, icon));
}

void ProfileInformationView::SetProfileName(const std::string& name) {
  if (nameLabel) nameLabel->SetText(name);
}

void ProfileInformationView::SetProfilePicture(const std::shared_ptr<Engine::Sprite>& picture) {
  if (pictureImage) pictureImage->SetSprite(picture);
}

void ProfileInformationView::Awake() {
  ClickablePlaceholderView::Awake();  // reports the tap first
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([this] {
      if (auto* dashboard = GetComponentInParent<DashboardBehaviour>(true)) dashboard->Hide();
    });
}

void NavigationBarView::PlaceToggleGroup(IView* view) {
  if (view) view->SetParent(toggleGroupParent ? toggleGroupParent.Get() : transform());
}

void NavigationBarView::PlaceProfileInfo(IView* view) {
  if (view) view->SetParent(profileInfoParent ? profileInfoParent.Get() : transform());
}

void NavigationBarView::SetArrowVisible(bool visible) {
  if (arrow) arrow->SetActive(visible);
}

void NavigationBarView::OnScrollRectChanged() {
  if (scrollRect)
    SetArrowVisible(std::fabs(1 - scrollRect->horizontalNormalizedPosition()) >
                    MinimumRemainingScrollPercentage);
}

void NavigationBarView::Awake() {
  if (scrollRect) scrollRect->onValueChanged.AddListener([this](Engine::Vector2) { OnScrollRectChanged(); });
}

}  // namespace VazDashboard
