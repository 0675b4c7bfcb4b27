/*
 * Runs the Korean edition's server steps as routines that start a callback-based operation and
 * then wait on a shared flag its completion sets. A profile check goes to the installed start-up,
 * or straight to the profile store when there is none. The version check copies its answer into a
 * shared context and hands it to a second routine, which chooses between a message box, a restart
 * and storing the server's phase and addresses. Paths here that end in a restart leave the flag
 * unset, so the waiting caller goes no further.
 */
#include "accounts/embed/EmbedWebServer.h"

#include "accounts/hooks/AppStartUp.h"
#include "accounts/hooks/ContentEdition.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "accounts/sync/DataSync.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/storage/SessionSet.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/PerWorld.h"
#include "web/AppControl.h"
#include "web/WebRequestManager.h"
#include "web/messages/VersionMessages.h"

namespace Common {

namespace {

// One server per world, made on the first request or put here by Install.
Engine::PerWorld<std::unique_ptr<IEmbedWebServer>> instance;

// Suspends until the flag turns true. The routine and the completion callback share ownership of
// the flag, so it stays valid whichever of them ends first.
Engine::Routine WaitFlag(std::shared_ptr<bool> flag) {
  Engine::WaitUntil wait([flag] { return *flag; });
  co_await wait;
}

// The profile-store initialisation of the root object, done here when the app gave none.
void InitializeStore(std::function<void()> onFailed, std::function<void()> onDone) {
  auto* store = ProfileManager::Instance();
  // With no store there is nothing to initialise; the caller is released at once instead of
  // waiting for ever.
  if (!store) return onDone();
  store->OnInitialize(
      [store, onDone] {
        store->OnUpdateProfileCreateLimit();
        onDone();
      },
      [onFailed, onDone] {
        // With a failure action the caller resumes after it has run. Without one, onDone is not
        // called, and only the box's button leads on, through the restart.
        if (onFailed) {
          onFailed();
          return onDone();
        }
        MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("EMBED_KR_NO_PROFILE"), [] {
          // Account and session are cleared before the restart, so that the app does not come up
          // with the old session.
          AccountManager::Reset();
          CommonGlobalStateData::sessionSet->SaveSession("", "");
          IAppControl::ReStart();
        });
      });
}

}  // namespace

IEmbedWebServer* EmbedWebServer::Instance() {
  // An existing server wins over the edition, which is read only while the slot is empty. Type 1
  // answers null and stores nothing, so a later type 3 still creates the server; missing settings
  // log an error and create it as well.
  if (*instance) return instance->get();
  std::optional<int> accountType = IContentEdition::SettingsAccountType();
  if (!accountType)
    Debug::LogError("IEmbedWebServer::Instance - assetbundleSettings should be loaded.");
  else if (*accountType != 3)
    return nullptr;
  *instance = std::make_unique<KR_EmbedWebServer>();
  return instance->get();
}

// Replacing the server destroys the previous one, so pointers taken from Instance() before this
// call must not be used. Installing null makes the next Instance() decide by the edition again.
void EmbedWebServer::Install(std::unique_ptr<IEmbedWebServer> server) { *instance = std::move(server); }

// Both flags are ignored, and no failure action is given, so without an installed start-up a
// failed check ends in the no-profile box.
Engine::Routine KR_EmbedWebServer::Update(bool, bool) {
  auto step = ProfileCheckUpdate(nullptr);
  co_await step;
}

Engine::Routine KR_EmbedWebServer::ProfileCheckUpdate(std::function<void()> onFailed) {
  auto done = std::make_shared<bool>(false);
  auto finish = [done] { *done = true; };
  if (auto* startUp = IAppStartUp::Current())
    startUp->InitProfileManager(false, onFailed, finish);
  else
    InitializeStore(onFailed, finish);
  auto step = WaitFlag(done);
  co_await step;
}

void KR_EmbedWebServer::OnProfileCheckFailedAfterAccountChange() {
  if (auto* app = AppNavigator::Instance()) app->NextSceneChange(SceneLevel::Settings_KidsInformation);
}

