#pragma once
// The dashboard's entry: `Dashboard`, the behaviour on the root object of the UI template
// "Prefabs/VazDashboardCanvas" that builds the object graph (view resolver, page stack and
// navigation, composition root). The host app reaches it through `VazDashboardInstance`.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/DashboardBehaviour.h"
#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/ViewRegistry.h"
#include "dashboard/core/ViewResolver.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/root/CompositionRootFwd.h"
#include "platform/scene/Object.h"

namespace Engine {
class AudioClip;
class Button;
class Transform;
}  // namespace Engine

namespace VazDashboard::Repository::Profile {
class IProfileDataProvider;
}

namespace VazDashboard::Ioc {
class CompositionRoot;
}

namespace VazDashboard {

using NativeAudioProvider =
    std::function<void(const std::string&, std::function<void(Engine::AudioClip*, bool)>)>;

class Dashboard : public DashboardBehaviour {
 public:
  // Set by the template.
  std::shared_ptr<ViewRegistry> viewRegistry;
  std::shared_ptr<Configuration::ProgramConfigRegistry> programConfigRegistry;
  std::shared_ptr<Configuration::PhonemeConfigRegistry> phonemeConfigRegistry;
  std::shared_ptr<Configuration::NavigationBarItemConfigRegistry> navigationBarItemConfigRegistry;
  std::shared_ptr<Configuration::MedalConfigRegistry> medalConfigRegistry;
  std::shared_ptr<Configuration::HandwritingConfigRegistry> handwritingConfigRegistry;
  Engine::Ref<Engine::Transform> pageContainer, modalContainer, navigationBarContainer,
      activityIndicatorContainer, defaultViewContainer;
  Engine::Ref<Engine::Button> backButton;
  // Leaves the dashboard for the screen below it (the map), as the phone's back key does on the
  // first page.
  Engine::Ref<Engine::Button> closeButton;

  void Initialize(std::shared_ptr<Repository::Profile::IProfileDataProvider> profileDataProvider,
                  std::shared_ptr<::VeskData::IVeskData> veskData,
                  std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech,
                  std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> veskHandwriting, bool useMockData);
  // Activates the object and resets the page stack to the home page.
  void Show();
  void Hide() override;
  // The phone's back key (Escape): closes the open popup, else goes back a page when pages are
  // stacked, else leaves the dashboard.
  void OnBackKey();
  void SetAccountID(const std::string& id);
  void SetProfileID(const std::string& id);
  void SetGalleryPath(const std::string& path);
  void SetCurrentLevel(int level);
  void SetProfileNameClickedAction(std::function<void(const std::string&)> action);
  void GetNativeAudioClipFromLauncher(NativeAudioProvider provider);
  // Disposes the composition root (once) and forgets it.
  void Dispose();

  const std::shared_ptr<Ioc::CompositionRoot>& Root() const { return compositionRoot; }
  const std::shared_ptr<NavigationService>& Navigation() const { return navigationService; }

 protected:
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HoldBackKey();

  std::shared_ptr<Ioc::DefaultDependencyResolver> dependencyResolver;
  std::shared_ptr<ViewResolver> viewResolver;
  std::shared_ptr<ViewStackService> viewStackService;
  std::shared_ptr<NavigationService> navigationService;
  std::shared_ptr<Ioc::CompositionRoot> compositionRoot;
  int closeListener = -1;
};

}  // namespace VazDashboard
