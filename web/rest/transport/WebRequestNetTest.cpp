/*
 * Exercises the request from outside, against an HTTP peer owned by the fixture. Most tests build
 * a request with Make, run it through SendAndWait and compare its counters, status and streams
 * with what the peer reports having received. The upload route answers with JSON describing the
 * request, which Echo parses, while FailureOf extracts the WebException of a failed one. The later
 * tests cover the memory limit, aborting, waiting, disposing and closing a caller's stream.
 */
#include "web/rest/transport/WebRequestNet.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <future>
#include <thread>

#include "platform/net/WebRequest.h"
#include "platform/scene/WorldTest.h"
#include "services/servers/LoopbackHttpServer.h"
#include "tests/peers/JsonText.h"
#include "tests/peers/RefusedPort.h"
#include "tests/peers/RestPeer.h"
#include "tests/peers/TempFolder.h"
#include "web/rest/transport/WebResponseStream.h"

namespace VeskWeb {
namespace {

using Json = nlohmann::json;

// What the REST routes of the peer expect of a client's agent.
constexpr const char* kRestAgent = "Kids/1.0 VeskWeb/2.5.0";

// GoogleTest builds a new fixture for each test, so every test has its own peer and its records do
// not mix with those of another.
class WebRequestNetTest : public ::Engine::TestWorld {
 protected:
  std::shared_ptr<IWebRequest> Make(const std::string& method, const std::string& path,
                                    StreamPtr body = nullptr, StreamPtr out = nullptr) {
    // Requests come from the general CreateRequest and not from a constructor, so the choice of
    // transport is exercised too.
    return WebRequest::CreateRequest(method, peer.Url(path), std::move(body), std::move(out));
  }
  // Sends and waits for the Done callback; the thread it ran on.
  std::thread::id SendAndWait(const std::shared_ptr<IWebRequest>& request) {
    // The callback shares ownership of the promise, so it stays valid for as long as the request
    // keeps the callback.
    auto done = std::make_shared<std::promise<std::thread::id>>();
    auto future = done->get_future();
    // Registered before Send, so a request that finishes very quickly is still noticed.
    request->AddDone([done](IWebRequest&) { done->set_value(std::this_thread::get_id()); });
    request->Send();
    EXPECT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_TRUE(request->IsDone());
    return future.get();
  }
  static Json Echo(const std::shared_ptr<IWebRequest>& request) {
    // A request without text is parsed as JSON null, so the caller's expectations fail instead of
    // the parser throwing on missing input.
    return Json::parse(WebRequest::GetText(request.get()).value_or("null"));
  }
  // Returns a copy of the stored exception. An exception of another type records a test failure
  // and gives a placeholder with status Success, which lets the remaining checks run.
  static WebException FailureOf(const std::shared_ptr<IWebRequest>& request) {
    try {
      std::rethrow_exception(request->Exception());
    } catch (const WebException& e) {
      return e;
    } catch (...) {
    }
    ADD_FAILURE() << "no WebException";
    return WebException("", WebExceptionStatus::Success, "none");
  }

