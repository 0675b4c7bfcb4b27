/*
 * Gives the app one static entry point to the learning records on the device. A state held per
 * world keeps the file path, the seed texts, the database object and the interpreter. Path and
 * texts are read before the first scene, or on first use if that comes earlier; the database is
 * opened when something first asks for it, and the interpreter is then bound to it. Events go
 * through the interpreter, and their success is judged by the database's count of failed writes.
 * The queries and schedule changes are passed on to the database object, apart from two that throw
 * because they are not computed here.
 */
#include "records/database/OfflineDataCollection.h"

#include <SQLiteCpp/Database.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <mutex>

#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"
#include "records/database/InterpretJson.h"
#include "records/database/SharedDataManager.h"

namespace VeskData {

namespace {

struct State {
  // Set by MainThreadInitialization and tested by Ready, so path and texts are not loaded again
  // for each call.
  bool initialized = false;
  // Worked out once and kept, so the database is opened where the folders stood at initialization,
  // even if a card is inserted or removed before the first use.
  std::string path;
  // None means that the asset was not found, which later gives a null seed. An asset with empty
  // text is still a seed.
  OptText programWordsCSV, programOrderCSV, subprogramOrderCSV, activityTypeOrderCSV, keywordIPACSV,
      phonemesCSV, Trace_ActivitiesCSV;
  // The interpreter refers to the database object: it goes first.
  std::unique_ptr<SharedDataManager> _singleton;
  std::unique_ptr<InterpretJson> _interpreter;
  // Members are destroyed in reverse order, which already fits; the explicit reset keeps the order
  // right even if the two fields change places.
  ~State() { _interpreter.reset(); }
};
Engine::PerWorld<State> state;

OptText LoadText(const char* name) {
  auto asset = Resources::Load<Engine::TextAsset>(name);
  if (!asset) return std::nullopt;
  return asset->text();
}

// Linked with the facade, the seed assets are read before the first scene of every world.
const bool startupInstalled = (OfflineDataCollection::InstallStartupHook(), true);

// Covers calls that come before the start-up hook has run: they do the initialization themselves.
// Code that needs the path or the texts has to get the state through here, not from `state`
// directly.
State& Ready() {
  if (!state->initialized) OfflineDataCollection::MainThreadInitialization();
  return *state;
}

}  // namespace

// Running it again refreshes the path and the texts but leaves a database that is already open
// untouched. GetPath may rename an old database file, so this has to come before the opening.
void OfflineDataCollection::MainThreadInitialization() {
  State& s = *state;
  // Set before the loading, so a missing asset is not asked for again on each call; its text
  // simply stays none.
  s.initialized = true;
  s.path = GetPath();
  s.programWordsCSV = LoadText("programWords");
  s.programOrderCSV = LoadText("order_program");
  s.subprogramOrderCSV = LoadText("order_subprogram");
  s.activityTypeOrderCSV = LoadText("order_activity_type");
  s.keywordIPACSV = LoadText("keywordsIPA");
  s.phonemesCSV = LoadText("phonemes");
  s.Trace_ActivitiesCSV = LoadText("Trace_Activities");
}

void OfflineDataCollection::InstallStartupHook() {
  // Process-wide: start-up load hooks outlive world resets, so the hook goes in once per process.
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Runtime::AddLoadHook(Engine::LoadPhase::BeforeFirstScene,
                                 &OfflineDataCollection::MainThreadInitialization);
  });
}

// Asks without causing anything: it goes through neither Ready nor SharedData, so no database file
// is opened or made just to answer.
bool OfflineDataCollection::HasSharedData() { return state.Exists() && state->_singleton != nullptr; }

