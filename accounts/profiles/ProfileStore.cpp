#include "accounts/profiles/ProfileStore.h"

#include <algorithm>
#include <charconv>

#include "accounts/profiles/ProfileIds.h"
#include "engine/debug/Debug.h"
#include "engine/device/DefineUtil.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/storage/UtilFileReader.h"
#include "masterdata/tables/AppTables.h"
#include "platform/device/Files.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/Text.h"

namespace {

constexpr std::string_view kProfileExtension = ".profile";

std::string FileName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void ListProfileFiles(const std::string& folder, std::vector<std::string>& out) {
  for (const auto& file : Engine::Files::GetFiles(folder))
    if (EndsWith(file, kProfileExtension)) out.push_back(file);
  for (const auto& dir : Engine::Files::GetDirectories(folder)) ListProfileFiles(dir, out);
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

void ProfileStore::TestInit() {
  OnlineInitSuccess = OnlineInitFailed = nullptr;
  OnlineCreateSuccess = OnlineCreateFailed = nullptr;
  OnlineDeleteSuccess = OnlineDeleteFailed = nullptr;
  OnlineEditSuccess = OnlineEditFailed = nullptr;
  UpdatePath();
}

bool ProfileStore::Before(const ProfileInfo& a, const ProfileInfo& b) const {
  return a.CreateTime_packet() > b.CreateTime_packet();
}

std::vector<ProfileRef> ProfileStore::SortedRecords() const {
  std::vector<ProfileRef> records;
  for (const auto& [id, info] : profileDic) records.push_back(info);
  std::stable_sort(records.begin(), records.end(),
                   [this](const ProfileRef& a, const ProfileRef& b) { return Before(*a, *b); });
  return records;
}

ProfileRef ProfileStore::GetProfileUUID(const std::string& uuid) {
  if (!uuid.empty())
    if (auto it = profileDic.find(uuid); it != profileDic.end()) return it->second;
  auto records = SortedRecords();
  if (records.empty()) return nullptr;
  MakeCurrent(records.front());
  return records.front();
}

ProfileRef ProfileStore::GetProfileIdx(int idx) {
  if (idx < 0 || idx >= static_cast<int>(profileList.size())) return nullptr;
  return profileList[idx];
}

void ProfileStore::RaiseChanged() {
  if (onCurrentProfileChanged) onCurrentProfileChanged();
}

void ProfileStore::SetCurrentProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  if (!info) {
    if (OnFailed) OnFailed();
    return;
  }
  ConfigPlayerPrefs::setString(CurrentProfileKey(), info->profile_ID());
  currentProfile = info;
  if (OnSuccess) OnSuccess();
  RaiseChanged();
}

ProfileRef ProfileStore::GetCurrentProfile() {
  currentProfile = GetProfileUUID(ConfigPlayerPrefs::getString(CurrentProfileKey()));
  return currentProfile;
}

void ProfileStore::SetAppProgressInfo(const std::string& AppIdentification, int32_t contentsCount,
                                      int32_t CompleteCount) {
  appProgressDic[AppIdentification] = ProgressInfo{contentsCount, CompleteCount};
}

float ProfileStore::AppProgress(const std::string& AppIdentification) const {
  auto it = appProgressDic.find(AppIdentification);
  if (it == appProgressDic.end() || it->second.contentsCount == 0) return 0;
  return static_cast<float>(it->second.contentCompleteCount) / static_cast<float>(it->second.contentsCount);
}

void ProfileStore::OnUpdateProfileCreateLimit() {
  auto row = Orvane::MasterTableConstantValue::GetInfo(CreateLimitConstant());
  if (!row) return;
  std::string text(Engine::Strings::Trim(row->ConstantText.value_or("")));
  int32_t limit = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), limit);
  // A text that is no number sets 0.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) limit = 0;
  maxCreateLimit = limit;
}

void ProfileStore::Initialize_offline(ProfileAction OnSuccess) {
  initialize = false;
  if (!LocalStorageLoad()) CreateGuestProfile();
  OnUpdateProfileList();
  if (auto current = GetCurrentProfile())
    MakeCurrent(current);
  else if (profileList.empty())
    CreateGuestProfile();
  else
    MakeCurrent(profileList.front());
  GetCurrentProfile();
  initialize = true;
  if (OnSuccess) OnSuccess();
}

