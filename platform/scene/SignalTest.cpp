#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/Log.h"
#include "platform/scene/Signal.h"

namespace Engine {
namespace {

TEST(SignalTest, HandlersMayConnectAndDisconnectWhileItRuns) {
  Signal<int> s;
  std::vector<int> calls;
  int self = 0;
  self = s.Connect([&](int v) {
    calls.push_back(v);
    s.Disconnect(self);  // once only
  });
  s.Connect([&](int v) {
    calls.push_back(v * 10);
    if (v == 1) s.Connect([&](int w) { calls.push_back(w * 100); });  // from the next invoke on
  });
  s.Invoke(1);
  s.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 20, 200}));
  EXPECT_EQ(s.size(), 2u);
  s.Clear();
  EXPECT_TRUE(s.empty());
}

TEST(SignalTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  LogCapture log;
  Signal<> s;
  int after = 0;
  s.Connect([] { throw std::runtime_error("handler failed"); });
  s.Connect([&] { ++after; });
  s.Invoke();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(log.Count(LogType::Exception, "handler failed"), 1);
}

}  // namespace
}  // namespace Engine
