#pragma once
// Whether an item changed since the parent last looked at it: the last seen value per item key is
// kept in a storage (the dashboard's "UnreadContent.dat"); an item is unread when a value is kept
// for its key and differs from it. Items are stored through UnreadContentRecord<T>: a record of
// the fields that count, compared and saved in the storage's JSON form.
#include <memory>
#include <optional>
#include <string>

#include "core/storage/IStorage.h"
#include "dashboard/data/IUnreadContentService.h"
#include "dashboard/data/ProgressModels.h"
#include "platform/runtime/Reflection.h"

namespace VazDashboard::Services {

template <class T>
struct UnreadContentRecord;

// A program's progress as kept: the key's two texts, the order and the counts (not the picture).
struct StoredProgramProgress {
  std::optional<std::string> profileID, programID;
  int order = 0, keywordCount = 0, exposedCount = 0, quizedCount = 0, proficientCount = 0, activityCount = 0,
      completedActivityCount = 0;
  bool operator==(const StoredProgramProgress&) const = default;
  VESK_RECORD(StoredProgramProgress, profileID, programID, order, keywordCount, exposedCount, quizedCount,
              proficientCount, activityCount, completedActivityCount)
};

template <>
struct UnreadContentRecord<Model::ProgramProgressModel> {
  using Record = StoredProgramProgress;
  static Record From(const Model::ProgramProgressModel& m) {
    return {m.ID().ProfileID(), m.ID().ProgramID(), m.Order,         m.KeywordCount,          m.ExposedCount,
            m.QuizedCount,      m.ProficientCount,  m.ActivityCount, m.CompletedActivityCount};
  }
};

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
