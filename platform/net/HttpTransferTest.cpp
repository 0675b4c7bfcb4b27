/*
 * Runs HttpTransfer, and in one test HttpClient, against servers on the loopback interface and
 * checks what both ends saw. The usual path is to register a handler, call Start, wait for the
 * head through Response(), then read the body with ReadToEnd or ReadBody; a streamed request is
 * first fed with WriteBody and closed with CompleteBody. Options that cannot be sent throw from
 * Start itself, while network failures come later as HttpFailure, from the response task or from a
 * body read. Handlers stall on server gates to make timing predictable. The extra CA file and the
 * WebRequest limits are static settings, so they are set before the transfers they should govern.
 */
#include "platform/net/HttpTransfer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <thread>
#include <typeinfo>

#include "platform/net/HttpClient.h"
#include "platform/net/Uri.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/WorldTest.h"
#include "services/servers/LoopbackHttpServer.h"
#include "tests/peers/KeepAlivePeer.h"
#include "tests/peers/RefusedPort.h"

namespace {

using Engine::HttpFailure;
using Engine::HttpFailureKind;
using Engine::HttpTransfer;
using Engine::HttpTransferOptions;

// A body whose bytes depend on their position, so that a reordered or lost block shows.
std::string Pattern(std::size_t size) {
  // The term i * 31 alone repeats every 256 bytes, so swapped blocks of 4096 would look the same.
  // Adding i / 4096 shifts each block by one: byte 0 is 0, but byte 4096 is 1. The whole pattern
  // repeats only after 1 MiB.
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 31 + i / 4096) & 0xff);
  return text;
}

