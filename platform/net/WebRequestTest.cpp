/*
 * Drives `WebRequest` end to end against an HTTP server on the loopback interface: each test
 * registers routes, sends requests, steps frames of a test world until they are done, and then
 * compares what the client reports with what the server saw. Transfers advance only when they are
 * polled, so a test that sends a request has to step or poll before it reads a result. Server
 * handlers run beside the test thread and can be held at named gates, which lets a test freeze a
 * transfer halfway and look at it there. Limits and the extra CA file are static settings of
 * `WebRequest`, shared by the requests that follow, so tests set them before sending.
 */
#include "platform/net/WebRequest.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"
#include "services/servers/LoopbackHttpServer.h"
#include "tests/peers/TestInstall.h"

namespace {

using Engine::WebRequest;
using Engine::WebRequestResult;

// The members are ordered by dependency: `folder` refers into `install`, so `install` must be
// built first, and the server, declared after both, is destroyed before them.
class WebRequestTest : public Engine::TestWorld {
 protected:
  // The base set-up runs first so that the world exists before a test sends anything. The echo
  // route answers any method with the method, a space and the body, so a GET without a body reads
  // "GET " with its trailing space.
  void SetUp() override {
    Engine::TestWorld::SetUp();
    server.Any("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("X-Reply", "yes");
      res.set_content(req.method + " " + req.body, "text/plain");
    });
  }

  // Steps frames (each polls the transfers once) until `done` holds; a guard of wall time
  // keeps a broken transfer from hanging the test.
  template <class Pred>
  bool StepUntil(Pred done) {
    // The guard uses a steady clock and not a frame count, because a frame here can be as short as
    // the one millisecond of sleep. Running out gives false, which the callers turn into a test
    // failure.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      Step();
      // Counts only the steps taken here, which lets a test compare it with the engine's own frame
      // count or see that frames passed during a wait.
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // True means only that the request has ended, with success or not; the caller still has to check
  // `Result()`. Other requests in flight move on during the same steps.
  bool Finish(WebRequest& request) {
    return StepUntil([&] { return request.IsDone(); });
  }

  Peers::TestInstall install;
  const Peers::TempFolder& folder = install.Folder();
  Peers::LoopbackHttpServer server;
  int frames = 0;
};

// A body whose bytes depend on their position, so that a reordered or lost block shows.
std::string Pattern(std::size_t size) {
  std::string text(size, '\0');
  // The factor 31 is odd, so the low byte runs through 256 different values before it repeats, and
  // `i / 4096` shifts that run by one for each 4 KiB block. Byte 0 is 0 and byte 1 is 31, while
  // byte 4096 is 1 (4096 * 31 is a multiple of 256, plus 1), so two neighbouring blocks that
  // changed places would not compare equal.
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 31 + i / 4096) & 0xff);
  return text;
}

// A body of `size` bytes, the first `first` of them at once and the rest when the test opens
// the gate "rest".
void ServeInTwoParts(Peers::LoopbackHttpServer& server, const std::string& path, std::size_t size,
                     std::size_t first) {
  // Held by a shared pointer because the handlers run long after this function has returned; each
  // lambda keeps its own reference to the text.
  auto body = std::make_shared<std::string>(Pattern(size));
  server.Get(path, [&server, body, first](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(
        body->size(), "application/octet-stream",
        [&server, body, first](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          // The provider is called again with the number of bytes already written as `offset`.
          // With 65536 and 16384, the first call writes bytes 0 to 16383, and the second comes
          // with offset 16384, waits at the gate and writes the other 49152.
          if (offset == 0) return sink.write(body->data(), first);
          // A wait that ends without the gate being opened returns false, which breaks the
          // response off instead of sending the rest.
          if (!server.WaitGate("rest")) return false;
          return sink.write(body->data() + offset, body->size() - offset);
        });
  });
}

