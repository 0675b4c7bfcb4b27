// The services under a careless or hostile client, through real sockets on 127.0.0.1: children,
// sign-in tokens and guesses of one account kept from another, bodies and connections that
// would exhaust the server, speech-socket connections that must let go of what they held.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "services/servers/IdentityProviderPeer.h"
#include "services/servers/LoopbackHttpServer.h"
#include "services/servers/MessageServerPeer.h"
#include "services/servers/SpeechSocketPeer.h"
#include "tests/peers/RawConnection.h"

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

TEST_F(ServicesHardeningTest, ASignOutEndsTheSessionsRefreshTokenAndTheSessionsMadeFromIt) {
  Json signedIn = SignIn("parent.a@example.com", "Secret-a1");
  ASSERT_EQ(signedIn["errCode"], 0) << signedIn.dump();
  const std::string access = signedIn["accessToken"], refresh = signedIn["refreshToken"];
  auto renew = [&](const std::string& token) {
    return Send({{"msgType", 3203},
                 {"sessionId", signedIn["sessionId"]},
                 {"accountId", "acc-a"},
                 {"deviceId", "d"},
                 {"refreshToken", token},
                 {"appId", "app"},
                 {"accountType", 1}});
  };
  auto readChild = [&](const std::string& token) {
    return Send({{"msgType", 3407}, {"accessToken", token}, {"accountType", 1}, {"profId", "p-a"}});
  };
  // A session made from the refresh token just before the sign-out lists the children until then.
  Json made = Send({{"msgType", 1245},
                    {"accountId", "acc-a"},
                    {"deviceId", "d"},
                    {"refreshToken", refresh},
                    {"accountType", 1}});
  ASSERT_EQ(made["errCode"], 0) << made.dump();
  auto listChildren = [&] {
    return Send({{"msgType", 1303}, {"session", made["session"]}, {"logAccId", "acc-a"}});
  };
  ASSERT_EQ(listChildren()["errCode"], 0);
  ASSERT_EQ(
      Send({{"msgType", 3205}, {"accessToken", access}, {"deviceId", "d"}, {"appId", "app"}})["errCode"], 0);
  // The sign-out ends it with everything else the signed-in session made.
  Json listed = listChildren();
  EXPECT_NE(listed["errCode"], 0) << listed.dump();
  EXPECT_FALSE(listed.contains("profiles"));
  // Neither the old access token nor one minted from the old refresh token reads the child.
  EXPECT_NE(readChild(access)["errCode"], 0);
  Json renewed = renew(refresh);
  EXPECT_NE(renewed["errCode"], 0) << renewed.dump();
  EXPECT_FALSE(renewed.contains("accessToken"));
  EXPECT_NE(Send({{"msgType", 1245},
                  {"accountId", "acc-a"},
                  {"deviceId", "d"},
                  {"refreshToken", refresh},
                  {"accountType", 1}})["errCode"],
            0);
  // The next sign-in's refresh token renews as before.
  Json again = SignIn("parent.a@example.com", "Secret-a1");
  ASSERT_EQ(again["errCode"], 0);
  EXPECT_NE(again["refreshToken"], refresh);
  Json fresh = renew(again["refreshToken"]);
  ASSERT_EQ(fresh["errCode"], 0) << fresh.dump();
  EXPECT_EQ(readChild(fresh["accessToken"])["errCode"], 0);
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

TEST_F(ServicesHardeningTest, HeadsChunkLinesAndTrailersThatNeverEndAreCutOff) {
  const std::string chunkedHead =
      "POST /region/Asia/ HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
  struct Case {
    const char* what;
    std::string start;  // sent once
    std::string piece;  // then again and again, up to 16 MiB
    const char* status;
  };
  const std::vector<Case> cases = {
      {"a head line that never ends", "POST /region/Asia/ HTTP/1.1\r\nX-Long: ", std::string(65536, 'h'),
       "HTTP/1.1 431"},
      {"a chunk extension that never ends", chunkedHead + "1;ext=", std::string(65536, 'e'), "HTTP/1.1 413"},
      // Each line within bounds, but the extensions together pass the body's limit.
      {"chunk extensions past the body's limit", chunkedHead, "1;" + std::string(60000, 'e') + "\r\nx\r\n",
       "HTTP/1.1 413"},
      {"trailers that never end", chunkedHead + "1\r\nx\r\n0\r\nX-Trailer: ", std::string(65536, 't'),
       "HTTP/1.1 413"},
  };
  for (const auto& c : cases) {
    Peers::RawConnection raw(peer.Server().Port());
    bool sent = raw.Send(c.start);
    for (std::size_t total = 0; sent && total < (16u << 20); total += c.piece.size())
      sent = raw.Send(c.piece);
    bool closed = false;
    EXPECT_EQ(raw.Read(std::chrono::seconds(10), &closed).substr(0, 12), c.status) << c.what;
    EXPECT_TRUE(closed) << c.what;
  }
  // None reached the message server; a chunked body with a short extension still does.
  EXPECT_TRUE(peer.Messages().empty());
  const std::string message = Json{{"msgType", 1107}}.dump();
  Peers::RawConnection ok(peer.Server().Port());
  char size[16];
  std::snprintf(size, sizeof size, "%zx", message.size());
  ASSERT_TRUE(ok.Send(chunkedHead.substr(0, chunkedHead.size() - 2) + "Connection: close\r\n\r\n" + size +
                      ";name=value\r\n" + message + "\r\n0\r\n\r\n"));
  EXPECT_NE(ok.Read(std::chrono::seconds(10)).find("\"errCode\":0"), std::string::npos);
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

TEST_F(ServicesHardeningTest, AChildMadeWithAnotherAccountsIdGetsAnIdOfItsOwn) {
  auto make = [&](const std::string& token, const Json& extra) {
    Json m{{"msgType", 1319},
           {"accessToken", token},
           {"accountType", 1},
           {"profName", "Intruder"},
           {"birthYear", 2019},
           {"birthTimestamp", 0},
           {"gender", 0},
           {"avatar", 0},
           {"englishLevel", 0},
           {"dailyScreenTimeLimit", 0},
           {"dailyLearningGoal", 0},
           {"reviewTimeFrequency", ""},
           {"reviewPreferences", Json::object()},
           {"interests", Json::array()}};
    for (auto& [key, value] : extra.items()) m[key] = value;
    return Send(m);
  };
  Json made = make(Token("acc-b"), {{"profId", "p-a"}});
  ASSERT_EQ(made["errCode"], 0) << made.dump();
  const std::string own = made["profile"]["profId"];
  EXPECT_NE(own, "p-a");
  EXPECT_EQ(made["profile"]["profName"], "Intruder");
  // Another without an id, and one naming the first: every id is new.
  std::string second = make(Token("acc-b"), Json::object())["profile"]["profId"];
  std::string third = make(Token("acc-b"), {{"profId", own}})["profile"]["profId"];
  EXPECT_NE(second, own);
  EXPECT_NE(third, own);
  EXPECT_NE(third, second);

  // B reaches its own child only; A's child stays A's alone.
  EXPECT_TRUE(peer.OwnsProfile(Token("acc-b"), own));
  EXPECT_FALSE(peer.OwnsProfile(Token("acc-b"), "p-a"));
  EXPECT_TRUE(peer.OwnsProfile(Token("acc-a"), "p-a"));
  for (int msgType : {3403, 3407}) {
    Json progress =
        Send({{"msgType", msgType}, {"accessToken", Token("acc-b")}, {"accountType", 1}, {"profId", "p-a"}});
    EXPECT_EQ(progress["errCode"], 1309) << msgType << " " << progress.dump();
    EXPECT_FALSE(progress.contains("lessons") || progress.contains("completedLessons")) << msgType;
  }
  Json mine =
      Send({{"msgType", 3403}, {"accessToken", Token("acc-a")}, {"accountType", 1}, {"profId", "p-a"}});
  EXPECT_EQ(mine["errCode"], 0);
  EXPECT_EQ(mine["lessons"].size(), 1u);
  ASSERT_EQ(peer.Profiles("acc-a").size(), 1u);
  EXPECT_EQ(peer.Profiles("acc-a")[0]["profName"], "Sam");
  // Nor can a test's own set-up give one child to two accounts.
  EXPECT_THROW(peer.AddProfile("acc-b", {{"profId", "p-a"}}), std::invalid_argument);
}

// A password or code guessed with a member that does not name the account (changed at every
// try) is still counted on the account the message acts on, on every path that checks one.
TEST(GuessLimitTest, DecoyMembersDoNotStepRoundTheLimit) {
  struct Setup {
    MessageServerPeer& peer;
    std::string token, session, pendingId, pendingToken;
  };
  struct Case {
    const char* what;
    std::function<Json(Setup&, bool right, const std::string& decoy)> message;
    int wrong;
    // Whether what the right guess would have changed is as it was.
    std::function<bool(MessageServerPeer&, const Setup&)> unchanged;
  };
  auto password = [](const char* id, const char* pw) {
    return [=](MessageServerPeer& p, const Setup&) { return p.CheckPassword(id, pw); };
  };
  auto signIn = [](const char* member, const char* who, const char* decoyMember) {
    return [=](Setup&, bool right, const std::string& decoy) {
      Json m = MessageServerPeer::PasswordSignIn("", right ? "Secret-a1" : "wrong");
      m.erase("email");
      m[member] = who;
      m[decoyMember] = decoy;
      return m;
    };
  };
  const Case cases[] = {
      {"sign-in by e-mail", signIn("email", "parent.a@example.com", "accountEmail"), 2202,
       password("acc-a", "Secret-a1")},
      {"sign-in by phone", signIn("phoneNr", "+4400001", "email"), 2202, password("acc-a", "Secret-a1")},
      {"reset code by e-mail",
       [](Setup&, bool right, const std::string& decoy) {
         return Json{{"msgType", 3107},
                     {"email", decoy},
                     {"accountEmail", "parent.a@example.com"},
                     {"verificationCode", right ? "123456" : "000000"},
                     {"pw", "Taken-over1"}};
       },
       2401, password("acc-a", "Secret-a1")},
      {"reset code by phone",
       [](Setup&, bool right, const std::string& decoy) {
         return Json{{"msgType", 3107},
                     {"email", decoy},
                     {"accountPhoneNr", "+4400001"},
                     {"verificationCode", right ? "123456" : "000000"},
                     {"pw", "Taken-over1"}};
       },
       2401, password("acc-a", "Secret-a1")},
      {"legacy reset code",
       [](Setup&, bool right, const std::string& decoy) {
         return Json{
             {"msgType", 1219},     {"email", "parent.a@example.com"},           {"accountEmail", decoy},
             {"pw", "Taken-over1"}, {"verifyCode", right ? "123456" : "000000"}, {"accountType", 1}};
       },
       2401, password("acc-a", "Secret-a1")},
      {"verification code",
       [](Setup& s, bool right, const std::string& decoy) {
         return Json{{"msgType", 3133},
                     {"email", decoy},
                     {"accountId", s.pendingId},
                     {"verificationToken", s.pendingToken},
                     {"verificationCode", right ? "123456" : "000000"}};
       },
       2401, [](MessageServerPeer& p, const Setup& s) { return !p.GetAccount(s.pendingId).emailVerified; }},
      {"password change",
       [](Setup& s, bool right, const std::string& decoy) {
         return Json{{"msgType", 3111},
                     {"email", decoy},
                     {"accessToken", s.token},
                     {"accountType", 1},
                     {"currPass", right ? "Secret-a1" : "wrong"},
                     {"newPass", "Taken-over1"}};
       },
       2202, password("acc-a", "Secret-a1")},
      {"legacy password change",
       [](Setup& s, bool right, const std::string& decoy) {
         return Json{{"msgType", 1221},
                     {"email", decoy},
                     {"session", s.session},
                     {"logAccId", "acc-a"},
                     {"oldPw", right ? "Secret-a1" : "wrong"},
                     {"newPw", "Taken-over1"}};
       },
       2202, password("acc-a", "Secret-a1")},
      {"legacy e-mail change code",
       [](Setup& s, bool right, const std::string& decoy) {
         return Json{{"msgType", 1225},
                     {"email", decoy},
                     {"session", s.session},
                     {"logAccId", "acc-a"},
                     {"newEmail", "taken@example.com"},
                     {"verifyCode", right ? "123456" : "000000"}};
       },
       2401,
       [](MessageServerPeer& p, const Setup&) {
         return p.GetAccount("acc-a").email == "parent.a@example.com";
       }},
  };
  for (const auto& c : cases) {
    MessageServerPeer peer({.guessLock = std::chrono::seconds(60)});
    peer.AddAccount(
        {.accountId = "acc-a", .email = "parent.a@example.com", .phoneNr = "+4400001", .pw = "Secret-a1"});
    auto send = [&](const Json& message) {
      httplib::Client client("127.0.0.1", peer.Server().Port());
      auto answer = client.Post("/region/Asia/", message.dump(), "application/json");
      return answer ? Json::parse(answer->body, nullptr, false) : Json{{"transport", "failed"}};
    };
    Setup setup{peer, peer.GetAccount("acc-a").accessToken, peer.OpenSession("acc-a"), "", ""};
    Json pending = send({{"msgType", 3131},
                         {"phoneNr", ""},
                         {"email", "new@example.com"},
                         {"pw", "Pending-1"},
                         {"lang", "en"}});
    setup.pendingId = pending.value("accountId", "");
    setup.pendingToken = pending.value("verificationToken", "");
    for (int i = 0; i < MessageServerPeer::kGuessesAllowed; ++i) {
      Json answer = send(c.message(setup, false, "decoy" + std::to_string(i) + "@example.com"));
      EXPECT_EQ(answer["errCode"], c.wrong) << c.what << " " << i << " " << answer.dump();
    }
    Json locked = send(c.message(setup, true, "decoy-last@example.com"));
    EXPECT_EQ(locked["errCode"], 2103) << c.what << " " << locked.dump();
    EXPECT_TRUE(c.unchanged(peer, setup)) << c.what;
  }
}

// The e-mail address and the phone number of one account share its limit.
TEST(GuessLimitTest, AnAccountsAddressesShareOneLimit) {
  MessageServerPeer peer({.guessLock = std::chrono::seconds(60)});
  peer.AddAccount(
      {.accountId = "acc-a", .email = "parent.a@example.com", .phoneNr = "+4400001", .pw = "Secret-a1"});
  auto signIn = [&](const char* member, const char* who, const char* password) {
    Json m = MessageServerPeer::PasswordSignIn("", password);
    m.erase("email");
    m[member] = who;
    httplib::Client client("127.0.0.1", peer.Server().Port());
    auto answer = client.Post("/region/Asia/", m.dump(), "application/json");
    return answer ? Json::parse(answer->body, nullptr, false)["errCode"] : Json();
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(signIn("email", "parent.a@example.com", "wrong"), 2202);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(signIn("phoneNr", "+4400001", "wrong"), 2202);
  EXPECT_EQ(signIn("email", "parent.a@example.com", "Secret-a1"), 2103);
  EXPECT_EQ(signIn("phoneNr", "+4400001", "Secret-a1"), 2103);
}

// Wrong passwords sent all at once: no more are checked than one user is allowed.
TEST(GuessLimitTest, GuessesSentTogetherAreCheckedOnlyUpToTheLimit) {
  // Slow hashes, so that the guesses overlap.
  MessageServerPeer peer({.passwordRounds = 200000, .guessLock = std::chrono::seconds(60)});
  peer.AddAccount({.accountId = "acc-a", .email = "parent.a@example.com", .pw = "Secret-a1"});
  constexpr int kGuesses = 64;
  std::vector<int> codes(kGuesses, -1);
  std::atomic<int> waiting{kGuesses};
  std::vector<std::thread> guessers;
  for (int i = 0; i < kGuesses; ++i)
    guessers.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", peer.Server().Port());
      client.set_read_timeout(std::chrono::seconds(60));
      std::string body =
          MessageServerPeer::PasswordSignIn("parent.a@example.com", "wrong" + std::to_string(i)).dump();
      --waiting;
      while (waiting > 0) std::this_thread::yield();
      auto answer = client.Post("/region/Asia/", body, "application/json");
      if (answer) codes[i] = Json::parse(answer->body, nullptr, false).value("errCode", -1);
    });
  for (auto& t : guessers) t.join();
  int checked = static_cast<int>(std::count(codes.begin(), codes.end(), 2202));
  int refused = static_cast<int>(std::count(codes.begin(), codes.end(), 2103));
  EXPECT_LE(checked, MessageServerPeer::kGuessesAllowed);
  EXPECT_GE(checked, 1);
  EXPECT_EQ(checked + refused, kGuesses);
  // Locked now, even for the right password.
  httplib::Client client("127.0.0.1", peer.Server().Port());
  client.set_read_timeout(std::chrono::seconds(60));
  auto right = client.Post("/region/Asia/",
                           MessageServerPeer::PasswordSignIn("parent.a@example.com", "Secret-a1").dump(),
                           "application/json");
  ASSERT_TRUE(right);
  EXPECT_EQ(Json::parse(right->body)["errCode"], 2103);
}

// Short deadlines for the servers a test makes, the defaults again at its end.
class ShortDeadlines {
 public:
  explicit ShortDeadlines(Peers::ConnectionLimits limits) : saved_(Peers::ConnectionLimits::Default()) {
    Peers::ConnectionLimits::SetDefault(limits);
  }
  ~ShortDeadlines() { Peers::ConnectionLimits::SetDefault(saved_); }

 private:
  Peers::ConnectionLimits saved_;
};

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The time from now until `until` (none when past).
milliseconds Until(Clock::time_point until) {
  return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(until - Clock::now()));
}