// zlib's own encoders: 31 window bits give gzip, 15 the zlib form that HTTP calls deflate.
std::string Compress(const std::string& data, int windowBits) {
  z_stream z{};
  deflateInit2(&z, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  // deflate is called just once, with Z_FINISH, so the buffer must hold the worst case from the
  // start; there is no loop to supply more room.
  std::string out(deflateBound(&z, data.size()) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  // The buffer was sized for the worst case; total_out is what was really written.
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// Serves `body` as it is, with the headers given; a content provider, so the server adds no
// encoding of its own.
void ServeRaw(Peers::LoopbackHttpServer& server, const std::string& path, std::string body,
              std::vector<std::pair<std::string, std::string>> headers, int status = 200) {
  // The content provider runs after the handler has returned, and the handler may serve many
  // requests, so the lambdas share ownership of the body instead of referring to this call's
  // argument.
  auto shared = std::make_shared<std::string>(std::move(body));
  server.Get(path, [shared, headers, status](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    for (const auto& [name, value] : headers) res.set_header(name, value);
    // The provider is called again with a growing offset until the whole size is sent. With at
    // most 65536 bytes a call, a body of 100000 bytes goes out as 65536 and then 34464.
    res.set_content_provider(shared->size(), "application/octet-stream",
                             [shared](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               return sink.write(shared->data() + offset,
                                                 std::min<std::size_t>(length, 65536));
                             });
  });
}

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

using Peers::RefusedPort;

// GoogleTest builds a new fixture for each test, so handlers, the last request and the request
// count do not carry over from one test to the next.
class HttpTransferTest : public Engine::TestWorld {
 protected:
  // Waits for the response head, not for the body. The bound of 30 seconds makes a hang show as a
  // failed expectation, and a faulted response leaves here as the HttpFailure that FailureOf
  // catches.
  static Engine::HttpResponseHead Head(const std::shared_ptr<HttpTransfer>& transfer) {
    auto response = transfer->Response();
    EXPECT_TRUE(response.Wait(std::chrono::seconds(30)));
    return response.Result();
  }
  // The failure the response task faulted with.
  static HttpFailure FailureOf(const std::shared_ptr<HttpTransfer>& transfer) {
    try {
      Head(transfer);
    } catch (const HttpFailure& failure) {
      return failure;
    }
    // Reached only if Head returned normally. The UnknownError handed back is a kind that no
    // caller here expects, so the caller's own comparison fails as well.
    ADD_FAILURE() << "the response did not fail";
    return HttpFailure(HttpFailureKind::UnknownError, "", "none");
  }

  Peers::LoopbackHttpServer server;
};

TEST_F(HttpTransferTest, EncodedBodiesAreDecodedAndTheFinalAddressIsKept) {
  const std::string json = R"({"kind":"sample","items":[1,2,3,4,5,6,7,8,9,10]})";
  ServeRaw(server, "/gzip", Compress(json, 31), {{"Content-Encoding", "gzip"}});
  ServeRaw(server, "/deflate", Compress(json, 15), {{"Content-Encoding", "deflate"}});
  ServeRaw(server, "/plain", json, {});
  // /hop/3 leads through /hop/2, /hop/1 and /hop/0 to /gzip, so four redirects are followed before
  // the final head is reported.
  server.Get("/hop/(\\d)", [](const httplib::Request& req, httplib::Response& res) {
    int n = std::stoi(req.matches[1]);
    res.set_redirect(n == 0 ? "/gzip" : "/hop/" + std::to_string(n - 1));
  });

  struct Case {
    std::string path, finalPath;
    std::int64_t length;
  };
  // A length of -1 means unknown: Content-Length counts the encoded bytes, which says nothing
  // about how many come out of the decoder. Only the plain body keeps its announced length.
  for (const auto& c :
       {Case{"/gzip", "/gzip", -1}, Case{"/deflate", "/deflate", -1},
        Case{"/plain", "/plain", static_cast<std::int64_t>(json.size())}, Case{"/hop/3", "/gzip", -1}}) {
    auto transfer = HttpTransfer::Start({.url = server.Url(c.path), .decompress = true});
    auto head = Head(transfer);
    EXPECT_EQ(head.statusCode, 200) << c.path;
    EXPECT_EQ(head.reasonPhrase, "OK") << c.path;
    EXPECT_EQ(head.finalUrl, server.Url(c.finalPath)) << c.path;
    EXPECT_EQ(head.contentLength, c.length) << c.path;
    EXPECT_EQ(Text(transfer->ReadToEnd()), json) << c.path;
  }
  // The last case ended in redirects, so this is the request for /gzip that followed them; the
  // headers are thus checked on a redirected request too.
  auto sent = server.LastRequest().value();
  EXPECT_EQ(sent.Header("Accept-Encoding"), "gzip, deflate");
  // libcurl sends an Accept header of its own unless told otherwise, so its absence can only be
  // proved from what the server received.
  EXPECT_FALSE(sent.headers.count("Accept"));
  EXPECT_FALSE(sent.headers.count("Expect"));
  EXPECT_FALSE(sent.headers.count("User-Agent"));

  // Without decoding nothing is asked for and the bytes come as they were sent.
  auto raw = HttpTransfer::Start({.url = server.Url("/gzip")});
  EXPECT_EQ(Head(raw).headers.Get("Content-Encoding"), "gzip");
  // Compressing again gives the same bytes, because zlib's output depends only on the input and
  // the settings and no time stamp is put in the gzip header.
  EXPECT_EQ(Text(raw->ReadToEnd()), Compress(json, 31));
  EXPECT_FALSE(server.LastRequest()->headers.count("Accept-Encoding"));
}

TEST_F(HttpTransferTest, LargeBodiesArriveWholeThroughASlowReader) {
  // The odd 17 bytes keep the size from being a multiple of any likely buffer size, so the last
  // read is a partial one.
  const std::string body = Pattern(6 * 1024 * 1024 + 17);
  ServeRaw(server, "/big", body, {});
  ServeRaw(server, "/big.gz", Compress(body, 31), {{"Content-Encoding", "gzip"}});
  for (std::string path : {"/big", "/big.gz"}) {
    auto transfer = HttpTransfer::Start({.url = server.Url(path), .decompress = true});
    Head(transfer);
    std::string got;
    std::uint8_t block[1000];
    int reads = 0;
    // ReadBody may return fewer bytes than the block holds, and 0 marks the end of the body. Even
    // with full blocks there are 6292 reads, so the reader sleeps at least 12 times.
    while (std::size_t n = transfer->ReadBody(block)) {
      got.append(reinterpret_cast<char*>(block), n);
      // Now and then the reader falls behind, so the transfer fills its buffer and pauses.
      if (++reads % 512 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(got.size(), body.size()) << path;
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of binary data.
    EXPECT_TRUE(got == body) << path;
  }
}

TEST_F(HttpTransferTest, RequestBodiesGoWholeOrStreamed) {
  // Echoes the body and reports the framing it saw as response headers, so the client side can
  // check both. A request header that was not sent comes back as an empty string.
  server.Any("/upload", [](const httplib::Request& req, httplib::Response& res) {
    res.set_header("X-Method", req.method);
    res.set_header("X-Length", req.get_header_value("Content-Length"));
    res.set_header("X-Chunked", req.get_header_value("Transfer-Encoding"));
    res.set_header("X-Type", req.get_header_value("Content-Type"));
    res.set_content(req.body, "application/octet-stream");
  });
  const std::string body = Pattern(1024 * 1024 + 5);
  struct Case {
    std::string method;
    bool streamed;
    std::int64_t length;
    bool chunked;
  };
  // The length matters only for streamed cases: a known size is announced, while -1 means the end
  // is unknown until CompleteBody. The third case sends a whole body with neither option set.
  for (const auto& c :
       {Case{"POST", false, 0, false}, Case{"PUT", false, 0, true}, Case{"PATCH", false, 0, false},
        Case{"PUT", true, static_cast<std::int64_t>(body.size()), false}, Case{"POST", true, -1, false},
        Case{"PUT", true, static_cast<std::int64_t>(body.size()), true}}) {
    std::string label = c.method + (c.streamed ? " streamed" : " whole") + (c.chunked ? " chunked" : "");
    HttpTransferOptions options{.method = c.method, .url = server.Url("/upload")};
    // The false Content-Length of 3 must not reach the wire: the expectations below want the true
    // size of 1048581 or, for a chunked request, no length at all.
    options.headers = {{"Content-Type", "application/x-test"}, {"Content-Length", "3"}};
    options.chunked = c.chunked;
    if (c.streamed) {
      options.streamedBody = true;
      options.bodyLength = c.length;
    } else {
      options.body = std::vector<std::uint8_t>(body.begin(), body.end());
    }
    auto transfer = HttpTransfer::Start(options);
    if (c.streamed) {
      // Writes come from a thread other than the one that started the transfer. The body goes in
      // as 170 pieces of 6144 bytes and a last one of 4101.
      std::thread writer([&] {
        for (std::size_t at = 0; at < body.size(); at += 6144) {
          std::size_t n = std::min<std::size_t>(6144, body.size() - at);
          transfer->WriteBody({reinterpret_cast<const std::uint8_t*>(body.data()) + at, n});
        }
        // Ends the body. With an unknown length nothing else tells the transfer that no more
        // pieces follow.
        transfer->CompleteBody();
      });
      writer.join();
    }
    auto head = Head(transfer);
    // Chunked framing is expected when it was asked for, and also when a streamed body has no
    // known length, since HTTP/1.1 then has no Content-Length to give.
    bool sentChunked = c.chunked || (c.streamed && c.length < 0);
    EXPECT_EQ(head.headers.Get("X-Method"), c.method) << label;
    EXPECT_EQ(head.headers.Get("X-Length"), sentChunked ? "" : std::to_string(body.size())) << label;
    EXPECT_EQ(head.headers.Get("X-Chunked"), sentChunked ? "chunked" : "") << label;
    EXPECT_EQ(head.headers.Get("X-Type"), "application/x-test") << label;
    EXPECT_TRUE(Text(transfer->ReadToEnd()) == body) << label;
  }

  // POST without a body sends an empty one, and no form type of libcurl's.
  auto empty = HttpTransfer::Start({.method = "post", .url = server.Url("/upload")});
  auto head = Head(empty);
  // The length is stated as 0 instead of being left out, so the server knows that no body follows.
  EXPECT_EQ(head.headers.Get("X-Length"), "0");
  EXPECT_EQ(head.headers.Get("X-Type"), "");
}

// A server may close a kept-alive connection just as the next request goes out on it; the
// request then goes again on a fresh connection, its body whole, whether it was given whole or
// streamed in. A streamed body too long to be held for a second sending never goes on a reused
// connection.
TEST_F(HttpTransferTest, ARequestOnAKeptConnectionTheServerDroppedGoesAgainOnAFreshOne) {
  struct Case {
    std::string method;
    bool streamed;
    std::size_t size;
    bool knownLength;
    bool closedWhileIdle;  // else dropped when the request has arrived
  };
  // The 40000-byte bodies may be kept for a second sending, while the streamed ones of 3 MiB stand
  // for those too long to keep. Both the known and the unknown length are tried at each streamed
  // size.
  const Case cases[] = {
      {"PUT", false, 40000, true, false},
      {"PUT", true, 40000, true, false},
      {"POST", true, 40000, false, false},
      {"PUT", true, 3 * 1024 * 1024, true, false},
      {"POST", true, 3 * 1024 * 1024, false, false},
      {"GET", false, 0, true, false},
      {"PUT", true, 40000, true, true},
      {"GET", false, 0, true, true},
  };
  for (const auto& c : cases) {
    const std::string label = c.method + (c.streamed ? " streamed " : " whole ") + std::to_string(c.size) +
                              (c.knownLength ? "" : " chunked") +
                              (c.closedWhileIdle ? " closed idle" : " dropped");
    Peers::KeepAlivePeer peer;
    const std::string body = Pattern(c.size);
    // Starts the request and, if it is streamed, hands over its whole body before returning. The
    // response is not awaited here, so a failure surfaces in the try block below.
    auto exchange = [&](const std::string& path) {
      HttpTransferOptions options{.method = c.method, .url = peer.Url(path)};
      if (c.streamed) {
        options.streamedBody = true;
        // A length of -1 leaves the size open, so the body goes chunked and the transfer cannot
        // tell beforehand whether it will be too long to hold.
        options.bodyLength = c.knownLength ? static_cast<std::int64_t>(body.size()) : -1;
      } else if (c.method != "GET") {
        options.body = std::vector<std::uint8_t>(body.begin(), body.end());
      }
      auto transfer = HttpTransfer::Start(options);
      if (c.streamed) {
        std::thread writer([&] {
          for (std::size_t at = 0; at < body.size(); at += 6144)
            transfer->WriteBody({reinterpret_cast<const std::uint8_t*>(body.data()) + at,
                                 std::min<std::size_t>(6144, body.size() - at)});
          transfer->CompleteBody();
        });
        writer.join();
      }
      return transfer;
    };
    // A plain GET leaves a kept-alive connection behind.
    auto first = HttpTransfer::Start({.url = peer.Url("/first")});
    ASSERT_EQ(Head(first).statusCode, 200) << label;
    // A connection can serve another request only when the previous response has been read to its
    // end. Without this, the second request would open a new connection anyway and the test would
    // prove nothing.
    first->ReadToEnd();
    ASSERT_EQ(peer.Connections(), 1) << label;
    // The two ways to lose the connection: it is already closed when the second request starts, or
    // the peer drops it once that request has arrived on it.
    if (c.closedWhileIdle)
      peer.CloseIdle();
    else
      peer.SetDropReused(true);

    auto second = exchange("/second");
    try {
      auto head = Head(second);
      EXPECT_EQ(head.statusCode, 200) << label;
      // The peer names the connection it answered on. A 2 shows that the answer did not come over
      // the one left behind by the first GET.
      EXPECT_EQ(head.headers.Get("X-Connection"), "2") << label;
      EXPECT_TRUE(Text(second->ReadToEnd()) == body) << label;
    } catch (const HttpFailure& failure) {
      // Recorded without ending the test, so the checks below and the remaining cases still run.
      ADD_FAILURE() << label << ": " << failure.what();
    }
    // The answered request came whole on the fresh connection.
    auto requests = peer.Requests();
    // The log may also hold an attempt that was dropped unanswered, so only the last entry is
    // examined.
    ASSERT_FALSE(requests.empty()) << label;
    EXPECT_TRUE(requests.back().answered) << label;
    EXPECT_EQ(requests.back().connection, 2) << label;
    EXPECT_EQ(requests.back().path, "/second") << label;
    EXPECT_TRUE(requests.back().body == body) << label;
    // Exactly one new connection: neither more retries than needed nor a separate connection for
    // the first part of the body.
    EXPECT_EQ(peer.Connections(), 2) << label;
  }
}

TEST_F(HttpTransferTest, ByteRangesAreAskedFor) {
  const std::string body = Pattern(1000);
  server.Get("/file", [body](const httplib::Request&, httplib::Response& res) {
    res.set_content(body, "application/octet-stream");
  });
  struct Case {
    Engine::HttpByteRange range;
    std::string header;
    std::string expected;
  };
  // Both ends of a range are inclusive, so 100 to 199 is 100 bytes. Without an end the range runs
  // to the end of the file: from 990 of 1000, that is the last 10 bytes.
  for (const auto& c : {Case{{"bytes", 100, 199}, "bytes=100-199", body.substr(100, 100)},
                        Case{{"bytes", 990, std::nullopt}, "bytes=990-", body.substr(990)}}) {
    auto transfer = HttpTransfer::Start({.url = server.Url("/file"), .range = c.range});
    EXPECT_EQ(Head(transfer).statusCode, 206) << c.header;
    EXPECT_EQ(Text(transfer->ReadToEnd()), c.expected) << c.header;
    EXPECT_EQ(server.LastRequest()->Header("Range"), c.header);
  }
  // An end before the start, and below a unit name with a space in it, are refused by Start
  // itself, so no response task has to be awaited.
  EXPECT_THROW(
      HttpTransfer::Start({.url = server.Url("/file"), .range = Engine::HttpByteRange{"bytes", 5, 4}}),
      Engine::ArgumentException);
  EXPECT_THROW(
      HttpTransfer::Start({.url = server.Url("/file"), .range = Engine::HttpByteRange{"by tes", 5, {}}}),
      Engine::ArgumentException);
}

TEST_F(HttpTransferTest, ErrorStatusesAreResponsesWithTheirBodies) {
  server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("no such thing", "text/plain");
  });
  auto transfer = HttpTransfer::Start({.url = server.Url("/missing")});
  auto head = Head(transfer);
  // A 404 is an answer and not a failure: the response task completes and the body stays readable.
  EXPECT_EQ(head.statusCode, 404);
  EXPECT_EQ(head.reasonPhrase, "Not Found");
  // The server sends the name as Content-Type, so this lookup also shows that header names match
  // regardless of case.
  EXPECT_EQ(head.headers.Get("content-type"), "text/plain");
  EXPECT_EQ(Text(transfer->ReadToEnd()), "no such thing");
  EXPECT_TRUE(transfer->IsFinished());
}

TEST_F(HttpTransferTest, FailuresCarryTheirKindAndTheBestKnownAddress) {
  RefusedPort refused;
  auto refusedTransfer = HttpTransfer::Start({.url = refused.Url()});
  auto failure = FailureOf(refusedTransfer);
  EXPECT_EQ(failure.Kind(), HttpFailureKind::ConnectFailure) << failure.what();
  EXPECT_EQ(failure.Url(), refused.Url());
  // No server ever answered, so the failure has no response head to carry; the truncated body
  // further down is the opposite case.
  EXPECT_FALSE(failure.Response());

  server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
    // Nothing in this test opens the gate, so the client's limit of 200 milliseconds runs out
    // before an answer can come.
    server.WaitGate("never");
    res.set_content("late", "text/plain");
  });
  auto slow = HttpTransfer::Start({.url = server.Url("/slow"), .timeout = std::chrono::milliseconds(200)});
  EXPECT_EQ(FailureOf(slow).Kind(), HttpFailureKind::Timeout);

  // The head arrives, then the connection breaks: the bytes that came are read, then the failure.
  server.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
    // The response announces 1000 bytes, but the provider writes 400 at offset 0 and returns false
    // on its next call, which makes the server break off the connection.
    res.set_content_provider(1000, "application/octet-stream",
                             [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               if (offset > 0) return false;
                               return sink.write(std::string(400, 'x').data(), 400);
                             });
  });
  auto truncated = HttpTransfer::Start({.url = server.Url("/truncated")});
  EXPECT_EQ(Head(truncated).contentLength, 1000);
  std::size_t got = 0;
  std::uint8_t block[256];
  try {
    while (std::size_t n = truncated->ReadBody(block)) got += n;
    // An end of body reported as 0 would look like a complete read, so leaving the loop without an
    // exception is the failure here.
    ADD_FAILURE() << "the broken body read as whole";
  } catch (const HttpFailure& broken) {
    EXPECT_EQ(broken.Kind(), HttpFailureKind::ConnectionClosed) << broken.what();
    // The head had arrived before the break, so the failure carries it along.
    ASSERT_TRUE(broken.Response());
    EXPECT_EQ(broken.Response()->statusCode, 200);
  }
  EXPECT_EQ(got, 400u);

  Peers::LoopbackHttpServer secure(Peers::LoopbackHttpServer::Options{true});
  secure.Get("/hello",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  // The certificate of this server comes from a CA the client has not been told about yet, so the
  // exchange fails before any response.
  EXPECT_EQ(FailureOf(HttpTransfer::Start({.url = secure.Url("/hello")})).Kind(),
            HttpFailureKind::TrustFailure);

  // Trusted, it answers; but it may not send a client from https down to plain http.
  HttpTransfer::SetExtraCaFile(secure.CaFile());
  EXPECT_EQ(Text(HttpTransfer::Start({.url = secure.Url("/hello")})->ReadToEnd()), "hi");
  secure.Get("/down", [this](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(server.Url("/missing"));
  });
  // The plain server has no handler for /missing in this test, so following the redirect would
  // give an ordinary 404. The failure therefore proves that the step down was refused.
  EXPECT_EQ(FailureOf(HttpTransfer::Start({.url = secure.Url("/down")})).Kind(),
            HttpFailureKind::ServerProtocolViolation);

  // Another added certificate replaces the first: the new one is trusted, the old one no longer.
  Peers::LoopbackHttpServer other(Peers::LoopbackHttpServer::Options{true});
  other.Get("/hello",
            [](const httplib::Request&, httplib::Response& res) { res.set_content("ho", "text/plain"); });
  HttpTransfer::SetExtraCaFile(other.CaFile());
  EXPECT_EQ(Text(HttpTransfer::Start({.url = other.Url("/hello")})->ReadToEnd()), "ho");
  // This server was reached successfully a moment ago, so the check also covers connections kept
  // from that time: using one again would let the request through.
  EXPECT_EQ(FailureOf(HttpTransfer::Start({.url = secure.Url("/hello")})).Kind(),
            HttpFailureKind::TrustFailure);
  HttpTransfer::SetExtraCaFile("");
}