// Runs one table of requests through the echo route and checks both ends: the answer as the client
// reads it, and the request as the server received it.
TEST_F(WebRequestTest, MethodsHeadersAndBodiesReachTheServer) {
  struct Case {
    std::function<WebRequest(const std::string&)> make;
    std::string method;
    std::string body;
    std::string contentType;
  };
  const Case cases[] = {
      {[](const std::string& url) { return WebRequest::Get(url); }, "GET", "", ""},
      {[](const std::string& url) {
         return WebRequest::Post(url, R"({"msgType":1101})", "application/json");
       },
       "POST", R"({"msgType":1101})", "application/json"},
      {[](const std::string& url) { return WebRequest::Put(url, "line\n", "text/plain; charset=utf-8"); },
       "PUT", "line\n", "text/plain; charset=utf-8"},
      {[](const std::string& url) { return WebRequest::Delete(url); }, "DELETE", "", ""},
      {[](const std::string& url) {
         // Given in lower case on purpose: the server must see "PATCH", since the method is
         // upper-cased before it is sent.
         WebRequest request("patch", url);
         // The zero in the middle shows that the body travels by its length and is not cut at a
         // NUL. The expected string below needs its explicit length of 4 for the same reason.
         request.SetBody(std::vector<std::uint8_t>{1, 2, 0, 3}, "application/octet-stream");
         return request;
       },
       "PATCH", std::string("\x01\x02\x00\x03", 4), "application/octet-stream"},
      {[](const std::string& url) { return WebRequest::Head(url); }, "HEAD", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    // Forgets the requests of the earlier cases, so that the count of 1 at the end of the loop
    // speaks for this case alone and would show a request sent twice.
    server.ClearRequests();
    WebRequest request = c.make(server.Url("/echo?x=1"));
    request.SetRequestHeader("X-Test", "value 1");
    request.SetRequestHeader("x-test", "value 2");  // same header, any case: replaced
    EXPECT_EQ(request.GetRequestHeader("X-TEST"), "value 2");
    request.Send();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.Result(), WebRequestResult::Success) << request.Error();
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(request.GetResponseHeader("x-reply"), "yes");
    // An answer to HEAD carries headers but no body, so its text is empty even though the route
    // sets some content.
    EXPECT_EQ(request.Text(), c.method == "HEAD" ? "" : c.method + " " + c.body);
    auto seen = server.LastRequest();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, c.method);
    EXPECT_EQ(seen->path, "/echo");
    EXPECT_EQ(seen->target, "/echo?x=1");
    EXPECT_EQ(seen->Header("X-Test"), "value 2");
    EXPECT_EQ(seen->body, c.body);
    EXPECT_EQ(seen->Header("Content-Type"), c.contentType);
    EXPECT_EQ(server.RequestCount(), 1u);
  }
}

// Both requests are in flight together. An error status still delivers its body to the default
// memory handler, so a caller can read the server's explanation next to the status line in
// `Error()`.
TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorWithItsCodeAndBody) {
  server.Get("/gone", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("server says no", "text/plain");
  });
  auto missing = WebRequest::Get(server.Url("/missing"));
  auto failing = WebRequest::Get(server.Url("/gone"));
  missing.Send();
  failing.Send();
  // Waiting for the first request also moves the second, since a poll serves every transfer; the
  // second wait may find its request already done.
  ASSERT_TRUE(Finish(missing) && Finish(failing));
  EXPECT_EQ(missing.Result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(missing.ResponseCode(), 404);
  EXPECT_EQ(missing.Error(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(missing.Text(), "Not Found");
  EXPECT_EQ(failing.Result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(failing.ResponseCode(), 500);
  EXPECT_EQ(failing.Text(), "server says no");
}

TEST_F(WebRequestTest, ErrorStatusRemovesTheDownloadedFile) {
  std::string path = folder / "out/missing.bin";
  auto request = WebRequest::Get(server.Url("/missing"));
  request.SetDownloadHandler(std::make_shared<Engine::DownloadHandlerFile>(path));
  request.Send();
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(request.Result(), WebRequestResult::ProtocolError);
  EXPECT_FALSE(Engine::Files::Exists(path));
}

TEST_F(WebRequestTest, TimeOutIsAConnectionErrorWhileFramesGoOn) {
  server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
    // Longer than the one-second limit of the request, so the client always gives up first.
    server.Sleep(std::chrono::seconds(20));  // ends when the server stops
    res.set_content("late", "text/plain");
  });
  auto request = WebRequest::Get(server.Url("/slow"));
  request.SetTimeout(1);
  auto operation = request.Send();
  ASSERT_TRUE(StepUntil([&] { return operation.IsDone(); }));
  EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.Error(), "Request timeout");
  // No status line came before the time-out, so the code keeps its initial 0.
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_GT(frames, 10);  // the loop kept stepping while the request waited
  // Each step must advance the engine by exactly one frame, also while a transfer is pending.
  EXPECT_EQ(Engine::Time::frameCount(), frames);
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
  // A bound socket that never listens: connecting to it is refused.
  int sock = socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves the port at 0, which asks the kernel for any free port;
  // `getsockname` then tells which one it chose.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
  auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
  request.Send();
  ASSERT_TRUE(Finish(request));
  // Closed only after the request has ended: as long as the socket is bound, no other program can
  // take the port and accept the connection.
  close(sock);
  EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.ResponseCode(), 0);
  // Leaves out the first letter so that both "Connection" and "connect" match, as the wording
  // comes from the transfer library.
  EXPECT_NE(request.Error().find("onnect"), std::string::npos) << request.Error();
}

