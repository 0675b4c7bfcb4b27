/*
 * Runs the WebSocket client against an in-process peer whose lambda plays the server's side of a
 * connection. The test thread drives the client and takes its events in order through Next, or
 * through callbacks run by Poll. The cases cover echoing, both directions of closing, fragments,
 * dropped and refused connections, protocol errors, TLS checks, aborts during a write and misuse.
 * Locals that a peer's lambda captures by reference are declared before the peer, so that they
 * outlive it.
 */
#include "platform/net/WebSocket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <thread>

#include "platform/runtime/Errors.h"
#include "services/servers/WebSocketPeer.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Peers::WebSocketPeer;

// Throws after ten seconds without an event, so a lost event fails the test instead of hanging it
// or reading an empty optional.
WebSocketEvent Next(WebSocket& ws) {
  auto e = ws.WaitEvent(10s);
  if (!e) throw TimeoutException("no websocket event");
  return *e;
}

TEST(WebSocketTest, EchoesTextAndBinaryAndClosesByHandshake) {
  WebSocketPeer peer([](WebSocketPeer::Connection& c) {
    for (;;) {
      auto m = c.Read();
      if (m.closed) return;
      c.Write(m.data, m.text);
    }
  });
  WebSocket ws;
  ws.Connect(peer.Url() + "/speech?x=1");
  // Sent without waiting for Open: the message has to be held until the handshake is done, and its
  // echo must come after the Open event.
  ws.SendText("queued while connecting");
  EXPECT_EQ(Next(ws).kind, WebSocketEventKind::Open);
  EXPECT_EQ(ws.State(), WebSocketState::Open);
  auto first = Next(ws);
  EXPECT_EQ(first.messageType, WebSocketMessageType::Text);
  EXPECT_EQ(first.text(), "queued while connecting");
  // The 0 would cut a C string short and 255 never occurs in UTF-8, so an intact echo shows that
  // the bytes pass through unchanged.
  ws.SendBinary({0, 1, 2, 255});
  auto second = Next(ws);
  EXPECT_EQ(second.messageType, WebSocketMessageType::Binary);
  EXPECT_EQ(second.data, (std::vector<uint8_t>{0, 1, 2, 255}));
  // An empty message is still a message and must produce its own event.
  ws.SendBinary({});
  EXPECT_TRUE(Next(ws).data.empty());
  ws.Close(1000, "bye");
  // The peer answers the close at once: its answer may already have come in on the network thread.
  EXPECT_TRUE(ws.State() == WebSocketState::CloseSent || ws.State() == WebSocketState::Closed)
      << static_cast<int>(ws.State());
  auto closed = Next(ws);
  EXPECT_EQ(closed.kind, WebSocketEventKind::Closed);
  EXPECT_EQ(ws.State(), WebSocketState::Closed);
  EXPECT_THROW(ws.SendText("late"), InvalidOperationException);
}

// With no status set, the client answers the server's 1001 with 1001; with 1000 set, it answers
// 1000. The reason it sends back is empty in both cases.
TEST(WebSocketTest, AnswersTheServersCloseWithItsOwnStatusOrTheSetOne) {
  struct Case {
    std::optional<int> answerStatus;
    int sentCode;
  };
  for (const auto& c : {Case{std::nullopt, 1001}, Case{1000, 1000}}) {
    std::promise<WebSocketPeer::Connection::Message> answer;
    WebSocketPeer peer([&](WebSocketPeer::Connection& connection) {
      // Takes only the first message, so the 64 KiB one may still be on its way when the close
      // goes out. Close returns the client's answer, which the promise carries to the test thread.
      connection.Read();
      answer.set_value(connection.Close(1001, "going away"));
    });
    WebSocketOptions options;
    options.closeAnswerStatus = c.answerStatus;
    WebSocket ws(options);
    ws.Connect(peer.Url());
    // A message in flight while the close arrives: the answer still goes out once.
    ws.SendText("hello");
    ws.SendBinary(std::vector<uint8_t>(64 * 1024, 7));
    EXPECT_EQ(Next(ws).kind, WebSocketEventKind::Open);
    auto closed = Next(ws);
    EXPECT_EQ(closed.kind, WebSocketEventKind::Closed);
    // The event tells what the server said, whatever was answered.
    EXPECT_EQ(closed.closeStatus, 1001);
    EXPECT_EQ(closed.closeReason, "going away");
    // Blocks until the peer has the client's answer, so the checks below do not race with the
    // network.
    auto sent = answer.get_future().get();
    EXPECT_TRUE(sent.closed);
    EXPECT_EQ(sent.closeCode, c.sentCode);
    EXPECT_EQ(sent.closeReason, "");
    EXPECT_EQ(ws.State(), WebSocketState::Closed);
  }
}

