#pragma once
// The long-lived scene object that obtains the master-data file for the server phase and loads
// it (Orvane::MasterData). Two routes, chosen by `UseAssetbundle`:
//   content bundle: waits for the bundle manager, downloads the bundle "MasterData", copies its
//                   database asset to the file and loads it;
//   web:            fetches the content server's digest list (with a time-out), downloads the
//                   file when the listed digest differs from the local file's (compared exactly),
//                   checks the download against the listed digest, replaces the old file
//                   through a temporary file and loads the file on the device.
// A load publishes every table at once or none. When a load fails, the tables loaded before
// stay, `IsLoaded` keeps its value and a one-button box, whose button restarts the application,
// tells the user. The web route that ends without a file only logs it. `IsLoaded` is the flag
// that every reader of master data waits for.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

// The content-bundle manager as the loader uses it (installed by the content layer).
class IMasterDataBundleManager {
 public:
  virtual ~IMasterDataBundleManager() = default;
  virtual bool IsReady() const = 0;
  // Downloads (or takes from its store) and loads one bundle without its dependencies, then
  // calls exactly one of the two.
  virtual void StartDownloadAssetbundle(std::string_view bundle, std::function<void()> onFinished,
                                        std::function<void()> onFailedDownload) = 0;
  // Why the last download failed.
  virtual std::string ErrorMessage() const = 0;
};

// What the loader needs of the layers above it; each installs its part at start-up.
struct MasterDataServices {
  // None: content bundles are not in use, and the bundle route finishes at once.
  std::shared_ptr<IMasterDataBundleManager> bundleManager;
  // `masterDataDownloadUri` of the content-bundle settings; none (or no function) when the
  // settings asset is absent, which ends the web route without loading anything.
  std::function<std::optional<std::string>()> masterDataDownloadUri;
  // The app's offline mode; none: online.
  std::function<bool()> isOfflineMode;
  // Signed URLs of the addresses from the message server, handed back in the same order; a
  // failed request never calls back (it shows its own box). None: the addresses as they are.
  std::function<void(std::vector<std::string> urls, std::function<void(std::vector<std::string>)> signedUrls)>
      signUrls;
  // ReStartApplication of the root object; none: the box only closes.
  std::function<void()> restartApplication;
};

class MasterDataLoader : public Engine::MonoBehaviour {
 public:
  static bool IsLoaded();
  static void SetIsLoaded(bool loaded);
  // True (the default): the content-bundle route; false: the web route.
  static bool UseAssetbundle();
  static void SetUseAssetbundle(bool use);
  static void SetServices(MasterDataServices services);
  // The digest list's time-out in seconds (10 unless set).
  static void SetHashListTimeout(int seconds);

  // Converts the phase and starts the chosen route as a routine on this object.
  void Initialize(std::string_view serverPhase);
  // A phase containing "embed" names its own file; every other phase is "online". A phase that
  // would not be a plain file-name part (a '/', a leading '.', other signs) is refused: "online".
  static std::string ChangePhase(std::string_view serverPhase);

  Engine::Routine LoadAssetBundle(std::string phase);
  Engine::Routine LoadWebServer(std::string phase);

 private:
  static void OnBundleFinished(const std::string& phase);
  static void OnBundleFailed(const std::string& error);
  // Loads the file on the device; see the header comment for a failure.
  static void LoadFile(const std::string& phase);
  static void ShowRestartBox(std::string_view message, std::string_view detail);
  static void ShowNetworkBox(std::string_view error);
};
