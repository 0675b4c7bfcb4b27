/*
 * Runs the debug tools in a simulated world: the log viewer, the frame rate label, the stopwatch,
 * the mock data switch and the key-driven counting bench. Components are built in code, and Step()
 * advances frames, so checks that depend on Start, Update or a finished Destroy come after it.
 * Input is simulated at three levels: button presses, hand-made GUI events passed straight to the
 * label, and key presses. Where a component reads its fields in Awake, its object is kept inactive
 * until they are filled.
 */
#include "engine/devtools/DebugLogManager.h"

#include <gtest/gtest.h>

#include "engine/devtools/StopwatchManager.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

class DebugToolsTest : public Engine::TestWorld {
 protected:
  static int Viewers() { return static_cast<int>(Engine::FindObjectsOfType<DebugViewer>().size()); }
  // Buttons are looked up by name below the Panel child. A missing one gives null, which the tests
  // assert against before pressing.
  static Engine::Button* ViewerButton(DebugViewer* viewer, const char* name) {
    auto* found = viewer->transform()->Find(std::string("Panel/") + name);
    return found ? found->GetComponent<Engine::Button>() : nullptr;
  }
};

TEST_F(DebugToolsTest, LogEntriesAreListedNewestFirstAndErrorsOpenTheViewerOnce) {
  // The template has to be registered before the first error, or there would be nothing to open.
  DebugViewer::RegisterTemplate();
  auto* manager = Engine::GameObject::Create("Debug")->AddComponent<DebugLogManager>();
  ASSERT_EQ(DebugLogManager::Instance(), manager);
  for (int i = 0; i < 150; ++i) Engine::Log::Info("line " + std::to_string(i));
  auto list = manager->LogList();
  ASSERT_EQ(list.size(), 99u);
  // The bracket closes the time stamp and the line break comes before the empty stack trace, so
  // the match covers the whole message and not just a part of it.
  EXPECT_NE(list.front().find("] line 149\n"), std::string::npos) << list.front();
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(list.front().rfind("<color=black>[", 0), 0u);
  EXPECT_NE(list.back().find("line 51"), std::string::npos);
  Engine::Log::Warning("careful");
  EXPECT_EQ(manager->LogList().front().rfind("<color=yellow>", 0), 0u);
  EXPECT_EQ(Viewers(), 0);

  Engine::Log::Error("broken");
  EXPECT_EQ(manager->LogList().front().rfind("<color=red>", 0), 0u);
  EXPECT_TRUE(manager->isLogViewOpen());
  // The second error finds the viewer already marked as open, so it creates no other. It is logged
  // before the Step() in which the viewer fills its list, and therefore shows up as the first
  // line.
  Engine::Log::Error("broken again");
  Step();
  EXPECT_EQ(Viewers(), 1);
  auto* viewer = Engine::FindObjectOfType<DebugViewer>();
  EXPECT_GT(viewer->contentSize, 0.0f);
  EXPECT_EQ(viewer->contentRoot->childCount(), 99);
  EXPECT_FLOAT_EQ(viewer->contentRoot->sizeDelta().y, viewer->contentSize);
  auto* newest = viewer->contentRoot->GetChild(0)->GetComponent<Engine::Text>();
  ASSERT_NE(newest, nullptr);
  EXPECT_NE(newest->text().find("broken again"), std::string::npos);
  ASSERT_NE(ViewerButton(viewer, "ClearButton"), nullptr);
  ViewerButton(viewer, "ClearButton")->Press();
  // The stored list is empty at once, but the line objects are gone only after the next Step().
  EXPECT_TRUE(manager->LogList().empty());
  Step();
  EXPECT_EQ(viewer->contentRoot->childCount(), 0);
  ASSERT_NE(ViewerButton(viewer, "CloseButton"), nullptr);
  ViewerButton(viewer, "CloseButton")->Press();
  Step();
  EXPECT_EQ(Viewers(), 0);
  EXPECT_FALSE(manager->isLogViewOpen());
}

