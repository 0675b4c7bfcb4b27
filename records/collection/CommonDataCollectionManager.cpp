/*
 * Turns learning events into stamped records and hands them to LearningRecordSink. The static
 * calls forward to the manager put in by SetInstance; without one they log a warning and the event
 * is lost. The base manager builds the older exercise and lesson records, the activity manager
 * builds activity records, and the app's manager also passes its database along. Stamps are read
 * when a record is logged, so account, profile and exercise are those of that moment. The open
 * visit kept here pairs UnitOpen with UnitClose, so that a visit gives at most one row of each.
 */
#include "records/collection/CommonDataCollectionManager.h"

#include <cmath>

#include "engine/debug/Debug.h"
#include "engine/device/DefineUtil.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/widgets/FreePenWriting.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"
#include "records/collection/HandedLaunch.h"
#include "records/collection/LearningRecordSink.h"
#include "records/collection/PageVisit.h"

namespace {

// Holds null until SetInstance is called. It shares ownership of the manager, while instance()
// gives out a plain pointer, so callers should fetch it anew and not keep it across a SetInstance.
Engine::PerWorld<std::shared_ptr<CommonDataCollectionManager>> installed;
// The app manager's database facade; it holds no state of its own.
Engine::PerWorld<VeskData::OfflineDataCollection> databaseFacade;

constexpr const char* kNoManager = "CommonDataCollectionManager instance is null!";

// The enumerator's own name goes into the records as event or button name, so renaming an
// enumerator changes the logged data.
template <class E>
std::string NameOf(E value) {
  return std::string(Engine::EnumName(value));
}

// Returns nothing, which lets callers warn and leave in one return statement.
void Warn(const std::string& line) { Debug::LogWarning(std::string(kNoManager) + " " + line); }

// The page visit whose open was reported and whose close was not yet: whose it is and of which
// page, as the records stamp it.
struct OpenVisit {
  // Both flags are false before the first open, so a close that comes without any open is still
  // sent, once.
  bool open = false;
  // Compared as a whole with CurrentVisitor(); a change of account, profile or content makes it
  // another visit.
  std::string visitor;
  // Its close was sent: a later close before the next open would close the visit again.
  bool closed = false;
};
Engine::PerWorld<OpenVisit> openVisit;

// The exercise an activity was handed at its launch, and the activity; stale once it is gone.
struct HandedExercise {
  // A copy, so it does not follow later changes to the caller's exercise.
  ExerciseInfo exercise;
  Engine::Ref<Engine::Object> activity;
};
Engine::PerWorld<HandedExercise> handedExercise;

// Builds the key from the same three values that Stamp writes as accId, profId and activityId. The
// line breaks keep the parts apart: without them, account 1 with profile 23 would equal account 12
// with profile 3.
std::string CurrentVisitor() {
  return CommonDataCollectionManager::AccID() + "\n" + CommonDataCollectionManager::ProfileID() + "\n" +
         HandedLaunch::StampedExercise().strContentID;
}

}  // namespace

// ---- installation ----

void CommonDataCollectionManager::SetInstance(std::shared_ptr<CommonDataCollectionManager> manager) {
  *installed = std::move(manager);
  // The keyword card of the writing board reports its spoken word as an audio event.
  *Common::FreePenWriting::KeywordView::audioPlayed = [](const std::string& keyword) {
    AudioPlayed(keyword);
  };
}

// Null when nothing is installed, so each caller has to check it.
CommonDataCollectionManager* CommonDataCollectionManager::instance() { return installed->get(); }

bool CommonDataCollectionManager::IsInitlize() { return instance() != nullptr; }

// ---- the facade ----

void HandedLaunch::Hand(const ExerciseInfo& exercise, Engine::Object* activity) {
  *handedExercise = {exercise, activity};
}

// The handed exercise wins as long as its activity exists. After that, or if nothing was handed,
// the stamp source's current exercise is used, so the same call can give another answer once the
// activity is gone.
ExerciseInfo HandedLaunch::StampedExercise() {
  if (handedExercise->activity) return handedExercise->exercise;
  return RecordStampSource::Current().ExerciseInfo();
}

void CommonDataCollectionManager::UnitOpen() {
  auto* m = instance();
  if (!m) return Warn("UnitOpen!");
  // Read before anything is sent and stored with the visit, since the stamping values may differ
  // by the time of the close.
  std::string visitor = CurrentVisitor();
  // A second open row of one visit would never be closed: the close finds only the later one.
  if (openVisit->open && openVisit->visitor == visitor) return;
  *openVisit = {true, std::move(visitor)};
  // Reached for a new visit, or for the same one after its close. If another visitor's visit was
  // still open, its state has just been replaced and no close is sent for it.
  m->DataCollectionUnitOpen();
}

