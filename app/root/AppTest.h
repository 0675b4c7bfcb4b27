#pragma once
// Test fixture of the app: a fresh install and world on a 1920 × 1080 screen, every scene
// registered, the message-server peer on 127.0.0.1 configured as the version service (plain
// http allowed), and helpers that run the frame loop until a condition holds.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/root/AppManager.h"
#include "app/scenes/AppScenes.h"
#include "engine/popups/MessageBoxPopup.h"
#include "lessons/launch/GoToExercise.h"
#include "masterdata/loader/MasterDataLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "services/servers/MessageServerPeer.h"
#include "tests/peers/TestInstall.h"
#include "web/WebServiceSettings.h"

class AppTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    WebServiceSettings::Configure(
        {peer.VersionUri(), peer.DevelopmentDataCollectionUri(), peer.CdnListUri(), /*allowPlainHttp=*/true});
    AppScenes::Register();
  }

  // Loads the first scene: the root object starts the app. Embedded: no message server.
  void StartApp(bool useWebServer = true) {
    AppScenes::Root().useWebServer = useWebServer;
    AppScenes::Root().useWebMasterData = false;  // the master data packaged with the app
    Engine::SceneManager::LoadScene(0);
    Step();
  }

  // Steps short frames until `done` holds, letting the loopback server work in between; a guard
  // of wall time keeps a broken flow from hanging the test.
  template <class Pred>
  bool StepUntil(Pred done, float dt = 0.02f) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Step(dt);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }

  static AppManager* App() { return AppManager::Instance(); }
  static bool InScene(const char* name) { return Engine::SceneManager::IsSceneLoaded(name); }
  bool WaitForLogin() {
    return StepUntil([] { return App() && App()->loginFinish && InScene("IntroScene"); });
  }
  bool WaitForScene(const char* name) {
    return StepUntil([name] { return InScene(name) && App() && !App()->isSceneChange; });
  }
  // Opens lesson page `id` from the mode screen as its button does: the scene it opened, or empty
  // when the page stays on the mode or the loading screen.
  std::string OpenPageFromTheModeScreen(const std::string& id) {
    Engine::SceneManager::LoadScene("ModeSelectScene");
    Step();
    Lessons::OfflineGoToExercise launcher;
    launcher.GoExercise(id);
    int frames = 0;
    StepUntil([&frames] {
      std::string active = Engine::SceneManager::GetActiveScene().name();
      bool opened = active != "ModeSelectScene" && active != "LoadingScene" && App() && !App()->isSceneChange;
      return opened || ++frames > 200;
    });
    std::string scene = Engine::SceneManager::GetActiveScene().name();
    return scene == "ModeSelectScene" || scene == "LoadingScene" ? std::string() : scene;
  }
  static std::string BoxText() {
    return MessageBoxPopup::IsShowing() ? *MessageBoxPopup::message : std::string();
  }

  Peers::TestInstall install;
  Peers::MessageServerPeer peer;
};
