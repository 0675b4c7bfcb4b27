#include "dashboard/widgets/NavigationBar.h"

#include "dashboard/core/DashboardBehaviour.h"
#include "engine/localization/Localization.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

using Presentation::Enums::PageId;

NavigationBarItemPresenter::NavigationBarItemPresenter(INavigationBarItemView* view, PageId pageId,
                                                       std::string titleKey, Engine::Sprite* icon,
                                                       std::function<void()> action)
    : BasePresenter(view), pageId(pageId), id(Engine::EnumName(pageId)), action(std::move(action)) {
  if (view) {
    view->SetTitle(titleKey);
    view->SetIcon(icon);
    clickId = view->AddClicked([this] { OnClicked(); });
  }
}

NavigationBarItemPresenter::~NavigationBarItemPresenter() {
  if (auto* view = TypedView()) view->RemoveClicked(clickId);
}

void NavigationBarItemPresenter::SetIsSelected(bool value) {
  if (auto* view = TypedView()) view->SetSelected(value);
  isSelected = value;
}

// The page's action marks the item through the active page; without one the item marks itself.
void NavigationBarItemPresenter::OnClicked() {
  if (action) {
    action();
    return;
  }
  SetIsSelected(true);
  selected.Invoke(id);
}

ProfileInformationPresenter::ProfileInformationPresenter(
    IProfileInformationView* view, std::shared_ptr<ProfileLiveData> profile,
    std::shared_ptr<CallBackActionsWithLauncherService> launcher)
    : BasePresenter(view), profile(std::move(profile)), launcher(std::move(launcher)) {
  if (view) clickId = view->AddClicked([this] { OnClicked(); });
}

ProfileInformationPresenter::~ProfileInformationPresenter() {
  if (auto* view = TypedView()) view->RemoveClicked(clickId);
  if (subscribed && profile)
    profile->ValueChanged().Unsubscribe({this, &ProfileInformationPresenter::OnProfileChanged});
}

void ProfileInformationPresenter::Show() {
  BasePresenter::Show();
  if (!profile) return;
  if (!subscribed) profile->ValueChanged().Subscribe({this, &ProfileInformationPresenter::OnProfileChanged});
  subscribed = true;
  OnProfileChanged(profile->Value());
}

void ProfileInformationPresenter::Hide() {
  if (subscribed && profile)
    profile->ValueChanged().Unsubscribe({this, &ProfileInformationPresenter::OnProfileChanged});
  subscribed = false;
  BasePresenter::Hide();
}

void ProfileInformationPresenter::OnProfileChanged(const std::shared_ptr<Model::ProfileInformationModel>& value) {
  auto* view = TypedView();
  if (!view) return;
  view->SetProfileName(value ? value->Name() : std::string());
  view->SetProfilePicture(value ? value->Picture() : nullptr);
}

void ProfileInformationPresenter::OnClicked() {
  if (auto* view = TypedView()) view->HideDashboard();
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
  PlaceUnder(this->profileHeader, view);
  PlaceUnder(this->toggleGroup, view);
}

NavigationBarPresenter::~NavigationBarPresenter() {
  if (subscribed && activePage)
    activePage->ValueChanged().Unsubscribe({this, &NavigationBarPresenter::OnActivePageChanged});
}

void NavigationBarPresenter::Show() {
  BasePresenter::Show();
  if (profileHeader) profileHeader->Show();
  if (toggleGroup) toggleGroup->Show();
  if (!activePage) return;
  if (!subscribed) activePage->ValueChanged().Subscribe({this, &NavigationBarPresenter::OnActivePageChanged});
  subscribed = true;
  OnActivePageChanged(activePage->Value());
}

void NavigationBarPresenter::Hide() {
  if (subscribed && activePage)
    activePage->ValueChanged().Unsubscribe({this, &NavigationBarPresenter::OnActivePageChanged});
  subscribed = false;
  if (toggleGroup) toggleGroup->Hide();
  if (profileHeader) profileHeader->Hide();
  BasePresenter::Hide();
}

void NavigationBarPresenter::OnActivePageChanged(const std::shared_ptr<IPagePresenter>& page) {
  if (toggleGroup && page) toggleGroup->SetSelected(std::string(Engine::EnumName(page->PageId())), false);
}

void NavigationBarItemView::SetSelected(bool selected) {
  if (auto* image = GetComponent<Engine::Image>())
    image->SetColor(selected ? Engine::Color(0.35f, 0.45f, 0.93f, 1) : Engine::Color(1, 1, 1, 1));
}

void NavigationBarItemView::SetTitle(const std::string& titleKey) {
  if (auto* text = GetComponentInChildren<Engine::Text>(true))
    text->SetText(titleKey.empty() ? std::string() : Localization::Localization::LT(titleKey));
}

void NavigationBarItemView::SetIcon(Engine::Sprite*) {}

void ProfileInformationView::SetProfileName(const std::string& name) {
  if (auto* text = GetComponentInChildren<Engine::Text>(true)) text->SetText(name);
}

void ProfileInformationView::SetProfilePicture(const std::shared_ptr<Engine::Sprite>& picture) {
  if (auto* image = GetComponent<Engine::Image>(); image && picture) image->SetSprite(picture);
}

void ProfileInformationView::HideDashboard() {
  if (auto* dashboard = GetComponentInParent<DashboardBehaviour>(true)) dashboard->Hide();
}

}  // namespace VazDashboard