TEST_F(WebRequestTest, SlowBodyReportsProgressAsItArrives) {
  ServeInTwoParts(server, "/slow-body", 65536, 16384);
  auto request = WebRequest::Get(server.Url("/slow-body"));
  auto operation = request.Send();
  // Nothing has been polled since `Send`, and with no length known the progress is 0.
  EXPECT_EQ(operation.Progress(), 0.0f);
  ASSERT_TRUE(StepUntil([&] { return request.DownloadedBytes() >= 16384; }));
  EXPECT_FALSE(request.IsDone());
  // Exact and not just a lower bound, because the server cannot write past the first part before
  // the gate opens. Progress is then 16384 / 65536 = 0.25, and the operation reports the same
  // number as the request.
  EXPECT_EQ(request.DownloadedBytes(), 16384u);
  EXPECT_FLOAT_EQ(request.DownloadProgress(), 0.25f);
  EXPECT_FLOAT_EQ(operation.Progress(), 0.25f);
  int framesBefore = frames;
  server.OpenGate("rest");
  ASSERT_TRUE(Finish(request));
  EXPECT_GT(frames, framesBefore);
  EXPECT_EQ(request.Result(), WebRequestResult::Success);
  EXPECT_EQ(request.DownloadedBytes(), 65536u);
  EXPECT_EQ(request.DownloadProgress(), 1.0f);
  EXPECT_EQ(request.Text(), Pattern(65536));
  EXPECT_EQ(request.GetResponseHeader("Content-Length"), "65536");
}

// `Abort` takes effect inside the call: the result, the removal of the file and the callback are
// checked right after it, without a further poll.
TEST_F(WebRequestTest, AbortMidDownloadRemovesTheFileAndCompletesOnce) {
  ServeInTwoParts(server, "/slow-body", 65536, 16384);
  std::string path = folder / "partial.bin";
  auto request = WebRequest::Get(server.Url("/slow-body"));
  request.SetDownloadHandler(std::make_shared<Engine::DownloadHandlerFile>(path));
  int completions = 0;
  request.OnCompleted([&](WebRequest& done) {
    ++completions;
    EXPECT_TRUE(done.IsDone());
  });
  request.Send();
  // Waits for the first bytes, since aborting earlier would not show that a file already being
  // written is removed.
  ASSERT_TRUE(StepUntil([&] { return request.DownloadedBytes() > 0; }));
  EXPECT_TRUE(Engine::Files::Exists(path));
  request.Abort();
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.Error(), "Request aborted");
  EXPECT_FALSE(Engine::Files::Exists(path));
  EXPECT_EQ(WebRequest::InFlightCount(), 0);
  // Releases the waiting server handler, so that the rest of the body is on offer during the polls
  // below; neither it nor the second `Abort` may complete the request again.
  server.OpenGate("rest");
  request.Abort();  // already done: nothing
  for (int i = 0; i < 20; ++i) WebRequest::PollAll();
  EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, LargeDownloadToFile) {
  // The extra 123 bytes make the size no multiple of the 64 KiB blocks: the server writes 128 full
  // blocks and then a short one, so a lost tail would show in the file size.
  const std::size_t size = 8 * 1024 * 1024 + 123;
  auto body = std::make_shared<std::string>(Pattern(size));
  server.Get("/big.bin", [body](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(body->size(), "application/octet-stream",
                             [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               // At most 64 KiB for each call; `length` is what is left of the
                               // body and so bounds the last write.
                               return sink.write(body->data() + offset, std::min<std::size_t>(length, 65536));
                             });
  });
  // The "bundles" folder is not created by the test; the file handler makes it when it is missing.
  std::string path = Engine::Application::PersistentDataPath() + "/bundles/big.bin";
  auto request = WebRequest::Get(server.Url("/big.bin"));
  auto handler = std::make_shared<Engine::DownloadHandlerFile>(path);
  request.SetDownloadHandler(handler);
  request.Send();
  float lastProgress = 0;
  bool monotonic = true;
  ASSERT_TRUE(StepUntil([&] {
    // Compares with the value of the previous step before replacing it. The check also covers the
    // last step, where progress becomes 1.
    monotonic = monotonic && request.DownloadProgress() >= lastProgress;
    lastProgress = request.DownloadProgress();
    return request.IsDone();
  }));
  EXPECT_TRUE(monotonic);
  EXPECT_EQ(request.Result(), WebRequestResult::Success) << request.Error();
  EXPECT_EQ(request.DownloadedBytes(), size);
  EXPECT_TRUE(request.Data().empty());  // nothing held in memory
  EXPECT_EQ(Engine::Files::FileSize(path), size);
  // Compared inside EXPECT_TRUE, so a mismatch reports a failure without printing two texts of 8
  // MiB.
  EXPECT_TRUE(Engine::Files::ReadAllText(path) == *body);
}