bool ProfileStore::LocalStorageLoad() {
  profileDic.clear();
  UpdatePath();
  if (path.empty() || !Engine::Files::DirectoryExists(path)) return false;
  std::vector<std::string> files;
  ListProfileFiles(path, files);
  if (files.empty()) return false;
  for (const auto& file : files) {
    auto name = FileName(file);
    if (name == kDeleteFile || name == "CurrentProfileLogOut.data" || name == "CurrentProfileLogin.data")
      continue;
    std::string text;
    try {
      text = Engine::Files::ReadAllText(file);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("profile file not read: ") + e.what());
      continue;
    }
    auto info = std::make_shared<ProfileInfo>(FirstLine(text));
    // The id names the profile's files: one that could not is not taken.
    if (!ProfileIds::IsValid(info->profile_ID())) continue;
    profileDic[info->profile_ID()] = info;
  }
  return true;
}

void ProfileStore::CreateGuestProfile() {
  auto guest = std::make_shared<ProfileInfo>(Engine::Guid::NewGuid().ToString(), "vaz_su_img_all_0",
                                             ProfileInfo::Gender::BOY,
                                             CommonExtension::ToLocalizedText("ACCOUNT_GUEST"), "2019",
                                             DefineUtil::GetCurrUnixTimeMilliseconds(), 0);
  CreateProfile_Offline(
      guest, [this, guest] { MakeCurrent(guest); }, nullptr);
}

void ProfileStore::OnUpdateProfileList() {
  auto records = SortedRecords();
  auto current = GetCurrentProfile();
  if (current) {
    auto it = std::find(records.begin(), records.end(), current);
    if (it != records.end()) std::rotate(records.begin(), it, it + 1);
  }
  profileList = std::move(records);
}

bool ProfileStore::StoreOnDevice(bool allowed, const ProfileRef& info, ProfileAction OnSuccess,
                                 ProfileAction OnFailed) {
  if (!allowed) {
    if (OnFailed) OnFailed();
    return false;
  }
  profileDic[info->profile_ID()] = info;
  if (OnSuccess) OnSuccess();
  WriteProfileFile(*info);
  return true;
}

bool ProfileStore::CreateProfile_Offline(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  bool allowed = info && ProfileCount() < maxCreateLimit && ProfileIds::IsValid(info->profile_ID());
  return StoreOnDevice(allowed, info, std::move(OnSuccess), std::move(OnFailed));
}

bool ProfileStore::DeleteProfile_Offline(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  if (!info || ProfileCount() <= minProfileCount) {
    if (OnFailed) OnFailed();
    return false;
  }
  auto current = GetCurrentProfile();
  bool wasCurrent = current && current->profile_ID() == info->profile_ID();
  profileDic.erase(info->profile_ID());
  if (wasCurrent) {
    OnUpdateProfileList();
    if (!profileList.empty()) MakeCurrent(profileList.front());
  }
  DeleteProfileFile(info->profile_ID());
  LocalStorageDeleteInfoSave(info->ToLine());
  if (OnSuccess) OnSuccess();
  return true;
}

bool ProfileStore::EditProfileInfo_Offline(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  bool allowed = info && profileDic.count(info->profile_ID()) != 0;
  return StoreOnDevice(allowed, info, std::move(OnSuccess), std::move(OnFailed));
}

void ProfileStore::WriteProfileFile(const ProfileInfo& info) {
  if (path.empty() || !ProfileIds::IsValid(info.profile_ID())) return;
  UtilFileReader::SDCardSaveTextLineFile(info.ToLine(), info.profile_ID() + std::string(kProfileExtension),
                                         path);
}

void ProfileStore::DeleteProfileFile(const std::string& id) {
  if (path.empty() || !ProfileIds::IsValid(id)) return;
  UtilFileReader::SDCardDeleteFile(id + std::string(kProfileExtension), path);
}

void ProfileStore::LocalStorageSaveProfileAll() {
  UpdatePath();
  for (const auto& [id, info] : profileDic) WriteProfileFile(*info);
  if (auto current = GetCurrentProfile())
    ConfigPlayerPrefs::setString(CurrentProfileKey(), current->profile_ID());
}

bool ProfileStore::LocalProfileDeleteAll() {
  if (profileDic.empty()) return false;
  for (const auto& [id, info] : profileDic) DeleteProfileFile(id);
  profileDic.clear();
  return true;
}

void ProfileStore::FillFromServer(const std::vector<Profile>& list) {
  profileDic.clear();
  for (const auto& profile : list) {
    if (!ProfileIds::IsValid(profile.profId)) {
      Debug::LogError("a server profile without a usable id is left out");
      continue;
    }
    profileDic[profile.profId] = std::make_shared<ProfileInfo>(profile);
  }
}

void ProfileStore::MakeCurrentOrFirst() {
  auto current = GetCurrentProfile();
  MakeCurrent(current ? current : (profileList.empty() ? nullptr : profileList.front()));
}