  Peers::RestPeer peer;
};

TEST_F(WebRequestNetTest, GetWithoutAStreamReadsIntoTheDefaultOne) {
  auto request = Make("GET", "/files/a.bin?size=100000");
  auto thread = SendAndWait(request);
  // The Done callback is expected on a thread other than the one that sent the request.
  EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_FALSE(request->IsError());
  EXPECT_FALSE(request->IsStatusError());
  EXPECT_EQ(request->StatusCode(), 200);
  ASSERT_TRUE(dynamic_cast<WebResponseStream*>(request->ResponseStream().get()));
  EXPECT_EQ(request->BytesToDownload(), 100000);
  EXPECT_EQ(request->DownloadedBytes(), 100000);
  EXPECT_EQ(request->DownloadProgress(), 1.0f);
  // A request without a body counts as fully uploaded.
  EXPECT_EQ(request->UploadProgress(), 1.0f);
  EXPECT_EQ(request->GetResponseHeader("last-modified"), std::string(Peers::RestPeer::kLastModified));
  auto bytes = WebRequest::GetBytes(request.get());
  ASSERT_TRUE(bytes);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing 100,000 bytes of content.
  EXPECT_TRUE(std::string(bytes->begin(), bytes->end()) == Peers::RestPeer::Pattern(100000));
  EXPECT_TRUE(peer.Violations().empty());

  // A decoded answer has no length to go by.
  auto text = Make("GET", "/files/upload");
  SendAndWait(text);
  EXPECT_EQ(text->BytesToDownload(), 0);
  EXPECT_GT(text->DownloadedBytes(), 0);
  EXPECT_EQ(text->DownloadProgress(), 1.0f);
  EXPECT_EQ(Echo(text)["method"], "GET");
}

TEST_F(WebRequestNetTest, BodiesStreamFromTheRequestStream) {
  const std::string body = Peers::RestPeer::Pattern(10000);
  // The peer reports a checksum of what it received, so the content can be compared without
  // sending the body back.
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  // The same body goes once with a Content-Length and once chunked, and the counters must agree in
  // both cases.
  for (bool chunked : {false, true}) {
    auto source =
        std::make_shared<Utils::IO::MemoryStream>(std::vector<std::uint8_t>(body.begin(), body.end()));
    auto request = Make("PUT", "/files/upload", source);
    request->SetChunkedTransfer(chunked);
    request->SetRequestHeader(std::string("Content-Type"), "application/octet-stream");
    SendAndWait(request);
    ASSERT_FALSE(request->IsError());
    EXPECT_EQ(request->BytesToUpload(), 10000);
    EXPECT_EQ(request->UploadedBytes(), 10000);
    EXPECT_EQ(request->UploadProgress(), 1.0f);
    EXPECT_FALSE(source->CanRead());  // closed once the body went
    // SendBody resets the pointer as well as closing the stream.
    EXPECT_EQ(request->RequestStream(), nullptr);
    Json echo = Echo(request);
    EXPECT_EQ(echo["method"], "PUT");
    EXPECT_EQ(echo["length"], 10000);
    EXPECT_EQ(echo["crc32"], crc);
    EXPECT_EQ(echo["chunked"], chunked);
    // A chunked body carries no Content-Length, so the peer reports an empty one.
    EXPECT_EQ(echo["contentLength"], chunked ? "" : "10000");
    EXPECT_EQ(echo["contentType"], "application/octet-stream");
  }
  // The caller may keep its stream.
  auto kept = std::make_shared<Utils::IO::MemoryStream>(std::vector<std::uint8_t>(body.begin(), body.end()));
  auto request = Make("POST", "/files/upload", kept);
  // With the flag off, SendBody skips the close and the source stays readable afterwards.
  request->SetCloseRequestStream(false);
  SendAndWait(request);
  EXPECT_TRUE(kept->CanRead());
  EXPECT_EQ(Echo(request)["length"], 10000);
  EXPECT_TRUE(peer.Violations().empty());
}

// Covers the different treatments a header can get in OnSend: dropped, rewritten, passed on, sent
// once per value, or refused.
TEST_F(WebRequestNetTest, RequestHeadersGoWhereTheStackTakesThem) {
  auto request = Make("GET", "/files/upload");
  request->SetRequestHeader(std::string("Host"), "elsewhere.example");
  request->SetRequestHeader(std::string("Connection"), "upgrade");
  request->SetRequestHeader(std::string("Referer"), "https://app.example/page");
  // This is not an HTTP date, so the header is left out and the peer sees an empty value.
  request->SetRequestHeader(std::string("If-Modified-Since"), "yesterday");
  request->SetRequestHeader(std::string("User-Agent"), "Tester/1.0");
  request->SetRequestHeader(std::string("Accept"), "application/json");
  // Add keeps the earlier value where Set would replace it, and the peer is expected to count two
  // fields.
  request->AddRequestHeader(std::string("X-Notes"), "a");
  request->AddRequestHeader(std::string("X-Notes"), "b");
  SendAndWait(request);
  ASSERT_FALSE(request->IsError());
  Json echo = Echo(request);
  EXPECT_EQ(echo["referer"], "https://app.example/page");
  EXPECT_EQ(echo["ifModifiedSince"], "");
  EXPECT_EQ(echo["accept"], "application/json");
  EXPECT_EQ(echo["notes"], 2);
  auto sent = peer.Server().LastRequest().value();
  EXPECT_EQ(sent.Header("User-Agent"), "Tester/1.0");
  // Finding the text at position 0 makes this a prefix test: the Host sent is that of the peer,
  // not the one the caller set.
  EXPECT_EQ(sent.Header("Host").rfind("127.0.0.1", 0), 0u);
  EXPECT_EQ(sent.Header("Connection").find("upgrade"), std::string::npos);
  EXPECT_TRUE(peer.Violations().empty());

  // The library's own agent and accept when the caller sets none.
  SendAndWait(Make("GET", "/files/upload"));
  EXPECT_EQ(peer.Server().LastRequest()->Header("User-Agent"), "VeskWeb/2.5.0");
  EXPECT_EQ(peer.Server().LastRequest()->Header("Accept"), "*/*");

  // A header the wire cannot take stops the send.
  auto bad = Make("GET", "/files/upload");
  // Sent as it stands, the line break would turn the rest of the value into a second header.
  bad->SetRequestHeader(std::string("X-Note"), "a\r\nX-Evil: 1");
  try {
    // The refusal comes out of Send itself on this thread, not through the Done callback.
    bad->Send();
    ADD_FAILURE();
  } catch (const ::Engine::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to set header (X-Note) value: a\r\nX-Evil: 1");
  }
}

TEST_F(WebRequestNetTest, RangesAndConditionalRequests) {
  const std::string file = Peers::RestPeer::Pattern(1000);
  struct Case {
    std::string range;
    int status;
    std::string body;
  };
  // "100-" is open and returns the last 900 of the 1,000 bytes. "200-100" has its end raised to
  // 200 and returns one byte. "0-9" includes both ends and returns ten. "lines" has no '=', so no
  // range is sent and the whole file comes back with 200.
  for (const auto& c :
       {Case{"bytes=100-", 206, file.substr(100)}, Case{"bytes=200-100", 206, file.substr(200, 1)},
        Case{"bytes=0-9", 206, file.substr(0, 10)}, Case{"lines", 200, file}}) {
    auto request = Make("GET", "/files/f.bin?size=1000");
    request->SetRequestHeader(std::string("Range"), c.range);
    SendAndWait(request);
    EXPECT_EQ(request->StatusCode(), c.status) << c.range;
    EXPECT_TRUE(WebRequest::GetText(request.get()) == c.body) << c.range;
  }
  // A unit the stack cannot send stops the send.
  auto badUnit = Make("GET", "/files/f.bin?size=1000");
  // Trim removes only outer blanks, so the space inside the unit survives ParseRange and is
  // refused when the transfer starts.
  badUnit->SetRequestHeader(std::string("Range"), "by tes=1-2");
  EXPECT_THROW(badUnit->Send(), ::Engine::ArgumentException);

  auto notModified = Make("GET", "/files/f.bin");
  notModified->SetRequestHeader(std::string("If-Modified-Since"),
                                std::string(Peers::RestPeer::kLastModified));
  SendAndWait(notModified);
  // A 304 is neither a transport failure nor an error status, and its body is empty.
  EXPECT_EQ(notModified->StatusCode(), 304);
  EXPECT_FALSE(notModified->IsStatusError());
  EXPECT_FALSE(notModified->IsError());
  EXPECT_EQ(WebRequest::GetText(notModified.get()), "");
}

// Separates two kinds of trouble: an error status is read like any other answer, while a transport
// failure sets IsError and carries a WebException.
TEST_F(WebRequestNetTest, ErrorStatusIsAnAnswerAndTransportFailuresAreWebExceptions) {
  auto missing = Make("GET", "/nothing/here");
  SendAndWait(missing);
  EXPECT_FALSE(missing->IsError());
  EXPECT_TRUE(missing->IsStatusError());
  EXPECT_EQ(missing->StatusCode(), 404);
  EXPECT_EQ(WebRequest::GetText(missing.get()), "Not Found");

  Peers::RefusedPort port;
  std::string url = port.Url("/x");
  auto refused = WebRequest::CreateRequest(std::string("GET"), url);
  SendAndWait(refused);
  ASSERT_TRUE(refused->IsError());
  WebException failure = FailureOf(refused);
  EXPECT_EQ(failure.Status(), WebExceptionStatus::ConnectFailure);
  // No response arrived, so the exception has -1 and no description. The request itself still
  // shows 0 further down, because ReadResponse never ran to set a status.
  EXPECT_EQ(failure.StatusCode(), -1);
  EXPECT_FALSE(failure.StatusDescription());
  EXPECT_EQ(failure.Url(), url);
  EXPECT_EQ(refused->StatusCode(), 0);

  // The head arrives, then the connection breaks: what came is kept, the failure has the status.
  auto truncated = Make("GET", "/api/truncated");
  // The REST routes of the peer expect this agent, so the default one is replaced.
  truncated->SetRequestHeader(std::string("User-Agent"), kRestAgent);
  SendAndWait(truncated);
  ASSERT_TRUE(truncated->IsError());
  WebException broken = FailureOf(truncated);
  EXPECT_EQ(broken.Status(), WebExceptionStatus::ConnectionClosed);
  // The status comes from the response attached to the failure, although the body never completed.
  EXPECT_EQ(broken.StatusCode(), 200);
  EXPECT_EQ(broken.StatusDescription(), "OK");
  // The blocks written before the break stay in the stream: 4,096 of the 10,000 bytes announced.
  EXPECT_EQ(truncated->ResponseStream()->Length(), 4096);
  EXPECT_EQ(truncated->BytesToDownload(), 10000);
  EXPECT_EQ(truncated->DownloadedBytes(), 4096);

  auto late = Make("GET", "/api/stall");
  late->SetRequestHeader(std::string("User-Agent"), kRestAgent);
  // One second; OnSend turns it into 1,000 milliseconds.
  late->SetTimeout(1);
  SendAndWait(late);
  EXPECT_EQ(FailureOf(late).Status(), WebExceptionStatus::Timeout);
  peer.Server().OpenGate("stall");
}

TEST_F(WebRequestNetTest, BodiesPastTheMemoryLimitAreCutOff) {
  auto limits = ::Engine::WebRequest::Limits();
  // Lowering the limit lets a small download cross it.
  limits.maxMemoryBodyBytes = 50000;
  ::Engine::WebRequest::SetLimits(limits);
  auto big = Make("GET", "/files/a.bin?size=100000");
  SendAndWait(big);
  ASSERT_TRUE(big->IsError());
  EXPECT_EQ(FailureOf(big).Status(), WebExceptionStatus::MessageLengthLimitExceeded);
  // Only an upper bound is checked, because the amount kept depends on how the blocks arrive; the
  // one that crosses the limit is not written.
  EXPECT_LE(big->ResponseStream()->Length(), 50000);
  // Exactly at the limit is still accepted, since only a larger total is refused.
  auto fits = Make("GET", "/files/a.bin?size=50000");
  SendAndWait(fits);
  EXPECT_FALSE(fits->IsError());
  EXPECT_EQ(fits->ResponseStream()->Length(), 50000);
  // A caller's own stream is not held to the limit: it takes the whole body.
  Peers::TempFolder folder;
  // A FileStream is not a WebResponseStream, so ReadResponse applies no memory limit to it.
  auto file = std::make_shared<Utils::IO::FileStream>(folder / "whole.bin", Utils::IO::FileMode::Create,
                                                      Utils::IO::FileAccess::ReadWrite);
  auto whole = Make("GET", "/files/a.bin?size=100000", nullptr, file);
  SendAndWait(whole);
  EXPECT_FALSE(whole->IsError());
  EXPECT_EQ(file->Length(), 100000);
}

TEST_F(WebRequestNetTest, AbortFinishesOnceOnTheAbortingThread) {
  auto request = Make("GET", "/api/slow");
  request->SetRequestHeader(std::string("User-Agent"), kRestAgent);
  // Atomic because the callback could run on a pool thread while this thread reads the count.
  std::atomic<int> calls = 0;
  std::thread::id thread;
  request->AddDone([&](IWebRequest&) {
    ++calls;
    thread = std::this_thread::get_id();
  });
  request->Send();
  // Once sent, a request can be neither sent again nor reconfigured.
  EXPECT_THROW(request->Send(), ::Engine::InvalidOperationException);
  EXPECT_THROW(request->SetTimeout(3), ::Engine::InvalidOperationException);
  // A wait of zero only polls, and the slow route has not finished yet.
  EXPECT_FALSE(request->WaitUntilDone(0));
  // Waits up to 30 seconds (6,000 steps of 5 ms) for the first byte, so that the abort strikes in
  // the middle of the download.
  for (int i = 0; i < 6000 && request->DownloadedBytes() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  request->Abort();
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsError());
  EXPECT_TRUE(request->WasAborted());
  WebException cancelled = FailureOf(request);
  EXPECT_EQ(cancelled.Status(), WebExceptionStatus::RequestCanceled);
  EXPECT_STREQ(cancelled.what(), "The request was cancelled.");
  EXPECT_EQ(calls.load(), 1);
  // The callback ran inside Abort, on the thread that called it, so reading the plain thread id
  // here needs no further synchronisation.
  EXPECT_EQ(thread, std::this_thread::get_id());
  try {
    request->Abort();
    ADD_FAILURE();
  } catch (const ::Engine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "The web request has already finished.");
  }
  // The pause gives a pool thread time to deliver a late second completion; the count must still
  // be one.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(calls.load(), 1);
}

TEST_F(WebRequestNetTest, WaitingBlocksUntilDoneAndDisposingCallsNobody) {
  auto request = Make("GET", "/files/w.bin?size=5000");
  request->Send();
  // A wait of -1 has no time limit.
  EXPECT_TRUE(request->WaitUntilDone(-1));
  // Having been waited for, the request no longer reports itself as asynchronous.
  EXPECT_FALSE(request->IsAsync());
  EXPECT_EQ(request->DownloadedBytes(), 5000);

  auto stalled = Make("GET", "/api/slow");
  stalled->SetRequestHeader(std::string("User-Agent"), kRestAgent);
  std::atomic<int> calls = 0;
  stalled->AddDone([&](IWebRequest&) { ++calls; });
  stalled->Send();
  // Times out after 30 ms, which shows the request is still running when it is disposed.
  EXPECT_FALSE(stalled->WaitUntilDone(30));
  dynamic_cast<WebRequest&>(*stalled).Dispose();
  // Disposing must still release a waiter, and the request then counts as failed, yet the
  // registered callback is not called.
  EXPECT_TRUE(stalled->WaitUntilDone(30000));
  EXPECT_TRUE(stalled->IsError());
  EXPECT_EQ(calls.load(), 0);
}

TEST_F(WebRequestNetTest, CallersStreamIsClosedWhenAsked) {
  Peers::TempFolder folder;
  auto file = std::make_shared<Utils::IO::FileStream>(folder / "out.bin", Utils::IO::FileMode::Create,
                                                      Utils::IO::FileAccess::ReadWrite);
  auto request = Make("GET", "/files/big.bin?size=300000", nullptr, file);
  // Here a caller's stream is to be closed, so DropResponseStream closes it and resets the pointer
  // before the request is reported as done.
  request->SetCloseResponseStream(true);
  SendAndWait(request);
  EXPECT_FALSE(request->IsError());
  EXPECT_EQ(request->ResponseStream(), nullptr);
  EXPECT_FALSE(file->CanWrite());
  // With the response stream gone, there is nothing left to read bytes from.
  EXPECT_FALSE(WebRequest::GetBytes(request.get()));
  // The file is opened again by name, because the first stream is closed. Its content proves that
  // the whole body was written before the close.
  Utils::IO::FileStream back(folder / "out.bin", Utils::IO::FileMode::Open, Utils::IO::FileAccess::Read);
  auto bytes = back.ReadToEnd();
  EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == Peers::RestPeer::Pattern(300000));
}

}  // namespace
}  // namespace VeskWeb