// Does not check whose visit is open; CloseOpenVisit does that before it calls here. Without a
// manager the flags stay as they are.
void CommonDataCollectionManager::UnitClose(ButtonType type) {
  auto* m = instance();
  if (!m) return Warn(Engine::Format("UnitClose : [{0}]", NameOf(type)));
  // One close per visit: a page's own close after the scene change closed its visit, or a second
  // press of its button, would close it twice.
  if (openVisit->closed) return;
  // The flags change before the record is built, so a second close is dropped even if it arrives
  // during the sending.
  openVisit->open = false;
  openVisit->closed = true;
  m->DataCollectionUnitClose(type);
}

// Closes a visit on behalf of a page that may not have done so itself. It does nothing if no visit
// is open.
void PageVisit::CloseOpenVisit(CommonDataCollectionManager::ButtonType type) {
  if (!IsOpen()) return;
  // A close stamped with another activity would close nothing: that visit was left unrecorded.
  if (openVisit->visitor != CurrentVisitor()) {
    // No row is sent, yet the visit is marked closed, so that the page's own late UnitClose is
    // dropped too. The next UnitOpen clears the mark.
    openVisit->open = false;
    openVisit->closed = true;
    return;
  }
  CommonDataCollectionManager::UnitClose(type);
}

// Also false while no manager is installed, even if a visit was opened earlier, because its close
// could not be sent.
bool PageVisit::IsOpen() { return openVisit->open && CommonDataCollectionManager::instance(); }

// On the path without a manager the name goes into the warning, so the lost event can still be
// read in the log.
void CommonDataCollectionManager::AudioPlayed(const std::string& audioName) {
  if (auto* m = instance()) return m->DataCollectionAudioPlayed(audioName);
  Warn(Engine::Format("AudioPlayed : [{0}]", audioName));
}

void CommonDataCollectionManager::TextDisplayed(const std::string& text) {
  if (auto* m = instance()) return m->DataCollectionTextDisplayed(text);
  Warn(Engine::Format("TextDisplayed : [{0}]", text));
}

void CommonDataCollectionManager::GoalAchieved() {
  if (auto* m = instance()) return m->DataCollectionGoalAchieved();
  Warn("GoalAchieved!");
}

void CommonDataCollectionManager::LogRecord(const std::string& json) {
  if (auto* m = instance()) return m->DataCollectionLogRecord(json);
  Warn(json);
}

// A null request is ignored with or without a manager. The manager receives a copy, so the stamps
// never show up in the caller's request.
void CommonDataCollectionManager::LogRecord(const DataCollectionRhymeExerciseReq* req) {
  if (auto* m = instance()) {
    if (req) m->DataCollectionLogRecord(*req);
    return;
  }
  if (req) Warn(Engine::JsonUtility::ToJson(*req));
}

void CommonDataCollectionManager::LogRecord(const DataCollectionRhymeLessonReq* req) {
  if (auto* m = instance()) {
    if (req) m->DataCollectionLogRecord(*req);
    return;
  }
  if (req) Warn(Engine::JsonUtility::ToJson(*req));
}

void CommonDataCollectionManager::LogRecord(const DataCollectionCommonExerciseReq* req) {
  if (auto* m = instance()) {
    if (req) m->DataCollectionLogRecord(*req);
    return;
  }
  if (req) Warn(Engine::JsonUtility::ToJson(*req));
}

// Keeps two digits after the point, so 1.5 becomes 1.50.
std::string CommonDataCollectionManager::GetDecimalPoint(float value) {
  return Engine::Format("{0:N2}", value);
}

// ---- stamping values ----

std::optional<GlobalAccountIds> CommonDataCollectionManager::GlobalAccountInfo() {
  // Offline there is no account, even if the source still holds one; offline ids come from the
  // stored preferences instead.
  if (RecordStampSource::Current().IsOfflineMode()) return std::nullopt;
  return RecordStampSource::Current().GlobalAccountInfo();
}

// Offline the stored id is used, then the account's id, and last an id made from the device, so
// records from before a sign-in can still be told apart by device.
std::string CommonDataCollectionManager::AccID() {
  if (RecordStampSource::Current().IsOfflineMode())
    return ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_ACCID);
  if (auto account = GlobalAccountInfo()) return account->accountId;
  return Engine::Format("DEVICE_ID_{0}", Engine::Application::DeviceUniqueIdentifier());
}

