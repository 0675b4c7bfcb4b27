#include "platform/scene/SynchronizationContext.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class SynchronizationContextTest : public TestWorld {};

TEST_F(SynchronizationContextTest, MainThreadHasTheEnginesContextOtherThreadsNone) {
  auto main = SynchronizationContext::Current();
  ASSERT_NE(main, nullptr);
  std::shared_ptr<SynchronizationContext> seen = main;
  std::thread pool([&] { seen = SynchronizationContext::Current(); });
  pool.join();
  EXPECT_EQ(seen, nullptr);
}

TEST_F(SynchronizationContextTest, PostedWorkRunsInTheNextFrameInOrderAndAFailureDoesNotStopIt) {
  auto context = EngineSynchronizationContext::Instance();
  std::vector<int> ran;
  std::thread pool([&] {
    context->Post([&] { ran.push_back(1); });
    context->Post([] { throw InvalidOperationException("broken"); });
    context->Post([&] {
      ran.push_back(2);
      // Posted while draining: the next frame.
      EngineSynchronizationContext::Instance()->Post([&] { ran.push_back(3); });
    });
  });
  pool.join();
  EXPECT_EQ(context->PendingCount(), 3);
  int errors = 0;
  int sink = Log::AddSink([&](const LogEntry& e) { errors += e.type == LogType::Exception; });
  Step();
  Log::RemoveSink(sink);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(errors, 1);
  Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(SynchronizationContextTest, AResetDropsTheOldWorldsQueue) {
  bool ran = false;
  EngineSynchronizationContext::Instance()->Post([&] { ran = true; });
  Runtime::Reset();
  Step();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace Engine
