#pragma once
// Remembers the last program progress a parent saw, so the unread dot shows when it has changed
// since.
#include <memory>
#include <optional>

#include "core/storage/IStorage.h"
#include "dashboard/data/unread/IUnreadContentService.h"
#include "dashboard/data/unread/UnreadContentRecord.h"

namespace VazDashboard::Services {

template <class T, class K>
class DefaultUnreadContentService : public IUnreadContentService<T> {
 public:
  using Record = typename UnreadContentRecord<T>::Record;

  explicit DefaultUnreadContentService(std::shared_ptr<Utils::IO::IStorage> storage)
      : storage(std::move(storage)) {}

  // False when nothing is kept for the key (or what is kept cannot be read).
  bool IsUnread(const T& item) override {
    auto stored = Stored(item);
    return stored && !(*stored == UnreadContentRecord<T>::From(item));
  }
  // Keeps the item and saves, unless an equal value is kept already.
  void SetAsLatest(const T& item) override {
    auto record = UnreadContentRecord<T>::From(item);
    auto stored = Stored(item);
    if (stored && *stored == record) return;
    storage->SetData(item.ID().ToString(), false, record);
    storage->Save();
  }

 private:
  std::optional<Record> Stored(const T& item) {
    Record record;
    if (storage->TryGetData(item.ID().ToString(), record)) return record;
    return std::nullopt;
  }

  std::shared_ptr<Utils::IO::IStorage> storage;
};

}  // namespace VazDashboard::Services
