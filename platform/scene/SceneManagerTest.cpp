#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class SceneManagerTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    for (const char* name : {"Intro", "Main", "MessagePopupScene"})
      SceneManager::RegisterScene(name, [name](Scene) { GameObject::Create(std::string(name) + "Root"); });
    SceneManager::sceneLoaded().Connect([this](Scene s, LoadSceneMode m) {
      log.push_back("loaded " + s.name() + (m == LoadSceneMode::Additive ? "+" : ""));
    });
    SceneManager::sceneUnloaded().Connect([this](Scene s) { log.push_back("unloaded " + s.name()); });
  }
  std::vector<std::string> log;
};

TEST_F(SceneManagerTest, SingleLoadReplacesAndAdditiveLoadAdds) {
  SceneManager::LoadScene("Intro");
  EXPECT_EQ(SceneManager::sceneCount(), 0);  // at the next frame
  Step();
  EXPECT_EQ(SceneManager::LoadedSceneNames(), std::vector<std::string>{"Intro"});
  EXPECT_NE(GameObject::Find("IntroRoot"), nullptr);
  SceneManager::LoadScene("MessagePopupScene", LoadSceneMode::Additive);
  Step();
  EXPECT_EQ(SceneManager::LoadedSceneNames(), (std::vector<std::string>{"Intro", "MessagePopupScene"}));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Intro");
  EXPECT_EQ(GameObject::Find("MessagePopupSceneRoot")->scene().name(), "MessagePopupScene");
  SceneManager::LoadScene("Main");
  Step();
  EXPECT_EQ(SceneManager::LoadedSceneNames(), std::vector<std::string>{"Main"});
  EXPECT_EQ(GameObject::Find("IntroRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("MessagePopupSceneRoot"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded Intro", "loaded MessagePopupScene+", "unloaded Intro",
                                           "unloaded MessagePopupScene", "loaded Main"}));
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressOverFramesAndIsAwaitable) {
  struct Loader : MonoBehaviour {
    std::vector<std::string> seen;
    Routine Load() {
      auto op = SceneManager::LoadAsync("Main", LoadMode::Additive);
      co_await op;
      seen.push_back("done at " + std::to_string(Time::frameCount()));
    }
  };
  SceneManager::LoadScene("Intro");
  Step();
  auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  DontDestroyOnLoad(loader);
  loader->StartRoutine(loader->Load());
  Step();  // frame 2: 0.45
  EXPECT_FALSE(SceneManager::IsSceneLoaded("Main"));
  Step();  // frame 3: 0.9 and activated
  EXPECT_TRUE(SceneManager::IsSceneLoaded("Main"));
  EXPECT_EQ(loader->seen, std::vector<std::string>{"done at 3"});

  auto op = SceneManager::LoadSceneAsync("MessagePopupScene", LoadSceneMode::Additive);
  op.SetAllowSceneActivation(false);
  bool completed = false;
  op.OnCompleted([&](AsyncOperation) { completed = true; });
  std::vector<float> progress;
  for (int i = 0; i < 3; ++i) {
    Step();
    progress.push_back(op.progress());
  }
  EXPECT_EQ(progress, (std::vector<float>{0.45f, 0.9f, 0.9f}));
  EXPECT_FALSE(op.isDone());
  op.SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(op.isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op.progress(), 1.0f);
  bool late = false;
  op.OnCompleted([&](AsyncOperation) { late = true; });  // already done: at once
  EXPECT_TRUE(late);
}

TEST_F(SceneManagerTest, UnloadAndTheLastSceneRule) {
  LogCapture capture;
  SceneManager::LoadScene("Intro");
  SceneManager::LoadScene("MessagePopupScene", LoadSceneMode::Additive);
  Step();
  EXPECT_FALSE(SceneManager::UnloadSceneAsync("Main").valid());  // not loaded
  auto op = SceneManager::UnloadSceneAsync("MessagePopupScene");
  EXPECT_TRUE(op.valid());
  EXPECT_FALSE(op.isDone());
  Step();
  EXPECT_TRUE(op.isDone());
  EXPECT_FALSE(SceneManager::IsSceneLoaded("MessagePopupScene"));
  EXPECT_FALSE(SceneManager::UnloadSceneAsync("Intro").valid());
  EXPECT_EQ(capture.Count(LogType::Warning, "last loaded scene"), 1);
  SceneManager::LoadScene("Nope");
  EXPECT_FALSE(SceneManager::LoadSceneAsync("Nope").valid());
  EXPECT_TRUE(SceneManager::LoadSceneAsync("Nope").isDone());
  EXPECT_EQ(capture.Count(LogType::Error, "'Nope'"), 3);
}

TEST_F(SceneManagerTest, KeptObjectsSurviveLoadsAndRestart) {
  SceneManager::LoadScene("Main");
  Step();
  auto* keeper = GameObject::Create("Keeper");
  auto* child = GameObject::Create("KeeperChild", keeper->transform());
  DontDestroyOnLoad(keeper);
  LogCapture capture;
  DontDestroyOnLoad(child);  // only roots
  EXPECT_EQ(capture.Count(LogType::Warning, "root"), 1);
  EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  Ref<GameObject> mainRoot = GameObject::Find("MainRoot");
  SceneManager::Restart();
  Step();
  EXPECT_EQ(SceneManager::LoadedSceneNames(), std::vector<std::string>{"Intro"});
  EXPECT_FALSE(mainRoot);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_EQ(GameObject::Find("Keeper/KeeperChild"), child);
}

TEST_F(SceneManagerTest, NewObjectsGoToTheActiveSceneAndBuildersFillTheirOwnScene) {
  SceneManager::LoadScene("Intro");
  Step();
  SceneManager::LoadScene("MessagePopupScene", LoadSceneMode::Additive);
  Step();
  auto* made = GameObject::Create("Made");
  EXPECT_EQ(made->scene().name(), "Intro");
  EXPECT_EQ(GameObject::Find("MessagePopupSceneRoot")->scene().name(), "MessagePopupScene");
  EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("MessagePopupScene")));
  EXPECT_EQ(GameObject::Create("Later")->scene().name(), "MessagePopupScene");
  EXPECT_EQ(SceneManager::GetSceneAt(0).rootCount(), 2);
  EXPECT_THROW(SceneManager::GetSceneAt(5), ArgumentOutOfRangeException);
}

TEST_F(SceneManagerTest, ObjectsMadeWhileAScenesObjectsAreDestroyedGoWithIt) {
  struct Spawner : MonoBehaviour {
    void OnDestroy() override { GameObject::Create("Orphan"); }
  };
  SceneManager::RegisterScene("Spawning", [](Scene) { GameObject::Create("S")->AddComponent<Spawner>(); });
  SceneManager::LoadScene("Spawning");
  Step();
  SceneManager::LoadScene("Main");
  Step();
  EXPECT_EQ(GameObject::Find("Orphan"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
}

TEST_F(SceneManagerTest, LoadHooksRunOnceAroundTheFirstScene) {
  std::vector<std::string> order;
  int before = Runtime::AddLoadHook(LoadPhase::BeforeFirstScene, [&] { order.push_back("before"); });
  int after = Runtime::AddLoadHook(LoadPhase::AfterFirstScene, [&] { order.push_back("after"); });
  SceneManager::RegisterScene("Hooked", [&](Scene) { order.push_back("build"); });
  SceneManager::LoadScene("Hooked");
  Step();
  SceneManager::LoadScene("Hooked");
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"before", "build", "after", "build"}));
  Runtime::RemoveLoadHook(before);
  Runtime::RemoveLoadHook(after);
}

}  // namespace
}  // namespace Engine
