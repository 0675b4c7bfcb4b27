/*
 * Hands out one proxy per relative path, each opening its file store below the current root path.
 * The list of proxies ties the parts together: a lookup reuses its entries, a change of the root
 * resets each of them, and Dispose closes them and empties it.
 */
#include "dashboard/data/storage/DefaultStorageProvider.h"

#include <filesystem>

#include "core/storage/LocalFileStorage.h"

namespace VazDashboard::Services::Storage {

DefaultStorageProvider::DefaultStorageProvider(std::shared_ptr<RootPath> persistentDataPath)
    : persistentDataPath(std::move(persistentDataPath)) {
  this->persistentDataPath->ValueChanged().Subscribe({this, &DefaultStorageProvider::OnRootPathChanged});
}

DefaultStorageProvider::~DefaultStorageProvider() {
  // The root path may outlive the provider: it must not call a freed one.
  persistentDataPath->ValueChanged().Unsubscribe({this, &DefaultStorageProvider::OnRootPathChanged});
  Dispose();
}

std::shared_ptr<Utils::IO::IStorage> DefaultStorageProvider::CreateStorage(
    const std::string& relativePath) const {
  // Without a root value the path stays relative, so "a.dat" is resolved against the process's
  // working directory.
  std::filesystem::path full = std::filesystem::path(persistentDataPath->Value().value_or("")) / relativePath;
  // A private file such as "42/a.dat" needs its folder "42" before the store opens; an existing
  // folder is no error.
  if (full.has_parent_path()) std::filesystem::create_directories(full.parent_path());
  return std::make_shared<Utils::IO::LocalFileStorage>(full.string());
}

std::shared_ptr<Utils::IO::IStorage> DefaultStorageProvider::GetStorage(const std::string& relativePath) {
  for (auto& [path, proxy] : storageInstances)
    if (path == relativePath) return proxy;
  // The opener reads the root path each time it runs, so a reset lands in the new folder. The
  // proxy joins the list only once built: if opening throws, nothing is kept and the next request
  // tries again.
  auto proxy = std::make_shared<StorageInstanceProxy>(
      [this](const std::string& path) { return CreateStorage(path); }, relativePath);
  storageInstances.emplace_back(relativePath, proxy);
  return proxy;
}

std::shared_ptr<Utils::IO::IStorage> DefaultStorageProvider::GetSharedStorage(const std::string& fileName) {
  return GetStorage(fileName);
}

std::shared_ptr<Utils::IO::IStorage> DefaultStorageProvider::GetPrivateStorage(const std::string& uniqueId,
                                                                               const std::string& fileName) {
  return GetStorage((std::filesystem::path(uniqueId) / fileName).string());
}

void DefaultStorageProvider::OnRootPathChanged(const std::optional<std::string>&) {
  for (auto& [path, proxy] : storageInstances) proxy->ResetStorageInstance(path);
}

void DefaultStorageProvider::Dispose() {
  if (disposed) return;
  for (auto& [path, proxy] : storageInstances) proxy->Dispose();
  storageInstances.clear();
  disposed = true;
}

}  // namespace VazDashboard::Services::Storage
