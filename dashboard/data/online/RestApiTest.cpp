/*
 * Runs the progress client and its base class against a loopback HTTP server with fixed JSON
 * replies. The checks go both ways: the path, query and token that the server received, and the
 * values or error text that the caller gets back. The fixture registers the progress replies
 * before each test; a test that sends a request waits for its task before it looks at the outcome.
 * Small subclasses open members of the base where a test has to build or send a request itself.
 */
#include "dashboard/data/base/BaseRestApi.h"
#include "dashboard/data/online/LearningProgressRestApi.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"
#include "services/servers/LoopbackHttpServer.h"
#include "web/rest/api/RestPeerTest.h"
#include "web/rest/api/WebAPIError.h"

namespace VazDashboard::VeskData::Online {
namespace {

// Opens the base's request maker to the test.
class OpenApi : public Web::BaseRestApi {
 public:
  using Web::BaseRestApi::BaseRestApi;
  using Web::BaseRestApi::CreateAuthRequest;
};

class RestApiTest : public VeskWeb::RestPeerTest {
 protected:
  void SetUp() override {
    VeskWeb::RestPeerTest::SetUp();
    // The pattern accepts whatever profile id follows, so each test can choose its own. The
    // client's paths begin at "total/" and "weekly/"; the "/api/" in front is added on the way to
    // the server.
    peer.Server().Get("/api/total/.*", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(
          R"({"TimestampTotal": 90, "ExposedWordCount": 3, "RecalledWordCount": 2,
              "ProgramCompletionList": [{"ProgramID": "rhyme", "CompletedActivityCount": 4, "TotalActivityCount": 9}],
              "WordStatisticsList": [{"Word": "cat", "QuizTotalCount": 5, "QuizCorrectCount": 4,
                                      "ExposureAudioCount": 1, "ExposureTextCount": 2, "ExposureTotalCount": 3,
                                      "StreakLength": 2, "IsCorrectStreak": true}]})",
          "application/json");
    });
    peer.Server().Get("/api/weekly/.*", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(
          R"({"TimeSpent": {"Total": 60, "Days": [10, 50]}, "WordCount": {"Total": 4, "Days": [1, 3]}})",
          "application/json");
    });
  }
  // Bounds the wait at 30 seconds. A failed task throws from Wait, so its error surfaces in the
  // test that awaited it.
  template <class T>
  static T Await(Engine::Task<T> task) {
    EXPECT_EQ(task.Wait(std::chrono::seconds(30)), true);
    return task.Result();
  }
  // Member initializers run before SetUp, so manager must already be set when the base class has
  // been constructed; the client's constructor refuses a null one.
  std::shared_ptr<LearningProgressRestApi> api = std::make_shared<LearningProgressRestApi>(manager);
};

TEST_F(RestApiTest, EachRequestCarriesOnlyItsOwnToken) {
  auto open = std::make_shared<OpenApi>(manager);
  auto first = open->CreateAuthRequest<VeskWeb::NameCount>("one", "GET", "echo");
  auto second = open->CreateAuthRequest<VeskWeb::NameCount>("two", "GET", "echo");
  // Values gives the whole list for the name, so a token left from another request, or one added
  // twice, would fail the comparison.
  EXPECT_EQ(first->Headers().Values("X-Access-Token"), std::vector<std::string>{"one"});
  EXPECT_EQ(second->Headers().Values("X-Access-Token"), std::vector<std::string>{"two"});
  auto blank = open->CreateAuthRequest<VeskWeb::NameCount>("", "GET", "echo");  // unchecked
  EXPECT_EQ(blank->Headers().Get("X-Access-Token"), "");
}

TEST_F(RestApiTest, ErrorTextsNameTheErrorAndPutAMessageOnItsOwnLine) {
  EXPECT_EQ(LearningProgressRestApi::GetErrorMessage(VeskWeb::WebAPIError(404, "NotFound"), *api),
            "Server sent error: NotFound (404)");
  // An empty message counts as no message: the "Message:" line is left out instead of being
  // printed blank.
  EXPECT_EQ(
      LearningProgressRestApi::GetErrorMessage(VeskWeb::WebAPIError(404, "NotFound", std::string()), *api),
      "Server sent error: NotFound (404)");
  EXPECT_EQ(LearningProgressRestApi::GetErrorMessage(
                VeskWeb::WebAPIError(500, "Oops", std::string("try later")), *api),
            "Server sent error: Oops (500)\nMessage: try later");
}