TEST(SlowClientTest, SlowHeadsAndBodiesAreClosedAtTheirDeadlinesWhileOthersAreAnswered) {
  // Deadlines well past the time a normal request takes on a busy machine, so an answer that came
  // only because the slow heads were cut off is told apart.
  ShortDeadlines deadlines(
      {.idle = milliseconds(1000), .head = milliseconds(4000), .body = milliseconds(4000)});
  Peers::LoopbackHttpServer server;
  server.Get("/ping",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
  server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.body, "text/plain");
  });
  const auto start = Clock::now();
  Peers::Trickles heads(server.Port(), 5000,
                        "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ", milliseconds(200));
  Peers::Trickles bodies(server.Port(), 50,
                         "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10000\r\n\r\n",
                         milliseconds(10));
  Peers::RawConnection idle(server.Port());
  ASSERT_EQ(heads.Opened(), 5000);
  ASSERT_EQ(bodies.Opened(), 50);

  // A normal request is answered at once beside them.
  const auto asked = Clock::now();
  httplib::Client client("127.0.0.1", server.Port());
  client.set_read_timeout(std::chrono::seconds(10));
  auto answer = client.Get("/ping");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "pong");
  EXPECT_LT(Clock::now() - asked, milliseconds(3000));
  if (Clock::now() - start < milliseconds(3900)) {
    EXPECT_EQ(heads.Closed(), 0);
  }

  // Each slow client is closed at its deadline, not much after.
  bool closed = false;
  idle.Read(std::chrono::seconds(5), &closed);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(heads.WaitAllClosed(Until(start + milliseconds(4000) + std::chrono::seconds(3))))
      << heads.Closed() << " of " << heads.Opened();
  // A body's deadline runs from the end of its head.
  EXPECT_TRUE(bodies.WaitAllClosed(std::chrono::seconds(8))) << bodies.Closed() << " of " << bodies.Opened();
  EXPECT_TRUE(server.Requests().size() == 1u) << server.Requests().size();
  // Still answering.
  EXPECT_EQ(client.Get("/ping")->body, "pong");
}

