/*
 * Sends requests from a manager to a loopback HTTP peer and checks both ends: the response the
 * caller gets, and what the peer received or the log recorded. A test creates a request, adds
 * headers, query parameters or callbacks, and sends it; the waiting helpers return once a response
 * exists, so the assertions after them read a finished result. The cases cover parsing, error
 * classification, transport failures, callbacks, query encoding, logging and file downloads.
 * Status -1 marks a request that got no HTTP answer, while an error can also accompany a real
 * status such as 200.
 */
#include "web/rest/api/WebAPIRequest.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/io/LoggerTest.h"
#include "core/json/Json.h"
#include "platform/device/Files.h"
#include "services/servers/LoopbackHttpServer.h"
#include "tests/peers/RefusedPort.h"
#include "tests/peers/TempFolder.h"
#include "web/rest/api/RestPeerTest.h"
#include "web/rest/api/WebAPIException.h"
#include "web/rest/api/WebAPIRequestBytes.h"
#include "web/rest/api/WebAPIRequestFile.h"

namespace VeskWeb {
namespace {

// The order in VESK_RECORD is the order of the JSON keys, and the tests below compare the
// serialized text exactly.
struct SignIn {
  std::string accId;
  std::string accessToken;
  std::string password;
  VESK_RECORD(SignIn, accId, accessToken, password)
};

class WebAPIRequestTest : public RestPeerTest {
 protected:
  // The path may carry a query: PathOf supplies the address for the request and AddQuery takes the
  // parameters from the same string, as with "files/photo.bin?size=10". An empty ifModifiedSince
  // sends an unconditional request.
  std::shared_ptr<const IWebAPIResponse<>> Download(const std::string& path, const std::string& file,
                                                    const std::string& ifModifiedSince = {}) {
    auto request = manager->CreateRequestFile("GET", PathOf(path), nullptr, file, nullptr);
    AddQuery(*request, path);
    if (!ifModifiedSince.empty()) request->Headers().Add("If-Modified-Since", ifModifiedSince);
    return SendAndWait(request);
  }
  // Files in the download folder, temporary ones included.
  std::vector<std::string> FolderContents() const {
    std::vector<std::string> names;
    // Directories are listed as well as files, so one download to sub/dir/photo.bin gives three
    // entries.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
      names.push_back(std::filesystem::relative(entry.path(), folder.Path()).string());
    // Directory iteration has no fixed order, so the names are sorted before a test compares the
    // exact list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // googletest builds a new fixture for each test, so no test sees another's downloads.
  Peers::TempFolder folder;
};

TEST_F(WebAPIRequestTest, TypedRequestCarriesTheCallersTokenAndParsesTheAnswer) {
  auto request = manager->CreateRequest<NameCount>("GET", "secure/profile", nullptr, nullptr);
  request->Headers().Add("X-Access-Token", peer.AccessToken());
  auto response = SendAndWait(request);
  // The streamed text is evaluated only when the assertion fails, so a null Error() is not
  // dereferenced on success.
  ASSERT_FALSE(response->HasError()) << response->Error()->ToString();
  EXPECT_EQ(response->StatusCode(), 200);
  EXPECT_EQ(response->Body().name, "Mina");
  EXPECT_EQ(response->Body().count, 7);
  // The completion callback ran on another thread, so a caller that needs its own thread has to
  // switch back itself.
  EXPECT_NE(callbackThread, std::this_thread::get_id());

  // Without it the service's own error object comes back.
  auto refused = Typed<NameCount>("GET", "secure/profile");
  ASSERT_TRUE(refused->HasError());
  EXPECT_EQ(refused->StatusCode(), 401);
  EXPECT_EQ(refused->Error()->Code(), 2101);
  EXPECT_EQ(refused->Error()->Name(), "INVALID_TOKEN");
  EXPECT_EQ(refused->Error()->FieldName(), "X-Access-Token");
  EXPECT_EQ(refused->Error()->StatusCode(), 401);
  EXPECT_EQ(refused->Error()->ContentType(), "application/json");
  // Body() can still be read after a failure but holds a default value, so HasError() must be
  // looked at first.
  EXPECT_EQ(refused->Body().name, "");
  EXPECT_TRUE(peer.Violations().empty());
}

TEST_F(WebAPIRequestTest, EveryMethodGoesOutAsItself) {
  SignIn body{"acc-1", "at", "pw"};
  for (std::string method : {"GET", "HEAD", "OPTIONS", "DELETE", "POST", "PUT"}) {
    // Only POST and PUT get a body here; the other methods pass an empty RequestBody and must then
    // send no content type.
    bool withBody = method == "POST" || method == "PUT";
    auto response = Raw(method, "echo", withBody ? RequestBody(body) : RequestBody());
    ASSERT_FALSE(response->HasError()) << method << " " << response->Error()->ToString();
    EXPECT_EQ(response->StatusCode(), 200) << method;
    // An answer to HEAD has no body, so there is no echo to parse and the remaining checks are
    // skipped.
    if (method == "HEAD") {
      EXPECT_TRUE(response->Body().empty());
      continue;
    }
    EchoAnswer echo = Utils::Json::Deserialize<EchoAnswer>(Text(response->Body()));
    EXPECT_EQ(echo.method, method);
    EXPECT_EQ(echo.contentType, withBody ? "application/json" : "") << method;
    EXPECT_EQ(echo.body, withBody ? R"({"accId":"acc-1","accessToken":"at","password":"pw"})" : "") << method;
  }
  // front() is evaluated only if the expectation fails, which means the list has an entry.
  EXPECT_TRUE(peer.Violations().empty()) << peer.Violations().front();

  // TRACE goes out (this server refuses the method itself).
  auto trace = Raw("TRACE", "echo");
  // A real status instead of -1 shows that the request reached the server.
  EXPECT_EQ(trace->StatusCode(), 400);

  // A method the library does not send fails on a worker thread, without reaching the service.
  std::size_t before = peer.Server().RequestCount();
  auto patch = Raw("PATCH", "echo", body);
  EXPECT_EQ(patch->StatusCode(), -1);
  ASSERT_TRUE(patch->HasError());
  EXPECT_EQ(patch->Error()->Name(), "CLIENT_EXCEPTION");
  EXPECT_EQ(patch->Error()->Code(), 0);
  EXPECT_EQ(patch->Error()->Message(), "Unsupported HTTP Method: PATCH");
  EXPECT_NE(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(peer.Server().RequestCount(), before);
}

// Runs a table of error answers through both response kinds and expects the same classification
// from each.
TEST_F(WebAPIRequestTest, ErrorStatusesAreClassified) {
  struct Case {
    std::string path;
    int status, code;
    std::string name;
    std::optional<std::string> contentType;
  };
  const std::optional<std::string> json = "application/json";
  const std::optional<std::string> text = "text/plain";
  // A JSON error object with a name or a non-zero code is taken as the service's own error:
  // "nameonly" gives code 0 with ONLY_A_NAME, "codeonly" gives 7 with no name. Otherwise statuses
  // such as 404 or 500 get code 0 and an HTTP_ name, even for broken JSON. The 503 rows and the
  // row without a media type end as -2, INVALID_RESPONSE_BODY. The media type match is
  // case-sensitive: "Application/JSON" is reported as sent, but its body is not used.
  std::vector<Case> cases = {
      {"status/404?body=json", 404, 4404, "SERVICE_ERROR", json},
      {"status/400?body=text", 400, 0, "HTTP_BAD_REQUEST", text},
      {"status/401?body=text", 401, 0, "HTTP_UNAUTHORIZED", text},
      {"status/403?body=text", 403, 0, "HTTP_FORBIDDEN", text},
      {"status/404?body=text", 404, 0, "HTTP_NOT_FOUND", text},
      {"status/429?body=text", 429, 0, "HTTP_TOO_MANY_REQUESTS", text},
      {"status/500?body=text", 500, 0, "HTTP_INTERNAL_SERVER_ERROR", text},
      {"status/502?body=text", 502, 0, "HTTP_BAD_GATEWAY", text},
      {"status/504?body=text", 504, 0, "HTTP_GATEWAY_TIMEOUT", text},
      {"status/503?body=text", 503, -2, "INVALID_RESPONSE_BODY", text},
      {"status/404?body=zero", 404, 0, "HTTP_NOT_FOUND", json},
      {"status/503?body=zero", 503, -2, "INVALID_RESPONSE_BODY", json},
      {"status/404?body=null", 404, 0, "HTTP_NOT_FOUND", json},
      {"status/409?body=nameonly", 409, 0, "ONLY_A_NAME", json},
      {"status/409?body=codeonly", 409, 7, "", json},
      {"status/404?body=othercase", 404, 0, "HTTP_NOT_FOUND", json},
      {"status/404?body=charset", 404, 4404, "SERVICE_ERROR", json},
      {"status/404?body=upper", 404, 0, "HTTP_NOT_FOUND", "Application/JSON"},
      {"status/500?body=broken", 500, 0, "HTTP_INTERNAL_SERVER_ERROR", json},
      {"status/404?body=none", 404, -2, "INVALID_RESPONSE_BODY", std::nullopt},
  };
  for (const auto& c : cases) {
    // The same path is requested once as bytes and once as a typed body, since classification must
    // not depend on the body the caller asked for.
    for (bool typed : {false, true}) {
      std::shared_ptr<const IWebAPIResponse<>> response;
      if (typed)
        response = Typed<NameCount>("GET", c.path);
      else
        response = Raw("GET", c.path);
      std::string label = c.path + (typed ? " typed" : " bytes");
      ASSERT_TRUE(response->HasError()) << label;
      auto& error = *response->Error();
      EXPECT_EQ(response->StatusCode(), c.status) << label;
      EXPECT_EQ(error.StatusCode(), c.status) << label;
      EXPECT_EQ(error.Code(), c.code) << label;
      // value_or lets the "codeonly" row pass whether the name is absent or empty.
      EXPECT_EQ(error.Name().value_or(""), c.name) << label;
      EXPECT_EQ(error.ContentType(), c.contentType) << label;
      // This holds for the "body=none" row too, so a present body means that an answer was read,
      // not that it had content.
      ASSERT_TRUE(error.ResponseBody()) << label;
      // The expected id is built from the status, for example "status-404".
      EXPECT_EQ(response->RequestID(), "status-" + std::to_string(c.status)) << label;
    }
  }
  auto service = Raw("GET", "status/404?body=json");
  EXPECT_EQ(service->Error()->Message(), "The service refused.");
  // 5000000000 exceeds the 32-bit maximum of 2147483647, so the value has to stay 64 bits wide
  // from parsing to accessor.
  EXPECT_EQ(service->Error()->Value(), 5000000000LL);
  EXPECT_EQ(Text(*service->Error()->ResponseBody()), Text(service->Body()));
  // The caller's form of the failure.
  WebAPIException thrown("Server sent error: SERVICE_ERROR (4404)", service->Error(), service->RequestID());
  // The second argument, 0, differs from the expected 3, so the result must come from the error's
  // parameters.
  EXPECT_EQ(thrown.GetErrorParameter<int>(std::string("limit"), 0), 3);
  EXPECT_EQ(thrown.RequestID(), "status-404");
}

TEST_F(WebAPIRequestTest, SuccessBodiesThatDoNotFitAreInvalid) {
  auto text = Typed<NameCount>("GET", "status/200?body=text");
  ASSERT_TRUE(text->HasError());
  EXPECT_EQ(text->Error()->Name(), "INVALID_RESPONSE_BODY");
  EXPECT_EQ(text->Error()->Code(), -2);
  // The error keeps the status 200, so a caller that tests only the status would take this answer
  // for a success.
  EXPECT_EQ(text->Error()->StatusCode(), 200);
  EXPECT_EQ(Text(*text->Error()->ResponseBody()), "plain words");
  EXPECT_EQ(Typed<NameCount>("GET", "status/200?body=broken")->Error()->Name(), "INVALID_RESPONSE_BODY");
  EXPECT_EQ(Typed<NameCount>("GET", "status/200?body=json")->Body().count, 3);

  // The in-memory kind takes any success body as it is.
  auto bytes = Raw("GET", "status/200?body=text");
  EXPECT_FALSE(bytes->HasError());
  EXPECT_EQ(Text(bytes->Body()), "plain words");

  // Without a media type every kind reports an invalid body.
  auto typed = Typed<NameCount>("GET", "nocontent");
  auto raw = Raw("GET", "nocontent");
  auto file = SendAndWait(manager->CreateRequestFile("GET", "nocontent", nullptr, folder / "n.bin", nullptr));
  // The casts bring the typed and raw pointers to the interface that the file response already
  // has, so one loop can check all three.
  for (const IWebAPIResponse<>* response : {static_cast<const IWebAPIResponse<>*>(typed.get()),
                                            static_cast<const IWebAPIResponse<>*>(raw.get()), file.get()}) {
    ASSERT_TRUE(response->HasError());
    EXPECT_EQ(response->Error()->Name(), "INVALID_RESPONSE_BODY");
    EXPECT_EQ(response->StatusCode(), 204);
  }
  // A failed download must not leave an empty target file behind.
  EXPECT_FALSE(::Engine::Files::Exists(folder / "n.bin"));

  // Answers that arrive compressed or redirected read as any other.
  EXPECT_EQ(Typed<NameCount>("GET", "deflate")->Body().name, "deflated");
  // The redirects are followed before the body is parsed, so the caller sees only the final echo.
  auto hopped = Typed<EchoAnswer>("GET", "redirect/3");
  ASSERT_FALSE(hopped->HasError());
  EXPECT_EQ(hopped->Body().method, "GET");
}

// Two requests end with an error at the same time. Status and body are stored in the error object,
// so one instance shared by both would let the later answer overwrite the earlier one.
TEST_F(WebAPIRequestTest, ConcurrentInvalidBodiesKeepTheirOwnStatusAndBody) {
  auto first = manager->CreateRequest("GET", "status/503", nullptr, nullptr);
  first->QueryParameters().Add("body", std::string("text"));
  auto second = manager->CreateRequest("GET", "status/418", nullptr, nullptr);
  second->QueryParameters().Add("body", std::string("null"));
  std::promise<void> a, b;
  first->AddCompleted([&](auto&, const auto&) { a.set_value(); });
  second->AddCompleted([&](auto&, const auto&) { b.set_value(); });
  // Both requests are sent before either is awaited, so that their answers can overlap.
  first->SendRequest();
  second->SendRequest();
  a.get_future().wait();
  b.get_future().wait();
  EXPECT_EQ(first->Response()->Error()->StatusCode(), 503);
  EXPECT_EQ(Text(*first->Response()->Error()->ResponseBody()), "plain words");
  EXPECT_EQ(second->Response()->Error()->StatusCode(), 418);
  EXPECT_EQ(Text(*second->Response()->Error()->ResponseBody()), "null");
  // A newly obtained error has status 0 and no body, even after two others were filled in, so the
  // function must not hand out a used instance.
  EXPECT_EQ(WebAPIError::InvalidResponseBodyError()->StatusCode(), 0);
  EXPECT_FALSE(WebAPIError::InvalidResponseBodyError()->ResponseBody());
}

TEST_F(WebAPIRequestTest, TransportFailuresAndTimeOutsComeBackAsErrors) {
  Peers::RefusedPort refused;
  // The fixture's manager points at the running peer, so the refused connection needs a manager of
  // its own.
  auto nowhere = std::make_shared<WebAPIManager>(refused.Url("/api"));
  auto request = nowhere->CreateRequest<NameCount>("GET", "echo", nullptr, nullptr);
  auto response = SendAndWait(request);
  EXPECT_EQ(response->StatusCode(), -1);
  ASSERT_TRUE(response->HasError());
  // A refused connection gives code -1 and NETWORK_ERROR; the time-out below gives code 0 and
  // CLIENT_EXCEPTION. Both have status -1, so only the error tells them apart.
  EXPECT_EQ(response->Error()->Code(), -1);
  EXPECT_EQ(response->Error()->Name(), "NETWORK_ERROR");
  EXPECT_TRUE(response->Error()->Message());
  // Without an answer there are no headers, and so no request id either.
  EXPECT_EQ(response->Headers(), nullptr);
  EXPECT_EQ(response->RequestID(), std::nullopt);

  manager->SetRequestTimeout(1);
  auto late = Typed<NameCount>("GET", "stall");
  EXPECT_EQ(late->StatusCode(), -1);
  EXPECT_EQ(late->Error()->Name(), "CLIENT_EXCEPTION");
  EXPECT_EQ(late->Error()->Code(), 0);
  // Releases the answer held at the gate once the client has given up on it.
  peer.Server().OpenGate("stall");
}

TEST_F(WebAPIRequestTest, SendingTwiceSendsOnceAndCallsOnce) {
  auto request = manager->CreateRequest("GET", "echo", nullptr, nullptr);
  std::atomic<int> calls = 0;
  request->AddCompleted([&](auto&, const auto&) { ++calls; });
  SendAndWait(request);
  request->SendRequest();
  // A second send that does nothing gives no signal to wait for, so the test allows it a short
  // time to show itself.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(calls.load(), 1);
  EXPECT_EQ(peer.Server().RequestCount(), 1u);
}

TEST_F(WebAPIRequestTest, CallbacksRunInOrderAndAFailingOneIsLogged) {
  Utils::IO::TestLogger log;
  std::vector<int> order;
  // The callback given at creation is the first subscriber, ahead of those added with
  // AddCompleted.
  auto request = manager->CreateRequest(
      "GET", "echo", nullptr,
      [&](IWebAPIRequestBytes&, const IWebAPIResponse<Bytes>&) { order.push_back(1); });
  auto removed = request->AddCompleted([&](auto&, const auto&) { order.push_back(99); });
  request->AddCompleted([&](auto&, const auto&) {
    order.push_back(2);
    // The exception ends the callback round, so the subscriber added after this one is not called.
    throw std::runtime_error("subscriber broke");
  });
  request->AddCompleted([&](auto&, const auto&) { order.push_back(3); });
  EXPECT_TRUE(request->RemoveCompleted(removed));
  std::atomic<bool> sent = false;
  request->SendRequest();
  // Waits up to 6000 times 10 ms, about a minute, and stores the last result in sent for the
  // assertion.
  for (int i = 0; i < 6000 && !(sent = request->IsDone()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(sent);
  // The request can be done before its callbacks have finished, so the log line is awaited
  // separately.
  for (int i = 0; i < 6000 && !log.Contains("subscriber broke"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // 99 is missing because its callback was removed, 3 because the callback before it threw.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(log.Contains("exception: subscriber broke"));
}

TEST_F(WebAPIRequestTest, QueryParametersFollowTheAddressesOwnQuery) {
  auto withQuery = std::make_shared<WebAPIManager>(peer.BaseUrl() + "?k=1");
  auto request = withQuery->CreateRequest<EchoAnswer>("GET", "echo", nullptr, nullptr);
  // A parameter without a value is written as its bare name, "flag", with no equals sign.
  request->QueryParameters().Add("flag", std::nullopt);
  request->QueryParameters().Add("q", std::string("a b"));
  // Names match in any case and keep their first spelling, so "Q" joins "q" and both values go out
  // under "q".
  request->QueryParameters().Add("Q", std::string("x&y=z"));
  request->QueryParameters().Add("sort-by", std::string("date"));
  auto response = SendAndWait(request);
  ASSERT_FALSE(response->HasError()) << response->Error()->ToString();
  // The base address's own k=1 comes first. In "x&y=z" the separators become %26 and %3D;
  // unescaped, they would split the value into a second parameter.
  EXPECT_EQ(response->Body().query, "k=1&flag&q=a%20b&q=x%26y%3Dz&sort-by=date");
  // The path is inserted before the base address's query, and URL() does not show the parameters
  // added to the request.
  EXPECT_EQ(request->URL().ToString(), peer.BaseUrl() + "/echo?k=1");
}

TEST_F(WebAPIRequestTest, RequestIdIsReadFromTheResponse) {
  auto response = Raw("GET", "echo");
  ASSERT_TRUE(response->Headers());
  auto id = response->RequestID();
  ASSERT_TRUE(id);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(id->rfind("req-", 0), 0u);
  // The lower-case lookup finds the same value, since header names are matched in any case.
  EXPECT_EQ(response->Headers()->Get("x-req-id"), id);
}

TEST_F(WebAPIRequestTest, HeadersTheWireCannotTakeAreLeftOutAndTheirSecretsNotLogged) {
  Utils::IO::TestLogger log;
  auto request = manager->CreateRequest<EchoAnswer>("GET", "echo", nullptr, nullptr);
  // The line break would end this header and begin another on the wire, so the header is left out
  // whole instead of being cut at the break.
  request->Headers().Add("X-Access-Token", "secret-token\r\nX-Evil: 1");
  request->Headers().Add("X-Note", "kept");
  request->Headers().Add("Host", "elsewhere.example");
  request->Headers().Add("Content-Type", "application/json");  // no body: dropped
  auto response = SendAndWait(request);
  ASSERT_FALSE(response->HasError()) << response->Error()->ToString();
  EXPECT_EQ(response->Body().note, "kept");
  EXPECT_EQ(response->Body().contentType, "");
  auto sent = peer.Server().LastRequest().value();
  EXPECT_FALSE(sent.headers.count("X-Access-Token"));
  EXPECT_FALSE(sent.headers.count("X-Evil"));
  // The Host header follows the address actually connected to, not the value the caller added.
  EXPECT_EQ(sent.Header("Host").rfind("127.0.0.1", 0), 0u);
  EXPECT_TRUE(
      log.Contains("error: Unable to set WebAPIRequest header [X-Access-Token] with value: [redacted]"));
  // Goes through every entry, so the value may not turn up in some other line either.
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.find("secret-token"), std::string::npos) << entry;
}

TEST_F(WebAPIRequestTest, DebugLogLinesAreWrittenOnlyInDebugModeAndHideCredentials) {
  Utils::IO::TestLogger log;
  SignIn body{"acc-1", "at-123", "pw-456"};
  auto quiet = manager->CreateRequest("POST", "echo", body, nullptr);
  quiet->Headers().Add("X-Access-Token", "at-123");
  SendAndWait(quiet);
  // Debug mode is still off, so this request must leave no API line; the same request is repeated
  // below with it on.
  EXPECT_EQ(log.Count("info: [API"), 0);

  manager->SetDebugMode(true);
  auto loud = manager->CreateRequest("POST", "echo", body, nullptr);
  loud->Headers().Add("X-Access-Token", "at-123");
  // One signature parameter makes the log hide the whole query, the harmless page=2 included. The
  // GET below has only page=2 and is logged in full.
  loud->QueryParameters().Add("X-Amz-Signature", std::string("sig-789"));
  loud->QueryParameters().Add("page", std::string("2"));
  SendAndWait(loud);
  auto paged = manager->CreateRequest("GET", "echo", nullptr, nullptr);
  paged->QueryParameters().Add("page", std::string("2"));
  SendAndWait(paged);
  std::string url = peer.BaseUrl() + "/echo";
  // Only the values of credential fields are replaced; accId and the key names stay readable.
  EXPECT_TRUE(log.Contains(
      "info: [API REQUEST] POST " + url +
      "?[redacted]\n{\"accId\":\"acc-1\",\"accessToken\":\"[redacted]\",\"password\":\"[redacted]\"}"));
  EXPECT_TRUE(log.Contains("info: [API REQUEST] GET " + url + "?page=2"));
  SendAndWait(manager->CreateRequest("POST", "token", body, nullptr));
  EXPECT_TRUE(log.Contains("info: [API RESPONSE] 200 " + peer.BaseUrl() +
                           "/token\n{\"accessToken\":\"[redacted]\",\"refreshToken\":\"[redacted]\","
                           "\"expiresIn\":3600}"));
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.find("at-777"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("User-Agent"), std::string::npos) << entry;
    // Only request lines are searched for the sent secrets, because the echo endpoint returns them
    // inside its own response body.
    if (!entry.starts_with("info: [API REQUEST]")) continue;  // the echo repeats what it was sent
    for (std::string secret : {"at-123", "pw-456", "sig-789"})
      EXPECT_EQ(entry.find(secret), std::string::npos) << entry;
  }
}

TEST_F(WebAPIRequestTest, DownloadsReplaceTheFileOnlyWhenWhole) {
  // The folders sub/dir do not exist yet, so the download has to create them.
  std::string target = folder / "sub/dir/photo.bin";
  auto written = Download("files/photo.bin?size=100000", target);
  ASSERT_FALSE(written->HasError()) << written->Error()->ToString();
  EXPECT_EQ(written->StatusCode(), 200);
  // Comparing inside EXPECT_TRUE keeps 100000 bytes of content out of a failure message.
  EXPECT_TRUE(::Engine::Files::ReadAllText(target) == Peers::RestPeer::Pattern(100000));

  // A shorter body replaces the content entirely.
  EXPECT_FALSE(Download("files/photo.bin?size=10", target)->HasError());
  // A size of 10 shows that nothing of the earlier 100000 bytes remains after the shorter body.
  EXPECT_EQ(::Engine::Files::FileSize(target), 10u);

  // Not modified: the file stays as it is.
  ::Engine::Files::WriteAllText(target, "cached copy");
  // The peer's own modification time makes the request conditional, and the peer answers 304
  // without content.
  auto notModified = Download("files/photo.bin?size=10", target, std::string(Peers::RestPeer::kLastModified));
  EXPECT_EQ(notModified->StatusCode(), 304);
  EXPECT_FALSE(notModified->HasError());
  EXPECT_EQ(::Engine::Files::ReadAllText(target), "cached copy");

  // A connection that breaks part-way leaves neither a part nor a changed target behind.
  auto broken = Download("truncated", target);
  ASSERT_TRUE(broken->HasError());
  EXPECT_EQ(broken->Error()->Name(), "CLIENT_EXCEPTION");
  // The status line arrived before the connection broke, so 200 is reported together with an
  // error.
  EXPECT_EQ(broken->StatusCode(), 200);
  EXPECT_EQ(broken->Error()->StatusCode(), 200);
  EXPECT_FALSE(broken->Error()->ResponseBody());
  EXPECT_EQ(::Engine::Files::ReadAllText(target), "cached copy");

  // An error status keeps its body in the error, not in the file.
  auto missing = Download("status/404?body=json", target);
  EXPECT_EQ(missing->Error()->Name(), "SERVICE_ERROR");
  EXPECT_TRUE(missing->Error()->ResponseBody());
  EXPECT_EQ(::Engine::Files::ReadAllText(target), "cached copy");

  // Repeats the broken download with a target that did not exist before.
  auto fresh = Download("truncated", folder / "new.bin");
  EXPECT_TRUE(fresh->HasError());
  // The exact list shows that neither new.bin nor a temporary file was left by any download above.
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"sub", "sub/dir", "sub/dir/photo.bin"}));
}

}  // namespace
}  // namespace VeskWeb