TEST_F(HttpTransferTest, AbortAndDroppingTheHandleEndTheExchange) {
  server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("application/octet-stream",
                                     [this](std::size_t offset, httplib::DataSink& sink) {
                                       // The first call, at offset 0, sends "abc" at once; the
                                       // next one waits on a gate that this test leaves closed.
                                       // The client thus has a head and three bytes, then silence.
                                       if (offset > 0 && !server.WaitGate("more", std::chrono::seconds(20)))
                                         return false;
                                       return sink.write("abc", 3);
                                     });
  });
  auto transfer = HttpTransfer::Start({.url = server.Url("/stall")});
  Head(transfer);
  std::uint8_t block[16];
  EXPECT_EQ(transfer->ReadBody(block), 3u);
  // The delay gives the main thread time to block in ReadBody, so that Abort has to wake a waiting
  // reader. If Abort comes first, the read must fail with the same kind.
  std::thread aborter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    transfer->Abort();
  });
  try {
    transfer->ReadBody(block);
    ADD_FAILURE() << "the aborted read returned";
  } catch (const HttpFailure& failure) {
    EXPECT_EQ(failure.Kind(), HttpFailureKind::RequestCanceled);
  }
  aborter.join();
  EXPECT_TRUE(transfer->IsFinished());
  // A second Abort on a finished transfer must neither throw nor hang.
  transfer->Abort();  // nothing more

  // A handle dropped before the answer's head came: the head never comes.
  server.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
    server.WaitGate("head", std::chrono::seconds(20));
    res.set_content("late", "text/plain");
  });
  auto dropped = HttpTransfer::Start({.url = server.Url("/silent")});
  // The response task is taken out first because it has to outlive the handle.
  auto response = dropped->Response();
  dropped.reset();
  // Dropping the last handle cancels the exchange, so the task faults instead of staying pending
  // for ever.
  EXPECT_THROW(response.Result(), HttpFailure);
}

