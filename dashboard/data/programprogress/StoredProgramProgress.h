#pragma once
// Whether an item changed since the parent last looked at it: the last seen value per item key is
// kept in a storage (the dashboard's "UnreadContent.dat"); an item is unread when a value is kept
// for its key and differs from it. Items are stored through UnreadContentRecord<T>: a record of
// the fields that count, compared and saved in the storage's JSON form.
#include <optional>
#include <string>

#include "core/storage/IStorage.h"
#include "platform/runtime/Reflection.h"

namespace VazDashboard::Services {

// A program's progress as kept: the key's two texts, the order and the counts (not the picture).
struct StoredProgramProgress {
  std::optional<std::string> profileID, programID;
  int order = 0, keywordCount = 0, exposedCount = 0, quizedCount = 0, proficientCount = 0, activityCount = 0,
      completedActivityCount = 0;
  bool operator==(const StoredProgramProgress&) const = default;
  VESK_RECORD(StoredProgramProgress, profileID, programID, order, keywordCount, exposedCount, quizedCount,
              proficientCount, activityCount, completedActivityCount)
};

}  // namespace VazDashboard::Services
