/*
 * Turns handwriting records into score models, builds the ids that name their photos, and merges
 * the service's list with the one kept on the device. A photo taken on the device starts with a
 * local key only, stored both in its id and in its metadata. When a service record carries that
 * metadata entry, the mapper reads the key back, and the cached source uses it to replace the
 * device's record with the service's. The cache is filed by profile, activity and item, so adding
 * and reading must use the same three ids to meet in one list.
 */
#include "dashboard/data/WritingScores.h"

#include <algorithm>
#include <string_view>

#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/TaskExtensions.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"
#include "speech/handwriting/VeskHandwriting.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Model::WritingPortfolio {

static std::size_t HashOf(const std::optional<std::string>& text) {
  // A missing text gets a fixed hash, so the optional is never dereferenced when empty and equal
  // ids keep equal hashes.
  return text ? std::hash<std::string>()(*text) : 0x9e3779b9u;
}

std::size_t WritingCategoryID::GetHashCode() const {
  // Multiplying by 31 between the parts makes their order count. With part hashes 1, 2 and 3 the
  // result is (1 * 31 + 2) * 31 + 3 = 1026, while 2, 1 and 3 give 1956. Overflow wraps, as the
  // type is unsigned.
  return (HashOf(profileID) * 31 + HashOf(activityID)) * 31 + HashOf(itemID);
}

std::string WritingCategoryID::ToString() const {
  // The dashes stay when a part is missing: profile "p" and item "i" without an activity give
  // "p--i". A missing part and an empty one read the same, so compare ids with ==, not by this
  // text.
  return profileID.value_or("") + "-" + activityID.value_or("") + "-" + itemID.value_or("");
}

PhotoRecordID::PhotoRecordID(std::optional<std::string> remoteFileKey,
                             std::optional<std::string> localFileKey)
    : RemoteFileKey(std::move(remoteFileKey)), LocalFileKey(std::move(localFileKey)) {
  // The members are tested because the parameters have been moved from. Only absence counts, so an
  // empty text passes as a key. After this check FileKey has a value.
  if (!RemoteFileKey && !LocalFileKey)
    throw Engine::ArgumentException("remoteFileKey and localFileKey cannot both be null.");
  FileKey = RemoteFileKey ? RemoteFileKey : LocalFileKey;
}

std::size_t PhotoRecordID::GetHashCode() const {
  // The same three fields take part in ==. An id with only local key "L" therefore differs from
  // the id with remote key "R" and local key "L", which is why the cached source matches on
  // LocalFileKey alone.
  return (HashOf(FileKey) * 31 + HashOf(RemoteFileKey)) * 31 + HashOf(LocalFileKey);
}

std::string PhotoRecordID::ToString() const {
  return RemoteFileKey.value_or("") + "-" + LocalFileKey.value_or("");
}

std::string WritingScoreModel::GetLocalFileKey(const std::string& activityID, const std::string& itemID) {
  // The time is written with digits, '-' and '_' only, so the key passes IsSafeFileKey as long as
  // the two ids use accepted characters.
  return activityID + "-" + itemID + "_" + Engine::DateTime::Now().ToString("yyyy-MM-dd_HH-mm-ss-fff");
}

std::shared_ptr<WritingScoreModel> WritingScoreModel::CreateLocalScore(const std::string& profileID,
                                                                       const std::string& activityID,
                                                                       const std::string& itemID,
                                                                       std::optional<int64_t> photoSize,
                                                                       std::optional<MetadataMap> metadata) {
  MetadataMap map = metadata ? std::move(*metadata) : MetadataMap{};
  // The key contains the current time, so it is made once and reused; a second call could give the
  // metadata and the id different keys.
  const std::string localKey = GetLocalFileKey(activityID, itemID);
  // Replaces an entry of that name the caller may have put in the metadata.
  map[LocalFileMetadataKey] = Engine::Value(localKey);
  // UTC milliseconds, unlike the local time inside the key, so records sort correctly across time
  // zone changes.
  const int64_t createTime = Engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
  // No remote key yet, so FileKey becomes the local key, and the final false marks the photo as
  // not uploaded.
  return std::make_shared<WritingScoreModel>(profileID, activityID, itemID,
                                             Model::WritingPortfolio::PhotoRecordID(std::nullopt, localKey),
                                             createTime, photoSize, std::move(map), false);
}

bool IsSafeFileKey(const std::optional<std::string>& key) {
  if (!key || key->empty()) return false;
  size_t start = 0;
  while (true) {
    // Without a further '/', find gives npos and min turns it into the key's size. For "a/b.png"
    // the segments are 0 to 1 and 2 to 7, and 7 is the size, so the loop ends with true. For "a/"
    // the second segment is empty and the key is refused.
    const size_t end = std::min(key->find('/', start), key->size());
    const std::string_view segment(key->data() + start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    // Explicit ranges keep the result independent of the locale; a backslash, colon, space or
    // non-ASCII byte is refused.
    const bool plain = std::all_of(segment.begin(), segment.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
             c == '_' || c == '-';
    });
    if (!plain) return false;
    if (end == key->size()) return true;
    start = end + 1;
  }
}

}  // namespace VazDashboard::Model::WritingPortfolio