TEST_F(WebRequestTest, UploadProgressAndByteCounts) {
  std::string body = Pattern(1024 * 1024);
  auto request = WebRequest::Post(server.Url("/echo"), body, "application/octet-stream");
  // Without the handshake the body is sent straight away, and the server must see no "Expect"
  // header.
  request.SetUseHttpContinue(false);
  EXPECT_EQ(request.UploadProgress(), 0.0f);
  request.Send();
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(request.Result(), WebRequestResult::Success);
  EXPECT_EQ(request.UploadedBytes(), body.size());
  EXPECT_EQ(request.UploadProgress(), 1.0f);
  EXPECT_EQ(server.LastRequest()->body.size(), body.size());
  EXPECT_EQ(server.LastRequest()->Header("Expect"), "");
}

// The same address is fetched twice, once with the default limit and once with a limit of 0.
TEST_F(WebRequestTest, RedirectLimit) {
  server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
  auto followed = WebRequest::Get(server.Url("/moved"));
  followed.Send();
  ASSERT_TRUE(Finish(followed));
  EXPECT_EQ(followed.Result(), WebRequestResult::Success);
  EXPECT_EQ(followed.Text(), "GET ");
  EXPECT_EQ(followed.GetResponseHeader("X-Reply"), "yes");  // the headers of the last answer

  // Clears the two requests of the followed redirect, so the count below covers only the refused
  // one.
  server.ClearRequests();
  auto refused = WebRequest::Get(server.Url("/moved"));
  refused.SetRedirectLimit(0);
  refused.Send();
  ASSERT_TRUE(Finish(refused));
  EXPECT_EQ(refused.Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(refused.Error(), "Redirect limit exceeded");
  // The redirect answer did arrive, so its code is kept although the result is a ConnectionError.
  // Code that takes a non-zero code for an answered request must look at `Result()` too.
  EXPECT_EQ(refused.ResponseCode(), 302);
  EXPECT_EQ(server.RequestCount(), 1u);  // the target was never asked
}

TEST_F(WebRequestTest, HandlerThatCannotStoreTheBodyIsADataProcessingError) {
  // Makes "plain" an ordinary file, so the folder "plain/sub" cannot be created below it and the
  // handler has nowhere to write. The server itself answers normally, which is why this is a
  // DataProcessingError and no ConnectionError.
  Engine::Files::WriteAllText(folder / "plain", "x");
  auto request = WebRequest::Get(server.Url("/echo"));
  request.SetDownloadHandler(std::make_shared<Engine::DownloadHandlerFile>(folder / "plain/sub/out.bin"));
  request.Send();
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(request.Result(), WebRequestResult::DataProcessingError);
  EXPECT_NE(request.Error().find("plain/sub/out.bin"), std::string::npos) << request.Error();
}

TEST_F(WebRequestTest, TlsPeersAreVerified) {
  Peers::LoopbackHttpServer secure(Peers::LoopbackHttpServer::Options{true});
  secure.Get("/hello",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  // The server's certificate is not covered by the system's bundle, so the handshake fails before
  // any HTTP is sent and the server counts no request.
  auto untrusted = WebRequest::Get(secure.Url("/hello"));
  untrusted.Send();
  ASSERT_TRUE(Finish(untrusted));
  EXPECT_EQ(untrusted.Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(secure.RequestCount(), 0u);

  WebRequest::SetExtraCaFile(secure.CaFile());
  auto trusted = WebRequest::Get(secure.Url("/hello"));
  trusted.Send();
  ASSERT_TRUE(Finish(trusted));
  // The CA file is a static setting and not part of one request, so it is cleared as soon as the
  // trusted transfer is over.
  WebRequest::SetExtraCaFile("");
  EXPECT_EQ(trusted.Result(), WebRequestResult::Success) << trusted.Error();
  EXPECT_EQ(trusted.Text(), "hi");
}

// The inner block owns the only handle. Copies of a handle share the request, so any copy that
// outlived the block would keep the transfer running.
TEST_F(WebRequestTest, DroppingTheLastHandleAbortsWithoutCallbacks) {
  ServeInTwoParts(server, "/slow-body", 65536, 16384);
  std::string path = folder / "dropped.bin";
  bool called = false;
  {
    auto request = WebRequest::Get(server.Url("/slow-body"));
    request.SetDownloadHandler(std::make_shared<Engine::DownloadHandlerFile>(path));
    request.OnCompleted([&](WebRequest&) { called = true; });
    // The returned operation holds a handle of its own; it is discarded here, because keeping it
    // past the block would keep the request alive.
    request.Send();
    ASSERT_TRUE(StepUntil([&] { return request.DownloadedBytes() > 0; }));
    EXPECT_EQ(WebRequest::InFlightCount(), 1);
  }
  EXPECT_EQ(WebRequest::InFlightCount(), 0);
  EXPECT_FALSE(Engine::Files::Exists(path));
  server.OpenGate("rest");
  // Gives a transfer that was wrongly left in place the chance to finish and call back before
  // `called` is checked.
  for (int i = 0; i < 20; ++i) WebRequest::PollAll();
  EXPECT_FALSE(called);
}

TEST_F(WebRequestTest, MisuseIsRefused) {
  auto request = WebRequest::Get(server.Url("/echo"));
  // Refused before anything is sent: a CR LF inside a value would end the header and start another
  // one.
  EXPECT_THROW(request.SetRequestHeader("X-Bad", "a\r\nInjected: 1"), Engine::ArgumentException);
  EXPECT_THROW(request.SetRequestHeader("Bad:Name", "a"), Engine::ArgumentException);
  // An empty method or address raises the null variant of the argument error, while a malformed
  // one raises ArgumentException.
  EXPECT_THROW(WebRequest("", "http://x"), Engine::ArgumentNullException);
  EXPECT_THROW(WebRequest("GET", ""), Engine::ArgumentNullException);
  request.Send();
  try {
    request.SetTimeout(3);
    FAIL() << "no error";
  } catch (const Engine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "The web request has already been sent.");
  }
  EXPECT_THROW(request.Send(), Engine::InvalidOperationException);
  // The sent check applies to a null handler as well; after `Send` the handler can be neither
  // replaced nor removed.
  EXPECT_THROW(request.SetDownloadHandler(nullptr), Engine::InvalidOperationException);
  bool refused = false;
  std::thread([&] {
    // Caught inside the thread, because an exception leaving a thread's function ends the process.
    // The flag is read only after `join`, so the two threads do not race for it.
    try {
      WebRequest::Get(server.Url("/echo")).Send();
    } catch (const Engine::InvalidOperationException&) {
      refused = true;
    }
  }).join();
  EXPECT_TRUE(refused);
  // The refused calls must leave the request that was sent untouched, so it still succeeds.
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(request.Result(), WebRequestResult::Success);
}

TEST_F(WebRequestTest, OnlyWebAddressesAreFetchedUnlessLocalFilesAreAllowed) {
  // A redirect may not lead to a local file.
  server.Get("/to-file",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
  auto request = WebRequest::Get(server.Url("/to-file"));
  // Allowed for the first address only: even with the flag on, a redirect to a file address fails
  // and gives no text.
  request.SetAllowFileUrls(true);
  request.Send();
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(request.Text().empty());

  // An address from server data must not read local files: only a caller that asks may.
  Engine::Files::WriteAllText(folder / "local.txt", "local");
  // The path operator binds tighter than `+`, so the scheme is put in front of the finished path.
  // The upper-case variant shows that the scheme is compared without regard to case.
  for (std::string url : {"file://" + folder / "local.txt", "FILE://" + folder / "local.txt",
                          std::string("ftp://127.0.0.1/x"), std::string("gopher://127.0.0.1/")}) {
    auto refused = WebRequest::Get(url);
    // An address of another scheme does not throw here; it is reported like a failed connection,
    // so callers handle it through `Result()` and `Error()`.
    refused.Send();
    ASSERT_TRUE(Finish(refused));
    EXPECT_EQ(refused.Result(), WebRequestResult::ConnectionError) << url;
    EXPECT_NE(refused.Error().find("only http and https"), std::string::npos) << refused.Error();
    EXPECT_TRUE(refused.Text().empty()) << url;
  }
  auto local = WebRequest::Get("file://" + folder / "local.txt");
  local.SetAllowFileUrls(true);
  local.Send();
  ASSERT_TRUE(Finish(local));
  EXPECT_EQ(local.Result(), WebRequestResult::Success) << local.Error();
  EXPECT_EQ(local.Text(), "local");
}

TEST_F(WebRequestTest, MethodsAndHeadersCannotSmuggleLines) {
  // Only constructs the requests, nothing is sent. "M-SEARCH" and "X_1" show that the rule is the
  // HTTP token and not a list of known methods.
  for (std::string method : {"GET", "patch", "M-SEARCH", "X_1"})
    EXPECT_NO_THROW(WebRequest(method, server.Url("/")));
  // The method opens the request line, so a space, a line break or a NUL in it would change how
  // the request reads. The explicit length in the fourth entry keeps the NUL that a plain literal
  // would lose.
  for (std::string method :
       {std::string("GET / HTTP/1.1\r\nX-Injected: yes\r\nX"), std::string("GE T"), std::string("GET\n"),
        std::string("GET\0", 4), std::string("(GET)"), std::string("G\xC3\x89T")})
    EXPECT_THROW(WebRequest(method, server.Url("/echo")), Engine::ArgumentException) << method;
  auto request = WebRequest::Get(server.Url("/echo"));
  EXPECT_THROW(request.SetRequestHeader("X-A", std::string("a\0X-B: b", 9)), Engine::ArgumentException);
  EXPECT_THROW(request.SetRequestHeader(std::string("X\0A", 3), "a"), Engine::ArgumentException);
  // The content type becomes a header value and is held to the same rule as one.
  EXPECT_THROW(request.SetBody("x", std::string("text/plain\0; x", 15)), Engine::ArgumentException);
  for (std::string name : {"X Y", "X(Y)", "X\"Y", "X\x01Y", "X\xC3\x89"})
    EXPECT_THROW(request.SetRequestHeader(name, "a"), Engine::ArgumentException) << name;
  for (std::string value : {"a\x01b", "a\x1b[31m", "a\x7f"})
    EXPECT_THROW(request.SetRequestHeader("X-A", value), Engine::ArgumentException) << value;
  // Values are looser than names: a tab and bytes above 0x7F pass, whereas the same kind of byte
  // in a name is refused above.
  EXPECT_NO_THROW(request.SetRequestHeader("X-A", "tab\tand \xC3\xA9 kept"));
}

TEST_F(WebRequestTest, TheDefaultLimitsHoldEveryRequest) {
  const auto limits = WebRequest::Limits();
  EXPECT_EQ(limits.maxMemoryBodyBytes, 256u << 20);
  EXPECT_EQ(limits.lowSpeedBytesPerSecond, 1024);
  EXPECT_EQ(limits.lowSpeedSeconds, 30);
  EXPECT_GT(limits.connectTimeoutSeconds, 0);
  EXPECT_GT(limits.minFreeDiskBytes, 0u);
  // `SetLimits` replaces the whole set, so a change starts from a copy of the current limits and
  // keeps the other fields.
  auto changed = limits;
  changed.maxMemoryBodyBytes = 10;
  WebRequest::SetLimits(changed);
  EXPECT_EQ(WebRequest::Limits().maxMemoryBodyBytes, 10u);
  // Starts a new world, which brings the defaults back: the 10 bytes set above give way to 256 MiB
  // again.
  Engine::Runtime::Reset();
  EXPECT_EQ(WebRequest::Limits().maxMemoryBodyBytes, 256u << 20);
}

// A body of 64 KiB blocks that never ends, sent chunked (no length) or with a false length.
void ServeEndlessBody(Peers::LoopbackHttpServer& server, const std::string& path, std::size_t announced = 0) {
  server.Get(path, [announced](const httplib::Request&, httplib::Response& res) {
    // One block is made for each request and written again and again, so an endless body costs the
    // server 64 KiB of memory. The stream ends when a write fails because the client has gone.
    auto block = std::make_shared<std::string>(64 * 1024, 'z');
    auto provider = [block](std::size_t, httplib::DataSink& sink) {
      return sink.write(block->data(), block->size());
    };
    // 0 stands for no announced length, so the body goes out chunked and the client learns its
    // size only by counting.
    if (announced)
      res.set_content_provider(announced, "application/octet-stream",
                               [provider](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 return provider(offset, sink);
                               });
    else
      res.set_chunked_content_provider("application/octet-stream", provider);
  });
}

TEST_F(WebRequestTest, MemoryBodiesStopAtTheLimit) {
  auto limits = WebRequest::Limits();
  // 1 MiB is the 1048576 named in the expected error text.
  limits.maxMemoryBodyBytes = 1 << 20;
  WebRequest::SetLimits(limits);
  ServeEndlessBody(server, "/endless");
  ServeEndlessBody(server, "/announced", 100 << 20);
  struct Case {
    const char* path;
    std::shared_ptr<Engine::DownloadHandler> handler;
  };
  // The endless route has to be stopped by counting received bytes, the announced one (100 MiB)
  // already by its length. A null handler leaves the default in place, and the third case sets the
  // same kind explicitly to show that it is held to the same limit.
  for (const auto& [path, handler] : {Case{"/endless", nullptr}, Case{"/announced", nullptr},
                                      Case{"/endless", std::make_shared<Engine::DownloadHandlerBuffer>()}}) {
    auto request = WebRequest::Get(server.Url(path));
    if (handler) request.SetDownloadHandler(handler);
    request.Send();
    ASSERT_TRUE(Finish(request)) << path;
    EXPECT_EQ(request.Result(), WebRequestResult::DataProcessingError) << path;
    EXPECT_NE(request.Error().find("larger than the limit of 1048576 bytes"), std::string::npos)
        << request.Error();
    // The block that would pass the limit is not kept, so the data never grows beyond it.
    EXPECT_LE(request.Data().size(), 1u << 20) << path;
  }
  // Within the limit, bodies arrive whole.
  ServeInTwoParts(server, "/whole", 1 << 20, 1000);
  // Opened before the request is sent, so the second part follows without a wait. The body is
  // exactly as long as the limit, which shows that the limit itself is still allowed.
  server.OpenGate("rest");
  auto whole = WebRequest::Get(server.Url("/whole"));
  whole.Send();
  ASSERT_TRUE(Finish(whole));
  EXPECT_EQ(whole.Result(), WebRequestResult::Success) << whole.Error();
  EXPECT_EQ(whole.Text(), Pattern(1 << 20));
}

TEST_F(WebRequestTest, FileDownloadsStopBeforeTheDiskFills) {
  // The reserve is set just under what the disk has free: a few MiB more fill it.
  const std::uint64_t free = Engine::Files::FreeSpace(folder.Path());
  // Makes sure that the unsigned subtraction below cannot wrap and that there is room for the few
  // MiB that get written.
  ASSERT_GT(free, 16u << 20);
  auto limits = WebRequest::Limits();
  // With 100 MiB free, for example, the reserve becomes 96 MiB, so about 4 MiB or 64 blocks fit
  // before writing must stop. The announced 100 MiB can be refused from its length.
  limits.minFreeDiskBytes = free - (4 << 20);
  // Set far below what is downloaded to show that the memory limit does not apply to file
  // handlers: the error must speak of free space.
  limits.maxMemoryBodyBytes = 1 << 20;
  WebRequest::SetLimits(limits);
  ServeEndlessBody(server, "/endless");
  ServeEndlessBody(server, "/announced", 100 << 20);
  for (const char* path : {"/endless", "/announced"}) {
    const std::string file = folder / "downloads/big.bin";
    auto request = WebRequest::Get(server.Url(path));
    request.SetDownloadHandler(std::make_shared<Engine::DownloadHandlerFile>(file));
    request.Send();
    ASSERT_TRUE(Finish(request)) << path;
    EXPECT_EQ(request.Result(), WebRequestResult::DataProcessingError) << path;
    EXPECT_NE(request.Error().find("free"), std::string::npos) << request.Error();
    EXPECT_FALSE(Engine::Files::Exists(file)) << path;
  }
}

TEST_F(WebRequestTest, StalledServersAreCutOff) {
  auto limits = WebRequest::Limits();
  // The requests below set no time-out of their own, so only this rule can end them: under 64
  // bytes a second for one second in a row.
  limits.lowSpeedBytesPerSecond = 64;
  limits.lowSpeedSeconds = 1;
  WebRequest::SetLimits(limits);
  // No headers at all; a body that stops after its first bytes; two bytes every quarter second.
  server.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
    server.WaitGate("never");
    res.set_content("late", "text/plain");
  });
  server.Get("/stalled", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(1000, "text/plain",
                             [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               // The result is false whatever the wait returns, so no more than
                               // the first 10 of the 1000 announced bytes are ever sent.
                               if (offset > 0) return server.WaitGate("never") && false;
                               return sink.write("0123456789", 10);
                             });
  });
  server.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
      // Two bytes each quarter second are 8 bytes a second, below the 64 required. The connection
      // is never silent for long, so this case shows that the rate counts and not the pause
      // between bytes.
      return server.Sleep(std::chrono::milliseconds(250)) && sink.write("..", 2);
    });
  });
  for (const char* path : {"/silent", "/stalled", "/drip"}) {
    auto request = WebRequest::Get(server.Url(path));
    request.Send();
    ASSERT_TRUE(Finish(request)) << path;
    EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError) << path;
    EXPECT_EQ(request.Error(), "Request timeout") << path;
  }
}

