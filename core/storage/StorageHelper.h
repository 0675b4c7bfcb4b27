#pragma once
// Merges one storage into another.
#include "core/storage/IStorage.h"

namespace Utils::IO {

class StorageHelper {
 public:
  // Copies each source entry, in its enumeration order, unless the destination has the key with a
  // modification time not earlier than the source's; copied entries keep the source's secured
  // choice and take the time of the copy. Saves the destination afterwards when asked.
  static void MergeStorages(IStorage& source, IStorage& destination, bool saveDestination);
};

}  // namespace Utils::IO
