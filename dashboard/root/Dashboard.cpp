/*
 * Builds the dashboard's object graph and passes the host app's calls on to it. Initialize creates
 * the graph, Show activates the object and goes to the home page, and Hide merely deactivates it,
 * so the graph lasts until Dispose. The setters write to the profile repository's live data or to
 * the launcher callbacks, both reached through the composition root, so they may be called only
 * between Initialize and Dispose. While shown, the dashboard keeps closeButton on top of the
 * back-button stack it shares with the other screens.
 */
#include "dashboard/root/Dashboard.h"

#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/UserError.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/configuration/HandwritingConfigRegistry.h"
#include "dashboard/data/configuration/MedalConfigRegistry.h"
#include "dashboard/data/configuration/NavigationBarItemConfigRegistry.h"
#include "dashboard/data/configuration/PhonemeConfigRegistry.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/DashboardTemplates.h"
#include "dashboard/widgets/NavigationBar.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "engine/popups/BackButtonKeyBinding.h"
#include "engine/resources/Resources.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {

void Dashboard::Initialize(std::shared_ptr<Repository::Profile::IProfileDataProvider> profileDataProvider,
                           std::shared_ptr<::VeskData::IVeskData> veskData,
                           std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech,
                           std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> veskHandwriting,
                           bool useMockData) {
  // Built from the bottom up, as each service takes plain pointers to those made before it. The
  // members keep the owners, so they must live as long as whatever was built on them.
  dependencyResolver = std::make_shared<Ioc::DefaultDependencyResolver>();
  viewResolver = std::make_shared<ViewResolver>(viewRegistry.get(), viewRegistry.get(),
                                                dependencyResolver.get(), defaultViewContainer.Get());
  viewStackService = std::make_shared<ViewStackService>(pageContainer.Get(), backButton.Get());
  navigationService = std::make_shared<NavigationService>(viewStackService.get(), modalContainer.Get());
  Ioc::CompositionRoot::References refs;
  refs.viewResolver = viewResolver.get();
  refs.navigationService = navigationService.get();
  refs.programConfigRegistry = programConfigRegistry;
  refs.phonemeConfigRegistry = phonemeConfigRegistry;
  refs.navigationBarItemConfigRegistry = navigationBarItemConfigRegistry;
  refs.medalConfigRegistry = medalConfigRegistry;
  refs.handwritingConfigRegistry = handwritingConfigRegistry;
  refs.profileDataProvider = std::move(profileDataProvider);
  refs.veskData = std::move(veskData);
  refs.veskSpeech = std::move(veskSpeech);
  refs.veskHandwriting = std::move(veskHandwriting);
  refs.useMockData = useMockData;
  // refs is moved from here and must not be used afterwards.
  compositionRoot = std::make_shared<Ioc::CompositionRoot>(std::move(refs));
  compositionRoot->SetPersistantStoragePath(Engine::Application::PersistentDataPath());
  // The bar's view is moved into its own container before it is shown. A bar without a view is
  // still shown, so its presenter starts in any case.
  if (const auto& bar = compositionRoot->GetNavigationBar()) {
    if (bar->View()) bar->View()->SetParent(navigationBarContainer.Get());
    bar->Show();
  }
  // Starts hidden, and is left alone if it has no view.
  if (const auto& busy = compositionRoot->GetActivityIndicator(); busy && busy->View()) {
    busy->View()->SetParent(activityIndicatorContainer.Get());
    busy->Hide();
  }
  // closeListener is -1 until the handler is added, so a second Initialize doesn't make one tap
  // call Hide twice.
  if (closeButton && closeListener < 0) closeListener = closeButton->onClick.AddListener([this] { Hide(); });
}

// After Dispose there is no root left, so this only activates the object and takes the back key.
void Dashboard::Show() {
  gameObject()->SetActive(true);
  HoldBackKey();
  if (compositionRoot) compositionRoot->NavigateToHomePage();
}

void Dashboard::Hide() { gameObject()->SetActive(false); }

// Tries the nearest thing first. A modal that is already hidden must not use up the key, hence the
// check for visibility. With two pages stacked the key pops one; with one page left it leaves the
// dashboard.
void Dashboard::OnBackKey() {
  if (navigationService) {
    if (const auto& modal = navigationService->ActiveModal(); modal && modal->IsVisible())
      return modal->Hide();
  }
  if (viewStackService && viewStackService->Count() > 1) return navigationService->Pop();
  Hide();
}

// While shown the dashboard holds the back key: bindings of the screen below do not answer it.
void Dashboard::HoldBackKey() {
  auto& stack = *BackButtonKeyBinding::backButtonStack;
  // Pushed only if not already on top, so calling Show twice in a row leaves one entry for
  // OnDisable to take off.
  if (closeButton && (stack.empty() || stack.back() != closeButton)) stack.push_back(closeButton);
}

void Dashboard::OnDisable() {
  auto& stack = *BackButtonKeyBinding::backButtonStack;
  // Takes off the top entry only if it is this dashboard's own, so that another screen's binding
  // isn't removed in its place.
  if (closeButton && !stack.empty() && stack.back() == closeButton) stack.pop_back();
}

void Dashboard::Update() {
  // Reacts to the release of the key, so holding it down doesn't close one thing after another.
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) OnBackKey();
}

// Like the three setters below, posts to live data and calls no page directly, so whatever
// observes the value picks it up.
void Dashboard::SetAccountID(const std::string& id) {
  compositionRoot->ProfileInformationRepository()->AccountID()->PostValue(id);
}

void Dashboard::SetProfileID(const std::string& id) {
  compositionRoot->ProfileInformationRepository()->ProfileID()->PostValue(id);
}

void Dashboard::SetGalleryPath(const std::string& path) {
  compositionRoot->ProfileInformationRepository()->GalleryPath()->PostValue(path);
}

void Dashboard::SetCurrentLevel(int level) {
  compositionRoot->ProfileInformationRepository()->Level()->PostValue(level);
}

// Replaces the action set before; there is room for one.
void Dashboard::SetProfileNameClickedAction(std::function<void(const std::string&)> action) {
  compositionRoot->CallBackActionsWithLauncherService()->ProfileNameClicked = std::move(action);
}

// Fetches no clip itself: it stores the function that will be called later to get one from the
// launcher.
void Dashboard::GetNativeAudioClipFromLauncher(NativeAudioProvider provider) {
  compositionRoot->CallBackActionsWithLauncherService()->GetNativeAudioClipFromLauncher = std::move(provider);
}

// The root is disposed before it is released. The early return makes a second call harmless, as
// when the host calls this and OnDestroy follows.
void Dashboard::Dispose() {
  if (!compositionRoot) return;
  compositionRoot->Dispose();
  compositionRoot.reset();
}

void Dashboard::OnDestroy() { Dispose(); }

}  // namespace VazDashboard
