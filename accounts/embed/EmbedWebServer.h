#pragma once
// The Korean embedded edition's local server: the points where the account or the profile list
// may have changed (the intro, the account-changed hook, the profile popups) run its `Update`
// and wait, which brings the profile store up to date. It also offers the edition's version
// check, the account initialisation and the upload of logs and app data.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Routine.h"

namespace Common {

class IEmbedWebServer {
 public:
  virtual ~IEmbedWebServer() = default;
  virtual Engine::Routine Update(bool showLoadingPopup, bool isAccountChanged) = 0;
};

class KR_EmbedWebServer : public IEmbedWebServer {
 public:
  Engine::Routine Update(bool showLoadingPopup, bool isAccountChanged) override;
  Engine::Routine ProfileCheckUpdate(std::function<void()> onFailed);
  // The failure action of a profile check after an account change: the kids' information
  // settings. `Update` does not pass it on.
  static void OnProfileCheckFailedAfterAccountChange();
  Engine::Routine VersionCheck();
  Engine::Routine VersionCheckEnd(std::string errCodeText, std::string phase, std::string uri,
                                  std::string dataCollectionUri);
  Engine::Routine GetAccountInfoFromServer();
  Engine::Routine ProceedWithLogsAndAppData(bool showLoadingPopup);
};

class EmbedWebServer {
 public:
  // The Korean server in the Korean edition (and when the settings are missing); none otherwise.
  static IEmbedWebServer* Instance();
  // Installs a server (tests and tools that drive a chosen server).
  static void Install(std::unique_ptr<IEmbedWebServer> server);
};

}  // namespace Common
