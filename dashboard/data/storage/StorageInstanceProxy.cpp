#include "dashboard/data/storage/StorageInstanceProxy.h"

#include <mutex>

namespace VazDashboard::Services::Storage {

StorageInstanceProxy::StorageInstanceProxy(Factory createStorage, const std::string& relativePath)
    : storage(createStorage(relativePath)), createStorage(std::move(createStorage)) {}

void StorageInstanceProxy::ResetStorageInstance(const std::string& relativePath) {
  std::unique_lock lock(mutex);
  // The old store writes its pending changes to the old place before the new one opens.
  if (storage) storage->Dispose();
  storage.reset();
  storage = createStorage(relativePath);
}

void StorageInstanceProxy::Dispose() {
  std::unique_lock lock(mutex);
  if (storage) storage->Dispose();
}

}  // namespace VazDashboard::Services::Storage