TEST_F(DebugToolsTest, ToolsRemoveThemselvesWhileLoggingIsOff) {
  // The tools read the log switch in Awake, so it has to be off before the object is activated.
  Engine::Log::SetEnabled(false);
  auto* go = Engine::GameObject::Create("Debug");
  auto* hidden = Engine::GameObject::Create("DebugOnly");
  // While the object is inactive, Awake waits. This gives time to assign hide, which
  // UIDebugDisplay reads in its Awake.
  go->SetActive(false);
  go->AddComponent<DebugLogManager>();
  go->AddComponent<StopwatchManager>();
  go->AddComponent<FPSLabel>();
  go->AddComponent<UIDebugDisplay>()->hide = hidden;
  go->SetActive(true);
  Step();
  EXPECT_EQ(go->GetComponent<DebugLogManager>(), nullptr);
  EXPECT_EQ(go->GetComponent<FPSLabel>(), nullptr);
  // Awake returns before it stores the instance, so not even a short-lived one is left behind.
  EXPECT_EQ(StopwatchManager::Instance(), nullptr);
  // UIDebugDisplay doesn't remove itself; it switches its target off.
  EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(DebugToolsTest, FrameRateLabelTextsAndGuiEvents) {
  auto* label = Engine::GameObject::Create("FPS")->AddComponent<FPSLabel>();
  // A smoothed frame time of 0.02 s is 20.0 ms, and 1 / 0.02 gives 50 fps.
  label->m_DeltaTime = 0.02f;
  EXPECT_EQ(label->LabelText(), "20.0 ms (50 fps)");
  label->m_ShowMSec = false;
  EXPECT_EQ(label->LabelText(), "50 fps");
  label->m_ShowMSec = true;
  EXPECT_EQ(label->m_ColorIndex, 3);

  label->m_WindowRect = Engine::Rect(20, 20, 100, 40);
  Engine::Vector2 inside{30, 30}, outside{500, 500};
  struct Case {
    Engine::GuiEventType type;
    int button, clicks;
    Engine::Vector2 at, delta;
  };
  // Events go straight to the handler, so the window rectangle set above decides what counts as
  // inside, with no drawing pass needed.
  auto send = [&](Case c) {
    Engine::GuiEvent e;
    e.type = c.type;
    e.button = c.button;
    e.clickCount = c.clicks;
    e.mousePosition = c.at;
    e.delta = c.delta;
    label->HandleGuiEvent(e);
  };
  send({Engine::GuiEventType::MouseDown, 0, 2, inside, {}});
  EXPECT_FALSE(label->m_ShowMSec);
  send({Engine::GuiEventType::MouseDown, 1, 2, inside, {}});
  // From index 3, the first double click with button 1 gives 4 and the second wraps round to 0.
  send({Engine::GuiEventType::MouseDown, 1, 2, inside, {}});
  EXPECT_EQ(label->m_ColorIndex, 0);
  // Thirty steps of 0.01 from 0.05 would reach 0.35, so the size stops at the upper limit of 0.25.
  // The same number of steps back stops at 0.02.
  for (int i = 0; i < 30; ++i) send({Engine::GuiEventType::ScrollWheel, 0, 0, inside, {0, -1}});
  EXPECT_FLOAT_EQ(label->m_HeightPercentage, 0.25f);
  // The wheel has no effect while the pointer is outside the window.
  send({Engine::GuiEventType::ScrollWheel, 0, 0, outside, {0, 1}});
  EXPECT_FLOAT_EQ(label->m_HeightPercentage, 0.25f);
  for (int i = 0; i < 30; ++i) send({Engine::GuiEventType::ScrollWheel, 0, 0, inside, {0, 1}});
  EXPECT_FLOAT_EQ(label->m_HeightPercentage, 0.02f);
  label->m_WindowRect.x = 300;
  // A double click with button 2 resets position and size even from outside the window, unlike the
  // other two buttons.
  send({Engine::GuiEventType::MouseDown, 2, 2, outside, {}});
  EXPECT_EQ(label->m_WindowRect.x, 20.0f);
  EXPECT_FLOAT_EQ(label->m_HeightPercentage, 0.05f);
}

TEST_F(DebugToolsTest, StopwatchAddsUpAndMockDataToggles) {
  auto* go = Engine::GameObject::Create("Stopwatch");
  auto* watch = go->AddComponent<StopwatchManager>();
  // The stopwatch comes into being in Start. Without this step the calls below would log their
  // labels but measure nothing.
  Step();
  ASSERT_EQ(StopwatchManager::Instance(), watch);
  watch->StopwatchStart("FirstAssetDownloadStart");
  watch->StopwatchStop("FirstAssetDownloadFinish");
  // The two calls may lie less than a millisecond apart, so zero is a valid reading.
  EXPECT_GE(watch->ElapsedMilliseconds(), 0);
  watch->StopwatchReset();
  EXPECT_EQ(watch->ElapsedMilliseconds(), 0);

  auto* toggle = Engine::GameObject::Create("Mock")->AddComponent<TestMockDataUI>();
  toggle->state = Engine::GameObject::Create("State")->AddComponent<Engine::Text>();
  toggle->bg = Engine::GameObject::Create("Bg")->AddComponent<Engine::Image>();
  // The fields are filled before this step, in which the first display of the state is written to
  // them.
  Step();
  EXPECT_EQ(toggle->state->text(), "Off");
  EXPECT_EQ(toggle->bg->color(), Engine::Color::black());
  toggle->OnClickButton();
  EXPECT_TRUE(*TestMockDataUI::useMockData);
  EXPECT_EQ(toggle->state->text(), "On");
  EXPECT_EQ(toggle->bg->color(), Engine::Color::white());
}

}  // namespace

