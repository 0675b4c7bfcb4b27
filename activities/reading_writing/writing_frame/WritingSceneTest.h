#pragma once
// The world a writing activity's scene tests play in: the launcher with the scene registered, the
// sample master data loaded, the lesson root's stand-in, the frame's events recorded and the log
// captured.
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "engine/popups/PopupScenes.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace WritingTest {

class WritingSceneWorld : public Engine::TestWorld {
 protected:
  // `registerScene` registers the activity's scene; `popups` registers the popup scenes too.
  explicit WritingSceneWorld(void (*registerScene)(), bool popups = true) {
    ActivityTest::PrepareScenes(registerScene);
    if (popups) PopupScenes::Register();
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    loaded = ActivityTest::LoadSampleMasterData();
    root.Install();
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) { logs.push_back(e.message); });
  }
  ~WritingSceneWorld() override { Engine::Log::RemoveSink(sink); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::vector<std::string> logs;
  int sink = 0;
  bool loaded = false;
};

}  // namespace WritingTest