void ProfileStore::RefreshFromServer(ProfileAction OnSuccess, ProfileAction OnFailed, RefreshSteps steps) {
  if (steps.initializing) initialize = false;
  OnlineInitSuccess = std::move(OnSuccess);
  OnlineInitFailed = std::move(OnFailed);
  ProfileList([this, steps](std::vector<Profile> profiles) {
    auto success = std::move(OnlineInitSuccess);
    auto failed = std::move(OnlineInitFailed);
    OnlineInitSuccess = OnlineInitFailed = nullptr;
    if (profiles.empty()) {
      if (steps.onEmpty) steps.onEmpty();
      if (steps.initializing) initialize = false;
      if (failed) failed();
      return;
    }
    if (steps.beforeFill) steps.beforeFill();
    FillFromServer(profiles);
    OnUpdateProfileList();
    if (steps.afterList) steps.afterList();
    if (success) success();
    if (steps.initializing) initialize = true;
  });
}

void ProfileStore::Finish(ProfileAction& OnSuccess, ProfileAction& OnFailed, bool success) {
  auto ok = std::move(OnSuccess);
  auto failed = std::move(OnFailed);
  OnSuccess = OnFailed = nullptr;
  if (success && ok) ok();
  if (!success && failed) failed();
}

bool ProfileStore::SendHeld(bool allowed, ProfileAction& heldSuccess, ProfileAction& heldFailed,
                            ProfileAction OnSuccess, ProfileAction OnFailed,
                            const std::function<void()>& send) {
  if (!allowed) {
    if (OnFailed) OnFailed();
    return false;
  }
  heldSuccess = std::move(OnSuccess);
  heldFailed = std::move(OnFailed);
  send();
  return true;
}

bool ProfileStore::CreateProfile_Online(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  return SendHeld(info && ProfileCount() < maxCreateLimit, OnlineCreateSuccess, OnlineCreateFailed,
                  std::move(OnSuccess), std::move(OnFailed), [&] {
                    ProfileCreate(std::move(info), [this](bool success) { CreateProfileFinish(success); });
                  });
}

bool ProfileStore::DeleteProfile_Online(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  return SendHeld(info && ProfileCount() > minProfileCount, OnlineDeleteSuccess, OnlineDeleteFailed,
                  std::move(OnSuccess), std::move(OnFailed), [&] {
                    ProfileDelete(std::move(info), [this](bool success) { DeleteProfileFinish(success); });
                  });
}

bool ProfileStore::EditProfileInfo_Online(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  return SendHeld(info != nullptr, OnlineEditSuccess, OnlineEditFailed, std::move(OnSuccess),
                  std::move(OnFailed),
                  [&] { ProfileEdit(info, [this](bool success) { EditProfileFinish(success); }); });
}

void ProfileStore::EditProfileFinish(bool success) {
  auto ok = std::move(OnlineEditSuccess);
  auto failed = std::move(OnlineEditFailed);
  OnlineEditSuccess = OnlineEditFailed = nullptr;
  if (success) {
    RaiseChanged();
    if (ok) ok();
  } else if (failed) {
    failed();
  }
}

bool ProfileStore::SetProfileUpdate(const std::vector<Profile>& list) {
  if (list.empty()) return false;
  LocalProfileDeleteAll();
  FillFromServer(list);
  LocalStorageSaveProfileAll();
  OnUpdateProfileList();
  return true;
}

std::vector<ProfileInfo> ProfileStore::ReadDeleteProfileFile() {
  std::vector<ProfileInfo> out;
  if (path.empty()) return out;
  auto file = path + kDeleteFile;
  if (!Engine::Files::FileExists(file)) return out;
  for (const auto& line : Engine::Strings::Split(Engine::Files::ReadAllText(file), '\n')) {
    auto trimmed = Engine::Strings::Trim(line);
    if (!trimmed.empty()) out.emplace_back(trimmed);
  }
  return out;
}

void ProfileStore::DeleteProfileFileDelete() {
  UpdatePath();
  if (!path.empty()) UtilFileReader::SDCardDeleteFile(kDeleteFile, path);
}

void ProfileStore::LocalStorageDeleteInfoSave(const std::string& profileLine) {
  if (path.empty()) return;
  Engine::Files::CreateDirectory(path);
  Engine::Files::AppendAllText(path + kDeleteFile, profileLine + "\n");
}

bool ProfileStore::IsNamePreventDuplication(const std::string& name) {
  return std::any_of(profileDic.begin(), profileDic.end(),
                     [&](const auto& entry) { return entry.second->name() == name; });
}

void ProfileStore::EmbeddedProfileInit() {
  UpdatePath();
  Initialize_offline(nullptr);
}
