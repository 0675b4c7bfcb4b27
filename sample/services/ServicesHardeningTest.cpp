// The services under a careless or hostile client, through real sockets on 127.0.0.1: children,
// sign-in tokens and guesses of one account kept from another, bodies and connections that
// would exhaust the server, speech-socket connections that must let go of what they held.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/peers/IdentityProviderPeer.h"
#include "tests/peers/LoopbackHttpServer.h"
#include "tests/peers/MessageServerPeer.h"
#include "tests/peers/RawConnection.h"
#include "tests/peers/SpeechSocketPeer.h"

namespace {

using Peers::MessageServerPeer;
using Json = MessageServerPeer::Json;

class ServicesHardeningTest : public testing::Test {
 protected:
  explicit ServicesHardeningTest(MessageServerPeer::Options options = {.guessLock = std::chrono::seconds(1)})
      : peer(options) {
    peer.AddAccount({.accountId = "acc-a", .email = "Parent.A@Example.com", .pw = "Secret-a1"});
    peer.AddAccount({.accountId = "acc-b", .email = "parent.b@example.com", .pw = "Secret-b1"});
    peer.AddProfile("acc-a", {{"profId", "p-a"}, {"profName", "Sam"}});
    peer.SetLauncherLessons("p-a", Json::array({{{"lessonMId", "l1"}, {"contentMIds", {"c1"}}}}), "l1");
    peer.SetReward("c2", "r2");
  }

  std::string Token(const std::string& account) { return peer.GetAccount(account).accessToken; }

  Json Send(const Json& message) {
    httplib::Client client("127.0.0.1", peer.Server().Port());
    client.set_read_timeout(std::chrono::seconds(30));
    auto answer = client.Post("/region/Asia/", message.dump(), "application/json");
    if (!answer) return Json{{"transport", httplib::to_string(answer.error())}};
    return Json::parse(answer->body, nullptr, false);
  }

  Json SignIn(const std::string& email, const std::string& password) {
    return Send(MessageServerPeer::PasswordSignIn(email, password));
  }

  Json SingleSignOn(int msgType, const std::string& idToken) {
    return Send({{"msgType", msgType},
                 {"accessToken", idToken},
                 {"deviceId", "d"},
                 {"deviceName", "n"},
                 {"deviceModel", "m"},
                 {"appId", "app"},
                 {"accountType", 1}});
  }

