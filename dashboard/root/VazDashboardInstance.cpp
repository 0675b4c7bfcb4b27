/*
 * Keeps one dashboard per world for the host and passes the host's calls on to it. Show compares
 * its services, the mock flag and the UI language with those the live dashboard was built from,
 * destroys that one on a difference, builds a new one from the registered template when none is
 * live, and then shows it. The template has to be registered before Show can load it. Hide and the
 * setters act only on a live dashboard and otherwise log a warning, while Destroy then does
 * nothing.
 */
#include "dashboard/root/VazDashboardInstance.h"

#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/DashboardTemplates.h"
#include "dashboard/widgets/NavigationBar.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "engine/popups/BackButtonKeyBinding.h"
#include "engine/resources/Resources.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {
namespace {

// Beside the live dashboard this holds what it was built from, which Show needs for its
// comparison. Destroy clears only the instance; the other fields stay until the next build
// overwrites them.
struct FacadeState {
  Engine::Ref<Dashboard> instance;
  std::shared_ptr<::VeskData::IVeskData> veskData;
  std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech;
  std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> veskHandwriting;
  bool useMockData = false;
  std::string languageCode;
};

Engine::PerWorld<FacadeState> state;

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

void VazDashboardInstance::RegisterTemplate() {
  Engine::Resources::Register(PrefabPath, std::make_shared<Engine::TemplateAsset>(
                                              "VazDashboardCanvas", &DashboardTemplates::BuildDashboard));
}

Dashboard* VazDashboardInstance::Instance() { return state->instance.Get(); }

void VazDashboardInstance::Show(
    std::shared_ptr<Repository::Profile::IProfileDataProvider> profileDataProvider,
    std::shared_ptr<::VeskData::IVeskData> veskData,
    std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech,
    std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> veskHandwriting, bool useMockData) {
  // No current language counts as an empty code, so it compares like any other value. The language
  // matters because templates read localized captions while they are built, and a live dashboard
  // would keep the old ones.
  const std::string* current = Localization::Localization::CurrentLanguageCode();
  const std::string language = current ? *current : std::string();
  auto& s = *state;
  // Shared pointers compare by address, so a new service object with the same content still forces
  // a rebuild. On a first Show the values usually differ as well, and Destroy then returns early
  // because nothing is live.
  if (veskData != s.veskData || veskSpeech != s.veskSpeech || veskHandwriting != s.veskHandwriting ||
      useMockData != s.useMockData || language != s.languageCode)
    Destroy();
  if (!Instance()) {
    // The copies are taken before the parameters are moved into Initialize below, which would
    // leave them empty.
    s.veskData = veskData;
    s.veskSpeech = veskSpeech;
    s.veskHandwriting = veskHandwriting;
    s.useMockData = useMockData;
    s.languageCode = language;
    auto asset = ::Resources::Load<Engine::TemplateAsset>(PrefabPath);
    // A missing asset, a failed instantiation and a template without a Dashboard component all end
    // as a null dashboard and one exception. An object already made is destroyed first, so it does
    // not stay in the scene.
    Engine::GameObject* made = asset ? asset->Instantiate(nullptr) : nullptr;
    Dashboard* dashboard = made ? made->GetComponent<Dashboard>() : nullptr;
    if (!dashboard) {
      if (made) Engine::Destroy(made);
      throw Engine::Exception("Tried to load the VazDashboard prefab but it wasn't found.");
    }
    // Set before Initialize, so Instance() already finds the dashboard while it is being
    // initialized.
    s.instance = dashboard;
    dashboard->Initialize(std::move(profileDataProvider), std::move(veskData), std::move(veskSpeech),
                          std::move(veskHandwriting), useMockData);
  }
  Instance()->Show();
}

void VazDashboardInstance::Hide() {
  if (auto* dashboard = Instance())
    dashboard->Hide();
  else
    Debug::LogWarning("Tried to hide the VazDashboardInstance but it's null.");
}

void VazDashboardInstance::Destroy() {
  auto* dashboard = Instance();
  if (!dashboard) return;
  dashboard->Dispose();
  Engine::Destroy(dashboard->gameObject());
  // Clearing the reference at once makes Instance() null for the caller; Show relies on this when
  // it builds anew right after Destroy.
  state->instance = nullptr;
}

}  // namespace VazDashboard

namespace VazDashboard {

// Defines a setter that forwards its value to the live dashboard. Without one the value is dropped
// after the warning, not kept for a later Show, so the host has to call the setters once a
// dashboard exists. Moving matters for the types taken by value; a const reference stays const
// under std::move.
#define DASHBOARD_SETTER(Name, Type, Call, Warning) \
  void VazDashboardInstance::Name(Type value) {     \
    if (auto* dashboard = Instance())               \
      dashboard->Call(std::move(value));            \
    else                                            \
      Debug::LogWarning(Warning);                   \
  }

DASHBOARD_SETTER(SetAccountID, const std::string&, SetAccountID,
                 "Tried to set the selected account but the VazDashboardInstance instance is null.")

DASHBOARD_SETTER(SetProfileID, const std::string&, SetProfileID,
                 "Tried to set the selected profile but the VazDashboardInstance instance is null.")

DASHBOARD_SETTER(SetGalleryPath, const std::string&, SetGalleryPath,
                 "Tried to set the selected gallery path but the VazDashboardInstance instance is null.")

DASHBOARD_SETTER(SetCurrentLevel, int, SetCurrentLevel,
                 "Tried to set the current level but the VazDashboardInstance instance is null.")

DASHBOARD_SETTER(SetProfileNameClickedAction, std::function<void(const std::string&)>,
                 SetProfileNameClickedAction,
                 "Tried to set the action butn VazDashboardInstance instance is null")

DASHBOARD_SETTER(GetNativeAudioClipFromLauncherAction, NativeAudioProvider, GetNativeAudioClipFromLauncher,
                 "Tried to set the action butn VazDashboardInstance instance is null")

}  // namespace VazDashboard
