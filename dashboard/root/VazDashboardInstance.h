#pragma once
// `VazDashboardInstance`: the one facade the host app uses to show, hide and destroy the
// dashboard and to pass in what only the host knows.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/core/DashboardBehaviour.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/ViewRegistry.h"
#include "dashboard/core/ViewResolver.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/root/CompositionRootFwd.h"
#include "dashboard/root/Dashboard.h"

namespace VazDashboard::Repository::Profile {
class IProfileDataProvider;
}

namespace VazDashboard {

class VazDashboardInstance {
 public:
  static constexpr const char* PrefabPath = "Prefabs/VazDashboardCanvas";

  // Registers the code-built UI template at PrefabPath.
  static void RegisterTemplate();

  // Rebuilds when a service object, the flag or the UI language differs from the live
  // dashboard's; then shows it on its home page.
  static void Show(std::shared_ptr<Repository::Profile::IProfileDataProvider> profileDataProvider,
                   std::shared_ptr<::VeskData::IVeskData> veskData,
                   std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech,
                   std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> veskHandwriting,
                   bool useMockData);
  static void Hide();
  static void Destroy();
  static void SetAccountID(const std::string& id);
  static void SetProfileID(const std::string& id);
  static void SetGalleryPath(const std::string& path);
  static void SetCurrentLevel(int level);
  static void SetProfileNameClickedAction(std::function<void(const std::string&)> action);
  static void GetNativeAudioClipFromLauncherAction(NativeAudioProvider provider);

  // The live dashboard; null when none (or its object is gone).
  static Dashboard* Instance();
};

}  // namespace VazDashboard
