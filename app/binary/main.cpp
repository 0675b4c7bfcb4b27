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
#include "content/bundles/ContentSettings.h"
#include "content/offline/DownloadWholeAssetbundlesLoadingManger.h"
#include "engine/components/ShadowCreator.h"
#include "engine/device/MediaPlugin.h"
#include "engine/devtools/DebugLogManager.h"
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

}  // namespace

int main(int argc, char** argv) {
  // Everything the run writes, the first start's copies included, is listed as saved at its end.
  auto started = std::filesystem::file_time_type::clock::now();
  CLI::App cli{"Lumeno: the children's English-learning app, run on the embedded default."};
  std::string data, untilScene, logLevel = "warning", screenshot, microphoneWav, versionUri,
                                dataCollectionUri, cdnListUri;
  bool headless = false, realtime = false, window = false, sound = false;
  int frames = -1;
  cli.add_option("--data", data, "Data folder (saved files, preferences, downloads)");
  auto* headlessFlag =
      cli.add_flag("--headless", headless, "Virtual clock, frames as fast as possible (default)");
  cli.add_flag("--realtime", realtime, "Real time at the target frame rate")->excludes(headlessFlag);
  cli.add_option("--frames", frames, "Stop after this many frames")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()));
  cli.add_option("--version-uri", versionUri, "The version service's address (none: the embedded default)");
  cli.add_option("--data-collection-uri", dataCollectionUri,
                 "The data-collection endpoint used before a region");
  cli.add_option("--cdn-list-uri", cdnListUri, "The content-server list's address");
  SubsystemWiring::Options wiring;
  cli.add_option("--speech-uri", wiring.speechServiceUri,
                 "The speech-score service's base address (none: recordings are not uploaded)");
  cli.add_option("--speech-socket-uri", wiring.speechSocketUri,
                 "The streaming speech recognizer (ws:// or wss://)");
  cli.add_option("--report-service-uri", wiring.reportServiceUri,
                 "The handwriting and report service's address");
  std::string caFile, contentSettings;
  cli.add_option("--ca-file", caFile,
                 "A PEM file of certificates to trust besides the system's (services with a certificate of "
                 "their own)")
      ->check(CLI::ExistingFile);
  cli.add_option("--content-settings", contentSettings,
                 "The content-bundle settings to build in: a JSON file of the settings asset (none: the "
                 "built-in ones)")
      ->check(CLI::ExistingFile);
  cli.add_option("--until-scene", untilScene, "Stop once this scene is entered");
  cli.add_option("--screenshot", screenshot, "Write a PNG of the screen at the end of the run");
  cli.add_option(
         "--microphone", microphoneWav,
         "A WAV, Ogg or MP3 file the microphone hears (looped), in place of the desktop's microphones")
      ->check(CLI::ExistingFile);
  cli.add_flag("--window", window,
               "Show the app in a window that takes the mouse and Escape (real time unless --headless)");
  cli.add_flag(
      "--sound", sound,
      "Play the app's sound on the sound device and hear the desktop's microphones (real time unless "
      "--headless)");
  std::string touchScript;
  cli.add_option("--touch-script", touchScript,
                 "A text file of taps and drags on named objects, one a line: <frame> tap <object> | "
                 "<frame> drag <object> <dx> <dy> | <frame> type <object> <text> | <frame> wait <object> | "
                 "<frame> quit; with --window also as the desktop's own events: <frame> click <object> | "
                 "<frame> text <text> | <frame> key <Backspace|Tab|Return|KeypadEnter|Escape>")
      ->check(CLI::ExistingFile);
  cli.add_option("--log-level", logLevel, "Console log level")
      ->check(CLI::IsMember({"info", "warning", "error", "none"}));
  std::string tapAnFennix = "renewed";
  cli.add_option("--tap-an-fennix", tapAnFennix, "Which version the tap-the-character scenes hold")
      ->check(CLI::IsMember({"renewed", "earlier"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "%s\n%s", e.what(), cli.help().c_str());
    return 2;
  }
  for (auto [option, path, maxBytes] :
       {std::tuple{"touch script", &touchScript, kMaxTouchScriptBytes},
        std::tuple{"microphone", &microphoneWav, kMaxMicrophoneBytes},
        std::tuple{"CA file", &caFile, kMaxSettingsBytes},
        std::tuple{"content settings", &contentSettings, kMaxSettingsBytes}}) {
    if (path->empty()) continue;
    if (std::string problem = InputFileProblem(*path, maxBytes); !problem.empty()) {
      std::fprintf(stderr, "lumeno: %s: %s\n", option, problem.c_str());
      return 1;
    }
  }
  Engine::Log::SetConsoleLevel(ParseLevel(logLevel));
  TapanFennix::SetVariant(tapAnFennix == "earlier" ? TapanFennix::Variant::Earlier
                                                   : TapanFennix::Variant::Renewed);
  try {
    Engine::ApplicationOptions app;
    app.dataFolder = data;
    Engine::Application::Configure(app);
  } catch (const Engine::IOException& e) {
    std::fprintf(stderr, "lumeno: %s\n", e.what());
    return 1;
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

  if (!microphoneWav.empty()) {
    try {
      Engine::Microphone::SetDevices(
          {{"File", 16000, 48000, Engine::ClipCaptureSource::FromFile(microphoneWav, true)}});
    } catch (const Engine::Exception& e) {
      std::fprintf(stderr, "lumeno: microphone: %s\n", e.what());
      return 1;
    }
  }

  // The services' own certificate, for every HTTPS request of the run.
  if (!caFile.empty()) {
    try {
      Engine::WebRequest::SetExtraCaFile(caFile);
      Engine::HttpTransfer::SetExtraCaFile(caFile);
    } catch (const Engine::Exception& e) {
      std::fprintf(stderr, "lumeno: CA file: %s\n", e.what());
      return 1;
    }
  }
  // Settings given on the command line stand in for the built-in settings asset.
  if (!contentSettings.empty()) {
    Engine::Resources::Register("AssetbundleSettings",
                                std::make_shared<Engine::TextAsset>(
                                    "AssetbundleSettings", Engine::Files::ReadAllText(contentSettings)));
    if (!AssetBundleManager::ContentSettings::BuiltIn()) {
      std::fprintf(stderr, "lumeno: content settings: '%s' is not the settings asset's JSON\n",
                   contentSettings.c_str());
      return 1;
    }
  }

  // Without a service address the app runs on its embedded default: no message server, the
  // master data packaged with the app.
  bool online = !versionUri.empty();
  if (online)
    WebServiceSettings::Configure({versionUri, dataCollectionUri, cdnListUri, /*allowPlainHttp=*/false});
  AppScenes::Root().useWebServer = online;
  AppScenes::Root().useWebMasterData = online;
  AppScenes::Root().forceOffline = !online;
  AppScenes::Register();
  Lessons::LessonFlow::Install();
  LessonEventsBridge::Connect();
  // Accounts, profiles, records, content and speech with their service addresses; content
  // bundles only with a service to fetch them from.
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

  // A person watches and listens in real time; --headless keeps the virtual clock (tests).
  if ((window || sound) && !headless) realtime = true;
  std::unique_ptr<Engine::Window> shown;
  if (window) {
    try {
      shown = std::make_unique<Engine::Window>();
      std::printf("window: %dx%d, renderer: %s\n", shown->size().x, shown->size().y,
                  shown->renderer().c_str());
    } catch (const Engine::Exception& e) {
      std::fprintf(stderr, "lumeno: %s\n", e.what());
      return 1;
    }
  }
  // At the window the phone's album and camera are the desktop's file chooser, the files dropped
  // on the window and the camera.
  std::shared_ptr<Engine::DesktopPhotos> photos;
  if (shown) {
    Engine::DesktopPhotoOptions photoOptions;
    photoOptions.outputFolder = std::filesystem::path(Engine::Application::TemporaryCachePath()) / "Photos";
    photos = std::make_shared<Engine::DesktopPhotos>(std::move(photoOptions));
    Engine::PhotoGallery::SetSource(photos);
    shown->SetDropHandler([photos](const std::string& path) { photos->Drop(path); });
  }
  std::shared_ptr<Engine::SoundOutput> speaker = sound ? Engine::SoundOutput::Open() : nullptr;
  if (speaker) Engine::AudioSystem::SetOutput(speaker);
  // With sound on, the desktop's capture devices are the microphone (unless a file stands in).
  if (sound && microphoneWav.empty()) Engine::CaptureDevices::Install();

  std::optional<TouchScript> script;
  if (!touchScript.empty()) {
    std::string error;
    try {
      script = TouchScript::Parse(Engine::Files::ReadAllText(touchScript), error);
    } catch (const Engine::Exception& e) {
      error = e.what();
    }
    if (!script) {
      std::fprintf(stderr, "lumeno: touch script: %s\n", error.c_str());
      return 1;
    }
    // With a window, the script's clicks, typing and keys are the desktop's own events.
    if (shown) {
      Engine::Window* window = shown.get();
      script->SetDesktop({[window](Engine::Vector2 at) { window->PushClick(at); },
                          [window](const std::string& text) { window->PushText(text); },
                          [window](Engine::KeyCode key) { window->PushKey(key); }});
    }
    script->Play([](const std::string& line) {
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    });
  }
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

  Engine::RunOptions options;
  options.realtime = realtime;
  options.maxFrames = frames;
  options.untilScene = untilScene;
  options.stopWhen = [] { return quitSignal != 0 || Engine::Application::IsQuitRequested(); };
  Engine::Runtime::Run(options);
  if (quitSignal != 0) {
    std::printf("quit: %s\n", quitSignal == SIGINT ? "SIGINT" : "SIGTERM");
    std::fflush(stdout);
  }
  // What the run wrote: the stores are flushed first, as at a quit.
  if (auto* app = AppManager::Instance()) app->SaveForShutdown();
  Engine::AudioSystem::SetOutput(nullptr);
  Engine::Microphone::SetDevices({});
  speaker.reset();
  shown.reset();
  // A chooser still open is closed.
  Engine::PhotoGallery::SetSource(nullptr);
  photos.reset();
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