// Unlike the account id there is no fallback to the device: online without an account the session
// is empty.
std::string CommonDataCollectionManager::SessioniD() {
  if (RecordStampSource::Current().IsOfflineMode())
    return ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_SESSIONID);
  if (auto account = GlobalAccountInfo()) return Engine::Format("V2_{0}", account->sessionId);
  return {};
}

std::string CommonDataCollectionManager::ProfileID() {
  if (RecordStampSource::Current().IsOfflineMode())
    return ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_PROFILEID);
  // A missing profile store gives an empty id here, while the rhyme exercise record is dropped in
  // that case.
  return RecordStampSource::Current().ProfileStore().value_or("");
}

// ---- the base manager: the older records, queued only ----

void CommonDataCollectionManager::DataCollectionLogRecord(DataCollectionRhymeExerciseReq req) {
  // Without a profile store the record is dropped.
  if (!RecordStampSource::Current().ProfileStore()) return;
  // Read once, so all the content fields below describe the same exercise.
  auto info = HandedLaunch::StampedExercise();
  StampIds(req);
  // The names cross over: contentId takes the exercise's id, and contentsMid takes the content's
  // id.
  req.contentId = info.exerciseID;
  req.contentsMid = info.contentID;
  req.contentTypeMid = info.exerciseType;
  double elapsed = Engine::Time::timeAsDouble() - RecordStampSource::Current().StartExeciseTime();
  // The time is in seconds and the record wants whole milliseconds: 12.3456 seconds become 12346.
  // Rounding avoids losing a millisecond to a fraction just below a whole number.
  req.playingDuration = static_cast<int64_t>(std::llround(elapsed * 1000.0));
  req.actionCompletionTimestamp = DefineUtil::GetCurrUnixTimeMilliseconds();
  req.appId = *CommonGlobalStateData::appIdentificationMid;
  req.exAppId = RecordStampSource::Current().HoplarkAppID();
  LearningRecordSink::Take(req);
}

// Is queued even without a profile store, unlike the exercise record, and carries no playing
// duration.
void CommonDataCollectionManager::DataCollectionLogRecord(DataCollectionRhymeLessonReq req) {
  auto info = HandedLaunch::StampedExercise();
  StampIds(req);
  req.exAppId = RecordStampSource::Current().HoplarkAppID();
  req.contentId = info.exerciseID;
  req.contentsMid = info.contentID;
  req.contentTypeMid = info.exerciseType;
  req.actionCompletionTimestamp = DefineUtil::GetCurrUnixTimeMilliseconds();
  LearningRecordSink::Take(req);
}

// Adds only ids, time, version and app; the event name and specificField have to be filled in
// before, as QueueCommonExercise does.
void CommonDataCollectionManager::DataCollectionLogRecord(DataCollectionCommonExerciseReq req) {
  StampIds(req);
  req.timestamp = DefineUtil::GetCurrUnixTimeMilliseconds();
  req.version = HandedLaunch::StampedExercise().masterdataVersion;
  req.appID = *CommonGlobalStateData::appIdentificationMid;
  req.exAppId = RecordStampSource::Current().HoplarkAppID();
  LearningRecordSink::Take(req);
}

void CommonDataCollectionManager::QueueCommonExercise(EventType type, const std::string& specificField) {
  DataCollectionCommonExerciseReq req;
  req.specificField = specificField;
  req.eventName = NameOf(type);
  DataCollectionLogRecord(std::move(req));
}

// The JSON is taken over as it is, neither parsed nor checked, so the caller answers for its form.
void CommonDataCollectionManager::DataCollectionLogRecord(const std::string& json) {
  QueueCommonExercise(EventType::action_response, json);
}

// The bare name is wrapped in a JSON object first, since specificField holds JSON for events that
// have details.
void CommonDataCollectionManager::DataCollectionAudioPlayed(const std::string& audioName) {
  QueueCommonExercise(EventType::audio_played,
                      Engine::JsonUtility::ToJson(AudioPlayedAdditionalData{audioName}));
}

void CommonDataCollectionManager::DataCollectionTextDisplayed(const std::string& text) {
  QueueCommonExercise(EventType::text_displayed,
                      Engine::JsonUtility::ToJson(TextDisplayedAddtionalData{text}));
}

