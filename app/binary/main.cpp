// The lumeno binary: parses the options and runs the frame loop from the first scene.
#include <sys/stat.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "activities/talk_keyword/tap_an_fennix/TapanFennixScene.h"
#include "app/binary/SubsystemWiring.h"
#include "app/loading/LoadingManager.h"
#include "app/root/AppManager.h"
#include "app/scenes/AppScenes.h"
#include "app/tools/TouchScript.h"
#include "content/offline/DownloadWholeAssetbundlesLoadingManger.h"
#include "engine/components/ShadowCreator.h"
#include "engine/device/MediaPlugin.h"
#include "engine/devtools/DebugLogManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/flow/LessonFlow.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/Microphone.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/PhotoGallery.h"
#include "platform/input/EventSystem.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/CaptureDevices.h"
#include "platform/window/DesktopPhotos.h"
#include "platform/window/SoundOutput.h"
#include "platform/window/Window.h"
#include "records/collection/LessonEventsBridge.h"
#include "web/WebServiceSettings.h"

namespace {

// The files below `folder` written since `since`, in path order.
std::vector<std::string> SavedSince(const std::string& folder, std::filesystem::file_time_type since) {
  std::vector<std::string> saved;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file(error) && it->last_write_time(error) >= since)
      saved.push_back(it->path().string());
  std::sort(saved.begin(), saved.end());
  return saved;
}

// The signal that asked the run to end (SIGINT or SIGTERM), 0 while none has.
volatile std::sig_atomic_t quitSignal = 0;

void OnQuitSignal(int signal) { quitSignal = signal; }

// SIGINT and SIGTERM end the frame loop, so the quit is delivered and the stores are saved as at
// any quit. A second one ends the process at once. Installed before the window, so SDL keeps it.
void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

Engine::LogLevel ParseLevel(const std::string& level) {
  if (level == "info") return Engine::LogLevel::Info;
  if (level == "error") return Engine::LogLevel::Error;
  if (level == "none") return Engine::LogLevel::None;
  return Engine::LogLevel::Warning;
}

// Why an input file named on the command line cannot be read, or empty when it can: only a
// regular file of at most `maxBytes` is read (a FIFO would wait for ever, a device never ends).
std::string InputFileProblem(const std::string& path, std::uint64_t maxBytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "'" + path + "' cannot be read: " + std::strerror(errno);
  if (!S_ISREG(info.st_mode)) return "'" + path + "' is not a regular file";
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
    return "'" + path + "' is larger than " + std::to_string(maxBytes) + " bytes";
  return {};
}

constexpr std::uint64_t kMaxTouchScriptBytes = 1ULL << 20;
constexpr std::uint64_t kMaxMicrophoneBytes = 64ULL << 20;
constexpr std::uint64_t kMaxSettingsBytes = 1ULL << 20;

// What the command line asks of the run.
struct CommandLine {
  std::string data, untilScene, logLevel = "warning", screenshot, microphoneWav, versionUri,
                                dataCollectionUri, cdnListUri, caFile, contentSettings, touchScript;
  std::string tapAnFennix = "renewed";
  bool headless = false, realtime = false, window = false, sound = false;
  int frames = -1;
  SubsystemWiring::Options wiring;
};

