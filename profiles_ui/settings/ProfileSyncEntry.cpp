// The options page's profile synchronisation: the version check, then the comparison of the
// device's and the server's profiles behind the checking popup, then the synchronisation scene.
#include <algorithm>
#include <memory>

#include "accounts/sync/DataSync.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/device/CommonDeviceState.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "profiles_ui/settings/SettingsPopups.h"

namespace ProfilesUi {

namespace {

// The checking popup stays up at least this long.
constexpr float kMinimumShown = 2;

void OpenSyncScene() {
  if (auto* root = AppNavigator::Instance()) root->NextSceneChange(SceneLevel::ProfileSync);
}

Engine::Routine Finish(float startTime) {
  float left = startTime + kMinimumShown - Engine::Time::time();
  if (left > 0) co_await Engine::WaitForSeconds(left);
  ProfileSyncCheckingPopup::Hide();
  auto count = Common::DataSync::ProfilesToSync().size();
  if (count == 0) {
    OpenSyncScene();
    co_return;
  }
  MessageBoxPopup::ShowMessageBox(
      Engine::Format(CommonExtension::ToLocalizedText("SYNC_RESULT_SIMILAR"), static_cast<int>(count)),
      [] { OpenSyncScene(); });
}

void Compare() {
  float startTime = Engine::Time::time();
  ProfileSyncCheckingPopup::Show([startTime] {
    Common::DataSync::PreProcess([startTime] {
      Common::DataSync::Init([startTime] {
        // On the popup itself, so that a cancel during the wait ends it too.
        if (auto* popup = Engine::FindObjectOfType<ProfileSyncCheckingPopup>())
          popup->StartRoutine(Finish(startTime));
      });
    });
  });
}

}  // namespace

void Setting_Options::OpenProfileSyncWindow() {
  if (!CommonDeviceState::CanUseNetwork()) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"), [] {});
    return;
  }
  LoadingPopup::Show([] {
    Common::DataSync::VersionCheck([](bool success, std::shared_ptr<embed_VersionCheckAck> answer,
                                      const std::string& error) {
      LoadingPopup::Hide();
      if (!success || !answer) {
        MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE_RECONNECT"), [] {});
        return;
      }
      if (answer->errCode != ErrCode::NONE) {
        Debug::LogError(Engine::Format("WebRequestManager {0} error message : {1}, errCode : {2}",
                                       "embed_VersionCheckAck", error, static_cast<int>(answer->errCode)));
        auto key = answer->errCode == ErrCode::SYS_VERSION_UPGRADE_REQUIRED
                       ? std::string("NEW_VERSION")
                       : Engine::EnumName(answer->errCode);
        MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(key), [] {});
        return;
      }
      Compare();
    });
  });
}

void ProfileSyncCheckingPopup::OnClickCancel() {
  // Only the synchronisation's own flows: the root object's other routines go on.
  Common::DataSync::StopRoutines();
  LoadingPopup::Hide();
  Hide();
}

}  // namespace ProfilesUi
