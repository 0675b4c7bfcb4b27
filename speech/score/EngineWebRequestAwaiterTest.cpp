/*
 * Runs real requests against a loopback HTTP server and checks how the awaiter and both ToTask
 * forms finish. The two routes give one success and one 410, so that success and HTTP failure are
 * both seen, and StepUntil drives the world until the waiting tasks end.
 */
#include "speech/score/EngineWebRequestAwaiter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/scene/WorldTest.h"
#include "services/servers/LoopbackHttpServer.h"

namespace VeskSpeechModule {
namespace {

class EngineWebRequestAwaiterTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    Engine::TestWorld::SetUp();
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("fine", "text/plain");
    });
    server.Get("/gone", [](const httplib::Request&, httplib::Response& res) {
      res.status = 410;
      res.set_content("gone", "text/plain");
    });
  }
  // Steps the world until done() holds, with a 1 ms pause per pass that leaves the server time to
  // answer. False after 30 seconds, so a request that hangs fails the ASSERT around the call
  // instead of blocking the test.
  template <class Pred>
  bool StepUntil(Pred done) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  Peers::LoopbackHttpServer server;
};

// Waits for the request with the awaiter and reads it afterwards.
Engine::Task<std::string> Fetch(std::string url, int* resumedBeforeDone) {
  auto request = Engine::WebRequest::Get(url);
  auto awaiter = EngineWebRequestAsyncOperationExtensions::GetAwaiter(request.Send());
  co_await awaiter;
  // Counts a resume that came too early; the test expects the counter to stay 0.
  if (!request.IsDone()) ++*resumedBeforeDone;
  co_return request.Result() == Engine::WebRequestResult::Success
      ? request.Text()
      : "status " + std::to_string(request.ResponseCode());
}

TEST_F(EngineWebRequestAwaiterTest, TheAwaiterResumesItsWaiterWhenTheRequestCompletes) {
  int early = 0;
  auto ok = Fetch(server.Url("/ok"), &early);
  auto gone = Fetch(server.Url("/gone"), &early);
  // No step has run since the two requests were sent, so the first is still open.
  EXPECT_FALSE(ok.IsCompleted());
  ASSERT_TRUE(StepUntil([&] { return ok.IsCompleted() && gone.IsCompleted(); }));
  EXPECT_EQ(ok.Result(), "fine");
  EXPECT_EQ(gone.Result(), "status 410");  // the awaiter itself raises nothing
  EXPECT_EQ(early, 0);

  // A request already done completes the awaiter at once.
  auto request = Engine::WebRequest::Get(server.Url("/ok"));
  auto operation = request.Send();
  ASSERT_TRUE(StepUntil([&] { return request.IsDone(); }));
  EngineWebRequestAwaiter done(operation);
  EXPECT_TRUE(done.IsCompleted());
  bool ran = false;
  // No step lies between this call and the check, so the continuation must run inside OnCompleted.
  done.OnCompleted([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST_F(EngineWebRequestAwaiterTest, ToTaskEndsWithTrueOrFailsWithTheRequestsError) {
  auto ok =
      EngineWebRequestAsyncOperationExtensions::ToTask(Engine::WebRequest::Get(server.Url("/ok")).Send());
  auto gone =
      EngineWebRequestAsyncOperationExtensions::ToTask(Engine::WebRequest::Get(server.Url("/gone")).Send());
  ASSERT_TRUE(StepUntil([&] { return ok.IsCompleted() && gone.IsCompleted(); }));
  EXPECT_TRUE(ok.Result());
  // The same 410 that the awaiter passed over in silence fails the task here.
  EXPECT_TRUE(gone.IsFaulted());
  EXPECT_THROW(gone.Result(), Engine::Exception);

  // Completed by hand below, so the task has to stay open until then.
  auto operation = Engine::AsyncOperation::Create();
  auto finished = AsyncOperationExtensions::ToTask(operation);
  EXPECT_FALSE(finished.IsCompleted());
  operation.Complete();
  ASSERT_TRUE(StepUntil([&] { return finished.IsCompleted(); }));
  EXPECT_TRUE(finished.Result());
}

}  // namespace
}  // namespace VeskSpeechModule