  MessageServerPeer peer;
};

TEST_F(ServicesHardeningTest, AnotherAccountsChildIsNeitherReadNorChanged) {
  struct Case {
    int msgType;
    Json extra;
    const char* shown;  // a member only the owner's answer carries
  };
  const Case cases[] = {
      {3403, Json::object(), "lessons"},
      {3405, {{"contentMId", "c2"}, {"notupdateTryMe", 0}, {"dateTime", 1}}, "rewardMId"},
      {3407, Json::object(), "completedLessons"},
      {3409, Json::object(), "popupNotShowRemainSec"},
      {3411, {{"notShow", true}}, nullptr},
      {4023, {{"appId", "app"}}, "appProgress"},
  };
  auto message = [&](const Case& c, const std::string& token) {
    Json m{{"msgType", c.msgType}, {"accessToken", token}, {"accountType", 1}, {"profId", "p-a"}};
    for (auto& [key, value] : c.extra.items()) m[key] = value;
    return m;
  };
  for (const auto& c : cases) {
    Json refused = Send(message(c, Token("acc-b")));
    EXPECT_EQ(refused["errCode"], 1309) << c.msgType << " " << refused.dump();
    if (c.shown) {
      EXPECT_FALSE(refused.contains(c.shown)) << c.msgType;
    }
  }
  // Nothing the other account sent changed the child.
  EXPECT_TRUE(peer.Rewards("p-a").empty());
  Json progress = Send(message(cases[2], Token("acc-a")));
  EXPECT_EQ(progress["completedLessons"], Json::array()) << progress.dump();
  EXPECT_EQ(Send(message(cases[3], Token("acc-a")))["popupNotShowRemainSec"], 0);
  for (const auto& c : cases) EXPECT_EQ(Send(message(c, Token("acc-a")))["errCode"], 0) << c.msgType;

  // A child made under another's id gets an id of the services' own; the owner's child stays one.
  std::string session = peer.OpenSession("acc-b");
  Json made = Send({{"msgType", 1301},
                    {"session", session},
                    {"logAccId", "acc-b"},
                    {"profId", "p-a"},
                    {"profName", "Intruder"},
                    {"birthYear", 2019},
                    {"gender", 0},
                    {"avatar", 0},
                    {"englishLevel", 0},
                    {"createTm", 0}});
  ASSERT_EQ(made["errCode"], 0) << made.dump();
  EXPECT_NE(made["profile"]["profId"], "p-a");
  ASSERT_EQ(peer.Profiles("acc-a").size(), 1u);
  EXPECT_EQ(peer.Profiles("acc-a")[0]["profName"], "Sam");
  Json list = Send({{"msgType", 1511}, {"session", session}, {"logAccId", "acc-b"}, {"profIds", {"p-a"}}});
  EXPECT_EQ(list["errCode"], 1309);
}

TEST_F(ServicesHardeningTest, OnlyIdTokensTheProviderSignedForUsAndStillGoodSignIn) {
  std::string good = peer.IdTokenFor("acc-a");
  std::string tampered = good;
  tampered[tampered.find('.') + 3] ^= 1;
  struct Case {
    const char* what;
    int msgType;
    std::string token;
    int errCode;
  };
  const Case cases[] = {
      {"made up", 3207, "idtoken-acc-a", 2106},
      {"made up (Apple)", 3213, "idtoken-acc-a", 2106},
      {"the other provider's", 3207, peer.IdTokenFor("acc-a", MessageServerPeer::SignInProvider::Apple),
       2106},
      {"expired", 3207,
       peer.IdTokenFor("acc-a", MessageServerPeer::SignInProvider::Google, std::chrono::seconds(-1)), 2106},
      {"changed", 3207, tampered, 2106},
      {"of no account", 3207, peer.IdTokenFor("acc-nobody"), 2106},
      {"Google's", 3207, good, 0},
      {"Apple's", 3213, peer.IdTokenFor("acc-b", MessageServerPeer::SignInProvider::Apple), 0},
  };
  for (const auto& c : cases) {
    Json answer = SingleSignOn(c.msgType, c.token);
    EXPECT_EQ(answer["errCode"], c.errCode) << c.what;
    EXPECT_EQ(answer.contains("accessToken"), c.errCode == 0) << c.what;
  }
  // A token for another audience, though signed by the provider, is refused.
  Peers::IdentityProviderPeer provider("https://accounts.google.test");
  EXPECT_EQ(provider.Verify(provider.Issue("acc-a", "another-app"), "lumeno-app"), std::nullopt);
  EXPECT_EQ(provider.Verify(provider.Issue("acc-a", "lumeno-app"), "lumeno-app"), "acc-a");
}

TEST_F(ServicesHardeningTest, TheSixthWrongGuessIsLockedOutForAWhile) {
  for (int i = 0; i < MessageServerPeer::kGuessesAllowed; ++i)
    EXPECT_EQ(SignIn("parent.a@example.com", "wrong")["errCode"], 2202) << i;
  // Locked: even the right password, in any case of the address.
  EXPECT_EQ(SignIn("PARENT.A@example.com", "Secret-a1")["errCode"], 2103);
  // Another parent on the same address signs in meanwhile.
  EXPECT_EQ(SignIn("parent.b@example.com", "Secret-b1")["errCode"], 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(SignIn("parent.a@example.com", "Secret-a1")["errCode"], 0);

  // Reset codes the same way.
  auto reset = [&](const std::string& code) {
    return Send({{"msgType", 3107},
                 {"accountEmail", "parent.b@example.com"},
                 {"verificationCode", code},
                 {"pw", "Newpass-b2"}})["errCode"];
  };
  for (int i = 0; i < MessageServerPeer::kGuessesAllowed; ++i) EXPECT_EQ(reset("000000"), 2401) << i;
  EXPECT_EQ(reset("123456"), 2103);
  EXPECT_TRUE(peer.CheckPassword("acc-b", "Secret-b1"));
}

TEST_F(ServicesHardeningTest, AnAddressIsOneAccountWhateverItsCase) {
  EXPECT_EQ(SignIn("parent.a@EXAMPLE.com", "Secret-a1")["errCode"], 0);
  Json signUp = Send({{"msgType", 3131},
                      {"phoneNr", ""},
                      {"email", "PARENT.B@example.com"},
                      {"pw", "Another-1"},
                      {"lang", "en"}});
  EXPECT_EQ(signUp["errCode"], 2303) << signUp.dump();
}

TEST_F(ServicesHardeningTest, BodiesBeyondTheLimitAreRefusedBeforeTheyAreRead) {
  const int port = peer.Server().Port();
  // 600 MiB announced: refused at once, nothing of it sent.
  Peers::RawConnection announced(port);
  ASSERT_TRUE(
      announced.Send("POST /region/Asia/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                     "Content-Length: 629145600\r\n\r\n"));
  EXPECT_EQ(announced.Read(std::chrono::seconds(10)).substr(0, 12), "HTTP/1.1 413");
  // A chunked body is cut off once it passes the limit.
  Peers::RawConnection chunked(port);
  ASSERT_TRUE(
      chunked.Send("POST /region/Asia/ HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"));
  std::string chunk = "100000\r\n" + std::string(1 << 20, ' ') + "\r\n";
  for (int i = 0; i < 8 && chunked.Send(chunk); ++i) {
  }
  EXPECT_EQ(chunked.Read(std::chrono::seconds(10)).substr(0, 12), "HTTP/1.1 413");
  // Neither reached the message server; a body within the limit still does.
  EXPECT_TRUE(peer.Messages().empty());
  EXPECT_EQ(Send({{"msgType", 1107}, {"padding", std::string(1 << 20, 'x')}})["errCode"], 0);
}

TEST_F(ServicesHardeningTest, IdleConnectionsAndSlowHeadsLeaveOthersAnswered) {
  const int port = peer.Server().Port();
  std::vector<Peers::RawConnection> idle;
  for (int i = 0; i < 200; ++i) idle.emplace_back(port);
  Peers::SlowHeads slow(port, 40);
  EXPECT_EQ(Send({{"msgType", 1107}})["errCode"], 0);
  // A connection that sends nothing is closed by the server.
  bool closed = false;
  idle.front().Read(std::chrono::seconds(30), &closed);
  EXPECT_TRUE(closed);
}

// The Linux thread count of this process.
int Threads() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

TEST(SpeechSocketReleaseTest, ClosedConnectionsLetGoOfTheirThreads) {
  Peers::SpeechSocketPeer socket;
  socket.SetKeptSessions(10);
  int port = std::stoi(socket.Url().substr(socket.Url().rfind(':') + 1));
  int before = Threads();
  constexpr int kConnections = 300;
  for (int i = 0; i < kConnections; ++i) {
    Peers::RawConnection c(port);
    ASSERT_EQ(c.UpgradeToWebSocket("/speech/stream").substr(0, 12), "HTTP/1.1 101") << i;
  }
  for (int i = 0; i < 1000 && socket.FinishedConnections() < kConnections; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(socket.FinishedConnections(), kConnections);
  // One more accept joins what ended; at most the last connection's thread is left.
  { Peers::RawConnection last(port); }
  for (int i = 0; i < 100 && socket.FinishedConnections() < kConnections + 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_LE(Threads(), before + 2);
  EXPECT_EQ(socket.Sessions(10).size(), 10u);
}

}  // namespace