namespace {

// SQLite's own check of every page and index; a file that is no database fails it too. Opened
// for writing: the journal a killed write left is rolled back first, as any open would.
// What the check of an existing file found. Only a file SQLite calls damaged or foreign is
// damaged; one it could not read for another reason (locked past the wait, no access) is left
// where it is, since moving it aside would hide the child's whole history.
enum class FileCheck { Sound, Damaged, Unreadable };

// `why` is filled for Unreadable alone, where the caller needs the reason for its log line. The
// verdict comes either from the result of the check or from the error that stopped it.
FileCheck CheckFile(const std::string& path, std::string& why) {
  try {
    // Without the create flag, a file that has vanished in the meantime gives an error instead of
    // an empty new database that would pass the check. The timeout lets another connection finish
    // its write first.
    SQLite::Database db(path, SQLite::OPEN_READWRITE, SharedDataManager::kBusyTimeoutMs);
    // SQLite answers with the single row "ok" when it finds nothing wrong and with descriptions of
    // the problems otherwise, so reading the first row is enough.
    return db.execAndGet("PRAGMA quick_check").getString() == "ok" ? FileCheck::Sound : FileCheck::Damaged;
  } catch (const SQLite::Exception& e) {
    // Heavy damage or a foreign file can stop the check with an error before it gives a row. These
    // two codes therefore count as damage too; other codes, such as a lock, say nothing about the
    // contents.
    if (e.getErrorCode() == SQLITE_CORRUPT || e.getErrorCode() == SQLITE_NOTADB) return FileCheck::Damaged;
    why = e.what();
  } catch (const std::exception& e) {
    why = e.what();
  }
  return FileCheck::Unreadable;
}

// The database file is the child's history: owner-only from its first byte, so that the journal
// and WAL files SQLite makes beside it (which take its mode) are owner-only too.
void MakeOwnerOnly(const std::string& path) {
  // The file is opened without truncation and nothing is written, so existing records stay. SQLite
  // takes an empty file as a new database, which allows creating it here first. The mode given to
  // open applies to a new file only; fchmod sets it on an older one as well. O_NOFOLLOW refuses a
  // link as the last part of the path, and O_NONBLOCK keeps a FIFO from hanging the call. If the
  // open fails, the mode is left as it is and the caller goes on.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd >= 0) {
    ::fchmod(fd, 0600);
    ::close(fd);
  }
}

// Goes from the kind of file to its soundness, then to its mode, and opens it last. Whichever way
// is taken, `seeds` is called once, right when the database object is made, so the loaders are not
// built before they are needed.
std::unique_ptr<SharedDataManager> OpenDatabase(const std::string& path,
                                                const std::function<SharedDataManager::Seeds()>& seeds) {
  struct stat info {};
  // A FIFO or device in the file's place would hang or feed SQLite garbage: nothing is kept then.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    Engine::Log::Error("The learning-records database '" + path +
                       "' is not a regular file; learning records are not kept in this run.");
    // An in-memory database keeps queries and writes working for callers, but its contents go when
    // the object does.
    return std::make_unique<SharedDataManager>(":memory:", seeds());
  }
  bool existed = ::access(path.c_str(), F_OK) == 0;
  std::string why;
  // A missing file counts as sound: there is nothing to check, and CheckFile, which does not
  // create files, would report it as unreadable.
  const FileCheck check = existed ? CheckFile(path, why) : FileCheck::Sound;
  if (check == FileCheck::Unreadable)
    Engine::Log::Error("The learning-records database '" + path + "' could not be checked (" + why +
                       "); it is opened as it is.");
  if (check == FileCheck::Damaged) {
    std::string aside = Engine::Files::KeepAside(path);
    // The side files must go along with their database. A journal or WAL left beside the new file
    // could be taken by SQLite as belonging to it and be played into it. They also get the
    // matching name, "-wal" after the new path, so that the kept copy can still be opened with its
    // last writes.
    for (const char* side : {"-journal", "-wal", "-shm"}) {
      if (!aside.empty() && Engine::Files::FileExists(path + side))
        Engine::Files::Move(path + side, aside + side, true);
    }
    Engine::Log::Error(
        "The learning-records database '" + path + "' is damaged; " +
        (aside.empty() ? std::string("it could not be moved aside") : "it is kept as '" + aside + "'") +
        " and a new one is made.");
    // The damaged file is still in its place, so opening the path would mean working on it; this
    // run uses memory instead and leaves the file alone.
    if (aside.empty()) return std::make_unique<SharedDataManager>(":memory:", seeds());
  }
  // Has to come before SQLite opens the path: SQLite would otherwise create the file with its own
  // default mode, and the side files would copy that.
  MakeOwnerOnly(path);
  return std::make_unique<SharedDataManager>(path, seeds());
}

}  // namespace

