/*
 * Sends real requests to a loopback server and checks how ToTask maps each kind of result. Success
 * and data-processing errors must end the task normally with no message box; protocol and
 * connection errors must fail it with the request's error text and show one box. Completion is
 * reached by stepping the scene, so the tests poll instead of blocking on the task.
 */
#include "dashboard/core/EngineWebRequestAsyncOperationExtensions.h"

#include <gtest/gtest.h>

#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneTest.h"
#include "services/servers/LoopbackHttpServer.h"
#include "tests/peers/RefusedPort.h"
#include "tests/peers/TestInstall.h"

namespace VazDashboard {
namespace {

class EngineWebRequestAsyncOperationExtensionsTest : public PopupTest {
 protected:
  Peers::TestInstall install;  // the app's folders for this test
  static bool StepUntilDone(const Engine::Task<bool>& task) {
    // Gives up after 2000 rounds, at least 4 seconds with the 2 ms sleeps, so a lost completion
    // fails the test instead of hanging it.
    for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return task.IsCompleted();
  }
  Peers::LoopbackHttpServer server;
};

// Takes the body, then refuses it as a whole.
struct RefusingHandler : Engine::DownloadHandler {
  bool ReceiveData(std::span<const std::uint8_t>) override { return true; }
  bool CompleteContent() override { return false; }
};

TEST_F(EngineWebRequestAsyncOperationExtensionsTest, SuccessAndDataProcessingErrorsEndNormallyWithoutABox) {
  server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("picture", "text/plain");
  });
  auto ok =
      EngineWebRequestAsyncOperationExtensions::ToTask(Engine::WebRequest::Get(server.Url("/ok")).Send());
  // Same address as the successful request: only the handler's refusal of the content makes the
  // result differ.
  auto refusedRequest = Engine::WebRequest::Get(server.Url("/ok"));
  refusedRequest.SetDownloadHandler(std::make_shared<RefusingHandler>());
  auto undecodable = EngineWebRequestAsyncOperationExtensions::ToTask(refusedRequest.Send());
  ASSERT_TRUE(StepUntilDone(ok) && StepUntilDone(undecodable));
  EXPECT_TRUE(ok.Result());
  EXPECT_EQ(refusedRequest.Result(), Engine::WebRequestResult::DataProcessingError);
  EXPECT_TRUE(undecodable.Result());
  // Lets a wrongly opened box finish appearing before its absence is checked.
  Settle();
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

TEST_F(EngineWebRequestAsyncOperationExtensionsTest, ServerAndConnectionErrorsShowTheBoxAndFail) {
  Peers::RefusedPort refused;
  struct Case {
    std::string url;
    Engine::WebRequestResult result;
  };
  // The server has no route for the first address and answers 404; at the second nothing accepts
  // the connection.
  for (const auto& c : {Case{server.Url("/missing"), Engine::WebRequestResult::ProtocolError},
                        Case{refused.Url("/"), Engine::WebRequestResult::ConnectionError}}) {
    auto request = Engine::WebRequest::Get(c.url);
    auto task = EngineWebRequestAsyncOperationExtensions::ToTask(request.Send());
    ASSERT_TRUE(StepUntilDone(task)) << c.url;
    EXPECT_EQ(request.Result(), c.result);
    ASSERT_TRUE(task.IsFaulted());
    try {
      task.Wait();
    } catch (const Engine::Exception& e) {
      EXPECT_EQ(std::string(e.what()), request.Error());
      EXPECT_FALSE(request.Error().empty());
    }
    Settle();
    ASSERT_TRUE(MessageBoxPopup::IsShowing());
    // No text table here: the key itself.
    EXPECT_EQ(TextAt("MessagePopupScene/Panel/MessageText"), "COMMON_POPUP_UNKNOWN_TRY_AGAIN");
    // Closing the box must leave none behind, and it gives the next case a clean start.
    MessageBoxPopup::ClickYesButton();
    Settle();
    EXPECT_FALSE(MessageBoxPopup::IsShowing());  // one box only
  }

  // A request that had already completed when the task was made.
  auto request = Engine::WebRequest::Get(server.Url("/missing"));
  auto operation = request.Send();
  for (int i = 0; i < 2000 && !request.IsDone(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  auto late = EngineWebRequestAsyncOperationExtensions::ToTask(operation);
  // No step is run after ToTask: the completion callback is called while it is being attached, so
  // the task has already failed on return.
  EXPECT_TRUE(late.IsFaulted());
}

}  // namespace
}  // namespace VazDashboard