TEST_F(WebRequestTest, AServerThatNeverAcceptsIsAConnectTimeout) {
  // A listening socket whose backlog is full: the kernel drops further handshakes, so a connect
  // waits as it would for a host that does not answer.
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  // The sockets stay open until the request is done, since closing them could free places in the
  // queue.
  std::vector<int> fillers;
  for (int i = 0; i < 4; ++i) {
    // Non-blocking, because a connect that finds the queue full would otherwise hold up the test
    // itself. The result of `connect` does not matter; a connection still in progress is expected.
    int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    fillers.push_back(filler);
  }
  auto limits = WebRequest::Limits();
  limits.connectTimeoutSeconds = 1;
  WebRequest::SetLimits(limits);
  auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
  request.Send();
  // An EXPECT and not an ASSERT, so that a failure still reaches the lines that close the sockets.
  EXPECT_TRUE(Finish(request));
  EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.Error(), "Request timeout");
  for (int fd : fillers) ::close(fd);
  ::close(listener);
}

TEST_F(WebRequestTest, RepeatedResponseHeadersAreJoined) {
  server.Get("/cookies", [](const httplib::Request&, httplib::Response& res) {
    // The server library adds a second header of the same name instead of replacing the first, so
    // two lines go out.
    res.set_header("Set-Cookie", "a=1");
    res.set_header("Set-Cookie", "b=2");
    res.set_content("", "text/plain");
  });
  auto request = WebRequest::Get(server.Url("/cookies"));
  request.Send();
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(request.GetResponseHeader("set-cookie"), "a=1, b=2");
  auto headers = request.GetResponseHeaders();
  // The list holds the name as the server spelled it, with the joined value, while
  // `GetResponseHeader` finds it in any case.
  auto it = std::find_if(headers.begin(), headers.end(), [](auto& h) { return h.first == "Set-Cookie"; });
  ASSERT_NE(it, headers.end());
  EXPECT_EQ(it->second, "a=1, b=2");
}

