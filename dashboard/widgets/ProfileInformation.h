#pragma once
// The selected child's name and picture in the navigation bar; a tap tells the host app the
// profile name was pressed, then hides the dashboard.
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/widgets/ClickablePlaceholderView.h"
#include "dashboard/widgets/IClickableView.h"
#include "dashboard/widgets/Toggle.h"
#include "platform/scene/Object.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace VazDashboard {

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

}  // namespace VazDashboard
