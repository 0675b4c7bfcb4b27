#pragma once
// One keyed file store per relative file name below the dashboard's root folder, kept open for the
// dashboard's life; when the root folder (a live value) changes, every open store is reopened in
// the new folder (entries are not copied).
#include <memory>
#include <string>

#include "core/storage/IStorage.h"
#include "dashboard/data/storage/StorageInstanceProxy.h"

namespace VazDashboard::Services::Storage {

class IStorageProvider {
 public:
  virtual ~IStorageProvider() = default;
  virtual std::shared_ptr<Utils::IO::IStorage> GetPrivateStorage(const std::string& uniqueId,
                                                                 const std::string& fileName) = 0;
  virtual std::shared_ptr<Utils::IO::IStorage> GetSharedStorage(const std::string& fileName) = 0;
};

}  // namespace VazDashboard::Services::Storage
