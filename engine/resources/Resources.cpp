#include "engine/resources/Resources.h"

#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"

namespace {
// The content layer's bundles, per world; loads on any thread ask.
Engine::LockedPerWorld<std::shared_ptr<IAssetBundleSource>> bundleSource;
}  // namespace

bool ResourceLoadRequest::IsDone() const {
  return std::visit(
      [](const auto& r) {
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::monostate>)
          return true;
        else
          return r.IsDone();
      },
      request_);
}

std::shared_ptr<Engine::Asset> ResourceLoadRequest::asset() const {
  return std::visit(
      [](const auto& r) -> std::shared_ptr<Engine::Asset> {
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::monostate>)
          return nullptr;
        else
          return r.asset();
      },
      request_);
}

void Resources::SetBundleSource(std::shared_ptr<IAssetBundleSource> source) {
  bundleSource.With([&](auto& s) { s = std::move(source); });
}

std::shared_ptr<Engine::AssetBundle> Resources::BundleFor(std::string_view path) {
  std::shared_ptr<IAssetBundleSource> source = bundleSource.With([](auto& s) { return s; });
  if (!source || !source->UseAssetbundle()) return nullptr;
  return source->GetAssetBundle(GetBundleName(path));
}

std::shared_ptr<Engine::Asset> Resources::Load(std::string_view path, Engine::AssetType type) {
  if (auto bundle = BundleFor(path)) return bundle->LoadAsset(GetAssetName(path), type);
  return Engine::Resources::Load(path, type);
}

std::vector<std::shared_ptr<Engine::Asset>> Resources::LoadAll(std::string_view path,
                                                               Engine::AssetType type) {
  if (auto bundle = BundleFor(path)) return bundle->LoadAllAssets(type);
  return Engine::Resources::LoadAll(path, type);
}

ResourceLoadRequest Resources::LoadAsync(std::string_view path, Engine::AssetType type) {
  if (auto bundle = BundleFor(path)) return ResourceLoadRequest(bundle->LoadAssetAsync(path, type));
  return ResourceLoadRequest(Engine::Resources::LoadAsync(path, type));
}

std::string Resources::GetBundleName(std::string_view path) {
  return Engine::Strings::ToLower(path.substr(0, path.find('/')));
}

std::string Resources::GetAssetName(std::string_view path) {
  auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  return Engine::Strings::ToLower(path.substr(slash + 1));
}
