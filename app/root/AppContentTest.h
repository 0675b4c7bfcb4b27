#pragma once
// Test fixture of the app with downloadable content: the app fixture with a bundle server peer
// whose signed URLs the message server hands out, the network reachable over Wi-Fi, and
// `StartBundles`, which turns content bundles on in the running app's bundle manager with the
// storage back end over the served bundles.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/root/AppTest.h"
#include "content/bundles/AppBundleStore.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/DeviceStorage.h"
#include "content/bundles/ServedBundlesTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Reachability.h"
#include "platform/runtime/JsonUtility.h"

class AppContentTest : public AppTest, protected ServedBundles {
 protected:
  using Manager = AssetBundleManager::AssetbundleManager;

  void SetUp() override {
    AppTest::SetUp();
    peer.SetSigner(Peers::BundleServerPeer::Signer());
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Reachability::Poll();
    AssetBundleManager::DeviceStorage::InjectFreeMegabytes([this] { return freeMegabytes; });
    buildFolder = install.Folder() / "built";
  }

  // A signed-in account whose token asks for the signed URLs.
  void SignIn() {
    Peers::MessageServerPeer::Account account;
    account.accountId = "acc-1";
    account.email = "acc-1@example.com";
    account.pw = "secret";
    peer.AddAccount(account);
    CommonGlobalStateData::accessToken() = peer.GetAccount("acc-1").accessToken;
  }

  // Before the app starts: the built-in content settings name the served bundles and content
  // bundles are on, so the app initialises its bundle manager over them as it starts.
  void UseServedBundlesAtStart() {
    SignIn();
    Engine::Resources::Register(
        "AssetbundleSettings",
        std::make_shared<Engine::TextAsset>("AssetbundleSettings", Engine::JsonUtility::ToJson(*Settings())));
    Manager::SetUseAssetbundle(true);
    AssetBundleManager::InstallAppBundleStore();
  }

  // After the app has started: the signed-in account, and the app's bundle manager initialised
  // over the served bundles; true once it is ready.
  bool StartBundles() {
    SignIn();
    if (!Manager::instance()) return false;
    Manager::SetUseAssetbundle(true);
    Manager::SetUseCacheStorage(false);
    std::optional<bool> result;
    int id = Manager::AddOnInitialize([&result](bool ok) { result = ok; });
    Manager::Initialize(Settings());
    bool reported = StepUntil([&] { return result.has_value(); });
    Manager::RemoveOnInitialize(id);
    AssetBundleManager::InstallAppBundleStore();
    return reported && Manager::IsReady();
  }

  int64_t freeMegabytes = 10000;
};
