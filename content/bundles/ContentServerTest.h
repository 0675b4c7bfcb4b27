#pragma once
// Test fixture of the content layer: the message-server fixture with a signed-in account, a bundle
// server peer whose signed URLs the message server hands out, a few built bundles served below
// "content" with their manifest "android" and file list, the network reachable over Wi-Fi, and a
// content-bundle manager on its object, bundles on, with the storage back end.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/DeviceStorage.h"
#include "content/bundles/ServedBundlesTest.h"
#include "platform/device/Reachability.h"
#include "platform/scene/GameObject.h"
#include "web/MessageServerTest.h"

class ContentServerTest : public MessageServerTest, protected ServedBundles {
 protected:
  using Manager = AssetBundleManager::AssetbundleManager;

  void SetUp() override {
    MessageServerTest::SetUp();
    peer.SetSigner(Peers::BundleServerPeer::Signer());
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Reachability::Poll();
    SignIn();
    AssetBundleManager::DeviceStorage::InjectFreeMegabytes([this] { return freeMegabytes; });
    buildFolder = install.Folder() / "built";
  }

  // A manager on its object with bundles on and the storage back end, initialised; true once ready.
  bool StartManager() {
    if (!Manager::instance()) Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
    Manager::SetUseAssetbundle(true);
    Manager::SetUseCacheStorage(false);
    std::optional<bool> result;
    int id = Manager::AddOnInitialize([&result](bool ok) { result = ok; });
    Manager::Initialize(Settings());
    bool reported = StepUntil([&] { return result.has_value(); });
    Manager::RemoveOnInitialize(id);
    return reported && Manager::IsReady();
  }

  // Runs the download list and tells which event ended it: "finished", "failed" or "cancelled".
  std::string RunDownload(std::function<void()> whileRunning = nullptr) {
    std::string ended;
    Manager::SetOnFinished([&] { ended = "finished"; });
    Manager::SetOnFailedDownload([&] { ended = "failed"; });
    Manager::SetOnCancelDownload([&] { ended = "cancelled"; });
    Manager::StartDownloadAssetbundle();
    StepUntil([&] {
      if (whileRunning) whileRunning();
      return !ended.empty();
    });
    Manager::SetOnFinished(nullptr);
    Manager::SetOnFailedDownload(nullptr);
    Manager::SetOnCancelDownload(nullptr);
    return ended;
  }

  std::string StoredFolder(const std::string& name) const {
    return Engine::Application::PersistentDataPath() + "/AssetData/" + name;
  }

  int64_t freeMegabytes = 10000;
};
