/*
 * Holds the install's folders and device data for the process, and what the app did for each
 * world, behind one mutex. Configure replaces the install and raises the generation; the folder
 * and device getters go through ConfiguredLocked, which applies default options if nobody
 * configured before. Helpers ending in Locked expect the caller to hold the mutex, which isn't
 * recursive, so code that takes it again must run after it is released. Configure also installs
 * the frame hooks that poll reachability and preferences and renew the lifecycle subscriptions in
 * each world. Permissions are answered from scripts kept in the world's record.
 */
#include "platform/device/Application.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/device/Reachability.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/Runtime.h"

namespace Engine {

std::string BuildVersion() { return LUMENO_VERSION; }

namespace {

struct PermissionScript {
  PermissionState state = PermissionState::Ask;
  bool grantWhenAsked = true;
  int dialogs = 0;
};

// The install: its folders and the device, as Configure set them. They belong to the process, not
// to a world: the binary configures once from its command line, and a test's install (set up
// before its fixture resets the world) must hold through that reset.
struct AppState {
  bool configured = false;
  ApplicationOptions options;
  std::string persistent, cache, keyStore;
  std::vector<ExternalFilesDir> external;
  SystemLanguage language = SystemLanguage::English;
  // The id stays empty until it is first asked for. Configure empties it again, so the id is then
  // read from the new persistent folder.
  std::string deviceName, deviceModel, deviceId;
};

// What the app did in this world: the addresses it opened, its permission dialogs, its quit.
struct RunState {
  std::vector<std::string> openedUrls;
  std::map<std::string, PermissionScript, std::less<>> permissions;
  bool quitRequested = false;
  int exitCode = 0;
  bool isEditor = false, isPlaying = true;
  int editorPauseRequests = 0;
  bool subscribed = false;  // to the lifecycle events of this world
};

std::mutex mutex;  // guards both
// Atomic because Generation reads it after letting go of the mutex.
std::atomic<std::uint64_t> generation{0};

AppState& State() {
  static AppState state;
  return state;
}

PerWorld<RunState> run;

// Any thread may ask; callers hold `mutex`.
std::shared_ptr<RunState> RunLocked() { return run.Share(); }

// An unset variable and an empty one look the same to callers.
std::string EnvText(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Tries XDG_DATA_HOME, HOME, the password database and at last the working directory. A relative
// XDG_DATA_HOME is ignored, as the XDG rules ask. HOME=/home/a gives /home/a/.local/share/lumeno.
std::string DefaultDataFolder() {
  std::string xdg = EnvText("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return xdg + "/lumeno";
  std::string home = EnvText("HOME");
  if (home.empty()) {
    if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
  }
  if (home.empty()) home = ".";
  return home + "/.local/share/lumeno";
}

// Splits a locale such as "pt_BR.UTF-8" into code "pt" and region "BR". The region matters only
// for Chinese: "zh_TW" is Traditional, while "zh_CN" and plain "zh" are Simplified. A code missing
// from the table, such as "ga", gives Unknown, not English.
SystemLanguage LanguageFromLocale(std::string locale) {
  // The rfind at position 0 is a prefix test; it catches forms like "C.UTF-8".
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0)
    return SystemLanguage::English;
  std::string code = locale.substr(0, locale.find_first_of("_.@"));
  std::string region = locale.find('_') == std::string::npos ? "" : locale.substr(locale.find('_') + 1, 2);
  // Taken as unsigned char because tolower is undefined for negative values.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  if (code == "zh")
    return region == "TW" || region == "HK" || region == "MO" ? SystemLanguage::ChineseTraditional
                                                              : SystemLanguage::ChineseSimplified;
  static const std::map<std::string, SystemLanguage> codes = {
      {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
      {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
      {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
      {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
      {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
      {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
      {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
      {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
      {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
      {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
      {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
      {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
      {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
      {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
      {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
      {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
      {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
      {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
      {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
      {"vi", SystemLanguage::Vietnamese},
  };
  auto it = codes.find(code);
  return it == codes.end() ? SystemLanguage::Unknown : it->second;
}

SystemLanguage LanguageFromEnvironment() {
  // This is the POSIX order of precedence. The first variable that isn't empty decides, even if
  // its language turns out to be Unknown.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = EnvText(name);
    if (!value.empty()) return LanguageFromLocale(value);
  }
  return SystemLanguage::English;
}

void MakeFolder(const std::string& path, bool ownerOnly) {
  Files::CreateDirectory(path);
  // Also applies to a folder that already existed, so its permissions are narrowed to 0700 as
  // well.
  if (ownerOnly && chmod(path.c_str(), 0700) != 0)
    throw IOException("Could not restrict the folder to its owner: " + path);
}

void ApplyLocked(AppState& s, const ApplicationOptions& options) {
  std::string root = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
  // Everything is prepared in `next` and moved into place only after the last folder is made. If
  // MakeFolder throws, the previous install, the run record and the generation are unchanged,
  // though folders made so far stay on disk.
  AppState next;
  next.options = options;
  next.persistent = options.persistentDataPath.empty() ? root + "/files" : options.persistentDataPath;
  next.cache = options.temporaryCachePath.empty() ? root + "/cache" : options.temporaryCachePath;
  next.keyStore = options.keyStorePath.empty() ? root + "/keystore" : options.keyStorePath;
  // An empty list counts as given and means no external folders at all; only an absent one gets
  // the default.
  next.external = options.externalFilesDirs
                      ? *options.externalFilesDirs
                      : std::vector<ExternalFilesDir>{{root + "/external", true, false}};
  next.language = options.systemLanguage ? *options.systemLanguage : LanguageFromEnvironment();
  next.deviceName = options.deviceName;
  if (next.deviceName.empty()) {
    // Zeroed and passed one byte short, so the name is terminated even if gethostname cuts it off.
    char host[256] = {};
    next.deviceName = gethostname(host, sizeof host - 1) == 0 && host[0] ? host : "localhost";
  }
  next.deviceModel = options.deviceModel;
  if (next.deviceModel.empty()) {
    utsname info{};
    // Gives, for example, "Linux x86_64".
    next.deviceModel = uname(&info) == 0 ? std::string(info.sysname) + " " + info.machine : "Linux";
  }
  // Every folder holds the child's things (preferences, credentials, records, downloads): owner
  // only. The data root too, when the app makes it; a folder the user named is left as it is.
  bool usesRoot = options.persistentDataPath.empty() || options.temporaryCachePath.empty() ||
                  options.keyStorePath.empty() || !options.externalFilesDirs;
  // If all four locations are given, the root isn't used and isn't created. An existing root keeps
  // its permissions.
  if (usesRoot && !Files::Exists(root)) MakeFolder(root, true);
  MakeFolder(next.persistent, true);
  MakeFolder(next.cache, true);
  MakeFolder(next.keyStore, true);
  for (const auto& dir : next.external) MakeFolder(dir.path, true);
  next.configured = true;
  s = std::move(next);
  // A new install starts its run afresh; the subscriptions of this world stay.
  auto r = RunLocked();
  // Were the flag lost, the next frame would connect the handlers a second time and each pause
  // would save twice.
  bool subscribed = r->subscribed;
  *r = RunState{};
  r->subscribed = subscribed;
  // Raised last, so whoever sees the new number also finds the new folders. The first install is
  // number 1.
  ++generation;
}

// The first getter may therefore create the default folders, and may throw IOException when that
// fails. The frame hooks aren't installed on this path; that is left to Configure.
AppState& ConfiguredLocked() {
  AppState& s = State();
  if (!s.configured) ApplyLocked(s, ApplicationOptions{});
  return s;
}

// The form DeviceUniqueIdentifier writes. It is strict: a trailing newline makes 33 characters,
// and the file is rejected.
bool IsDeviceId(const std::string& text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// Reachability is read fresh before each frame's updates; pending preferences are written at
// the end of the frame, when the app pauses and when it quits. The frame hooks serve the install
// and outlive a world reset; event subscriptions do not, so they are made again at the first
// frame of each world.
void SubscribeToLifecycle() {
  {
    // Testing and setting the flag under one lock lets only one caller connect. The lock ends
    // before Connect, so no lifecycle code runs while the mutex is held.
    std::lock_guard lock(mutex);
    auto r = RunLocked();
    if (r->subscribed) return;
    r->subscribed = true;
  }
  AppLifecycle::pauseChanged().Connect([](bool paused) {
    if (paused) Preferences::Save();
  });
  AppLifecycle::quitting().Connect([] { Preferences::Save(); });
}

void InstallFrameHooks() {
  // Once per process: frame hooks outlive world resets, like the install they serve.
  static bool installed = false;
  // Off the main thread this returns without setting the flag, so a later Configure on the main
  // thread can still install the hooks.
  if (installed || !Runtime::IsMainThread()) return;
  installed = true;
  SubscribeToLifecycle();
  Runtime::AddHook(FramePhase::PreUpdate, [] {
    // Returns at the flag in most frames; in the first frame of a new world the flag is false and
    // the handlers are connected again.
    SubscribeToLifecycle();
    NetworkReachability before = Reachability::InternetReachability();
    Reachability::Poll();
    // Quiet is called only if the poll left the answer as it was; a change in reachability skips
    // it.
    if (Reachability::InternetReachability() == before) DrawActivity::Quiet();
  });
  Runtime::AddHook(FramePhase::EndOfFrame, [] {
    Preferences::Poll();
    DrawActivity::Quiet();
  });
}

}  // namespace

void Application::Configure(const ApplicationOptions& options) {
  {
    std::lock_guard lock(mutex);
    ApplyLocked(State(), options);
  }
  // Must follow the unlock, since SubscribeToLifecycle takes the same mutex.
  InstallFrameHooks();
}

std::string Application::PersistentDataPath() {
  std::lock_guard lock(mutex);
  // Returned by value, like the other getters, so the caller keeps no reference into state that a
  // Configure on another thread may replace.
  return ConfiguredLocked().persistent;
}

std::string Application::TemporaryCachePath() {
  std::lock_guard lock(mutex);
  return ConfiguredLocked().cache;
}

std::string Application::KeyStorePath() {
  std::lock_guard lock(mutex);
  return ConfiguredLocked().keyStore;
}

std::vector<ExternalFilesDir> Application::ExternalFilesDirs() {
  std::lock_guard lock(mutex);
  return ConfiguredLocked().external;
}

std::string Application::ProductName() {
  std::lock_guard lock(mutex);
  return ConfiguredLocked().options.productName;
}

std::string Application::Version() {
  std::lock_guard lock(mutex);
  return ConfiguredLocked().options.version;
}

std::string Application::Identifier() {
  std::lock_guard lock(mutex);
  return ConfiguredLocked().options.identifier;
}

RuntimePlatform Application::Platform() {
  std::lock_guard lock(mutex);
  return ConfiguredLocked().options.platform;
}

bool Application::IsMobilePlatform() {
  // Platform takes the mutex itself, so it must not be held here.
  RuntimePlatform platform = Platform();
  return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

SystemLanguage Application::GetSystemLanguage() {
  std::lock_guard lock(mutex);
  return ConfiguredLocked().language;
}

// Looks in memory, then in the id file, then makes a new id. The mutex is held throughout, so two
// threads asking for the first time get the same id.
std::string Application::DeviceUniqueIdentifier() {
  std::lock_guard lock(mutex);
  AppState& s = ConfiguredLocked();
  if (!s.deviceId.empty()) return s.deviceId;
  std::string path = s.persistent + "/.device-id";
  if (Files::FileExists(path)) {
    try {
      std::string text = Files::ReadAllText(path);
      if (IsDeviceId(text)) return s.deviceId = text;
      Log::Error("The device id file " + path + " is not valid; a new id is made.");
    } catch (const std::exception& e) {
      Log::Exception(e, "Application.DeviceUniqueIdentifier");
    }
    // Reached when the file is malformed or couldn't be read; it is put aside before the new id
    // takes its path.
    Files::KeepAside(path);
  }
  // Has to come out in the form IsDeviceId accepts, or the next run would reject the file and
  // change the id.
  std::string id = Guid::NewGuid().ToString("N");
  try {
    Files::ReplaceAtomically(path, id);
  } catch (const std::exception& e) {
    // The id still holds for this run; the next run makes another.
    Log::Exception(e, "Application.DeviceUniqueIdentifier");
  }
  return s.deviceId = id;
}

std::string Application::DeviceName() {
  std::lock_guard lock(mutex);
  return ConfiguredLocked().deviceName;
}

std::string Application::DeviceModel() {
  std::lock_guard lock(mutex);
  return ConfiguredLocked().deviceModel;
}

void Application::OpenURL(std::string_view url) {
  std::lock_guard lock(mutex);
  // Goes first because applying the defaults resets the run record; done later, it would wipe the
  // address just added.
  ConfiguredLocked();
  RunLocked()->openedUrls.emplace_back(url);
}

std::vector<std::string> Application::OpenedURLs() {
  std::lock_guard lock(mutex);
  ConfiguredLocked();
  return RunLocked()->openedUrls;
}

bool Application::isEditor() {
  std::lock_guard lock(mutex);
  return RunLocked()->isEditor;
}
void Application::SetIsEditor(bool editor) {
  std::lock_guard lock(mutex);
  // Lasts until a Configure or a new world brings a fresh run record, which sets it back to false.
  RunLocked()->isEditor = editor;
}
bool Application::isPlaying() {
  std::lock_guard lock(mutex);
  return RunLocked()->isPlaying;
}
void Application::SetIsPlaying(bool playing) {
  std::lock_guard lock(mutex);
  RunLocked()->isPlaying = playing;
}
void Application::RequestEditorPause() {
  std::lock_guard lock(mutex);
  ++RunLocked()->editorPauseRequests;
}
int Application::EditorPauseRequests() {
  std::lock_guard lock(mutex);
  return RunLocked()->editorPauseRequests;
}

void Application::Quit(int exitCode) {
  {
    std::lock_guard lock(mutex);
    ConfiguredLocked();
    auto r = RunLocked();
    // A repeated request changes nothing: after Quit(3), Quit(0) leaves the exit code at 3.
    if (r->quitRequested) return;
    r->quitRequested = true;
    r->exitCode = exitCode;
  }
  // From another thread only the flag and code are recorded, and IsQuitRequested reports them.
  if (Runtime::IsMainThread()) AppLifecycle::RequestQuit();
}

bool Application::IsQuitRequested() {
  {
    std::lock_guard lock(mutex);
    ConfiguredLocked();
    if (RunLocked()->quitRequested) return true;
  }
  // Also covers a quit asked of AppLifecycle directly, which never set the flag above. Other
  // threads see only the flag.
  return Runtime::IsMainThread() && AppLifecycle::quitRequested();
}

int Application::ExitCode() {
  std::lock_guard lock(mutex);
  ConfiguredLocked();
  return RunLocked()->exitCode;
}

std::uint64_t Application::Generation() {
  {
    std::lock_guard lock(mutex);
    // Applying the defaults first means no caller is told 0 and then sees the number move because
    // a getter configured the install.
    ConfiguredLocked();
  }
  return generation.load();
}

namespace {

PermissionScript& ScriptLocked(RunState& r, std::string_view name) {
  // Comes before the lookup because it may reset `r` in place, which would invalidate an iterator
  // found earlier.
  AppState& s = ConfiguredLocked();
  auto it = r.permissions.find(name);
  if (it == r.permissions.end()) {
    PermissionScript script;
    script.state = s.options.defaultPermission;
    // The reference returned below stays valid as more names are added, since map nodes don't
    // move.
    it = r.permissions.emplace(std::string(name), script).first;
  }
  return it->second;
}

}  // namespace

bool Permission::HasUserAuthorizedPermission(std::string_view name) {
  std::lock_guard lock(mutex);
  auto r = RunLocked();
  return ScriptLocked(*r, name).state == PermissionState::Granted;
}

// A granted permission returns without a dialog. Otherwise each request counts one: from Ask with
// grantWhenAsked false, the first gives Denied and a count of 1, the second Denied again and a
// count of 2.
void Permission::RequestUserPermission(std::string_view name) {
  std::lock_guard lock(mutex);
  auto r = RunLocked();
  PermissionScript& script = ScriptLocked(*r, name);
  if (script.state == PermissionState::Granted) return;
  ++script.dialogs;
  script.state = script.grantWhenAsked ? PermissionState::Granted : PermissionState::Denied;
}

// Leaves the dialog count alone, so a test can change the answer midway and go on counting.
void Permission::Script(std::string_view name, PermissionState state, bool grantWhenAsked) {
  std::lock_guard lock(mutex);
  auto r = RunLocked();
  PermissionScript& script = ScriptLocked(*r, name);
  script.state = state;
  script.grantWhenAsked = grantWhenAsked;
}

PermissionState Permission::State(std::string_view name) {
  std::lock_guard lock(mutex);
  auto r = RunLocked();
  return ScriptLocked(*r, name).state;
}

int Permission::DialogCount(std::string_view name) {
  std::lock_guard lock(mutex);
  auto r = RunLocked();
  // A name not seen before gets an entry in the default state and answers 0.
  return ScriptLocked(*r, name).dialogs;
}

}  // namespace Engine