TEST_F(HttpTransferTest, WhatCannotBeSentIsRefusedAtTheStart) {
  // These addresses are well formed, so they are refused for their scheme, unlike the text below,
  // which is no absolute address at all and fails as a format error.
  for (const char* url : {"mailto:kid@example.com", "ftp://127.0.0.1/a.bin", "file:///etc/passwd"})
    EXPECT_THROW(HttpTransfer::Start({.url = url}), Engine::NotSupportedException) << url;
  EXPECT_THROW(HttpTransfer::Start({.url = "not an address"}), Engine::UriFormatException);
  EXPECT_THROW(HttpTransfer::Start({.method = "GE T", .url = server.Url("/")}), Engine::ArgumentException);
  HttpTransferOptions badHeader{.url = server.Url("/")};
  // A line break inside a value would end the header and begin another one, so the value is
  // refused and not sent on.
  badHeader.headers = {{"X-Note", "a\r\nX-Evil: 1"}};
  EXPECT_THROW(HttpTransfer::Start(badHeader), Engine::ArgumentException);
  badHeader.headers = {{"Bad Name", "1"}};
  EXPECT_THROW(HttpTransfer::Start(badHeader), Engine::ArgumentException);
  auto whole =
      HttpTransfer::Start({.method = "POST", .url = server.Url("/"), .body = std::vector<std::uint8_t>{1}});
  std::uint8_t byte = 0;
  // The body was given whole in the options, so there is no stream to write to.
  EXPECT_THROW(whole->WriteBody({&byte, 1}), Engine::InvalidOperationException);
  // Waiting for the head makes sure the server has seen this request before they are counted. A
  // count of 1 then shows that none of the refused ones reached it.
  Head(whole);
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpTransferTest, ClientTimeLimitAppliesToEveryExchange) {
  Engine::HttpClient client;
  EXPECT_EQ(client.Timeout(), std::chrono::seconds(100));
  EXPECT_TRUE(client.AutomaticDecompression());
  // A time limit of zero is rejected, and the check below shows that the failed call leaves the
  // earlier limit in place.
  EXPECT_THROW(client.SetTimeout(std::chrono::milliseconds(0)), Engine::ArgumentOutOfRangeException);
  EXPECT_EQ(client.Timeout(), std::chrono::seconds(100));
  server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
    server.WaitGate("never");
    res.set_content("late", "text/plain");
  });
  client.SetTimeout(std::chrono::milliseconds(150));
  // The options name neither a timeout nor decompression, so the Timeout failure and the
  // Accept-Encoding header seen below must come from the client's own settings.
  auto transfer = client.Send({.url = server.Url("/slow")});
  EXPECT_EQ(FailureOf(transfer).Kind(), HttpFailureKind::Timeout);
  EXPECT_EQ(server.LastRequest()->Header("Accept-Encoding"), "gzip, deflate");
}

}  // namespace

