// The lumeno binary: parses the options and runs the frame loop from the first scene.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <limits>
#include <string>

#include "engine/components/ShadowCreator.h"
#include "engine/debug/DebugLogManager.h"
#include "engine/device/MediaPlugin.h"
#include "platform/assets/Compositor.h"
#include "platform/audio/Microphone.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Engine.h"

namespace {

// Stands in for the app's first scene until the app's root object exists: it ends the run after
// a few seconds when no frame limit is given.
class PlaceholderIntro : public Engine::MonoBehaviour {
 protected:
  void Start() override { StartRoutine(QuitLater()); }

 private:
  // Raises the quit request and nothing more; the stopWhen condition set in main picks it up and
  // ends the run.
  Engine::Routine QuitLater() {
    co_await Engine::WaitForSeconds(2.0f);
    Engine::AppLifecycle::RequestQuit();
  }
};

// Names other than the three tested, "warning" among them, give Warning. The option's IsMember
// check keeps other spellings from getting this far.
Engine::LogLevel ParseLevel(const std::string& level) {
  if (level == "info") return Engine::LogLevel::Info;
  if (level == "error") return Engine::LogLevel::Error;
  if (level == "none") return Engine::LogLevel::None;
  return Engine::LogLevel::Warning;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Lumeno: the children's English-learning app, run on the embedded default."};
  std::string data, untilScene, logLevel = "warning", screenshot, microphoneWav;
  bool headless = false, realtime = false;
  // -1 remains only when --frames is not given: the range check starts at 0, so a negative count
  // is a parse error.
  int frames = -1;
  cli.add_option("--data", data, "Data folder (saved files, preferences, downloads)");
  // The flag's pointer is kept so that --realtime can exclude it; passing both fails the parse and
  // exits with 2.
  auto* headlessFlag =
      cli.add_flag("--headless", headless, "Virtual clock, frames as fast as possible (default)");
  cli.add_flag("--realtime", realtime, "Real time at the target frame rate")->excludes(headlessFlag);
  cli.add_option("--frames", frames, "Stop after this many frames")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()));
  cli.add_option("--until-scene", untilScene, "Stop once this scene is entered");
  cli.add_option("--screenshot", screenshot, "Write a PNG of the screen at the end of the run");
  cli.add_option("--microphone", microphoneWav, "A WAV, Ogg or MP3 file the microphone hears (looped)")
      ->check(CLI::ExistingFile);
  cli.add_option("--log-level", logLevel, "Console log level")
      ->check(CLI::IsMember({"info", "warning", "error", "none"}));
  // CallForHelp derives from ParseError, so its handler has to come first. Otherwise --help would
  // print to stderr and return 2 as if the options were wrong.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "%s\n%s", e.what(), cli.help().c_str());
    return 2;
  }
  Engine::Log::SetConsoleLevel(ParseLevel(logLevel));
  // An IOException here ends the run with 1, before the plug-ins, templates and scenes are
  // registered.
  try {
    Engine::ApplicationOptions app;
    app.dataFolder = data;
    Engine::Application::Configure(app);
  } catch (const Engine::IOException& e) {
    std::fprintf(stderr, "lumeno: %s\n", e.what());
    return 1;
  }

  // The phone's plug-ins answer through the stand-in; the media plug-in registers itself at load.
  Engine::AndroidStandIn::Install();
  VeskMedia::Android::MediaPlugin::RegisterThisImplementation();
  // Templates that scenes load by path: the log viewer and the characters' drop shadow.
  DebugViewer::RegisterTemplate();
  ShadowCreator::RegisterTemplate();

  if (!microphoneWav.empty())
    Engine::Microphone::SetDevices(
        {{"File", 16000, 48000, Engine::ClipCaptureSource::FromFile(microphoneWav, true)}});

  // LoadScene(0) below needs a scene in the list, so the placeholder is registered when nothing
  // else has put one there.
  if (Engine::SceneManager::sceneCountInBuildSettings() == 0)
    Engine::SceneManager::RegisterScene("Intro", [](Engine::Scene) {
      Engine::GameObject::Create("Intro")->AddComponent<PlaceholderIntro>();
    });
  // Connected before the first LoadScene so that the first scene is reported too. The flush gets
  // each line out at once even when stdout is a pipe or a file.
  Engine::SceneManager::sceneLoaded().Connect([](Engine::Scene scene, Engine::LoadSceneMode) {
    std::printf("scene: %s\n", scene.name().c_str());
    std::fflush(stdout);
  });
  Engine::SceneManager::LoadScene(0);

  Engine::RunOptions options;
  options.realtime = realtime;
  options.maxFrames = frames;
  options.untilScene = untilScene;
  options.stopWhen = [] { return Engine::Application::IsQuitRequested(); };
  Engine::Runtime::Run(options);
  // A failed screenshot returns 1 in place of the app's own exit code, so a script that asked for
  // the picture notices.
  if (!screenshot.empty()) {
    try {
      Engine::ScreenCapture::CaptureScreenshot(screenshot);  // outside a frame: written at once
      std::printf("saved: %s\n", screenshot.c_str());
    } catch (const Engine::Exception& e) {
      std::fprintf(stderr, "lumeno: screenshot: %s\n", e.what());
      return 1;
    }
  }
  return Engine::Application::ExitCode();
}
