#pragma once
// Opens the dashboard's stores under the app's data folder, shared or one folder per profile, and
// writes them all when the dashboard is disposed.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/IStorage.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/data/storage/IStorageProvider.h"
#include "dashboard/data/storage/StorageInstanceProxy.h"

namespace VazDashboard::Services::Storage {

class DefaultStorageProvider : public IStorageProvider {
 public:
  using RootPath = Model::Data::LiveData<std::optional<std::string>>;

  explicit DefaultStorageProvider(std::shared_ptr<RootPath> persistentDataPath);
  ~DefaultStorageProvider() override;
  DefaultStorageProvider(const DefaultStorageProvider&) = delete;
  DefaultStorageProvider& operator=(const DefaultStorageProvider&) = delete;

  // In a sub-folder named by the id.
  std::shared_ptr<Utils::IO::IStorage> GetPrivateStorage(const std::string& uniqueId,
                                                         const std::string& fileName) override;
  // Directly in the root folder. A file the store cannot read raises its error and is not kept.
  std::shared_ptr<Utils::IO::IStorage> GetSharedStorage(const std::string& fileName) override;

  // Writes and closes every store, once.
  void Dispose();

 private:
  std::shared_ptr<Utils::IO::IStorage> GetStorage(const std::string& relativePath);
  std::shared_ptr<Utils::IO::IStorage> CreateStorage(const std::string& relativePath) const;
  void OnRootPathChanged(const std::optional<std::string>& path);

  std::shared_ptr<RootPath> persistentDataPath;
  // In the order the stores were opened.
  std::vector<std::pair<std::string, std::shared_ptr<StorageInstanceProxy>>> storageInstances;
  bool disposed = false;
};

}  // namespace VazDashboard::Services::Storage