namespace {

class HttpTransferLimitTest : public Engine::TestWorld {
 protected:
  Peers::LoopbackHttpServer server;
};

TEST_F(HttpTransferLimitTest, BodiesReadIntoMemoryKeepToTheWorldsLimit) {
  server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(5000, 'x'), "application/octet-stream");
  });
  // The current limits are read, changed and set again as a whole, so the other values stay as
  // they were.
  auto limits = Engine::WebRequest::Limits();
  limits.maxMemoryBodyBytes = 1000;
  Engine::WebRequest::SetLimits(limits);
  auto transfer = HttpTransfer::Start({.url = server.Url("/big")});
  // The body of 5000 bytes is over the limit of 1000. The read throws and also ends the transfer,
  // so nothing is left running behind it.
  EXPECT_THROW(transfer->ReadToEnd(), Engine::IOException);
  EXPECT_TRUE(transfer->IsFinished());
  // Read in blocks, the same body passes: the limit is on holding it whole.
  auto blocks = HttpTransfer::Start({.url = server.Url("/big")});
  std::uint8_t block[512];
  std::size_t total = 0;
  while (std::size_t n = blocks->ReadBody(block)) total += n;
  EXPECT_EQ(total, 5000u);
}

TEST_F(HttpTransferLimitTest, CallersCanHoldABodyToASmallerLimit) {
  server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(5000, 'x'), "application/octet-stream");
  });
  // The limit is inclusive: 4999 is one byte too few for this body, while exactly 5000 lets it
  // pass.
  EXPECT_THROW(HttpTransfer::Start({.url = server.Url("/big")})->ReadToEnd(4999), Engine::IOException);
  EXPECT_EQ(HttpTransfer::Start({.url = server.Url("/big")})->ReadToEnd(5000).size(), 5000u);
}

