#pragma once
// A bundle store for tests: each answer comes from a replaceable function (defaults: stored,
// loaded, no size, no error). Install() makes it the world's store.
#include <functional>
#include <memory>
#include <string>

#include "appbase/services/BundleStore.h"

class FakeBundleStore : public IBundleStore {
 public:
  std::function<bool(const std::string&)> isCached = [](const std::string&) { return true; };
  std::function<bool(const std::string&)> isLoadedBundle = [](const std::string&) { return true; };
  std::function<int(const std::string&)> assetbundleSize = [](const std::string&) { return 0; };
  std::function<std::string()> errorMessage = [] { return std::string(); };

  bool IsCached(const std::string& name) const override { return isCached(name); }
  bool IsLoadedBundle(const std::string& name) const override { return isLoadedBundle(name); }
  int AssetbundleSize(const std::string& itemName) const override { return assetbundleSize(itemName); }
  std::string ErrorMessage() const override { return errorMessage(); }

  // A new fake, installed as the world's store.
  static std::shared_ptr<FakeBundleStore> Install() {
    auto store = std::make_shared<FakeBundleStore>();
    IBundleStore::Install(store);
    return store;
  }
};