#include "platform/input/Input.h"

namespace {

// Records the calls it receives. Stopping sets count back to zero, so stops is kept apart to prove
// that the call arrived, and Counting adds only while the gauge is playing.
struct Gauge : GaugeCountCountingUI {
  int count = 0, stops = 0;
  void StopGuageCount() override {
    StopCountingUI();
    count = 0;
    ++stops;
  }
  void Counting(bool, std::function<void()>) override {
    if (isPlaying) ++count;
  }
};

class CountingBenchTest : public Engine::TestWorld {
 protected:
  static void Press(Engine::KeyCode key) {
    Engine::Input::PressKey(key);
    Step();
    Step();
  }
};

TEST_F(CountingBenchTest, KeysDriveTheFiveWidgets) {
  auto* go = Engine::GameObject::Create("Bench");
  // The bench stays inactive until its widgets are assigned, so that its Start finds them and can
  // set their limits.
  go->SetActive(false);
  auto* bench = go->AddComponent<TestManager>();
  bench->timer = Engine::GameObject::Create("Timer")->AddComponent<TimerCountingUI>();
  bench->timerCount_X = Engine::GameObject::Create("X")->AddComponent<TimerCountCountingUI>();
  bench->timerCount_Y = Engine::GameObject::Create("Y")->AddComponent<TimerCountCountingUI>();
  auto* gx = Engine::GameObject::Create("GX")->AddComponent<Gauge>();
  auto* gy = Engine::GameObject::Create("GY")->AddComponent<Gauge>();
  bench->guageCountUI_X = gx;
  bench->guageCountUI_Y = gy;
  bench->uiState = Engine::GameObject::Create("State")->AddComponent<Engine::Text>();
  go->SetActive(true);
  Step();
  EXPECT_EQ(bench->timer->GetEndTime(), 10.0f);
  EXPECT_EQ(bench->timerCount_X->GetCountLimit(), 3);
  EXPECT_EQ(gx->countLimit, 9);

  Press(Engine::KeyCode::A);
  EXPECT_EQ(bench->uiState->text(), "start");
  EXPECT_TRUE(bench->timer->isPlaying && gx->isPlaying && gy->isPlaying);
  Press(Engine::KeyCode::Q);
  EXPECT_EQ(bench->timerCount_X->GetCurrCount(), 1);
  EXPECT_EQ(gx->count, 1);
  Press(Engine::KeyCode::S);
  EXPECT_EQ(bench->uiState->text(), "pause");
  EXPECT_FALSE(bench->timer->isPlaying);
  // The S key pauses the timers only, so the gauge goes on playing.
  EXPECT_TRUE(gx->isPlaying);
  Press(Engine::KeyCode::D);
  EXPECT_EQ(bench->uiState->text(), "stop");
  EXPECT_EQ(bench->timerCount_X->GetCurrCount(), 0);
  EXPECT_EQ(gx->stops, 1);
  Press(Engine::KeyCode::A);
  // The end time is 10 seconds, so 10.5 seconds carry the timer past it and the state text changes
  // without a key press.
  StepSeconds(10.5f);
  EXPECT_EQ(bench->uiState->text(), "end");
}

}  // namespace