// The first call in a world opens the database and later ones return the same object. The
// reference is good until the state of that world is destroyed, so it should not be kept beyond
// it.
SharedDataManager& OfflineDataCollection::SharedData() {
  State& s = Ready();
  if (!s._singleton) {
    // A missing asset becomes a null seed, while a present one gets a loader even when its text is
    // empty. The database object can thus tell the two apart.
    auto csv = [](const OptText& text) -> Seed {
      if (!text) return nullptr;
      return std::make_shared<CSVLoader>(text);
    };
    // Captures the state by reference, which is fine because OpenDatabase calls it before
    // returning and does not keep it.
    auto seeds = [&] {
      SharedDataManager::Seeds seeds;
      seeds.programWords = csv(s.programWordsCSV);
      // The one seed that does not come from a text read at initialization.
      seeds.activityWords = std::make_shared<ActivityWordsLoader>();
      seeds.programOrder = csv(s.programOrderCSV);
      seeds.subprogramOrder = csv(s.subprogramOrderCSV);
      seeds.activityTypeOrder = csv(s.activityTypeOrderCSV);
      seeds.ipa = csv(s.keywordIPACSV);
      seeds.phonemes = csv(s.phonemesCSV);
      seeds.traceTypes = csv(s.Trace_ActivitiesCSV);
      return seeds;
    };
    // SQLite creates a missing file but not a missing folder, so the folder has to exist before
    // the opening.
    Engine::Files::CreateDirectory(std::filesystem::path(s.path).parent_path());
    s._singleton = OpenDatabase(s.path, seeds);
  }
  return *s._singleton;
}

InterpretJson& OfflineDataCollection::Interpreter() {
  State& s = Ready();
  // SharedData opens the database if need be, so the interpreter cannot exist without the object
  // it refers to. That object is not replaced while the state lives, which keeps the reference
  // valid.
  if (!s._interpreter) s._interpreter = std::make_unique<InterpretJson>(SharedData());
  return *s._interpreter;
}

// Order of preference: fixed storage that is not emulated, a removable card, emulated fixed
// storage, emulated removable storage, then the app's own folder. A device that lists emulated
// fixed storage first and a real card second therefore gets the card. Changing this order would
// make existing installations look for their records in another folder.
std::string OfflineDataCollection::AndroidSharedDirectory() {
  std::optional<Engine::ExternalFilesDir> removableCard, emulatedFixed, emulatedRemovable;
  for (const auto& dir : Engine::Application::ExternalFilesDirs()) {
    Debug::LogFormat("{0}, {1}, {2}", dir.emulated, dir.removable, dir.path);
    // The best kind ends the search at once, so the first such folder wins. For the other kinds
    // the last one listed wins, because each match overwrites the one before.
    if (!dir.emulated && !dir.removable) {
      Debug::Log("Not Emulated, Not Removable");
      return std::filesystem::absolute(dir.path).string();
    }
    // Not emulated means removable at this point, since the fixed case has already returned.
    if (!dir.emulated)
      removableCard = dir;
    else if (!dir.removable)
      emulatedFixed = dir;
    else
      emulatedRemovable = dir;
  }
  if (removableCard) {
    Debug::Log("Not Emulated, Removable");
    return std::filesystem::absolute(removableCard->path).string();
  }
  if (emulatedFixed) {
    Debug::Log("Emulated, Not Removable");
    return std::filesystem::absolute(emulatedFixed->path).string();
  }
  if (emulatedRemovable) {
    Debug::Log("Emulated, Removable");
    return std::filesystem::absolute(emulatedRemovable->path).string();
  }
  // A device without external folders keeps the file in the app's own folder.
  return Engine::Application::PersistentDataPath();
}

std::string OfflineDataCollection::GetDirectory() { return AndroidSharedDirectory(); }

// Not a pure getter: it may rename the database file of the old name. That happens only while no
// file of the new name exists, so newer records are not overwritten; if both exist, the old one
// stays where it is. The new name is returned in either case.
std::string OfflineDataCollection::GetPath() {
  std::filesystem::path dir = AndroidSharedDirectory();
  auto oldFile = dir / kOldFileName, newFile = dir / kFileName;
  if (Engine::Files::FileExists(oldFile) && !Engine::Files::FileExists(newFile))
    Engine::Files::Move(oldFile, newFile);
  return newFile.string();
}

// An event is done when every row it gave was written; a skipped event (no learning event, or
// not readable) writes nothing and fails nothing.
bool OfflineDataCollection::LogEvent(const std::string& json) {
  // Fetched first, so that the opening of the database, with any failures it counts, lies before
  // the snapshot and is not blamed on this event.
  auto& db = SharedData();
  // Some logging calls, such as LogUnitOpen, return nothing, so a failed write shows up in this
  // counter alone. If it stands at 4 before the event and at 5 after it, the answer is false even
  // when the interpreter reported success.
  std::uint64_t failures = db.FailedWrites();
  bool written = Interpreter().parse_json(json);
  return written && db.FailedWrites() == failures;
}

