#include "core/threading/AppEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/threading/EngineWorker.h"
#include "core/threading/ThreadingWorldTest.h"
#include "platform/runtime/Log.h"

namespace Utils::Engine {
namespace {

using ::testing::ElementsAre;

class AppEventsTest : public ThreadingTestWorld {
 protected:
  void SetUp() override {
    ThreadingTestWorld::SetUp();
    ids = {AppEvents::ApplicationFocus().Add([this](bool f) { log.push_back(f ? "focus" : "blur"); }),
           AppEvents::ApplicationPause().Add([this](bool p) { log.push_back(p ? "pause" : "resume"); }),
           AppEvents::ApplicationQuit().Add([this] { log.push_back("quit"); })};
    Step();
  }
  std::vector<int> ids;
  std::vector<std::string> log;
};

TEST_F(AppEventsTest, WorkerForwardsFocusAndPause) {
  ::Engine::AppLifecycle::SetFocus(false);
  ::Engine::AppLifecycle::SetPause(true);
  ::Engine::AppLifecycle::SetPause(false);
  ::Engine::AppLifecycle::SetFocus(true);
  EXPECT_THAT(log, ElementsAre("blur", "pause", "resume", "focus"));
}

TEST_F(AppEventsTest, AThrowingCallbackEndsTheRaiseAndIsAlwaysLogged) {
  AppEvents::ApplicationFocus().Remove(ids[0]);
  int first = AppEvents::ApplicationFocus().Add([this](bool) {
    log.push_back("first");
    throw ::Engine::InvalidOperationException("callback failed");
  });
  ids[0] = AppEvents::ApplicationFocus().Add([this](bool) { log.push_back("second"); });
  ::Engine::LogCapture capture;
  ::Engine::Log::SetEnabled(false);
  ::Engine::AppLifecycle::SetFocus(false);
  ::Engine::Log::SetEnabled(true);
  EXPECT_THAT(log, ElementsAre("first"));
  EXPECT_EQ(capture.Count(::Engine::LogType::Exception, "callback failed"), 1);
  EXPECT_EQ(AppEvents::ApplicationFocus().size(), 2);
  AppEvents::ApplicationFocus().Remove(first);
  ::Engine::AppLifecycle::SetFocus(true);
  EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(AppEventsTest, QuitIsRaisedOnceThoughTheWorkerIsDestroyedAfterwards) {
  ::Engine::AppLifecycle::DeliverQuit();
  EXPECT_TRUE(EngineWorker::IsQuitting());
  EXPECT_EQ(EngineWorker::Instance(), nullptr);
  ::Engine::Runtime::Reset();  // destroys the worker object
  EXPECT_THAT(log, ElementsAre("quit"));
}

TEST_F(AppEventsTest, DestroyingTheWorkerWithoutAQuitRaisesQuit) {
  ::Engine::Destroy(EngineWorker::Instance()->gameObject());
  Step();
  EXPECT_THAT(log, ElementsAre("quit"));
  EXPECT_FALSE(EngineWorker::IsQuitting());
}

TEST(AppEventTest, RemoveTakesTheCallbackOut) {
  AppEvent<int> event;
  std::vector<int> got;
  event.Raise(0);  // empty: nothing happens
  int a = event.Add([&](int v) { got.push_back(v); });
  event.Add([&](int v) { got.push_back(v * 10); });
  event.Raise(1);
  event.Remove(a);
  event.Raise(2);
  EXPECT_THAT(got, ElementsAre(1, 10, 20));
}

}  // namespace
}  // namespace Utils::Engine
