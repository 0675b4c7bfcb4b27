#pragma once
// The application and its device: folders, product data, platform, language, device identity,
// opened addresses, the quit request and runtime permissions. Everything is set once by
// `Application::Configure` (the binary's options, or a test's temporary folders); until then the
// defaults apply. All operations are thread-safe.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Enum.h"

namespace Engine {

// Platform codes as the running player reports them. The app was made for phones, so the
// platform reports Android (11) unless the options say otherwise.
VESK_ENUM(RuntimePlatform, int, OSXEditor = 0, OSXPlayer = 1, WindowsPlayer = 2, WindowsEditor = 7,
          IPhonePlayer = 8, Android = 11, LinuxPlayer = 13, LinuxEditor = 16)

// The device's language as the engine numbers it (English 10, Korean 23, Vietnamese 39, ...).
VESK_ENUM(SystemLanguage, int, Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4,
          Catalan = 5, Chinese = 6, Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11,
          Faroese = 12, Finnish = 13, French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18,
          Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24,
          Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30,
          SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
          Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41,
          Unknown = 42)

// State of one runtime permission. `Ask`: not decided yet; a request shows the system's dialog.
VESK_ENUM(PermissionState, int, Ask = 0, Granted = 1, Denied = 2)

// One app-specific external files folder and the kind of storage it lives on.
struct ExternalFilesDir {
  std::string path;
  bool emulated = true;    // part of the primary storage
  bool removable = false;  // a card that can be taken out
};

// The version this build was made as.
std::string BuildVersion();

struct ApplicationOptions {
  // Root of the default folders; empty: $XDG_DATA_HOME/lumeno, else ~/.local/share/lumeno.
  std::string dataFolder;
  // Each empty one defaults to "<dataFolder>/files", "/cache" and "/keystore".
  std::string persistentDataPath;
  std::string temporaryCachePath;
  std::string keyStorePath;  // folder of the per-install keys (owner-only), apart from the data
  // None: one emulated, non-removable folder "<dataFolder>/external".
  std::optional<std::vector<ExternalFilesDir>> externalFilesDirs;

  std::string productName = "Lumeno";
  std::string version = BuildVersion();
  std::string identifier = "com.lumeno.app";
  RuntimePlatform platform = RuntimePlatform::Android;
  // None: from the locale variables (LC_ALL, LC_MESSAGES, LANG); "C" and "POSIX" give English.
  std::optional<SystemLanguage> systemLanguage;
  std::string deviceName;   // empty: the host name
  std::string deviceModel;  // empty: "<system> <machine>" as uname reports them
  // Answer for permissions that no script names. A desktop has no runtime permissions: granted.
  PermissionState defaultPermission = PermissionState::Granted;
};

class Application {
 public:
  // Applies the options, creates the folders (the persistent and key-store ones owner-only;
  // IOException when one cannot be made) and forgets
  // the script of permissions, the opened addresses, the quit request and the cached device id.
  // Stores bound to the folders (preferences, credentials) reload at their next use.
  static void Configure(const ApplicationOptions& options);

  static std::string PersistentDataPath();
  static std::string TemporaryCachePath();
  static std::string KeyStorePath();
  static std::vector<ExternalFilesDir> ExternalFilesDirs();

  static std::string ProductName();
  static std::string Version();
  static std::string Identifier();
  static RuntimePlatform Platform();
  static bool IsMobilePlatform();  // Android or iPhone
  static SystemLanguage GetSystemLanguage();

  // 32 lower-case hex digits, made at random on first use and kept in the persistent folder.
  static std::string DeviceUniqueIdentifier();
  static std::string DeviceName();
  static std::string DeviceModel();

  // Records the address (no browser is started); tests read the list.
  static void OpenURL(std::string_view url);
  static std::vector<std::string> OpenedURLs();

  // Asks the frame loop to end (AppLifecycle::RequestQuit); the binary exits with `exitCode`.
  // The first request's code stands.
  static void Quit(int exitCode = 0);
  static bool IsQuitRequested();
  static int ExitCode();

  // Never the editor, always playing; tests may set either. Both are per world.
  static bool isEditor();
  static void SetIsEditor(bool editor);
  static bool isPlaying();
  static void SetIsPlaying(bool playing);
  // An editor's pause request: counted (there is no editor to pause), nothing else.
  static void RequestEditorPause();
  static int EditorPauseRequests();

  // Changes at each Configure, so that stores bound to the old folders know to reload.
  static std::uint64_t Generation();
};

// Runtime permissions by their platform names; scripted under test.
class Permission {
 public:
  static constexpr std::string_view Camera = "android.permission.CAMERA";
  static constexpr std::string_view Microphone = "android.permission.RECORD_AUDIO";
  static constexpr std::string_view ExternalStorageRead = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr std::string_view ExternalStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";

  static bool HasUserAuthorizedPermission(std::string_view name);
  // Shows the system's dialog unless the permission is granted; the user's scripted answer
  // becomes the state (a refused permission can be asked again).
  static void RequestUserPermission(std::string_view name);

  // Test script: the state of `name` and what the user answers when the dialog shows.
  // Unscripted permissions start in the options' default state, answered by granting.
  static void Script(std::string_view name, PermissionState state, bool grantWhenAsked);
  static PermissionState State(std::string_view name);
  // Number of dialogs shown for `name` since Configure.
  static int DialogCount(std::string_view name);
};

}  // namespace Engine
