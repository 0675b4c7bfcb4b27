#pragma once
// Test fixture of the content layer: the message-server fixture with a signed-in account, a bundle
// server peer whose signed URLs the message server hands out, a few built bundles served below
// "content" with their manifest "android" and file list, the network reachable over Wi-Fi, and a
// content-bundle manager on its object, bundles on, with the storage back end.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/AssetbundleSettings.h"
#include "content/bundles/DeviceStorage.h"
#include "platform/assets/BundleBuilder.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"
#include "platform/runtime/Md5.h"
#include "platform/scene/GameObject.h"
#include "tests/peers/BundleServerPeer.h"
#include "web/MessageServerTest.h"

class ContentServerTest : public MessageServerTest {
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

  // A bundle of `size` bytes of content in one entry "<name>/data.bin" (its bytes depend on
  // `version`), served under "content/<name>".
  Engine::BuiltBundle AddBundle(const std::string& name, std::size_t size = 1000,
                                std::vector<std::string> dependencies = {}, int version = 1) {
    std::vector<uint8_t> data(size);
    for (std::size_t i = 0; i < size; ++i)
      data[i] = static_cast<uint8_t>((i * 31 + version * 7 + name.size()) & 0xff);
    Engine::BundleBuilder::Entries entries{{name + "/data.bin", data}};
    Engine::BuiltBundle built;
    built.name = name;
    built.file = std::filesystem::path(buildFolder) / name;
    built.dependencies = std::move(dependencies);
    // The content hash leaves the index out, as the bundle builder's does.
    built.hash = Engine::BundleBuilder::HashOf(entries);
    std::string index = "{\"name\":\"" + name + "\"}";
    entries.emplace_back("bundle.json", std::vector<uint8_t>(index.begin(), index.end()));
    Engine::BundleBuilder::WriteZip(built.file, entries, /*compress=*/false);
    bundles[name] = built;
    Serve(name);
    return built;
  }
  void Serve(const std::string& name) {
    bundleServer.PutFile("content", name, FileBytes(bundles.at(name).file));
  }
  static std::string FileBytes(const std::filesystem::path& file) {
    auto bytes = Engine::Files::ReadAllBytes(file);
    return std::string(bytes.begin(), bytes.end());
  }
  // The manifest of every bundle added, and the file list (sizes and MD5s) unless told not to.
  void Publish(bool withFileList = true) {
    std::vector<Engine::BuiltBundle> all;
    for (auto& [name, built] : bundles) all.push_back(built);
    auto file = Engine::BundleBuilder::WriteManifestBundle(all, buildFolder, "android");
    bundleServer.PutFile("content", "android", FileBytes(file));
    if (!withFileList) return bundleServer.RemoveFile("content", "fileInfo");
    AssetBundleManager::AssetbundleFileInfoManager list;
    for (auto& [name, built] : bundles) {
      std::string bytes = FileBytes(built.file);
      list.Add({name, Engine::Md5::Hex(bytes), static_cast<int64_t>(bytes.size())});
    }
    bundleServer.PutFile("content", "fileInfo", list.ToJson());
  }

  std::shared_ptr<AssetBundleManager::AssetbundleSettings> Settings() {
    auto settings = std::make_shared<AssetBundleManager::AssetbundleSettings>();
    settings->AddSettingsInfo(11, bundleServer.FolderUrl("content"), "android");
    return settings;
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

  Peers::BundleServerPeer bundleServer;
  std::string buildFolder;
  std::map<std::string, Engine::BuiltBundle> bundles;
  int64_t freeMegabytes = 10000;
};