TEST_F(WebRequestTest, ManyTransfersMoveTogether) {
  // One gate holds back the four slow answers at once, each after 1024 of its 4096 bytes.
  ServeInTwoParts(server, "/slow-body", 4096, 1024);
  std::vector<WebRequest> slow, quick;
  for (int i = 0; i < 4; ++i) {
    slow.push_back(WebRequest::Get(server.Url("/slow-body")));
    slow.back().Send();
    quick.push_back(WebRequest::Post(server.Url("/echo"), "n" + std::to_string(i), "text/plain"));
    quick.back().Send();
  }
  // Counted before any frame has been stepped: a request is in flight from `Send` on.
  EXPECT_EQ(WebRequest::InFlightCount(), 8);
  // The quick ones finish while the slow ones are held back.
  ASSERT_TRUE(
      StepUntil([&] { return std::all_of(quick.begin(), quick.end(), [](auto& r) { return r.IsDone(); }); }));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(quick[i].Text(), "POST n" + std::to_string(i));
  EXPECT_TRUE(std::none_of(slow.begin(), slow.end(), [](auto& r) { return r.IsDone(); }));
  server.OpenGate("rest");
  ASSERT_TRUE(
      StepUntil([&] { return std::all_of(slow.begin(), slow.end(), [](auto& r) { return r.IsDone(); }); }));
  for (auto& r : slow) EXPECT_EQ(r.Text(), Pattern(4096));
  EXPECT_EQ(WebRequest::InFlightCount(), 0);
}