// Same bookkeeping as for the JSON text, but the record is read directly, without being turned
// into text and parsed again.
bool OfflineDataCollection::LogEvent(const DataCollectionCommonActivityReq& record) {
  auto& db = SharedData();
  std::uint64_t failures = db.FailedWrites();
  bool written = Interpreter().InterpretRecord(record);
  return written && db.FailedWrites() == failures;
}

// From here on the calls go to the database object. The first of them in a world opens the
// database, and creates the file if there is none, even when it merely asks a question.
void OfflineDataCollection::DBCopy(const std::string& path) { SharedData().DBCopy(path); }

std::pair<OptTime, OptTime> OfflineDataCollection::GetDateRange(const OptText& profileId,
                                                                const OptText& userId) {
  return SharedData().GetDateRange(profileId, userId);
}

Engine::TimeSpan OfflineDataCollection::GetTimeSpent(const OptText& profileId, const OptText& userId,
                                                     const OptText& program, OptTime from, OptTime until,
                                                     std::optional<Engine::TimeSpan> maximumEventDuration) {
  return SharedData().GetTimeSpent(profileId, userId, program, from, until, maximumEventDuration);
}

// Hands on std::nullopt as the program. The word counts below have the same pair of forms, so a
// change to one form needs a look at its twin.
Engine::TimeSpan OfflineDataCollection::GetTimeSpent(const OptText& profileId, const OptText& userId,
                                                     OptTime from, OptTime until,
                                                     std::optional<Engine::TimeSpan> maximumEventDuration) {
  return SharedData().GetTimeSpent(profileId, userId, std::nullopt, from, until, maximumEventDuration);
}

int32_t OfflineDataCollection::GetWordsRecallCount(const OptText& profileId, const OptText& userId,
                                                   const OptText& program, OptTime from, OptTime until) {
  return SharedData().GetWordsRecallCount(profileId, userId, program, from, until);
}

int32_t OfflineDataCollection::GetWordsRecallCount(const OptText& profileId, const OptText& userId,
                                                   OptTime from, OptTime until) {
  return SharedData().GetWordsRecallCount(profileId, userId, std::nullopt, from, until);
}

int32_t OfflineDataCollection::GetWordsMemorizedCount(const OptText& profileId, const OptText& userId,
                                                      const OptText& program, OptTime from, OptTime until) {
  return SharedData().GetWordsMemorizedCount(profileId, userId, program, from, until);
}

int32_t OfflineDataCollection::GetWordsMemorizedCount(const OptText& profileId, const OptText& userId,
                                                      OptTime from, OptTime until) {
  return SharedData().GetWordsMemorizedCount(profileId, userId, std::nullopt, from, until);
}

int32_t OfflineDataCollection::GetWordsExposedCount(const OptText& profileId, const OptText& userId,
                                                    const OptText& program, OptTime from, OptTime until) {
  return SharedData().GetWordsExposedCount(profileId, userId, program, from, until);
}

int32_t OfflineDataCollection::GetWordsExposedCount(const OptText& profileId, const OptText& userId,
                                                    OptTime from, OptTime until) {
  return SharedData().GetWordsExposedCount(profileId, userId, std::nullopt, from, until);
}

std::vector<ProgramStatistics> OfflineDataCollection::GetProgramStatistics(const OptText& profileId,
                                                                           const OptText& userId,
                                                                           OptTime from, OptTime until) {
  return SharedData().GetProgramStatistics(profileId, userId, from, until);
}

// Program and subprogram come before the profile here, unlike in the neighbouring calls. All four
// are OptText, so swapped arguments would still compile.
std::vector<WordStatistics> OfflineDataCollection::GetWordsStatisticsByProgram(
    const OptText& programName, const OptText& subprogram, std::optional<int32_t> lessonNumber,
    const OptText& profileId, const OptText& userId, OptTime from, OptTime until) {
  return SharedData().GetWordsStatisticsByProgram(programName, subprogram, lessonNumber, profileId, userId,
                                                  from, until);
}

std::vector<ProgramCompletion> OfflineDataCollection::GetProgramCompletion(const OptText& profileId,
                                                                           const OptText& userId,
                                                                           OptTime from, OptTime until) {
  return SharedData().GetProgramCompletion(profileId, userId, from, until);
}