TEST_F(HttpTransferLimitTest, ATricklingServerIsTimedOut) {
  auto limits = Engine::WebRequest::Limits();
  // A transfer that stays below 64 bytes a second for one second counts as stalled. No timeout is
  // set on the transfers below, so this limit is what ends them.
  limits.lowSpeedBytesPerSecond = 64;
  limits.lowSpeedSeconds = 1;
  Engine::WebRequest::SetLimits(limits);
  server.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
    server.WaitGate("never");
    res.set_content("late", "text/plain");
  });
  server.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
      // Two bytes every 250 milliseconds make about 8 a second, far below 64, although the
      // connection never falls fully silent. A false result from Sleep ends the response.
      return server.Sleep(std::chrono::milliseconds(250)) && sink.write("..", 2);
    });
  });
  for (const char* path : {"/silent", "/drip"}) {
    auto transfer = HttpTransfer::Start({.url = server.Url(path)});
    try {
      // /silent stalls before its head and /drip within its body, so the failure may come from the
      // response or from the read; the try block covers both.
      transfer->Response().Wait(std::chrono::seconds(30));
      transfer->ReadToEnd();
      ADD_FAILURE() << path << " was read to its end";
    } catch (const HttpFailure& failure) {
      EXPECT_EQ(failure.Kind(), HttpFailureKind::Timeout) << path;
    } catch (const std::exception& other) {
      // Another exception type is reported by name, and the loop goes on to the next path.
      ADD_FAILURE() << path << ": " << typeid(other).name() << " " << other.what();
    }
  }
}

}  // namespace