TEST(WebSocketTest, JoinsFragmentsLargerThanTheReceiveBufferAndReportsServerClose) {
  std::string big(5000, 'x');
  // A repeating alphabet exposes lost or swapped pieces: 700 is no multiple of 26, so successive
  // pieces start at different letters ('a', 'y', 'w').
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
  WebSocketPeer peer([&](WebSocketPeer::Connection& c) {
    c.WriteFragmented(big, true, 700);
    c.WriteFragmented("{\"score\":1}", true, 3);
    c.Close(1000, "");
  });
  WebSocket ws;
  std::vector<std::string> texts;
  // -1 means that no close has been seen; the polling loop runs while the value is negative.
  int closeStatus = -1;
  ws.OnMessage = [&](WebSocketMessageType, const std::vector<uint8_t>& d) {
    texts.emplace_back(d.begin(), d.end());
  };
  ws.OnClose = [&](int status, const std::string&) { closeStatus = status; };
  ws.Connect(peer.Url());
  // Poll as the frame loop does, until the close arrives.
  for (int i = 0; i < 2000 && closeStatus < 0; ++i) {
    ws.Poll();
    // 2000 rounds of 5 ms give the close about ten seconds to arrive.
    std::this_thread::sleep_for(5ms);
  }
  // An assertion that stops the test, because the next lines index both entries.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], big);
  EXPECT_EQ(texts[1], "{\"score\":1}");
  EXPECT_EQ(closeStatus, 1000);
  EXPECT_EQ(ws.State(), WebSocketState::Closed);
  EXPECT_EQ(ws.CloseStatus(), 1000);
}

TEST(WebSocketTest, ConnectionDropAndRefusalAreErrors) {
  WebSocketPeer peer([](WebSocketPeer::Connection& c) {
    c.Write("hello", true);
    c.Drop();
  });
  WebSocket ws;
  ws.Connect(peer.Url());
  EXPECT_EQ(Next(ws).kind, WebSocketEventKind::Open);
  EXPECT_EQ(Next(ws).text(), "hello");
  // The connection ended without a close handshake, so the client must report an Error and end as
  // Aborted, not Closed. The message sent before the drop is still delivered first.
  auto dropped = Next(ws);
  EXPECT_EQ(dropped.kind, WebSocketEventKind::Error);
  EXPECT_EQ(ws.State(), WebSocketState::Aborted);

  int port;
  {
    // The peer lives only in this block: its port is known to have been usable, but nothing
    // listens there by the time the client connects.
    WebSocketPeer gone([](WebSocketPeer::Connection&) {});
    port = gone.Port();
  }
  WebSocket refused;
  refused.Connect("ws://127.0.0.1:" + std::to_string(port));
  auto e = Next(refused);
  EXPECT_EQ(e.kind, WebSocketEventKind::Error);
  EXPECT_NE(e.error.find("Connecting"), std::string::npos) << e.error;
}

