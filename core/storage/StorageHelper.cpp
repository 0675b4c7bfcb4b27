#include "core/storage/StorageHelper.h"

namespace Utils::IO {

void StorageHelper::MergeStorages(IStorage& source, IStorage& destination, bool saveDestination) {
  for (auto e = source.GetEnumerator(); e->MoveNext();) {
    auto entry = e->Current();
    std::string key = entry->Key();
    auto existing = destination.GetEntry(key);
    if (existing && !(existing->LastModifiedUtc() < entry->LastModifiedUtc())) continue;
    ByteData data;
    if (source.TryGetByteData(key, data) && data) destination.SetByteData(key, entry->IsSecured(), *data);
  }
  if (saveDestination) destination.Save();
}

}  // namespace Utils::IO