// The command line's options, or none when the process ends here with `exitCode`: the help, an
// option it does not take, or an input file that cannot be read.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode) {
  CLI::App cli{"Lumeno: the children's English-learning app, run on the embedded default."};
  CommandLine options;
  cli.add_option("--data", options.data, "Data folder (saved files, preferences, downloads)");
  auto* headlessFlag =
      cli.add_flag("--headless", options.headless, "Virtual clock, frames as fast as possible (default)");
  cli.add_flag("--realtime", options.realtime, "Real time at the target frame rate")->excludes(headlessFlag);
  cli.add_option("--frames", options.frames, "Stop after this many frames")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()));
  cli.add_option("--version-uri", options.versionUri,
                 "The version service's address (none: the embedded default)");
  cli.add_option("--data-collection-uri", options.dataCollectionUri,
                 "The data-collection endpoint used before a region");
  cli.add_option("--cdn-list-uri", options.cdnListUri, "The content-server list's address");
  cli.add_option("--speech-uri", options.wiring.speechServiceUri,
                 "The speech-score service's base address (none: recordings are not uploaded)");
  cli.add_option("--speech-socket-uri", options.wiring.speechSocketUri,
                 "The streaming speech recognizer (ws:// or wss://)");
  cli.add_option("--report-service-uri", options.wiring.reportServiceUri,
                 "The handwriting and report service's address");
  cli.add_option("--ca-file", options.caFile,
                 "A PEM file of certificates to trust besides the system's (services with a certificate of "
                 "their own)")
      ->check(CLI::ExistingFile);
  cli.add_option("--content-settings", options.contentSettings,
                 "The content-bundle settings to build in: a JSON file of the settings asset (none: the "
                 "built-in ones)")
      ->check(CLI::ExistingFile);
  cli.add_option("--until-scene", options.untilScene, "Stop once this scene is entered");
  cli.add_option("--screenshot", options.screenshot, "Write a PNG of the screen at the end of the run");
  cli.add_option(
         "--microphone", options.microphoneWav,
         "A WAV, Ogg or MP3 file the microphone hears (looped), in place of the desktop's microphones")
      ->check(CLI::ExistingFile);
  cli.add_flag("--window", options.window,
               "Show the app in a window that takes the mouse and Escape (real time unless --headless)");
  cli.add_flag(
      "--sound", options.sound,
      "Play the app's sound on the sound device and hear the desktop's microphones (real time unless "
      "--headless)");
  cli.add_option("--touch-script", options.touchScript,
                 "A text file of taps and drags on named objects, one a line: <frame> tap <object> | "
                 "<frame> drag <object> <dx> <dy> | <frame> type <object> <text> | <frame> wait <object> | "
                 "<frame> quit; with --window also as the desktop's own events: <frame> click <object> | "
                 "<frame> text <text> | <frame> key <Backspace|Tab|Return|KeypadEnter|Escape>")
      ->check(CLI::ExistingFile);
  cli.add_option("--log-level", options.logLevel, "Console log level")
      ->check(CLI::IsMember({"info", "warning", "error", "none"}));
  cli.add_option("--tap-an-fennix", options.tapAnFennix, "Which version the tap-the-character scenes hold")
      ->check(CLI::IsMember({"renewed", "earlier"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    exitCode = cli.exit(e);
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "%s\n%s", e.what(), cli.help().c_str());
    exitCode = 2;
    return std::nullopt;
  }
  for (auto [option, path, maxBytes] :
       {std::tuple{"touch script", &options.touchScript, kMaxTouchScriptBytes},
        std::tuple{"microphone", &options.microphoneWav, kMaxMicrophoneBytes},
        std::tuple{"CA file", &options.caFile, kMaxSettingsBytes},
        std::tuple{"content settings", &options.contentSettings, kMaxSettingsBytes}}) {
    if (path->empty()) continue;
    if (std::string problem = InputFileProblem(*path, maxBytes); !problem.empty()) {
      std::fprintf(stderr, "lumeno: %s: %s\n", option, problem.c_str());
      exitCode = 1;
      return std::nullopt;
    }
  }
  return options;
}

// The process before its first scene: the log, the data folder, the phone's plug-ins, the
// microphone's file, the services' certificates and the content settings. False when one of them
// fails (with the message written).
bool ConfigureProcess(const CommandLine& options) {
  Engine::Log::SetConsoleLevel(ParseLevel(options.logLevel));
  TapanFennix::SetVariant(options.tapAnFennix == "earlier" ? TapanFennix::Variant::Earlier
                                                           : TapanFennix::Variant::Renewed);
  try {
    Engine::ApplicationOptions app;
    app.dataFolder = options.data;
    Engine::Application::Configure(app);
  } catch (const Engine::IOException& e) {
    std::fprintf(stderr, "lumeno: %s\n", e.what());
    return false;
  }
  // Saved pictures go where the user keeps pictures; without that folder, to the default one.
  try {
    Engine::PhotoGallery::SetRoot(Engine::PhotoGallery::UserPicturesFolder());
  } catch (const std::filesystem::filesystem_error& e) {
    Engine::Log::Write(Engine::LogType::Warning, std::string("Pictures folder: ") + e.what());
  }

  // The phone's plug-ins answer through the stand-in; the media plug-in registers itself at load.
  Engine::AndroidStandIn::Install();
  VeskMedia::Android::MediaPlugin::RegisterThisImplementation();
  // Templates that scenes load by path: the log viewer and the characters' drop shadow.
  DebugViewer::RegisterTemplate();
  ShadowCreator::RegisterTemplate();

  if (!options.microphoneWav.empty()) {
    try {
      Engine::Microphone::SetDevices(
          {{"File", 16000, 48000, Engine::ClipCaptureSource::FromFile(options.microphoneWav, true)}});
    } catch (const Engine::Exception& e) {
      std::fprintf(stderr, "lumeno: microphone: %s\n", e.what());
      return false;
    }
  }

  // The services' own certificate, for every HTTPS request of the run.
  if (!options.caFile.empty()) {
    try {
      Engine::WebRequest::SetExtraCaFile(options.caFile);
      Engine::HttpTransfer::SetExtraCaFile(options.caFile);
    } catch (const Engine::Exception& e) {
      std::fprintf(stderr, "lumeno: CA file: %s\n", e.what());
      return false;
    }
  }
  // Settings given on the command line stand in for the built-in settings asset.
  if (!options.contentSettings.empty()) {
    Engine::Resources::Register(
        "AssetbundleSettings",
        std::make_shared<Engine::TextAsset>("AssetbundleSettings",
                                            Engine::Files::ReadAllText(options.contentSettings)));
    if (!CommonGlobalStateData::assetbundleSettings()) {
      std::fprintf(stderr, "lumeno: content settings: '%s' is not the settings asset's JSON\n",
                   options.contentSettings.c_str());
      return false;
    }
  }
  return true;
}