TEST(WebSocketTest, ServerFramesThatBreakTheProtocolFailTheConnectionAtOnce) {
  struct Case {
    const char* what;
    std::string frame;
    int closeCode;
  };
  // A masked text frame "hi" (mask 1 2 3 4), and a text frame whose bytes are no UTF-8.
  const std::string masked = std::string("\x81\x82\x01\x02\x03\x04", 6) + char('h' ^ 1) + char('i' ^ 2);
  // 0xC3 opens a two-byte character, but 0x28 is no continuation byte (those run from 0x80 to
  // 0xBF). The frame itself is well formed: final text, length 2.
  const std::string notUtf8("\x81\x02\xC3\x28", 4);
  for (const auto& c : {Case{"masked", masked, 1002}, Case{"not UTF-8", notUtf8, 1007}}) {
    std::atomic<int> closeCode{0};
    // The server never answers the client's close: only the client can end the connection.
    WebSocketPeer peer([&](WebSocketPeer::Connection& connection) {
      connection.WriteRaw(c.frame);
      // Returns once the client ends the connection. The status is then unmasked by XOR with the
      // first two mask bytes: 1002 arrives as 3 and 234, since 3 * 256 + 234 = 1002.
      std::string bytes = connection.ReadRawToEnd();
      // The client's close frame: 0x88, the masked length, the mask, the masked status.
      if (bytes.size() >= 8 && static_cast<unsigned char>(bytes[0]) == 0x88)
        closeCode = (static_cast<unsigned char>(bytes[6] ^ bytes[2]) << 8) |
                    static_cast<unsigned char>(bytes[7] ^ bytes[3]);
    });
    WebSocket ws;
    ws.Connect(peer.Url());
    EXPECT_EQ(Next(ws).kind, WebSocketEventKind::Open) << c.what;
    // Uses WaitEvent directly, so that a missing event is reported with the name of the case.
    auto failed = ws.WaitEvent(5s);
    ASSERT_TRUE(failed) << c.what << ": the failure was not reported";
    EXPECT_EQ(failed->kind, WebSocketEventKind::Error) << c.what;
    EXPECT_NE(failed->error.find("protocol"), std::string::npos) << failed->error;
    EXPECT_EQ(ws.State(), WebSocketState::Aborted) << c.what;
    // The Error event can come before the peer has read the close frame. Waiting up to about five
    // seconds for its lambda to finish makes closeCode final before it is compared.
    for (int i = 0; i < 500 && peer.FinishedConnections() == 0; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(closeCode.load(), c.closeCode) << c.what;
  }
}

TEST(WebSocketTest, SecureSocketVerifiesTheCertificateAndSendsTheServerName) {
  std::string seenName;
  WebSocketPeer peer(
      [&](WebSocketPeer::Connection& c) {
        seenName = c.serverName;
        auto m = c.Read();
        if (!m.closed) c.Write(m.data, m.text);
        // Holds the server's side open until the client closes, so that the close handshake can
        // complete.
        c.Read();
      },
      true);
  struct Case {
    std::string host;
    std::string ca;
    bool opens;
  };
  std::string trusted = peer.Certificate().certificatePem;
  std::string other = Peers::SelfSignedCertificate::Make().certificatePem;
  // The peer's certificate must be accepted for both its host name and its address. In the last
  // case the only added authority is an unrelated certificate, so the handshake must fail.
  for (const auto& c : {Case{"localhost", trusted, true}, Case{"127.0.0.1", trusted, true},
                        Case{"localhost", other, false}}) {
    WebSocketOptions options;
    options.caPem = c.ca;
    WebSocket ws(options);
    seenName.clear();
    ws.Connect("wss://" + c.host + ":" + std::to_string(peer.Port()) + "/");
    auto first = Next(ws);
    if (!c.opens) {
      EXPECT_EQ(first.kind, WebSocketEventKind::Error) << c.host;
      EXPECT_NE(first.error.find("TLS"), std::string::npos) << first.error;
      continue;
    }
    ASSERT_EQ(first.kind, WebSocketEventKind::Open) << c.host << ": " << first.error;
    ws.SendText("secret");
    EXPECT_EQ(Next(ws).text(), "secret");
    // The peer stored the name before it echoed, so it is complete here. For an address the client
    // sends no server name, hence the empty string.
    EXPECT_EQ(seenName, c.host == "localhost" ? "localhost" : "");
    ws.Close();
    EXPECT_EQ(Next(ws).kind, WebSocketEventKind::Closed);
  }
}

// A peer that reads nothing keeps a large message in flight; the socket is then aborted from
// another thread, closed, or destroyed, at the handshake or during the write.
TEST(WebSocketTest, AbortCloseAndDestructionAreSafeAtAnyMomentOfAWrite) {
  std::atomic<bool> release{false};
  WebSocketPeer peer([&](WebSocketPeer::Connection&) {
    while (!release) std::this_thread::sleep_for(1ms);
  });
  for (int i = 0; i < 40; ++i) {
    auto ws = std::make_unique<WebSocket>();
    ws->Connect(peer.Url());
    ws->SendBinary(std::vector<uint8_t>(4 << 20, static_cast<uint8_t>(i)));
    ws->SendText("after the large one");
    // Forty rounds try each of the five moments eight times.
    const int moment = i % 5;
    if (moment != 0) {
      ASSERT_EQ(Next(*ws).kind, WebSocketEventKind::Open) << i;
    }
    if (moment == 1) {
      // Joined at once, so the abort is complete before the state is checked. Moment 3 instead
      // lets the abort race with a send, where both outcomes are accepted.
      std::thread([&] { ws->Abort(); }).join();
      EXPECT_EQ(ws->State(), WebSocketState::Aborted);
      EXPECT_THROW(ws->SendText("late"), InvalidOperationException);
    } else if (moment == 2) {
      ws->Close();
    } else if (moment == 3) {
      std::thread aborter([&] { ws->Abort(); });
      try {
        ws->SendBinary(std::vector<uint8_t>(1 << 20, 2));
      } catch (const InvalidOperationException&) {
        // the abort came first
      }
      aborter.join();
    } else if (moment == 4) {
      // The rounds that reach this wait from 0 to 6 ms, so destruction meets the write at varying
      // stages.
      std::this_thread::sleep_for(std::chrono::milliseconds(i % 7));
    }
    ws.reset();  // at once after the connect (moment 0), or with the write still in flight
  }
  // Lets the peer's waiting lambdas return.
  release = true;
}

TEST(WebSocketTest, RejectsBadAddressesAndMisuse) {
  for (const char* uri :
       {"http://127.0.0.1/", "ws://", "127.0.0.1:80", "ws://host:port/", "ws://user@host/"}) {
    WebSocket ws;
    EXPECT_THROW(ws.Connect(uri), ArgumentException) << uri;
    // A rejected address leaves the socket as if Connect had never been called.
    EXPECT_EQ(ws.State(), WebSocketState::None);
  }
  WebSocket ws;
  EXPECT_THROW(ws.SendText("x"), InvalidOperationException);
  EXPECT_THROW(ws.Close(), InvalidOperationException);
  WebSocketPeer peer([](WebSocketPeer::Connection& c) { c.Read(); });
  ws.Connect(peer.Url());
  EXPECT_THROW(ws.Connect(peer.Url()), InvalidOperationException);
  EXPECT_EQ(Next(ws).kind, WebSocketEventKind::Open);
  // 999 lies just below the lowest close status, 1000. The socket is already open, so it is the
  // argument that is refused and not the state.
  EXPECT_THROW(ws.Close(999), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Engine