Engine::Routine KR_EmbedWebServer::VersionCheck() {
  Debug::Log("KR_EmbedWebServer VersionCheck");
  VersionCheckReq request;
  request.appIdentificationMid = *CommonGlobalStateData::appIdentificationMid;
  request.identification = *CommonGlobalStateData::identification;
  request.version = CommonGlobalStateData::version();
  request.deviceId = Engine::Application::DeviceUniqueIdentifier();
  auto* client = WebRequestManager::instance();
  request.phase = client ? client->phase : std::string();
  auto platform = Engine::Application::Platform();
  // Platforms other than Android and iPhone send the value 0.
  request.osType = platform == Engine::RuntimePlatform::Android        ? OsType::Android
                   : platform == Engine::RuntimePlatform::IPhonePlayer ? OsType::iOS
                                                                       : static_cast<OsType>(0);
  struct Context {
    std::string code = "Error", received, uri, dataUri;
    bool done = false;
  };
  // Shared with the answer callback, because the routine may already have ended when the answer
  // arrives. The code starts as "Error" and changes only on a successful answer.
  auto context = std::make_shared<Context>();
  WebRequestManager::Send<VersionCheckAck>(
      request, [context](bool success, std::shared_ptr<VersionCheckAck> answer, const std::string& error) {
        if (success && answer) {
          Debug::LogFormat("WebServerManager VersionCheck success : {0}, phase : {1}, url : {2}",
                           Engine::EnumName(answer->errCode), answer->phase, answer->URI);
          context->code = Engine::EnumName(answer->errCode);
          context->received = answer->phase;
          context->uri = answer->URI;
          context->dataUri = answer->DataCollectionURI;
        } else {
          Debug::LogFormat("WebRequestManager AccountLoginAppleReq error message : {0}", error);
          context->received = error;
        }
        context->done = true;
      });
  // Without a client the wait is released here; if no answer has come, the code is still "Error"
  // and the reconnect box follows.
  if (!client) context->done = true;
  {
    Engine::WaitUntil wait([context] { return context->done; });
    co_await wait;
  }
  auto step = VersionCheckEnd(context->code, context->received, context->uri, context->dataUri);
  co_await step;
}

// Decides by the code's name. "Error" means no usable answer and leads to a restart, as does any
// other code except NONE and the upgrade code. The upgrade box only releases the wait: phase and
// addresses keep their old values, and the caller is not told which case occurred.
Engine::Routine KR_EmbedWebServer::VersionCheckEnd(std::string errCodeText, std::string phase,
                                                   std::string uri, std::string dataCollectionUri) {
  auto done = std::make_shared<bool>(false);
  if (errCodeText == "Error") {
    Debug::Log("############ errCode: " + errCodeText);
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE_RECONNECT"),
                                    [] { IAppControl::ReStart(); });
  } else {
    // A name this build does not know becomes UNKNOWN, so it takes the box-and-restart branch
    // instead of passing as NONE.
    auto code = Engine::EnumParse<ErrCode>(errCodeText).value_or(ErrCode::UNKNOWN);
    if (code != ErrCode::NONE) Debug::LogFormat("############ errCode: {0}", errCodeText);
    if (code == ErrCode::SYS_VERSION_UPGRADE_REQUIRED) {
      MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("NEW_VERSION"),
                                      [done] { *done = true; });
    } else if (code != ErrCode::NONE) {
      MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(Engine::EnumName(code)),
                                      [] { IAppControl::ReStart(); });
    } else {
      Debug::LogFormat("############ VerSionCheck phase: {0}", phase);
      ConfigPlayerPrefs::setString(CONFIGIDX::SERVER_PHASE, phase);
      if (auto* client = WebRequestManager::instance()) {
        client->SetUri(uri);
        client->SetDataCollectionUri(dataCollectionUri);
        client->phase = phase;
      }
      *done = true;
    }
  }
  auto step = WaitFlag(done);
  co_await step;
}

// Finishes whether or not the initialisation succeeded; a failure shows only in the account having
// been reset. The language is applied on success alone, while the cellular setting is read in both
// cases and is off when nothing is stored.
Engine::Routine KR_EmbedWebServer::GetAccountInfoFromServer() {
  auto done = std::make_shared<bool>(false);
  AccountManager::Initialize([done](bool initialized, Engine::SystemLanguage language) {
    if (initialized)
      LocalizedTextManager::SetLanguage(language);
    else
      AccountManager::Reset();
    CommonGlobalStateData::usingCellular() = Engine::Preferences::GetInt("USE_CELLULAR", 0) != 0;
    *done = true;
  });
  auto step = WaitFlag(done);
  co_await step;
}

Engine::Routine KR_EmbedWebServer::ProceedWithLogsAndAppData(bool showLoadingPopup) {
  auto done = std::make_shared<bool>(false);
  DataSync::PostProcess(showLoadingPopup, [done] { *done = true; });
  auto step = WaitFlag(done);
  co_await step;
}

}  // namespace Common