TEST(SlowClientTest, ConnectionsAndRequestsPastTheLimitsAreRefusedAtOnce) {
  ShortDeadlines deadlines({.connections = 8, .workers = 1});
  Peers::LoopbackHttpServer server;
  server.Get("/held", [&](const httplib::Request&, httplib::Response& res) {
    server.WaitGate("open", std::chrono::seconds(30));
    res.set_content("done", "text/plain");
  });
  server.Get("/ping",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
  // The one worker is held...
  std::thread held([&] {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(std::chrono::seconds(30));
    auto answer = client.Get("/held");
    EXPECT_TRUE(answer && answer->body == "done");
  });
  for (int i = 0; i < 500 && server.RequestCount() == 0; ++i) std::this_thread::sleep_for(milliseconds(10));
  ASSERT_EQ(server.RequestCount(), 1u);
  // ...so the next whole request is refused, not queued.
  auto asked = Clock::now();
  Peers::RawConnection refused(server.Port());
  ASSERT_TRUE(refused.Send("GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  bool closed = false;
  EXPECT_EQ(refused.Read(std::chrono::seconds(5), &closed).substr(0, 12), "HTTP/1.1 503");
  EXPECT_TRUE(closed);
  EXPECT_LT(Clock::now() - asked, milliseconds(3000));
  server.OpenGate("open");
  held.join();

  // Connections past the limit are refused as they come. The server first notices that the
  // held client and the refused one have gone, so that the eight below are all it counts.
  auto openNow = [&](std::size_t n) {
    for (int i = 0; i < 500 && server.OpenConnections() != n; ++i)
      std::this_thread::sleep_for(milliseconds(10));
    return server.OpenConnections();
  };
  ASSERT_EQ(openNow(0), 0u);
  std::vector<Peers::RawConnection> open;
  for (int i = 0; i < 8; ++i) open.emplace_back(server.Port());
  ASSERT_EQ(openNow(8), 8u);
  Peers::RawConnection past(server.Port());
  asked = Clock::now();
  EXPECT_EQ(past.Read(std::chrono::seconds(5), &closed).substr(0, 12), "HTTP/1.1 503");
  EXPECT_TRUE(closed);
  EXPECT_LT(Clock::now() - asked, milliseconds(3000));
  open.clear();
  std::this_thread::sleep_for(milliseconds(100));
  httplib::Client client("127.0.0.1", server.Port());
  auto answer = client.Get("/ping");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "pong");
}

TEST(SlowClientTest, SlowUpgradesOfTheSpeechSocketAreClosedAtTheirDeadline) {
  ShortDeadlines deadlines({.head = milliseconds(4000), .body = milliseconds(4000)});
  Peers::SpeechSocketPeer socket;
  int port = std::stoi(socket.Url().substr(socket.Url().rfind(':') + 1));
  const auto start = Clock::now();
  Peers::Trickles heads(port, 5000,
                        "GET /speech/stream HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ", milliseconds(200));
  ASSERT_EQ(heads.Opened(), 5000);
  const auto asked = Clock::now();
  Peers::RawConnection c(port);
  EXPECT_EQ(c.UpgradeToWebSocket("/speech/stream").substr(0, 12), "HTTP/1.1 101");
  EXPECT_LT(Clock::now() - asked, milliseconds(3000));
  EXPECT_TRUE(heads.WaitAllClosed(Until(start + milliseconds(4000) + std::chrono::seconds(3))))
      << heads.Closed() << " of " << heads.Opened();
  // Upgraded, a connection that never sends its first message is let go as well.
  bool closed = false;
  c.Read(std::chrono::seconds(10), &closed);
  EXPECT_TRUE(closed);
  EXPECT_LT(Clock::now() - asked, milliseconds(4000) + std::chrono::seconds(3));
}

TEST(SlowClientTest, IdleUpgradesOfTheSpeechSocketAreClosedAtTheFirstByteDeadline) {
  ShortDeadlines deadlines({.idle = milliseconds(1000),
                            .head = milliseconds(10000),
                            .body = milliseconds(10000),
                            .connections = 50});
  Peers::SpeechSocketPeer socket;
  int port = std::stoi(socket.Url().substr(socket.Url().rfind(':') + 1));
  const auto start = Clock::now();
  std::vector<Peers::RawConnection> idle;
  for (int i = 0; i < 50; ++i) idle.emplace_back(port);
  // Each is closed at the first-byte deadline, long before the head's...
  for (auto& c : idle) {
    bool closed = false;
    c.Read(Until(start + milliseconds(6000)), &closed);
    ASSERT_TRUE(closed);
  }
  EXPECT_LT(Clock::now() - start, milliseconds(6000));
  // ...so the socket takes upgrades again.
  Peers::RawConnection c(port);
  EXPECT_EQ(c.UpgradeToWebSocket("/speech/stream").substr(0, 12), "HTTP/1.1 101");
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