namespace VazDashboard::Mappers {

using Model::WritingPortfolio::Score;
using Model::WritingPortfolio::Scores;
using Model::WritingPortfolio::WritingScoreModel;

Score WritingScoreMapper::ToModel(const VeskHandwritingModule::WritingScore& record,
                                  const std::optional<std::string>& profileID,
                                  const std::optional<std::string>& activityID,
                                  const std::optional<std::string>& itemID) {
  auto metadata = record.metadata.value_or(WritingScoreModel::MetadataMap{});
  std::optional<std::string> localKey;
  if (const auto* entry = metadata.TryGet(WritingScoreModel::LocalFileMetadataKey)) {
    const auto* text = entry->AsString();
    // ToModels does not catch this, so one such record fails the whole list.
    if (!text) throw Ioc::InvalidCastException("Unable to cast the \"LOCAL_FILE_KEY\" entry to a text.");
    localKey = *text;
  }
  // The id's constructor throws when the record offers neither a file key nor a local key. The
  // final true marks the record as uploaded, since it came from the service.
  return std::make_shared<WritingScoreModel>(
      profileID, activityID, itemID, Model::WritingPortfolio::PhotoRecordID(record.fileKey, localKey),
      record.createTime, record.GetImageSize(), std::move(metadata), true);
}

Scores WritingScoreMapper::ToModels(const std::vector<VeskHandwritingModule::WritingScore>* records,
                                    const std::optional<std::string>& profileID,
                                    const std::optional<std::string>& activityID,
                                    const std::optional<std::string>& itemID) {
  Scores models;
  // A null list counts as no records.
  if (!records) return models;
  for (const auto& record : *records) models.push_back(ToModel(record, profileID, activityID, itemID));
  return models;
}

}  // namespace VazDashboard::Mappers

namespace VazDashboard::Repository::WritingScoreRepository {

using Model::WritingPortfolio::WritingScoreModel;
using List = std::vector<WritingScoreModel>;

static Scores Shared(const List& list) {
  Scores scores;
  // Copies each model, so changing a returned score leaves the list it came from as it was.
  for (const auto& item : list) scores.push_back(std::make_shared<WritingScoreModel>(item));
  return scores;
}

Engine::Task<Scores> VeskHandwritingWritingScoreDataSource::GetWritingScoresAsync(
    const std::string& profileID, const std::string& activityID, const std::string& itemID,
    Engine::CancellationToken) {
  // Without a handwriting service (the host makes none offline) the request fails.
  if (!client)
    return Engine::Task<Scores>::FromException(
        std::make_exception_ptr(Engine::InvalidOperationException("There is no handwriting service.")));
  // The ids are captured by value because the caller's strings may be gone when the answer
  // arrives.
  return Then(
      client->GetWritingScoresAsync(profileID, activityID, itemID),
      [profileID, activityID, itemID](const std::vector<VeskHandwritingModule::WritingScore>& records) {
        auto models = Mappers::WritingScoreMapper::ToModels(&records, profileID, activityID, itemID);
        // Oldest first; records with equal create times keep the service's order.
        std::stable_sort(models.begin(), models.end(),
                         [](const Score& a, const Score& b) { return a->CreateTime < b->CreateTime; });
        return models;
      });
}

Engine::Task<void> CachedVeskHandwritingWritingScoreDataSource::AddAsync(Score score) {
  const WritingCategoryID category(score->ProfileID, score->ActivityID, score->ItemID);
  List list;
  // A category seen for the first time starts with an empty list, whatever the failed lookup left
  // in it.
  if (!cache->TryGetValue(category, list)) list.clear();
  list.push_back(*score);
  cache->Set(category, list);
  return Engine::Task<>::CompletedTask();
}

Engine::Task<Scores> CachedVeskHandwritingWritingScoreDataSource::GetWritingScoresAsync(
    const std::string& profileID, const std::string& activityID, const std::string& itemID,
    Engine::CancellationToken token) {
  const WritingCategoryID category(profileID, activityID, itemID);
  // Local copies of the shared pointers let the lambdas keep the cache and the inner source alive
  // without capturing this.
  auto store = cache;
  auto source = inner;
  std::function<Engine::Task<Scores>()> online = [=]() {
    return Then(source->GetWritingScoresAsync(profileID, activityID, itemID, token),
                [store, category, token](const Scores& remote) {
                  // After a cancellation the answer is dropped before the cache is touched, and
                  // the caller gets an empty list.
                  if (token.IsCancellationRequested()) return Scores{};
                  List list;
                  if (store->TryGetValue(category, list)) {
                    // If the cache holds device photos L1 and L2 and the service returns L1, the
                    // kept L1 goes, L2 stays, and the result is L2 followed by the service's L1.
                    // Two missing local keys also compare equal, so kept records without one are
                    // not doubled by the service's. The merged list is not sorted again.
                    std::erase_if(list, [&](const WritingScoreModel& kept) {
                      return std::any_of(remote.begin(), remote.end(), [&](const Score& r) {
                        return r->PhotoRecordID.LocalFileKey == kept.PhotoRecordID.LocalFileKey;
                      });
                    });
                  } else {
                    list.clear();
                  }
                  for (const auto& r : remote) list.push_back(*r);
                  store->Set(category, list);
                  return Shared(list);
                });
  };
  std::function<Scores()> offline = [store, category]() {
    List list;
    // Nothing cached for the category gives an empty list, not an error.
    if (!store->TryGetValue(category, list)) return Scores{};
    return Shared(list);
  };
  return selector->DoAsync<Scores>(online, offline, true);
}

}  // namespace VazDashboard::Repository::WritingScoreRepository
