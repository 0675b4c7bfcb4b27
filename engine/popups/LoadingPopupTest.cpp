/*
 * Drives the loading overlay through the popup fixture and checks callback order, early hides, the
 * cancel button and the unload flag. The overlay does not come up inside Show itself, so a test
 * can act between Show and Settle while the load is still on its way. Callbacks append to a local
 * list, which shows both how often and in what order they ran.
 */
#include "engine/popups/LoadingPopup.h"

#include <gtest/gtest.h>

#include "engine/popups/PopupSceneTest.h"
#include "engine/state/AppManagerInstance.h"

namespace {

class LoadingPopupTest : public PopupTest {};

TEST_F(LoadingPopupTest, CallsBackWhenUpAndAtOnceWhenAlreadyUp) {
  std::vector<std::string> calls;
  LoadingPopup::Show([&] { calls.push_back("first"); });
  EXPECT_TRUE(calls.empty());
  Settle();
  EXPECT_TRUE(Loaded("LoadingPopupScene"));
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  LoadingPopup::Show([&] { calls.push_back("second"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // One hide closes the overlay however many shows there were; a second hide does nothing.
  LoadingPopup::Hide();
  Settle();
  EXPECT_FALSE(Loaded("LoadingPopupScene"));
  // Neither a loaded scene nor a pending load is left, so this call must find nothing to unload
  // and nothing to remember.
  LoadingPopup::Hide();
  Settle();
  EXPECT_EQ(Engine::SceneManager::LoadedSceneNames(), std::vector<std::string>{"Base"});
}

TEST_F(LoadingPopupTest, ShowsWhileLoadingMakeOneOverlayThatCallsEach) {
  std::vector<std::string> calls;
  LoadingPopup::Show([&] { calls.push_back("a"); });
  Step();
  LoadingPopup::Show([&] { calls.push_back("b"); });
  Settle();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Engine::SceneManager::LoadedSceneNames(),
            (std::vector<std::string>{"Base", "LoadingPopupScene"}));
  LoadingPopup::Hide();
  Settle();
  EXPECT_FALSE(Loaded("LoadingPopupScene"));
}

TEST_F(LoadingPopupTest, AHideBeforeTheOverlayIsUpClosesItOnceUp) {
  // A page that loads quickly hides the overlay before it has come up; it must not stay over the page.
  std::vector<std::string> calls;
  LoadingPopup::Show([&] { calls.push_back("up"); });
  LoadingPopup::Hide();
  Settle();
  // The early hide does not cancel the callback: Start runs it first and closes the overlay
  // afterwards.
  EXPECT_EQ(calls, std::vector<std::string>{"up"});
  EXPECT_FALSE(Loaded("LoadingPopupScene"));
  // A show after that hide, still on the way, keeps the overlay.
  LoadingPopup::Show(nullptr);
  LoadingPopup::Hide();
  // Clears the flag set by the Hide above and, as the load is still pending, starts no second one.
  LoadingPopup::Show(nullptr);
  Settle();
  EXPECT_TRUE(Loaded("LoadingPopupScene"));
  LoadingPopup::Hide();
  Settle();
  EXPECT_FALSE(Loaded("LoadingPopupScene"));
}

TEST_F(LoadingPopupTest, AShowFromInsideTheCallbackRunsTheInnerCallbackOnce) {
  // The stored callback is replaced while it runs; the outer one must finish on its own copy.
  std::vector<std::string> calls;
  // Captured by copy, so the string lives inside the callback itself. Reading it after the inner
  // Show has replaced the stored function works only because Start runs a separate copy.
  std::string tail = "outer end";
  LoadingPopup::Show([&, tail] {
    calls.push_back("outer");
    LoadingPopup::Show([&] { calls.push_back("inner"); });
    calls.push_back(tail);
  });
  Settle();
  // The scene already counts as loaded while Start runs, so the inner callback is called on the
  // spot, between the outer one's two entries.
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "outer end"}));
  LoadingPopup::Hide();
  Settle();
  EXPECT_FALSE(Loaded("LoadingPopupScene"));
}

class Manager : public Engine::MonoBehaviour {
 public:
  int ticks = 0;
  // Does not finish by itself, so the routine count stays at 1 until something stops it.
  Engine::Routine Tick() {
    for (;;) {
      ++ticks;
      co_await Engine::NextFrame();
    }
  }
};

TEST_F(LoadingPopupTest, CancelAppearsAfterFiveSecondsAndStopsTheAppManager) {
  auto* manager = Engine::GameObject::Create("AppManager")->AddComponent<Manager>();
  *AppManagerInstance::_instance = manager;
  manager->StartRoutine(manager->Tick());
  LoadingPopup::Show(nullptr);
  Settle();
  // Object does not find inactive objects, so null here means the button is still hidden.
  EXPECT_EQ(Object("LoadingPopupScene/CancelButton"), nullptr);
  // 4.4 seconds stay short of the 5 second delay; the 0.6 below bring the stepped time to 5.0.
  StepSeconds(4.4f);
  EXPECT_EQ(Object("LoadingPopupScene/CancelButton"), nullptr);
  StepSeconds(0.6f);
  ASSERT_NE(Object("LoadingPopupScene/CancelButton"), nullptr);
  EXPECT_EQ(manager->routineCount(), 1);
  Tap("LoadingPopupScene/CancelButton");
  EXPECT_EQ(manager->routineCount(), 0);
  Settle();
  EXPECT_FALSE(Loaded("LoadingPopupScene"));
  *AppManagerInstance::_instance = nullptr;
}

TEST_F(LoadingPopupTest, IsUnloadedTurnsTrueAtTheNextSceneUnload) {
  LoadingPopup::Show(nullptr);
  Settle();
  EXPECT_FALSE(LoadingPopup::IsUnloaded());
  LoadingPopup::Hide();
  Settle();
  EXPECT_TRUE(LoadingPopup::IsUnloaded());
}

}  // namespace