// The services' addresses, the scenes and the subsystems wired, and the first scene loaded.
void StartApp(const CommandLine& options) {
  // Without a service address the app runs on its embedded default: no message server, the
  // master data packaged with the app.
  bool online = !options.versionUri.empty();
  if (online)
    WebServiceSettings::Configure(
        {options.versionUri, options.dataCollectionUri, options.cdnListUri, /*allowPlainHttp=*/false});
  AppScenes::Root().useWebServer = online;
  AppScenes::Root().useWebMasterData = online;
  AppScenes::Root().forceOffline = !online;
  AppScenes::Register();
  Lessons::LessonFlow::Install();
  LessonEventsBridge::Connect();
  // Accounts, profiles, records, content and speech with their service addresses; content
  // bundles only with a service to fetch them from.
  SubsystemWiring::Options wiring = options.wiring;
  wiring.contentBundles = online;
  SubsystemWiring::WireSubsystems(wiring);
  AssetBundleManager::DownloadWholeAssetbundlesLoadingManger::TerminalBar() = true;
  // Activity scenes replace the placeholders of their names.
  SubsystemWiring::RegisterActivityScenes();
  Engine::SceneManager::sceneLoaded().Connect([](Engine::Scene scene, Engine::LoadSceneMode) {
    std::printf("scene: %s\n", scene.name().c_str());
    std::fflush(stdout);
  });
  InstallQuitSignals();
  Engine::SceneManager::LoadScene(0);
}

// What a person meets of the desktop: the window with its photo chooser, the speaker and the
// microphones.
struct Desktop {
  std::unique_ptr<Engine::Window> shown;
  std::shared_ptr<Engine::DesktopPhotos> photos;
  std::shared_ptr<Engine::SoundOutput> speaker;
};

// False when the window cannot be opened (with the message written).
bool OpenDesktop(const CommandLine& options, Desktop& desktop) {
  if (options.window) {
    try {
      desktop.shown = std::make_unique<Engine::Window>();
      std::printf("window: %dx%d, renderer: %s\n", desktop.shown->size().x, desktop.shown->size().y,
                  desktop.shown->renderer().c_str());
    } catch (const Engine::Exception& e) {
      std::fprintf(stderr, "lumeno: %s\n", e.what());
      return false;
    }
  }
  // At the window the phone's album and camera are the desktop's file chooser, the files dropped
  // on the window and the camera.
  if (desktop.shown) {
    Engine::DesktopPhotoOptions photoOptions;
    photoOptions.outputFolder = std::filesystem::path(Engine::Application::TemporaryCachePath()) / "Photos";
    auto photos = std::make_shared<Engine::DesktopPhotos>(std::move(photoOptions));
    desktop.photos = photos;
    Engine::PhotoGallery::SetSource(photos);
    desktop.shown->SetDropHandler([photos](const std::string& path) { photos->Drop(path); });
  }
  desktop.speaker = options.sound ? Engine::SoundOutput::Open() : nullptr;
  if (desktop.speaker) Engine::AudioSystem::SetOutput(desktop.speaker);
  // With sound on, the desktop's capture devices are the microphone (unless a file stands in).
  if (options.sound && options.microphoneWav.empty()) Engine::CaptureDevices::Install();
  return true;
}