// Sets specificField to an empty text, where the activity manager leaves the field untouched.
void CommonDataCollectionManager::DataCollectionUnitOpen() { QueueCommonExercise(EventType::unit_open, ""); }

// The button is stored by name, not by number, so reordering ButtonType does not alter what the
// records mean.
void CommonDataCollectionManager::DataCollectionUnitClose(ButtonType type) {
  QueueCommonExercise(EventType::unit_close,
                      Engine::JsonUtility::ToJson(UnitCloseAdditionalData{NameOf(type)}));
}

void CommonDataCollectionManager::DataCollectionGoalAchieved() {
  QueueCommonExercise(EventType::goal_achieved, "");
}

// ---- the activity manager: 5503 records ----

void ActivityDataCollectionManager::Build(EventType type, std::optional<std::string> specificField) {
  DataCollectionCommonActivityReq req;
  // Without a value the field keeps the default of the request type, which is how open and goal
  // events are sent.
  if (specificField) req.specificField = std::move(*specificField);
  req.eventName = NameOf(type);
  // Stamping is left to this call, so the event is given its ids and time here and not by the
  // callers of Build.
  DataCollectionLogRecord(std::move(req));
}

void ActivityDataCollectionManager::DataCollectionLogRecord(const std::string& json) {
  Build(EventType::action_response, json);
}

void ActivityDataCollectionManager::DataCollectionAudioPlayed(const std::string& audioName) {
  Build(EventType::audio_played, Engine::JsonUtility::ToJson(AudioPlayedAdditionalData{audioName}));
}

void ActivityDataCollectionManager::DataCollectionTextDisplayed(const std::string& text) {
  Build(EventType::text_displayed, Engine::JsonUtility::ToJson(TextDisplayedAddtionalData{text}));
}

void ActivityDataCollectionManager::DataCollectionUnitOpen() { Build(EventType::unit_open, std::nullopt); }

void ActivityDataCollectionManager::DataCollectionUnitClose(ButtonType type) {
  Build(EventType::unit_close, Engine::JsonUtility::ToJson(UnitCloseAdditionalData{NameOf(type)}));
}

void ActivityDataCollectionManager::DataCollectionGoalAchieved() {
  Build(EventType::goal_achieved, std::nullopt);
}

// Overwrites whatever the caller put into these fields and leaves the event name and specificField
// alone. Both the activity manager and the app's manager use it, so their records carry the same
// stamps.
void ActivityDataCollectionManager::Stamp(DataCollectionCommonActivityReq& req) {
  auto info = HandedLaunch::StampedExercise();
  req.accId = AccID();
  req.profId = ProfileID();
  req.sessionId = SessioniD();
  req.activityId = info.strContentID;
  // This is the time of logging in milliseconds; a time set by the caller is lost.
  req.timestamp = DefineUtil::GetCurrUnixTimeMilliseconds();
  req.version = info.masterdataVersion;
  req.appID = *CommonGlobalStateData::appIdentificationMid;
  req.exAppId = RecordStampSource::Current().HoplarkAppID();
}

void ActivityDataCollectionManager::DataCollectionLogRecord(DataCollectionCommonActivityReq req) {
  Stamp(req);
  // Null means that no database goes with the record; the app's manager passes its own at this
  // point.
  LearningRecordSink::Take(req, nullptr);
}

// The base manager does not queue activity records: it writes the record to the log as a warning
// and drops it.
void CommonDataCollectionManager::DataCollectionLogRecord(DataCollectionCommonActivityReq req) {
  Debug::LogWarning("ActivityDataCollectionManager instance is null!");
  Debug::LogWarning(Engine::JsonUtility::ToJson(req));
}

// Takes a request the caller has already filled, in contrast to Build. If the installed manager is
// the plain base one, the record ends up in the warning above.
void ActivityDataCollectionManager::LogRecord(const DataCollectionCommonActivityReq& req) {
  auto* m = instance();
  if (!m) {
    Debug::LogWarning(kNoManager);
    Debug::LogWarning(Engine::JsonUtility::ToJson(req));
    return;
  }
  m->DataCollectionLogRecord(req);
}

// ---- the app's manager ----

VeskData::OfflineDataCollection& DataCollectionManager::offlineDataColletion() { return *databaseFacade; }

void DataCollectionManager::DataCollectionLogRecord(DataCollectionCommonActivityReq req) {
  Stamp(req);
  // The only difference from the activity manager: the sink also receives the database facade of
  // the current world.
  LearningRecordSink::Take(req, &offlineDataColletion());
}