// A routine that posts and reads the answer, as the app's message client does.
struct Poster : Engine::MonoBehaviour {
  std::string url, answer, error;
  int framesWaited = 0;
  bool finished = false;
  // The request lives in the routine's own frame, so its handle survives the wait and the transfer
  // is not dropped while the routine is suspended.
  Engine::Routine Post() {
    auto request = WebRequest::Post(url, R"({"msgType":1101})", "application/json");
    request.SetTimeout(10);
    request.SetRedirectLimit(0);
    int startFrame = Engine::Time::frameCount();
    co_await request.Send();
    // The start frame was read just before the wait, so the difference is the number of frames the
    // routine was suspended.
    framesWaited = Engine::Time::frameCount() - startFrame;
    if (request.Result() == WebRequestResult::Success) answer = request.Text();
    error = request.Error();
    // Set last, so that whoever sees it true can read the answer, the error and the frame count.
    finished = true;
  }
};

TEST_F(WebRequestTest, RoutineAwaitsTheRequestWhileOtherComponentsUpdate) {
  struct Counter : Engine::MonoBehaviour {
    int updates = 0;
    void Update() override { ++updates; }
  };
  server.Post("/held", [this](const httplib::Request& req, httplib::Response& res) {
    server.WaitGate("answer");
    res.set_content("got " + req.body, "application/json");
  });
  auto* counter = Engine::GameObject::Create("Counter")->AddComponent<Counter>();
  auto* poster = Engine::GameObject::Create("WebRequestManager")->AddComponent<Poster>();
  poster->url = server.Url("/held");
  poster->StartRoutine(poster->Post());
  // The server records the request before its handler passes the gate, so this returns while the
  // answer is still held back.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  StepFrames(5);
  EXPECT_FALSE(poster->finished);
  server.OpenGate("answer");
  ASSERT_TRUE(StepUntil([&] { return poster->finished; }));
  EXPECT_EQ(poster->answer, R"(got {"msgType":1101})");
  EXPECT_EQ(poster->error, "");
  // At least one frame is needed to get the request to the server and five more are stepped before
  // the gate opens, so the wait must be longer than five.
  EXPECT_GT(poster->framesWaited, 5);
  // The counter updates once a frame for the whole wait, so fewer updates than waited frames would
  // mean that the request held up the loop.
  EXPECT_GE(counter->updates, poster->framesWaited);
}

}  // namespace
