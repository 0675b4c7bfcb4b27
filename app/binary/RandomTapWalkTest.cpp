// The embedded default tapped as a small child taps: every open page opened as its lesson opens
// it, then every other scene opened on its own, each tapped at random places of the screen for a
// while through the event system, listing every error and exception logged on the way with the
// screens it came from. A survey run by hand (--gtest_also_run_disabled_tests) while pages still
// log errors of their own; it ends in the list.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/binary/SubsystemWiring.h"
#include "app/root/AppTest.h"
#include "app/scenes/AppScenes.h"
#include "lessons/flow/LessonFlow.h"
#include "lessons/launch/GoToExercise.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/device/Reachability.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "records/collection/LessonEventsBridge.h"

using Lessons::OfflineGoToExercise;

namespace {

class RandomTapWalkTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) {
      if (e.type == Engine::LogType::Error || e.type == Engine::LogType::Exception ||
          e.type == Engine::LogType::Assert)
        logged.push_back(e.message);
    });
  }
  void TearDown() override {
    Engine::Log::RemoveSink(sink);
    AppTest::TearDown();
  }

  // Taps at random places for `seconds` of frames, a tap every few frames; a message box that
  // opens is answered, as a parent would.
  void TapAtRandom(float seconds) {
    const float frame = 0.05f;
    for (float t = 0; t < seconds; t += frame * 4) {
      Engine::Vector2 at{Engine::Random::Range(0.0f, static_cast<float>(Engine::Screen::width())),
                         Engine::Random::Range(0.0f, static_cast<float>(Engine::Screen::height()))};
      Engine::Input::TouchDown(0, at);
      Step(frame);
      Engine::Input::TouchUp(0);
      Step(frame);
      Step(frame);
      Step(frame);
      if (MessageBoxPopup::IsShowing()) MessageBoxPopup::ClickYesButton();
    }
  }
  void Note(const std::string& where) {
    for (const auto& line : logged) found[line].insert(where);
    logged.clear();
  }

  std::vector<std::string> logged;
  std::map<std::string, std::set<std::string>> found;  // the line, where it came
  int sink = 0;
};

TEST_F(RandomTapWalkTest, DISABLED_EveryScreenTappedAtRandomLogsNoError) {
  Lessons::LessonFlow::Install();
  LessonEventsBridge::Connect();
  SubsystemWiring::WireSubsystems({});
  SubsystemWiring::RegisterActivityScenes();
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  AppScenes::Root().forceOffline = true;
  StartApp(/*useWebServer=*/false);
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  Engine::Random::InitState(7);
  Note("start-up");

  std::set<std::string> walked;
  for (const auto& [id, page] : *Orvane::MasterTableVazLessonPage::GetDic()) {
    if (page.ContentOpen != 1) continue;
    Engine::SceneManager::LoadScene("ModeSelectScene");
    Step();
    OfflineGoToExercise launcher;
    launcher.GoExercise(id);
    int frames = 0;
    StepUntil([&frames] {
      std::string active = Engine::SceneManager::GetActiveScene().name();
      bool opened = active != "ModeSelectScene" && active != "LoadingScene" && App() && !App()->isSceneChange;
      return opened || ++frames > 200;
    });
    std::string scene = Engine::SceneManager::GetActiveScene().name();
    walked.insert(scene);
    TapAtRandom(8.0f);
    Note(scene + " (page " + id + ")");
  }
  for (int index = 1; index < Engine::SceneManager::sceneCountInBuildSettings(); ++index) {
    std::string scene = Engine::SceneManager::GetSceneNameByBuildIndex(index);
    if (walked.count(scene)) continue;
    Engine::SceneManager::LoadScene(scene);
    Step();
    TapAtRandom(3.0f);
    Note(scene);
  }
  std::string all;
  for (const auto& [line, where] : found) {
    all += line + "\n   in";
    for (const auto& w : where) all += " " + w + ";";
    all += "\n";
  }
  EXPECT_TRUE(found.empty()) << found.size() << " lines logged:\n" << all;
}

}  // namespace
