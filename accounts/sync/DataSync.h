#pragma once
// The Korean embedded edition's synchronisation of its child profiles with the server. The
// pre-process applies the device's recorded deletions to the server; `Init` compares the device
// and server lists, settles the identical profiles and leaves the others in `ProfilesToSync` for
// the user, who merges, keeps or deletes them; the post-process uploads the remaining record
// lines and app data and makes the device's profile list equal to the server's.
//
// A decision is recorded only when the server accepted its requests: a refused create, edit,
// delete or merge is reported in a box and leaves the profile where it was. Every flow runs as a
// routine on the root object, so a restart ends it. State is per world; one flow runs at a time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/profiles/ProfileInfo.h"
#include "platform/scene/Routine.h"
#include "web/messages/ProfileMessages.h"
#include "web/messages/VersionMessages.h"

namespace Common {

class DataSync {
 public:
  VESK_ENUM_IN_CLASS(eSyncedType, int, NONE = 0, MERGED = 1, KEPT = 2, DELETED = 3, UPDATED = 4,
                     MERGE_DELETED = 5)

  // One profile of either side. Equal when id, avatar, gender, name and birth year are.
  struct SyncProfile {
    std::string id;
    int32_t avatar = 0;
    ProfileInfo::Gender gender = ProfileInfo::Gender::NONE;
    std::string name;
    std::string birthYear;
    bool isLocal = false;
    eSyncedType syncedType = eSyncedType::NONE;
    int64_t createTime = 0;
    int64_t updateTime = 0;

    SyncProfile() = default;
    SyncProfile(const ProfileInfo& info, bool isLocal);
    SyncProfile(const Profile& profile, bool isLocal);
    SyncProfile(std::string id, int32_t avatar, ProfileInfo::Gender gender, std::string name,
                std::string birthYear, bool isLocal, eSyncedType syncedType, int64_t createTime,
                int64_t updateTime);
    SyncProfile WithName(std::string newName) const;
    SyncProfile WithType(eSyncedType type) const;
    bool IsEmpty() const { return *this == SyncProfile(); }
    // "{0} {1} {2} {3} {4} {5}" of the id's first part, avatar, gender, name, birth year, side.
    std::string ToString() const;
    bool operator==(const SyncProfile& other) const;
    // Of the five fields the equality compares.
    size_t GetHashCode() const;
  };

  using Answer = std::function<void(bool, std::shared_ptr<embed_VersionCheckAck>, const std::string&)>;

  static void VersionCheck(Answer callback);
  static void PreProcess(std::function<void()> onComplete);
  static void Init(std::function<void()> onComplete);
  static void PostProcess(bool showLoadingPopup, std::function<void()> onComplete);
  static void Merge(SyncProfile target, std::vector<SyncProfile> fromList, std::function<void()> onComplete);
  static void Keep(std::vector<SyncProfile> items, std::function<void()> onComplete);
  static void Delete(std::vector<SyncProfile> items, std::function<void()> onComplete);
  // Stops the flows started above (and nothing else on their host).
  static void StopRoutines();

  static std::vector<SyncProfile>& SyncedProfiles();
  static std::vector<SyncProfile>& ProfilesToSync();
  static std::vector<SyncProfile>& LocalSyncProfiles();
  static void SortProfilesByDistance(int maxSimilarityDistance);
  static std::vector<SyncProfile> FindProfilesToSync(const std::vector<SyncProfile>& local,
                                                     const std::vector<SyncProfile>& server);
  static std::vector<SyncProfile> SetSameProfilesToUpdated(const std::vector<SyncProfile>& local,
                                                           const std::vector<SyncProfile>& server);
  // Record lines per upload: "data_collection_limit", 20 when missing, not a number or below 1.
  static int LimitNumberOfLogs();

  // Whether a deletion recorded on the device at `deletedAt` (0: unknown) is applied to the
  // server profile: only when the server has not changed the profile after the deletion.
  static bool ShouldDeleteOnServer(int64_t deletedAt, const Profile& server);

  // Appends the source entries to the target list (no de-duplication).
  template <class T>
  static void MergeList(const std::vector<T>& from, std::vector<T>& to) {
    if (from.empty()) return WarnEmptyMerge();
    to.insert(to.end(), from.begin(), from.end());
  }
  // Adds a merged profile's app data to the target's: every list, and the newer quick-clip stars.
  static void MergeAppData(const embed_ProfileDataMergeLocalReq& from, embed_ProfileDataMergeLocalReq& to);

  // ---- routines (run them on the root object) ----
  static Engine::Routine SendLogsAndDelete(std::string folder);
  static Engine::Routine SendLogsAndDeleteFiles(std::string profileId);
  static Engine::Routine SendAllLogsAndDelete();
  static Engine::Routine ShowMessageBoxPopup(std::string message);
  static Engine::Routine ShowMessageBoxPopupWithYesNo(std::string message,
                                                      std::function<void(bool)> callback);
  static void ShowDnsFailureMeesageBox();

  // The server record of a device profile and of a sync profile.
  static ProfileInfo CreateProfileInfo(const SyncProfile& profile);
  static Profile CreateProfile(const ProfileInfo& info);
  static Profile CreateProfile(const SyncProfile& profile);
  static bool Equals(const Profile& a, const Profile& b);
  // Comparisons of a server profile's name, gender, birth year and avatar: all of them equal, or
  // at least one.
  static bool EqualsProfileData(const Profile& a, const Profile& b);
  static bool EqualsProfileData(const Profile& a, const ProfileInfo& b);
  static bool SameOneOrMoreData(const Profile& a, const Profile& b);
  static bool SameOneOrMoreData(const Profile& a, const ProfileInfo& b);
  // A copy of the server profile's id, name, gender, birth year, avatar and two times.
  static Profile CreateProfile(const Profile& server);

 private:
  static void WarnEmptyMerge();
  static Engine::Routine PreProcessRoutine(std::function<void()> onComplete);
  static Engine::Routine InitRoutine(std::function<void()> onComplete);
  static Engine::Routine PostProcessRoutine(bool showLoadingPopup, std::function<void()> onComplete);
  static Engine::Routine MergeRoutine(SyncProfile target, std::vector<SyncProfile> fromList,
                                      std::function<void()> onComplete);
  static Engine::Routine KeepRoutine(std::vector<SyncProfile> items, std::function<void()> onComplete);
  static Engine::Routine DeleteRoutine(std::vector<SyncProfile> items, std::function<void()> onComplete);
  // One keep or delete; `accepted` tells whether it was carried out.
  static Engine::Routine SingleKeep(SyncProfile p, std::shared_ptr<bool> accepted);
  static Engine::Routine SingleDelete(SyncProfile p, std::shared_ptr<bool> accepted);
  static Engine::Routine FetchServerList(std::shared_ptr<std::vector<Profile>> out);
};

}  // namespace Common

template <>
struct std::hash<Common::DataSync::SyncProfile> {
  size_t operator()(const Common::DataSync::SyncProfile& p) const { return p.GetHashCode(); }
};
