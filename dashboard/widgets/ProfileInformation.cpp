/*
 * Keeps the name and picture in step with the live profile: the presenter draws the current value
 * on construction and again on each change it is notified of. A tap takes two paths, one through
 * the presenter to the launcher's callback and one in the view that hides the dashboard. Both the
 * change subscription and the click handler are released when the view is destroyed or the
 * presenter is, whichever comes first.
 */
#include "dashboard/widgets/ProfileInformation.h"

#include "dashboard/core/DashboardBehaviour.h"
#include "dashboard/widgets/NameShortener.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

ProfileInformationPresenter::ProfileInformationPresenter(
    IProfileInformationView* view, std::shared_ptr<ProfileLiveData> profile,
    std::shared_ptr<CallBackActionsWithLauncherService> launcher)
    : BasePresenter(view), profile(std::move(profile)), launcher(std::move(launcher)) {
  // The parameter of the same name has been moved from by now, so the member must be reached
  // through this.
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

// Runs from OnViewDestroyed and again from the destructor, so it has to be repeatable: a clickId
// of -1 and a false subscribed turn the second call into a no-op.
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

void ProfileInformationView::SetProfileName(const std::string& name) {
  if (nameLabel) nameLabel->SetText(name);
}

void ProfileInformationView::SetProfilePicture(const std::shared_ptr<Engine::Sprite>& picture) {
  if (pictureImage) pictureImage->SetSprite(picture);
}

void ProfileInformationView::Awake() {
  ClickablePlaceholderView::Awake();  // reports the tap first
  // The dashboard is looked up at the tap, not here, so it need not be among the parents yet when
  // Awake runs.
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([this] {
      if (auto* dashboard = GetComponentInParent<DashboardBehaviour>(true)) dashboard->Hide();
    });
}

}  // namespace VazDashboard
