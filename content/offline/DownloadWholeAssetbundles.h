#pragma once
// The settings' requests to download everything: it lists every missing bundle of the published
// lesson pages (one queue item per page, the shared bundles with the first), then answers with
// the size, a confirmation that opens the download-everything loading screen, the switch into
// the offline mode when nothing is missing, or the message that everything is stored. A component
// of the root object's scene object.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace AssetBundleManager {

// A curriculum value's name is a fragment of that curriculum's lesson-page ids.
VESK_ENUM(DownloadType, int, checkoffline = 0, total = 1, rhyme = 2, zentri = 3, stem = 4, nature = 5,
          kivotalk1 = 6, kivotalk2 = 7, kivosound = 8, kivoread = 9)

class DownloadWholeAssetbundles : public Engine::MonoBehaviour {
 public:
  // Megabytes, or kUnknownSize when the size could not be had.
  using SizeCallback = std::function<void(int megabytes)>;
  static constexpr int kUnknownSize = -1;
  static constexpr const char* kLoadingScene = "DownloadWholeAssetBundleLoadingScene";

  // The live component, or none.
  static DownloadWholeAssetbundles* Instance();
  // The handler of the settings' download-everything event.
  void StartCheckForDownload(DownloadType type, SizeCallback sizeCallback);
  // Stores the ids and OFFLINE_MODE = 1, shows the lesson list next and restarts the app.
  static void GoToOffLineMode();
  // The static action that enters the offline mode (this component's GoToOffLineMode while it lives).
  static void GoToOffline();

  bool IsCheckingDone() const { return isCheckingDone; }
  // The download was stopped or failed: every size request still waiting answers kUnknownSize
  // now (its late answer is ignored) and the loading overlay goes.
  static void StopWaiting();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine MakeListForDownload(DownloadType type, SizeCallback sizeCallback);
  Engine::Routine CheckingNetworkWhileConfirmDownload();
  void Confirm(int64_t bytes, std::vector<std::string> bundles);
  // A size request's answer, given at most once.
  struct Waiting {
    bool answered = false;
    SizeCallback sizeCallback;
  };
  std::shared_ptr<Waiting> Wait(SizeCallback sizeCallback);

  bool isCheckingDone = false;
  std::vector<std::shared_ptr<Waiting>> waiting_;
};

}  // namespace AssetBundleManager