// Plays the touch script of `path` in `script`, where it stays for the run (its frame hook holds
// the script's address). False when it does not parse (with the message written).
bool PlayTouchScript(const std::string& path, Engine::Window* window, std::optional<TouchScript>& script) {
  std::string error;
  try {
    script = TouchScript::Parse(Engine::Files::ReadAllText(path), error);
  } catch (const Engine::Exception& e) {
    error = e.what();
  }
  if (!script) {
    std::fprintf(stderr, "lumeno: touch script: %s\n", error.c_str());
    return false;
  }
  // With a window, the script's clicks, typing and keys are the desktop's own events.
  if (window) {
    script->SetDesktop({[window](Engine::Vector2 at) { window->PushClick(at); },
                        [window](const std::string& text) { window->PushText(text); },
                        [window](Engine::KeyCode key) { window->PushKey(key); }});
  }
  script->Play([](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  return true;
}

// The end of the run: the stores saved as at a quit, the devices closed, the screenshot written
// and what the run wrote listed. The process's exit code.
int FinishRun(const std::string& screenshot, Desktop& desktop, std::filesystem::file_time_type started) {
  // What the run wrote: the stores are flushed first, as at a quit.
  if (auto* app = AppManager::Instance()) app->SaveForShutdown();
  Engine::AudioSystem::SetOutput(nullptr);
  Engine::Microphone::SetDevices({});
  desktop.speaker.reset();
  desktop.shown.reset();
  // A chooser still open is closed.
  Engine::PhotoGallery::SetSource(nullptr);
  desktop.photos.reset();
  if (!screenshot.empty()) {
    try {
      // Written here rather than through CaptureScreenshot, which only logs a failure.
      Engine::Files::WriteAllBytes(screenshot,
                                   Engine::ScreenCapture::CaptureScreenshotAsTexture()->EncodeToPNG());
      std::printf("saved: %s\n", screenshot.c_str());
    } catch (const Engine::Exception& e) {
      std::fprintf(stderr, "lumeno: screenshot: %s\n", e.what());
      return 1;
    }
  }
  for (const auto& file : SavedSince(Engine::Application::PersistentDataPath(), started))
    std::printf("saved: %s\n", file.c_str());
  return Engine::Application::ExitCode();
}

// The run from the first scene to the end of the frame loop; the process's exit code.
int Run(const CommandLine& options, std::filesystem::file_time_type started) {
  if (!ConfigureProcess(options)) return 1;
  StartApp(options);

  // A person watches and listens in real time; --headless keeps the virtual clock (tests).
  bool realtime = options.realtime || ((options.window || options.sound) && !options.headless);
  Desktop desktop;
  if (!OpenDesktop(options, desktop)) return 1;
  std::optional<TouchScript> script;
  if (!options.touchScript.empty() && !PlayTouchScript(options.touchScript, desktop.shown.get(), script))
    return 1;
  // The loading scene's bar, as a bar on the terminal whenever it moves.
  int shownPercent = -1;
  Engine::ScopedHook loadingBar(Engine::FramePhase::LateUpdate, [&shownPercent] {
    Engine::DrawActivity::Quiet();
    auto progress = LoadingManager::CurrentProgress();
    int percent = progress ? static_cast<int>(*progress * 100.0f + 0.5f) : -1;
    if (percent == shownPercent) return;
    shownPercent = percent;
    if (percent < 0) return;
    std::string bar(static_cast<size_t>(percent / 5), '#');
    bar.resize(20, ' ');
    std::printf("loading: [%s] %d%%\n", bar.c_str(), percent);
    std::fflush(stdout);
  });

  // On the virtual clock a service's answer could come "late" only because frames run faster
  // than real time: while a web request is out, no frame passes in less than its real length,
  // so that the app's time-outs are never shorter than they would be on the phone.
  std::optional<Engine::ScopedHook> realTimeWhileRequesting;
  if (!realtime)
    realTimeWhileRequesting.emplace(Engine::FramePhase::LateUpdate, [] {
      Engine::DrawActivity::Quiet();
      if (Engine::WebRequest::InFlightCount() == 0) return;
      std::this_thread::sleep_for(std::chrono::duration<float>(Engine::Time::unscaledDeltaTime()));
    });

  Engine::RunOptions run;
  run.realtime = realtime;
  run.maxFrames = options.frames;
  run.untilScene = options.untilScene;
  run.stopWhen = [] { return quitSignal != 0 || Engine::Application::IsQuitRequested(); };
  Engine::Runtime::Run(run);
  if (quitSignal != 0) {
    std::printf("quit: %s\n", quitSignal == SIGINT ? "SIGINT" : "SIGTERM");
    std::fflush(stdout);
  }
  return FinishRun(options.screenshot, desktop, started);
}

}  // namespace

int main(int argc, char** argv) {
  // Everything the run writes, the first start's copies included, is listed as saved at its end.
  auto started = std::filesystem::file_time_type::clock::now();
  int exitCode = 0;
  std::optional<CommandLine> options = ParseCommandLine(argc, argv, exitCode);
  if (!options) return exitCode;
  return Run(*options, started);
}
