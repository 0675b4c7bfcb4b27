#pragma once
// Bundles built for a test and served by a bundle server peer: each bundle holds one entry
// "<name>/data.bin" and is served under "content/<name>", beside its manifest "android" and the
// file list. `buildFolder` is where the bundle files are written; the fixture sets it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/AssetbundleFileInfo.h"
#include "engine/state/AssetbundleSettings.h"
#include "platform/assets/BundleBuilder.h"
#include "platform/device/Files.h"
#include "platform/runtime/Md5.h"
#include "services/servers/BundleServerPeer.h"

class ServedBundles {
 protected:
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

  Peers::BundleServerPeer bundleServer;
  std::string buildFolder;
  std::map<std::string, Engine::BuiltBundle> bundles;
};
