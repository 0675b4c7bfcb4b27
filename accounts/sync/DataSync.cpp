/*
 * Brings the profiles on the device and on the server to one agreed list, one user decision at a
 * time. InitRoutine compares both sides: equal profiles are settled at once, the others wait in
 * profilesToSync until a keep, delete or merge moves them to syncedProfiles. PreProcess belongs
 * before Init, which would otherwise list profiles still waiting for their deletion; PostProcess
 * comes last and uploads app data and record lines. The flows are coroutines that wait by polling
 * flags set in web and popup callbacks.
 */
#include "accounts/sync/DataSync.h"

#include <algorithm>
#include <charconv>

#include "accounts/hooks/ProfileRenamer.h"
#include "accounts/hooks/RoutineHost.h"
#include "accounts/profiles/ProfileIds.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/sync/SyncLogFiles.h"
#include "accounts/sync/UserDataSaver.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/SessionSet.h"
#include "masterdata/tables/AppTables.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"
#include "records/log/LogManager.h"
#include "web/AppControl.h"
#include "web/WebRequestManager.h"
#include "web/WebServerManager.h"
#include "web/messages/DataCollectionMessages.h"

namespace Common {

namespace {

constexpr auto kTag = DLogType::ProfileSync;

struct State {
  // Decided profiles, each with the type that tells how. Deleted and merged-away ones stay listed,
  // which is why the IsSettled checks filter by type.
  std::vector<DataSync::SyncProfile> syncedProfiles;
  // Profiles still without a decision. A profile edited on one side can stand here twice, with one
  // id and different fields.
  std::vector<DataSync::SyncProfile> profilesToSync;
  // The device's side as InitRoutine read it; SingleDelete takes deleted local profiles out again.
  std::vector<DataSync::SyncProfile> localSyncProfiles;
  // Seconds since app start, set by VersionCheck and read by PostProcessRoutine for the elapsed
  // time.
  float syncStartTime = 0;
  int limitNumberOfLogs = 0;  // 0: not read yet
};
Engine::PerWorld<State> state;

void Log(const std::string& text) { Debug::Log(text, kTag, true); }

// One exchange with the message server, waited for by polling `done`.
struct Exchange {
  bool done = false;
  // True when an answer arrived, even one that carries an error code. Accepted() is the test for a
  // request that was carried out.
  bool success = false;
  ErrCode code = ErrCode::UNKNOWN;
  // The answer as JSON, or the error text of a failed exchange.
  std::string response;
  bool Accepted() const { return success && code == ErrCode::NONE; }
};

template <class Ack, class Req>
std::shared_ptr<Exchange> Post(const Req& request, bool toDataCollection = false) {
  // Shared by the callback and the waiting routine, so it stays alive whichever of them ends
  // first.
  auto exchange = std::make_shared<Exchange>();
  auto callback = [exchange](bool success, std::shared_ptr<Ack> answer, const std::string& error) {
    exchange->done = true;
    // A success without an answer object is turned into a failure, so a true value here means that
    // code came from the server.
    exchange->success = success && answer;
    exchange->code = answer ? answer->errCode : ErrCode::UNKNOWN;
    exchange->response = answer ? Engine::JsonUtility::ToJson(*answer) : error;
  };
  // Without a request manager no callback would come and Await would poll for ever. The exchange
  // is therefore returned already done, still with success false and code UNKNOWN.
  if (!WebRequestManager::instance()) {
    exchange->done = true;
    return exchange;
  }
  if (toDataCollection)
    WebRequestManager::SendDataCollection<Ack>(request, callback);
  else
    WebRequestManager::Send<Ack>(request, callback);
  return exchange;
}

// Waits until `flag` is set.
Engine::Routine WaitFor(std::shared_ptr<bool> flag) {
  {
    Engine::WaitUntil wait([flag] { return *flag; });
    co_await wait;
  }
}

// Waits for a restart of the app, which ends the flow.
Engine::Routine WaitForRestart() {
  {
    // The condition is never true, so the code behind this wait does not run while the app
    // restarts.
    Engine::WaitUntil wait([] { return false; });
    co_await wait;
  }
}

Engine::Routine Await(std::shared_ptr<Exchange> exchange) {
  {
    Engine::WaitUntil wait([exchange] { return exchange->done; });
    co_await wait;
  }
}

std::string RefusalText(const Exchange& exchange) {
  // An answered refusal shows the text for its code; a missing answer has no code worth showing
  // and gets the general connection text.
  return exchange.success ? CommonExtension::ToLocalizedText(Engine::EnumName(exchange.code))
                          : CommonExtension::ToLocalizedText("DNS_FAILURE");
}

// A refused request: logged, and shown until the user closes the box.
Engine::Routine ReportRefusal(std::string what, std::shared_ptr<Exchange> exchange) {
  Debug::LogError(what + " refused: " + Engine::EnumName(exchange->code));
  {
    auto step = DataSync::ShowMessageBoxPopup(RefusalText(*exchange));
    co_await step;
  }
}

// Waits for the answer; a refusal is reported before the routine ends. A refused decision stays
// undecided: recording it as done would show the family a sync the server never made.
Engine::Routine AwaitOrReport(std::string what, std::shared_ptr<Exchange> exchange) {
  {
    auto step = Await(exchange);
    co_await step;
  }
  // Only reports; the result stays in the exchange, and callers test Accepted() again to decide
  // whether to go on.
  if (!exchange->Accepted()) {
    auto step = ReportRefusal(std::move(what), exchange);
    co_await step;
  }
}

// Deleted and merged-away profiles no longer claim their id or name, so another profile may take
// either.
bool IsSettledEntry(const DataSync::SyncProfile& p) {
  return p.syncedType != DataSync::eSyncedType::DELETED &&
         p.syncedType != DataSync::eSyncedType::MERGE_DELETED;
}
bool IsSettledId(const std::string& id) {
  const auto& synced = state->syncedProfiles;
  return std::any_of(synced.begin(), synced.end(),
                     [&](const auto& p) { return IsSettledEntry(p) && p.id == id; });
}
bool IsSettledName(const std::string& name) {
  const auto& synced = state->syncedProfiles;
  return std::any_of(synced.begin(), synced.end(),
                     [&](const auto& p) { return IsSettledEntry(p) && p.name == name; });
}

// Takes out the first equal entry and does nothing when there is none. Equality covers id, avatar,
// gender, name and birth year, so a renamed copy does not match: remove the old version before
// changing it.
void Remove(std::vector<DataSync::SyncProfile>& list, const DataSync::SyncProfile& p) {
  auto it = std::find(list.begin(), list.end(), p);
  if (it != list.end()) list.erase(it);
}

bool Holds(const std::vector<DataSync::SyncProfile>& list, const DataSync::SyncProfile& p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

// Moves a decided profile to the settled ones, as `type` unless it has a type already.
void Settle(DataSync::SyncProfile p, DataSync::eSyncedType type) {
  // Removed before the type is changed, though the order is free: the type plays no part in
  // equality.
  Remove(state->profilesToSync, p);
  if (p.syncedType == DataSync::eSyncedType::NONE) p.syncedType = type;
  state->syncedProfiles.push_back(p);
}

std::string GenderName(ProfileInfo::Gender gender) { return Engine::EnumName(gender); }

// A text about a profile: its name, gender and birth year fill the key's places.
std::string ProfileText(const char* key, const DataSync::SyncProfile& p) {
  return CommonExtension::ToLocalizedText(key, p.name, GenderName(p.gender), p.birthYear);
}

std::string Session() { return CommonGlobalStateData::sessionSet->session; }
std::string AccId() { return CommonGlobalStateData::sessionSet->accId; }

// A request of the current session.
template <class Req>
Req SessionRequest() {
  // Session and account are read as the request is built, so it carries the ids valid at that
  // moment.
  Req request;
  request.session = Session();
  request.logAccId = AccId();
  return request;
}

// A create or edit request of the current session with the profile's fields.
template <class Req>
Req ProfileRequest(const Profile& profile) {
  // The times are left out because they differ by request: PostCreate adds the creation time,
  // PostEdit the update time.
  auto request = SessionRequest<Req>();
  request.profId = profile.profId;
  request.profName = profile.profName;
  request.avatar = profile.avatar;
  request.birthYear = profile.birthYear;
  request.gender = profile.gender;
  return request;
}

std::shared_ptr<Exchange> PostCreate(const Profile& profile) {
  auto request = ProfileRequest<embed_ProfileCreateReq>(profile);
  request.createTm = profile.createTm;
  return Post<embed_ProfileCreateAck>(request);
}

std::shared_ptr<Exchange> PostEdit(const Profile& profile) {
  auto request = ProfileRequest<embed_ProfileEditReq>(profile);
  request.updateTm = profile.updateTm;
  return Post<embed_ProfileEditAck>(request);
}

std::shared_ptr<Exchange> PostDelete(const std::string& profId) {
  auto request = SessionRequest<embed_ProfileDeleteReq>();
  request.profId = profId;
  return Post<embed_ProfileDeleteAck>(request);
}

// The direction matters: the data of from goes to the profile to. MergeRoutine deletes from with a
// separate request once this one is accepted.
std::shared_ptr<Exchange> PostMerge(const std::string& from, const std::string& to) {
  auto request = SessionRequest<embed_ProfileDataMergeReq>();
  request.fromProfId = from;
  request.toProfId = to;
  return Post<embed_ProfileDataMergeAck>(request);
}

// Waits for the rename popup's answer (the empty text after a cancel).
Engine::Routine AskNewName(std::string previousName, std::shared_ptr<std::string> out) {
  auto* renamer = IProfileRenamer::Current();
  // With no popup to ask, the result is the same empty text as after a cancel. A caller that asks
  // again until it gets a name has to check for the popup itself, or it would loop without end.
  if (!renamer) {
    out->clear();
    co_return;
  }
  auto done = std::make_shared<bool>(false);
  // The name and the flag are shared pointers, as the popup answers after this call returns. The
  // name is stored before the flag that wakes the routine.
  renamer->RenameProfile(previousName, [out, done](std::string name) {
    *out = std::move(name);
    *done = true;
  });
  {
    auto step = WaitFor(done);
    co_await step;
  }
}

Engine::MonoBehaviour* Host() { return AccountsRoutines::Host(); }

// The flows this service started, so that a cancel stops them alone.
Engine::PerWorld<std::vector<Engine::RoutineHandle>> started;

void Start(Engine::Routine routine) {
  auto& handles = *started;
  // Finished handles are dropped on each start, so the list holds no more than the running flows
  // and the new one.
  std::erase_if(handles, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
  handles.push_back(Host()->StartRoutine(std::move(routine)));
}

// Shows the loading overlay and waits until it is up. The flow goes on in a later frame, not
// inside the overlay's callback: a show made from within that callback would replace it while
// it runs.
Engine::Routine ShowLoading() {
  auto shown = std::make_shared<bool>(false);
  LoadingPopup::Show([shown] { *shown = true; });
  {
    auto step = WaitFor(shown);
    co_await step;
  }
  co_await Engine::NextFrame();
}

}  // namespace

// ---- SyncProfile ----

DataSync::SyncProfile::SyncProfile(const ProfileInfo& info, bool local)
    : id(info.profile_ID()),
      avatar(info.profileImage_packet()),
      gender(info.gender()),
      name(info.name()),
      birthYear(info.birthYear()),
      isLocal(local),
      createTime(info.CreateTime_packet()),
      updateTime(info.UpdateTime_packet()) {}

// The birth year becomes text here, as it is in ProfileInfo, so that entries from the device and
// the server can compare equal. The gender number is cast without a range check.
DataSync::SyncProfile::SyncProfile(const Profile& profile, bool local)
    : id(profile.profId),
      avatar(profile.avatar),
      gender(static_cast<ProfileInfo::Gender>(profile.gender)),
      name(profile.profName),
      birthYear(std::to_string(profile.birthYear)),
      isLocal(local),
      createTime(profile.createTm),
      updateTime(profile.updateTm) {}

DataSync::SyncProfile::SyncProfile(std::string id, int32_t avatar, ProfileInfo::Gender gender,
                                   std::string name, std::string birthYear, bool isLocal,
                                   eSyncedType syncedType, int64_t createTime, int64_t updateTime)
    : id(std::move(id)),
      avatar(avatar),
      gender(gender),
      name(std::move(name)),
      birthYear(std::move(birthYear)),
      isLocal(isLocal),
      syncedType(syncedType),
      createTime(createTime),
      updateTime(updateTime) {}

// Mixes exactly the fields that operator== compares, so equal profiles get equal hashes. A field
// added to one has to be added to the other; isLocal, the type and the times are left out of both.
size_t DataSync::SyncProfile::GetHashCode() const {
  size_t hash = std::hash<std::string>{}(id);
  auto mix = [&hash](size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
  mix(std::hash<int32_t>{}(avatar));
  mix(std::hash<int>{}(static_cast<int>(gender)));
  mix(std::hash<std::string>{}(name));
  mix(std::hash<std::string>{}(birthYear));
  return hash;
}

// Returns a changed copy. The original is still needed unchanged to find its entry in
// profilesToSync.
DataSync::SyncProfile DataSync::SyncProfile::WithName(std::string newName) const {
  auto copy = *this;
  copy.name = std::move(newName);
  return copy;
}

DataSync::SyncProfile DataSync::SyncProfile::WithType(eSyncedType type) const {
  auto copy = *this;
  copy.syncedType = type;
  return copy;
}

std::string DataSync::SyncProfile::ToString() const {
  // Only the id's part before the first hyphen is printed: "ab12-cd34" gives "ab12". Without a
  // hyphen find returns npos and substr keeps the whole id.
  return id.substr(0, id.find('-')) + " " + std::to_string(avatar) + " " + Engine::EnumName(gender) + " " +
         name + " " + birthYear + " " + (isLocal ? "True" : "False");
}

// Ignores where the profile came from, its type and its times. That is what lets a local entry
// match its server twin in FindProfilesToSync.
bool DataSync::SyncProfile::operator==(const SyncProfile& other) const {
  return id == other.id && avatar == other.avatar && gender == other.gender && name == other.name &&
         birthYear == other.birthYear;
}

// ---- conversions ----

ProfileInfo DataSync::CreateProfileInfo(const SyncProfile& p) {
  // The avatar number is passed as text because ProfileInfo takes it as a string; CreateProfile
  // puts the number itself back afterwards.
  return ProfileInfo(p.id, std::to_string(p.avatar), p.gender, p.name, p.birthYear, p.createTime,
                     p.updateTime);
}

Profile DataSync::CreateProfile(const ProfileInfo& info) {
  Profile profile;
  profile.profId = info.profile_ID();
  profile.profName = info.name();
  profile.gender = info.gender_packet();
  profile.birthYear = info.birthYear_packet();
  profile.avatar = info.profileImage_packet();
  profile.createTm = info.CreateTime_packet();
  profile.updateTm = info.UpdateTime_packet();
  return profile;
}

Profile DataSync::CreateProfile(const SyncProfile& p) {
  auto profile = CreateProfile(CreateProfileInfo(p));
  // The avatar number is the image itself here, not an image name.
  profile.avatar = p.avatar;
  return profile;
}

// Leaves the times out, so SingleKeep sends no edit for a profile that differs from the server's
// only in its timestamps.
bool DataSync::Equals(const Profile& a, const Profile& b) {
  return a.profId == b.profId && a.profName == b.profName && a.gender == b.gender &&
         a.birthYear == b.birthYear && a.avatar == b.avatar;
}

// Like Equals but without the id: two separate profiles with the same contents match.
bool DataSync::EqualsProfileData(const Profile& a, const Profile& b) {
  return a.profName == b.profName && a.gender == b.gender && a.birthYear == b.birthYear &&
         a.avatar == b.avatar;
}

bool DataSync::EqualsProfileData(const Profile& a, const ProfileInfo& b) {
  return EqualsProfileData(a, CreateProfile(b));
}

// One equal field out of the four is enough; the id is not looked at.
bool DataSync::SameOneOrMoreData(const Profile& a, const Profile& b) {
  return a.profName == b.profName || a.gender == b.gender || a.birthYear == b.birthYear ||
         a.avatar == b.avatar;
}

bool DataSync::SameOneOrMoreData(const Profile& a, const ProfileInfo& b) {
  return SameOneOrMoreData(a, CreateProfile(b));
}

Profile DataSync::CreateProfile(const Profile& server) {
  Profile profile;
  profile.profId = server.profId;
  profile.profName = server.profName;
  profile.gender = server.gender;
  profile.birthYear = server.birthYear;
  profile.avatar = server.avatar;
  profile.createTm = server.createTm;
  profile.updateTm = server.updateTm;
  return profile;
}

// With a deletion at 100, a server profile created at 50 and last changed at 90 is deleted, and so
// is one changed at exactly 100. One changed at 120 is kept.
bool DataSync::ShouldDeleteOnServer(int64_t deletedAt, const Profile& server) {
  // A deletion without a time cannot be weighed against the server's changes: it is applied.
  if (deletedAt <= 0) return true;
  // A server profile created or changed after the deletion holds newer data than the deletion.
  return server.createTm <= deletedAt && server.updateTm <= deletedAt;
}

void DataSync::WarnEmptyMerge() {
  Debug::LogWarning("DataSync::MergeList - fromDatas is null or empty.", kTag);
}

// Folds the source's app data into the target, which is changed in place; the source stays as it
// is.
void DataSync::MergeAppData(const embed_ProfileDataMergeLocalReq& from, embed_ProfileDataMergeLocalReq& to) {
  MergeList(from.rhymeLessons, to.rhymeLessons);
  MergeList(from.songsFavs, to.songsFavs);
  MergeList(from.booksFavs, to.booksFavs);
  MergeList(from.quickClips, to.quickClips);
  // The other lesson series stay with the source (their results travel in its record lines).
  if (to.dateTmQuickClipStar < from.dateTmQuickClipStar) {
    // The star and its date move together, and only when the source's date is later. On equal
    // dates the target keeps its own.
    to.dateTmQuickClipStar = from.dateTmQuickClipStar;
    to.iQuickClipStar = from.iQuickClipStar;
  }
}

// ---- lists ----

std::vector<DataSync::SyncProfile>& DataSync::SyncedProfiles() { return state->syncedProfiles; }
// Hands out the live list, not a copy. The running flows add and remove entries, so iterators and
// references into it do not survive a wait.
std::vector<DataSync::SyncProfile>& DataSync::ProfilesToSync() { return state->profilesToSync; }
std::vector<DataSync::SyncProfile>& DataSync::LocalSyncProfiles() { return state->localSyncProfiles; }

// Collects what is on one side only, local entries first. Local A and B against server B and C
// give A and C. A profile with one id but a different name on each side appears twice, and the
// user picks a version.
std::vector<DataSync::SyncProfile> DataSync::FindProfilesToSync(const std::vector<SyncProfile>& local,
                                                                const std::vector<SyncProfile>& server) {
  std::vector<SyncProfile> out;
  for (const auto& p : local)
    if (!Holds(server, p) && !Holds(out, p)) out.push_back(p);
  for (const auto& p : server)
    if (!Holds(local, p) && !Holds(out, p)) out.push_back(p);
  return out;
}

std::vector<DataSync::SyncProfile> DataSync::SetSameProfilesToUpdated(
    const std::vector<SyncProfile>& local, const std::vector<SyncProfile>& server) {
  std::vector<SyncProfile> out;
  if (local.empty() || server.empty()) return out;
  // The entry is taken from the local list, so it keeps isLocal and the local times. It is settled
  // as UPDATED and needs no decision from the user.
  for (const auto& p : local)
    if (Holds(server, p) && !Holds(out, p)) out.push_back(p.WithType(eSyncedType::UPDATED));
  return out;
}

// Groups profiles that may belong together, so that they are listed side by side. Names give the
// base order; after each profile follow those with the same id or a name within the given
// distance.
void DataSync::SortProfilesByDistance(int maxSimilarityDistance) {
  auto& list = state->profilesToSync;
  std::stable_sort(list.begin(), list.end(),
                   [](const SyncProfile& a, const SyncProfile& b) { return a.name < b.name; });
  LevenshteinDistance distance;
  std::vector<SyncProfile> result;
  // Stops early once everything is placed. The bound on i is needed as well: equal entries are
  // placed only once, so the result may never reach the list's size.
  for (size_t i = 0; result.size() < list.size() && i < list.size(); ++i) {
    const auto c = list[i];
    if (!Holds(result, c)) result.push_back(c);
    // Ann (id 1), Bob (id 2) and Zoe (id 1) become Ann, Zoe, Bob: Zoe shares Ann's id and moves
    // up, provided Bob is not within the distance of Ann.
    for (const auto& other : list)
      if (!Holds(result, other) &&
          (other.id == c.id || distance.LD(other.name, c.name) <= maxSimilarityDistance))
        result.push_back(other);
  }
  list = std::move(result);
}

// Gives the number of record lines per upload batch, read from the constants table once and then
// kept. The fallback is 20.
int DataSync::LimitNumberOfLogs() {
  if (state->limitNumberOfLogs > 0) return state->limitNumberOfLogs;
  int limit = 20;
  if (auto row = Orvane::MasterTableConstantValue::GetInfo("data_collection_limit")) {
    std::string text(Engine::Strings::Trim(row->ConstantText.value_or("")));
    int parsed = 0;
    // The whole trimmed text has to be a number that fits an int: "50" gives 50, while "50x", "0"
    // and an overflowing value leave 20 in place.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Below 1 a batch would hold no line and the upload would never end.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size() && parsed >= 1) limit = parsed;
  }
  // The fallback is stored as well, so a row that appears later has no effect on this state.
  state->limitNumberOfLogs = limit;
  return limit;
}

// ---- boxes ----

Engine::Routine DataSync::ShowMessageBoxPopup(std::string message) {
  auto done = std::make_shared<bool>(false);
  MessageBoxPopup::ShowMessageBox(std::move(message), [done] { *done = true; });
  {
    auto step = WaitFor(done);
    co_await step;
  }
}

Engine::Routine DataSync::ShowMessageBoxPopupWithYesNo(std::string message,
                                                       std::function<void(bool)> callback) {
  // Three states in one number: -1 is unanswered, 1 is yes and 0 is no. The wait ends as soon as
  // it leaves the negative range.
  auto answer = std::make_shared<int>(-1);
  MessageBoxPopup::ShowMessageBox(
      std::move(message), [answer] { *answer = 1; }, [answer] { *answer = 0; });
  {
    Engine::WaitUntil wait([answer] { return *answer >= 0; });
    co_await wait;
  }
  // Runs inside the routine after the wait, not inside the popup's own callback.
  if (callback) callback(*answer == 1);
}

namespace {

// Asks `question` about the profile; on yes runs `single`, then shows `done` when it was carried
// out.
Engine::Routine ConfirmAndRun(const char* question, const char* done, DataSync::SyncProfile p,
                              Engine::Routine (*single)(DataSync::SyncProfile, std::shared_ptr<bool>)) {
  // Starts as no, and only a yes goes on. After a no the profile stays undecided.
  auto yes = std::make_shared<bool>(false);
  {
    auto step = DataSync::ShowMessageBoxPopupWithYesNo(ProfileText(question, p),
                                                       [yes](bool answer) { *yes = answer; });
    co_await step;
  }
  if (!*yes) co_return;
  // Set by the step itself. After a refused request, which the step has already reported, it stays
  // false and the success box is left out.
  auto accepted = std::make_shared<bool>(false);
  {
    auto step = single(p, accepted);
    co_await step;
  }
  if (*accepted) {
    auto step = DataSync::ShowMessageBoxPopup(ProfileText(done, p));
    co_await step;
  }
}

}  // namespace

void DataSync::ShowDnsFailureMeesageBox() {
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"),
                                  [] { IAppControl::ReStart(); });
}

// ---- entry points ----

void DataSync::VersionCheck(Answer callback) {
  // The clock for the whole sync starts here, before the request goes out, so the logged total
  // includes the time for this answer.
  state->syncStartTime = Engine::Time::realtimeSinceStartup();
  embed_VersionCheckReq request;
  request.appIdentificationMid = *CommonGlobalStateData::appIdentificationMid;
  request.version = CommonGlobalStateData::version();
  WebRequestManager::Send<embed_VersionCheckAck>(request, std::move(callback));
}

void DataSync::StopRoutines() {
  // The list is moved out first, so the loop works on its own copy while handles are being
  // stopped. A moved-from vector has no guaranteed content, hence the explicit clear.
  auto handles = std::move(*started);
  started->clear();
  auto* host = Host();
  for (auto& handle : handles)
    if (handle.IsRunning()) host->StopRoutine(handle);
}

void DataSync::PreProcess(std::function<void()> onComplete) {
  Log("Start PreProcess");
  Start(PreProcessRoutine(std::move(onComplete)));
}

void DataSync::Init(std::function<void()> onComplete) {
  Log("Start Init");
  Start(InitRoutine(std::move(onComplete)));
}

void DataSync::PostProcess(bool showLoadingPopup, std::function<void()> onComplete) {
  Start(PostProcessRoutine(showLoadingPopup, std::move(onComplete)));
}

// Only starts the flow and returns. The arguments are taken by value because the routine uses them
// long after the caller's own objects may be gone.
void DataSync::Merge(SyncProfile target, std::vector<SyncProfile> fromList,
                     std::function<void()> onComplete) {
  Start(MergeRoutine(std::move(target), std::move(fromList), std::move(onComplete)));
}

void DataSync::Keep(std::vector<SyncProfile> items, std::function<void()> onComplete) {
  Start(KeepRoutine(std::move(items), std::move(onComplete)));
}

void DataSync::Delete(std::vector<SyncProfile> items, std::function<void()> onComplete) {
  Start(DeleteRoutine(std::move(items), std::move(onComplete)));
}

// ---- server list ----

Engine::Routine DataSync::FetchServerList(std::shared_ptr<std::vector<Profile>> out) {
  auto done = std::make_shared<bool>(false);
  // A failed fetch ends in a box whose OK restarts the app: this routine then never resumes.
  WebServerManager::Instance().RequestEmbeddedProfileList(
      [out, done](std::shared_ptr<embed_ProfileListAck> answer) {
        if (answer) *out = answer->profiles;
        *done = true;
      });
  {
    auto step = WaitFor(done);
    co_await step;
  }
}

// ---- pre-process ----

Engine::Routine DataSync::PreProcessRoutine(std::function<void()> onComplete) {
  co_await ShowLoading();
  // The record log is closed before the flow sends and deletes record files.
  if (auto* log = LogManager::Instance()) log->FileClose();
  co_await Engine::NextFrame();
  auto* store = ProfileManager::Instance();
  auto deleted = store ? store->ReadDeleteProfileFile() : std::vector<ProfileInfo>{};
  if (!deleted.empty()) {
    auto server = std::make_shared<std::vector<Profile>>();
    {
      auto step = FetchServerList(server);
      co_await step;
    }
    for (const auto& gone : deleted) {
      auto id = gone.profile_ID();
      if (!ProfileIds::IsValid(id)) continue;
      {
        // The record lines go up before the delete request, while the server may still know the
        // profile. They are sent even if the profile turns out to be gone there or is kept.
        auto step = SendLogsAndDeleteFiles(id);
        co_await step;
      }
      auto it =
          std::find_if(server->begin(), server->end(), [&](const Profile& p) { return p.profId == id; });
      // The server no longer lists the profile, so there is nothing left to delete.
      if (it == server->end()) continue;
      if (!ShouldDeleteOnServer(gone.UpdateTime_packet(), *it)) {
        Log("The server changed the profile after its deletion: kept. id - " + id);
        continue;
      }
      Log("Start SendDeleteRequest : id - " + id);
      auto exchange = PostDelete(id);
      {
        auto step = Await(exchange);
        co_await step;
      }
      Log("Finished SendDeleteRequest : id - " + id);
      if (!exchange->Accepted()) {
        // The deletion list stays on the device and is applied again next time.
        MessageBoxPopup::ShowMessageBox(RefusalText(*exchange), [] { IAppControl::ReStart(); });
        {
          auto step = WaitForRestart();
          co_await step;
        }
      }
    }
    // Reached only when no deletion was refused, as a refusal waits for the restart above. The
    // store cannot be null here: without one the list would have been empty.
    store->DeleteProfileFileDelete();
  }
  // Decisions from an earlier run are dropped; InitRoutine fills both lists afresh.
  state->profilesToSync.clear();
  state->syncedProfiles.clear();
  LoadingPopup::Hide();
  Log("Finished PreProcess");
  if (onComplete) onComplete();
}

// ---- comparing the lists ----

Engine::Routine DataSync::InitRoutine(std::function<void()> onComplete) {
  co_await ShowLoading();
  auto& local = state->localSyncProfiles;
  local.clear();
  if (auto* store = ProfileManager::Instance())
    for (const auto& info : store->GetList()) {
      // Marked as local, which later decides between a create and an edit in SingleKeep and
      // between file work and requests in MergeRoutine.
      local.emplace_back(*info, true);
      Log("FindProfilesToSync - Local : " + local.back().name);
    }
  auto server = std::make_shared<std::vector<Profile>>();
  {
    auto step = FetchServerList(server);
    co_await step;
  }
  std::vector<SyncProfile> serverProfiles;
  for (const auto& profile : *server) {
    // Server entries without a valid id are skipped, so they are neither compared nor offered for
    // a decision.
    if (!ProfileIds::IsValid(profile.profId)) continue;
    serverProfiles.emplace_back(profile, false);
    Log("FindProfilesToSync - Server : " + profile.profName);
  }
  // Together the two calls split the profiles: what is on one side only waits for a decision, what
  // is equal on both is settled.
  state->profilesToSync = FindProfilesToSync(local, serverProfiles);
  state->syncedProfiles = SetSameProfilesToUpdated(local, serverProfiles);
  LoadingPopup::Hide();
  Log("Finished Init");
  if (onComplete) onComplete();
}

// ---- keep ----

Engine::Routine DataSync::SingleKeep(SyncProfile p, std::shared_ptr<bool> accepted) {
  *accepted = false;
  auto r = CreateProfile(p);
  // The list is fetched anew for each profile, because earlier decisions in the same run may have
  // changed the server.
  auto server = std::make_shared<std::vector<Profile>>();
  {
    auto step = FetchServerList(server);
    co_await step;
  }
  bool sameId =
      std::any_of(server->begin(), server->end(), [&](const Profile& s) { return s.profId == p.id; });
  // Stays null when the server already holds exactly this profile. No request is needed then and
  // the profile is settled directly.
  std::shared_ptr<Exchange> exchange;
  if (p.isLocal)
    exchange = sameId ? PostEdit(r) : PostCreate(r);
  else if (!std::any_of(server->begin(), server->end(), [&](const Profile& s) { return Equals(s, r); }))
    exchange = PostEdit(r);
  if (exchange) {
    {
      auto step = AwaitOrReport("keep", exchange);
      co_await step;
    }
    // Returns before Settle, so a refused profile stays in profilesToSync and can be tried again.
    if (!exchange->Accepted()) co_return;
  }
  Settle(p, eSyncedType::KEPT);
  *accepted = true;
  co_await Engine::NextFrame();
}

Engine::Routine DataSync::KeepRoutine(std::vector<SyncProfile> items, std::function<void()> onComplete) {
  co_await ShowLoading();
  // Copied on purpose, since a rename below replaces p for the rest of the pass.
  for (auto p : items) {
    // Two versions of one profile share an id and only one can be kept. Meeting the second ends
    // the whole run, and the items after it stay undecided.
    if (IsSettledId(p.id)) {
      {
        auto step = ShowMessageBoxPopup(CommonExtension::ToLocalizedText("POPUP_SYNC_CHECK_PROFILE_ID"));
        co_await step;
      }
      break;
    }
    if (IsSettledName(p.name)) {
      auto name = std::make_shared<std::string>();
      {
        auto step = AskNewName(p.name, name);
        co_await step;
      }
      // Without a rename popup the profile cannot be renamed: it stays undecided.
      if (name->empty() && !IProfileRenamer::Current()) continue;
      // A cancelled popup is shown again until a name is given, because the profile cannot be kept
      // under a taken name.
      while (name->empty()) {
        auto step = AskNewName(p.name, name);
        co_await step;
      }
      auto renamed = p.WithName(*name);
      // A server profile is renamed on the server first. A local one needs no request here:
      // SingleKeep sends it with the new name.
      if (!p.isLocal) {
        auto exchange = PostEdit(CreateProfile(renamed));
        {
          auto step = AwaitOrReport("rename", exchange);
          co_await step;
        }
        if (!exchange->Accepted()) continue;
      }
      // The old version is removed and the renamed one added, since equality includes the name and
      // Settle could not find the entry otherwise. If the user then declines, the profile stays
      // undecided under its new name.
      Remove(state->profilesToSync, p);
      p = renamed;
      state->profilesToSync.push_back(p);
    }
    auto step = ConfirmAndRun("POPUP_SYNC_KEEP_PROFILE", "POPUP_SYNC_SUCCESSED_KEPT", p, &SingleKeep);
    co_await step;
  }
  LoadingPopup::Hide();
  if (onComplete) onComplete();
}

// ---- delete ----

Engine::Routine DataSync::SingleDelete(SyncProfile p, std::shared_ptr<bool> accepted) {
  *accepted = false;
  {
    // Record lines are uploaded before the profile is deleted, and this step waits until they are
    // accepted.
    auto step = SendLogsAndDeleteFiles(p.id);
    co_await step;
  }
  if (p.isLocal) {
    // A local profile is taken off the device's list without a delete request to the server.
    Remove(state->localSyncProfiles, p);
  } else if (IsSettledId(p.id)) {
    // The other version of this id was kept or merged into. A delete request names only the id, so
    // it would remove that kept profile; only the list entry is settled here.
    Log("Already kept or merged. Don't do anything.");
  } else {
    auto exchange = PostDelete(p.id);
    {
      auto step = AwaitOrReport("delete", exchange);
      co_await step;
    }
    if (!exchange->Accepted()) co_return;
  }
  Settle(p, eSyncedType::DELETED);
  *accepted = true;
  co_await Engine::NextFrame();
}

Engine::Routine DataSync::DeleteRoutine(std::vector<SyncProfile> items, std::function<void()> onComplete) {
  co_await ShowLoading();
  // Refused when nothing is settled and the selection covers everything undecided. With three
  // undecided and none settled, deleting three is refused and deleting two goes ahead.
  if (state->syncedProfiles.empty() && items.size() >= state->profilesToSync.size()) {
    {
      auto step = ShowMessageBoxPopup(CommonExtension::ToLocalizedText("CANT_DELETE_PROFILE"));
      co_await step;
    }
  } else {
    for (const auto& p : items) {
      auto step = ConfirmAndRun("POPUP_SYNC_DELETE_PROFILE", "POPUP_SYNC_SUCCESSED_DELETE", p, &SingleDelete);
      co_await step;
    }
  }
  LoadingPopup::Hide();
  if (onComplete) onComplete();
}

// ---- merge ----

Engine::Routine DataSync::MergeRoutine(SyncProfile t, std::vector<SyncProfile> fromList,
                                       std::function<void()> onComplete) {
  Log("Start Merge. Target id is " + t.id);
  co_await ShowLoading();
  // Turns false at the first obstacle and skips the later stages. The overlay is still hidden and
  // onComplete still called at the end.
  bool go = true;
  if (IsSettledId(t.id)) {
    {
      auto step = ShowMessageBoxPopup(CommonExtension::ToLocalizedText("POPUP_SYNC_CHECK_PROFILE_ID"));
      co_await step;
    }
    go = false;
  }
  if (go) {
    auto unused = std::make_shared<std::vector<Profile>>();
    {
      auto step = FetchServerList(unused);
      co_await step;
    }
    if (IsSettledName(t.name)) {
      auto name = std::make_shared<std::string>();
      {
        auto step = AskNewName(t.name, name);
        co_await step;
      }
      // Unlike in KeepRoutine, a cancelled rename is not asked again: it calls off the merge
      // before anything was changed.
      if (name->empty()) {
        go = false;
      } else {
        Remove(state->profilesToSync, t);
        t = t.WithName(*name);
        state->profilesToSync.push_back(t);
      }
    }
  }
  auto kept = std::make_shared<bool>(false);
  if (go) {
    {
      // The target is kept first, so the profile exists on the server, under its final name,
      // before other data is merged into it. A changed name on a server profile travels with the
      // edit sent there.
      auto step = SingleKeep(t, kept);
      co_await step;
    }
    go = *kept;
  }
  if (go) {
    // The target may have no app data yet. An empty request with the current session and the
    // target's id then serves as the one to merge into.
    auto targetData = SyncLogFiles::LoadAppData(t.id);
    if (!targetData) {
      targetData = SessionRequest<embed_ProfileDataMergeLocalReq>();
      targetData->profId = t.id;
    }
    for (const auto& s : fromList) {
      // A source with the target's id is another version of the same profile. It has no data of
      // its own to move and is only marked as merged away.
      if (s.id != t.id) {
        if (!s.isLocal) {
          {
            // The source's record lines have to reach the server before the merge request, so that
            // they can be part of what is merged.
            auto step = SendLogsAndDeleteFiles(s.id);
            co_await step;
          }
          auto merged = PostMerge(s.id, t.id);
          {
            auto step = AwaitOrReport("merge", merged);
            co_await step;
          }
          // Skips the delete request, which would otherwise remove a source whose data was not
          // merged. The source stays undecided and the loop goes on with the next one.
          if (!merged->Accepted()) continue;
          auto deleted = PostDelete(s.id);
          {
            auto step = AwaitOrReport("delete", deleted);
            co_await step;
          }
          if (!deleted->Accepted()) continue;
        } else {
          if (auto folder = SyncLogFiles::FolderOf(s.id)) {
            for (const auto& file : SyncLogFiles::RecordFiles(*folder)) {
              auto lines = SyncLogFiles::ReadLines(file);
              // The lines carry the profile id in their text, so each one is rewritten from the
              // source's id to the target's before it changes folders.
              for (auto& line : lines) line = Engine::Strings::Replace(line, s.id, t.id);
              // The source goes only once its lines are in the target's folder.
              if (lines.empty() || SyncLogFiles::WriteLines(lines, t.id, SyncLogFiles::NameOf(file)))
                SyncLogFiles::DeleteFile(file);
            }
          }
          // Adds up in memory over all local sources; the result is written once after the loop.
          if (auto sourceData = SyncLogFiles::LoadAppData(s.id)) MergeAppData(*sourceData, *targetData);
          if (auto path = SyncLogFiles::AppDataPath(s.id); !path.empty()) SyncLogFiles::DeleteFile(path);
          SyncLogFiles::DeleteFolder(s.id);
        }
      }
      Remove(state->profilesToSync, s);
      // Listed as MERGE_DELETED, so the source's id and name no longer count as taken.
      state->syncedProfiles.push_back(s.WithType(eSyncedType::MERGE_DELETED));
    }
    // Saved under the target's id, where PostProcessRoutine finds it and sends it to the server.
    SyncLogFiles::SaveAppData(t.id, *targetData);
  }
  LoadingPopup::Hide();
  if (onComplete) onComplete();
}

// ---- record lines and app data ----

Engine::Routine DataSync::SendLogsAndDelete(std::string folder) {
  for (const auto& file : SyncLogFiles::RecordFiles(folder)) {
    auto lines = SyncLogFiles::ReadLines(file);
    if (lines.empty()) continue;
    co_await Engine::NextFrame();
    size_t sent = 0;
    while (sent < lines.size()) {
      // The last batch takes what is left: 45 lines with a limit of 20 go out as 20, 20 and 5.
      size_t n = std::min(lines.size() - sent, static_cast<size_t>(LimitNumberOfLogs()));
      auto request = SessionRequest<DataCollectionAllTogetherV2Req>();
      request.dataCollectionPackets.assign(lines.begin() + sent, lines.begin() + sent + n);
      auto exchange = Post<DataCollectionAllTogetherV2Ack>(request, true);
      {
        auto step = Await(exchange);
        co_await step;
      }
      if (exchange->success)
        Log(Engine::Format("DataCollectionAllTogetherV2Req errCode : {0}, response : {1}",
                           Engine::EnumName(exchange->code), exchange->response));
      else
        Debug::LogErrorFormat("DataCollectionAllTogetherV2Req Failed, errCode : {0}, response : {1}",
                              Engine::EnumName(exchange->code), exchange->response);
      if (exchange->Accepted()) {
        // Moves on only after an accepted batch. After a failure the count stays, so a retry sends
        // the same lines again.
        sent += n;
        continue;
      }
      // Offered for a missing answer and for an error code alike. Yes repeats the batch; no
      // restarts the app, with the file still in place.
      auto retry = std::make_shared<bool>(false);
      {
        auto step = ShowMessageBoxPopupWithYesNo(CommonExtension::ToLocalizedText("DNS_FAILURE_RECONNECT"),
                                                 [retry](bool yes) { *retry = yes; });
        co_await step;
      }
      if (!*retry) {
        IAppControl::ReStart();
        {
          auto step = WaitForRestart();
          co_await step;
        }
      }
    }
    SyncLogFiles::DeleteFile(file);
  }
}

// Uploads the record lines and then clears the profile's folder. The app data files are deleted
// without being sent, so a caller that needs them has to read them before this.
Engine::Routine DataSync::SendLogsAndDeleteFiles(std::string profileId) {
  auto folder = SyncLogFiles::FolderOf(profileId);
  // A profile without a folder has nothing to send, so the routine ends at once.
  if (!folder) co_return;
  Log("Start SendLogsAndDeleteFiles : id - " + profileId);
  {
    auto step = SendLogsAndDelete(*folder);
    co_await step;
  }
  for (const auto& file : SyncLogFiles::AppDataFiles(*folder)) SyncLogFiles::DeleteFile(file);
  SyncLogFiles::DeleteFolder(profileId);
  co_await Engine::NextFrame();
  Log("Finished SendLogsAndDeleteFiles : id - " + profileId);
}

Engine::Routine DataSync::SendAllLogsAndDelete() {
  auto folders = SyncLogFiles::ProfileFolders();
  if (folders.empty()) co_return;
  for (const auto& folder : folders) {
    {
      auto step = SendLogsAndDelete(folder);
      co_await step;
    }
    // DeleteFolder takes a profile id elsewhere, so the folder's path is cut down to its name
    // here.
    SyncLogFiles::DeleteFolder(SyncLogFiles::NameOf(folder));
    co_await Engine::NextFrame();
  }
  co_await Engine::NextFrame();
}

// ---- post-process ----

Engine::Routine DataSync::PostProcessRoutine(bool showLoadingPopup, std::function<void()> onComplete) {
  Log("Start PostProcess");
  if (showLoadingPopup) co_await ShowLoading();
  // Fetched after all decisions, so it shows their outcome. The same list drives the app data
  // upload and is passed to the store and the saver below.
  auto server = std::make_shared<std::vector<Profile>>();
  {
    auto step = FetchServerList(server);
    co_await step;
  }
  for (const auto& profile : *server) {
    auto data = SyncLogFiles::LoadAppData(profile.profId);
    // Most steps below need stored app data; a profile without any is passed over.
    if (!data) continue;
    // Sent as stored, with the session and account it was first written with.
    auto exchange = Post<embed_ProfileDataMergeLocalAck>(*data);
    {
      auto step = Await(exchange);
      co_await step;
    }
    if (!exchange->success) {
      Debug::LogError("embed_ProfileDataMergeLocalReq failed : " + exchange->response);
      // No answer means the data was not confirmed. The file is left alone and the routine waits
      // for the restart that follows OK.
      ShowDnsFailureMeesageBox();
      {
        auto step = WaitForRestart();
        co_await step;
      }
    }
    if (exchange->code != ErrCode::NONE) {
      // Shown, then passed over: the file goes all the same.
      Debug::LogError("embed_ProfileDataMergeLocalReq errCode : " + Engine::EnumName(exchange->code));
      {
        auto step = ShowMessageBoxPopup(RefusalText(*exchange));
        co_await step;
      }
    } else {
      Log("embed_ProfileDataMergeLocalReq accepted : " + exchange->response);
    }
    // Deleted right after its own answer rather than at the end, so a restart on a later profile
    // does not send this one again.
    SyncLogFiles::DeleteFile(SyncLogFiles::AppDataPath(profile.profId));
  }
  {
    // Runs after the app data upload, because it deletes the profile folders.
    auto step = SendAllLogsAndDelete();
    co_await step;
  }
  if (auto* store = ProfileManager::Instance()) store->SetProfileUpdate(*server);
  auto saved = std::make_shared<bool>(false);
  // The saver reports through a callback, and the overlay stays up and onComplete is held back
  // until it has finished.
  UserDataSaver::Save(server, [saved] { *saved = true; });
  {
    auto step = WaitFor(saved);
    co_await step;
  }
  // Hidden only if this routine showed it; otherwise an overlay put up by the caller is left to
  // the caller.
  if (showLoadingPopup) LoadingPopup::Hide();
  Log("Finished PostProcess");
  if (onComplete) onComplete();
  // Taken after onComplete returns, so the logged time includes the work done in that callback.
  float now = Engine::Time::realtimeSinceStartup();
  Log(Engine::Format("StartTime = {0}, EndTime = {1}, ElapsedTime = {2}", state->syncStartTime, now,
                     now - state->syncStartTime));
}

}  // namespace Common