std::vector<KeywordDurationPoint> OfflineDataCollection::GetVocabularyDurationGraph(
    const OptText& profileId) {
  return SharedData().GetVocabularyDurationGraph(profileId);
}

std::vector<int32_t> OfflineDataCollection::GetVocabularyDurationGraphBinned(
    const OptText& profileId, int32_t numberOfBins, std::optional<Engine::TimeSpan> timeSpan,
    bool cumulative) {
  return SharedData().GetVocabularyDurationGraphBinned(profileId, numberOfBins, timeSpan, cumulative);
}

ReportCard OfflineDataCollection::GetReportCard(const OptText& profileId, OptTime from, OptTime until) {
  return SharedData().GetReportCard(profileId, from, until);
}

ProjectionCard OfflineDataCollection::GetProjectionCard(const OptText& profileId, OptTime from,
                                                        OptTime until) {
  return SharedData().GetProjectionCard(profileId, from, until);
}

// Throws before touching the database, whatever the arguments are, so a caller must be ready for
// the exception. GetSpeechStatistics does the same.
std::vector<Category> OfflineDataCollection::GetProgramHierarchy(const OptText&, const OptText&) {
  throw Engine::NotImplementedException("GetProgramHierarchy is not computed on the device.");
}

// Reteach words live in the user schedule of the database object. The list form and the
// single-word form have matching removals below, which take the same profile and keywords.
void OfflineDataCollection::AddReteachToSchedule(const OptText& profileId,
                                                 const std::vector<std::string>& keywords) {
  SharedData().AddUserSchedule(profileId, keywords);
}

void OfflineDataCollection::AddReteachToSchedule(const OptText& profileId, const std::string& keyword) {
  SharedData().AddUserSchedule(profileId, keyword);
}

void OfflineDataCollection::RemoveFromSchedule(const OptText& profileId,
                                               const std::vector<std::string>& keywords) {
  SharedData().RemoveUserSchedule(profileId, keywords);
}

void OfflineDataCollection::RemoveFromSchedule(const OptText& profileId, const std::string& keyword) {
  SharedData().RemoveUserSchedule(profileId, keyword);
}

// Goes under another name in the database object, GetPhonemeStatistics; search for that one when
// following the call.
Engine::OrderedMap<std::string, PhonicsStatistics> OfflineDataCollection::GetPhonicsStatistics(
    const OptText& profileId, OptTime from, OptTime until) {
  return SharedData().GetPhonemeStatistics(profileId, from, until);
}

Engine::OrderedMap<std::string, HandwritingStatistics> OfflineDataCollection::GetHandwritingStatistics(
    const OptText& profileId, OptTime from, OptTime until) {
  return SharedData().GetHandwritingStatistics(profileId, from, until);
}

Engine::OrderedMap<std::string, SpeechStatistics> OfflineDataCollection::GetSpeechStatistics(const OptText&,
                                                                                             OptTime,
                                                                                             OptTime) {
  throw Engine::NotImplementedException("GetSpeechStatistics is not computed on the device.");
}

// The result may be none, so a caller has to test it before using it as an id.
OptText OfflineDataCollection::GetSuggestedActivityId(const OptText& profileId) {
  return SharedData().GetSuggestedActivityId(profileId);
}

std::vector<ProgramScores> OfflineDataCollection::GetProgramScores(const OptText& profileId, OptTime from,
                                                                   OptTime until) {
  return SharedData().GetProgramScores(profileId, from, until);
}

// This facade call takes no user id: std::nullopt goes in right after the profile. The two calls
// below do the same.
InfoMap OfflineDataCollection::GetLatestActivityInfo(const OptText& profileId, OptTime until) {
  return SharedData().GetLatestActivityInfo(profileId, std::nullopt, until);
}

std::vector<ActivityTypes> OfflineDataCollection::GetActivityTypeCountWithTimestamps(const OptText& profileId,
                                                                                     OptTime from,
                                                                                     OptTime until) {
  return SharedData().GetActivityTypeCountWithTimestamps(profileId, std::nullopt, from, until);
}

std::pair<int32_t, Engine::DateTime> OfflineDataCollection::GetWordsExposedCountWithLatestTimestamp(
    const OptText& profileId, const OptText& program, OptTime from, OptTime until) {
  return SharedData().GetWordsExposedCountWithLatestTimestamp(profileId, std::nullopt, program, from, until);
}

}  // namespace VeskData