TEST_F(RestApiTest, ReadsTotalAndWeeklyProgressWithTheTokenAndTheCutoffDate) {
  auto total = Await(api->GetTotalProgressAsync("tok", "kid 1"));
  EXPECT_EQ(total.TimestampTotal, 90);
  ASSERT_EQ(total.WordStatisticsList.size(), 1u);
  EXPECT_TRUE(total.WordStatisticsList[0].IsCorrectStreak);
  EXPECT_EQ(total.ProgramCompletionList[0].TotalActivityCount, 9);
  auto sent = peer.Server().LastRequest();
  ASSERT_TRUE(sent);
  // The space in "kid 1" arrives as %20, still inside the one path segment.
  EXPECT_EQ(sent->target, "/api/total/kid%201");
  EXPECT_EQ(sent->Header("X-Access-Token"), "tok");

  // The date must come from the clock time as given. Adding the nine hours to 23:30 once more
  // would move the query to 10 March.
  auto weekly = Await(api->GetWeeklyProgressAsync(
      "tok", "kid", {Engine::DateTime(2021, 3, 9, 23, 30, 0), Engine::TimeSpan::FromHours(9)}));
  EXPECT_EQ(weekly.TimeSpent.Days, (std::vector<int64_t>{10, 50}));
  EXPECT_EQ(weekly.WordCount.Total, 4);
  EXPECT_EQ(peer.Server().LastRequest()->target, "/api/weekly/kid?date=2021-03-09");
}

TEST_F(RestApiTest, AProfileIdIsOneSegmentThatCannotChangeThePathOrAddAQuery) {
  // The dots stay as they are, but with each slash sent as %2F they no longer form a ".." segment.
  // The % becomes %25, so it cannot be read as the start of an escape.
  EXPECT_EQ(LearningProgressRestApi::ProfileSegment("a/../b?x=1#f%"), "a%2F..%2Fb%3Fx%3D1%23f%25");
  Await(api->GetTotalProgressAsync("tok", "../admin?all=1"));
  EXPECT_EQ(peer.Server().LastRequest()->target, "/api/total/..%2Fadmin%3Fall%3D1");
}

TEST_F(RestApiTest, AServerErrorFailsTheTaskWithItsText) {
  struct Sender : OpenApi {
    using OpenApi::OpenApi;
    using OpenApi::SendRequestAsync;
  };
  auto sender = std::make_shared<Sender>(manager);
  auto failing = sender->CreateAuthRequest<VeskWeb::NameCount>("tok", "GET", "status/404");
  failing->QueryParameters().Add("body", std::string("json"));
  auto result = sender->SendRequestAsync(failing);
  try {
    // Wait throws the task's error. FAIL by default returns from the test without throwing, so the
    // catch below does not swallow it.
    result.Wait(std::chrono::seconds(30));
    FAIL();
  } catch (const std::exception& e) {
    // The expected number is 4404, not the 404 named in the path.
    EXPECT_EQ(std::string(e.what()),
              "Server sent error: SERVICE_ERROR (4404)\nMessage: The service refused.");
  }

  // A success ends with the whole response: its status and its read body.
  auto ok = sender->CreateAuthRequest<Models::TotalProgressResponseBody>("tok", "GET", "total/kid");
  auto response = Await(sender->SendRequestAsync(ok));
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->HasError());
  EXPECT_EQ(response->StatusCode(), 200);
  EXPECT_EQ(response->Body().ExposedWordCount, 3);
}

TEST(RestApiBaseTest, AClientMadeWithoutARestClientIsRefused) {
  try {
    // The check sits in the constructor, so a missing client shows up here and not at the first
    // request.
    LearningProgressRestApi api(nullptr);
    FAIL();
  } catch (const Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "webApiManager");
  }
}

}  // namespace
}  // namespace VazDashboard::VeskData::Online
