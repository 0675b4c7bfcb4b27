/*
 * Hashes and prints the category and photo ids, and fixes a photo's effective key when its id is
 * made.
 */
#include "dashboard/data/handwriting/WritingCategoryID.h"

#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "platform/runtime/Errors.h"
#include "speech/handwriting/VeskHandwriting.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Model::WritingPortfolio {

// A missing text gets a fixed value of its own instead of the hash of an empty string, since
// equality tells the two apart.
static std::size_t HashOf(const std::optional<std::string>& text) {
  return text ? std::hash<std::string>()(*text) : 0x9e3779b9u;
}

std::size_t WritingCategoryID::GetHashCode() const {
  // The order of the parts counts: part hashes 1, 2, 3 give (1 * 31 + 2) * 31 + 3 = 1026, while 2,
  // 1, 3 give 1956.
  return (HashOf(profileID) * 31 + HashOf(activityID)) * 31 + HashOf(itemID);
}

std::string WritingCategoryID::ToString() const {
  return profileID.value_or("") + "-" + activityID.value_or("") + "-" + itemID.value_or("");
}

PhotoRecordID::PhotoRecordID(std::optional<std::string> remoteFileKey,
                             std::optional<std::string> localFileKey)
    : RemoteFileKey(std::move(remoteFileKey)), LocalFileKey(std::move(localFileKey)) {
  // The members are tested because the parameters have been moved from. An empty string counts as
  // present.
  if (!RemoteFileKey && !LocalFileKey)
    throw Engine::ArgumentException("remoteFileKey and localFileKey cannot both be null.");
  FileKey = RemoteFileKey ? RemoteFileKey : LocalFileKey;
}

std::size_t PhotoRecordID::GetHashCode() const {
  return (HashOf(FileKey) * 31 + HashOf(RemoteFileKey)) * 31 + HashOf(LocalFileKey);
}

std::string PhotoRecordID::ToString() const {
  // The dash stays when a key is missing: a local key "l1" alone gives "-l1".
  return RemoteFileKey.value_or("") + "-" + LocalFileKey.value_or("");
}

}  // namespace VazDashboard::Model::WritingPortfolio
