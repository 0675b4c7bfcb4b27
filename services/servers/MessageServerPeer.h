#pragma once
// The app's message server on 127.0.0.1, for lumeno_services and the tests: the version service, one message
// endpoint per region, the data-collection endpoints and the content-server list, all on one loopback server.
//
// Every message is decoded by its "msgType" and checked as strictly as the real server would:
// a body that is not a JSON object answers SYS_PARSE_ERROR (1018), an unknown number
// SYS_MSG_TYPE_INVALID (1001), a missing or mistyped field SYS_PARAM_REQUIRED (1004); token
// records need a live access token (an expired one answers 2101, an unknown one 2106) and session
// records an open session (1003). The answers come from a small state: accounts, sessions,
// profiles, lesson progress with rewards, terms consent and signed URLs. Faults can be injected:
// delay, hold until a gate opens, hang, drop the connection, an error status, a body that is not
// JSON, or any result code.
//
// Each request that names a child is answered only for the account that holds it (1309 otherwise,
// and nothing changes); children's ids are the peer's own, unique across accounts, and no message
// sets one. The sign-in providers' identity tokens
// count only when signed by the provider's key for the peer's audience and not expired. Password
// and code guesses are limited: after kGuessesAllowed failures for one account (the one the
// message acts on, whatever other members it carries), or kAddressGuesses from one address, the
// next ones answer TVPS_TOO_MANY_REQUESTS (2103) for `guessLock`. Each attempt is reserved before
// it is checked, so guesses sent together are refused beyond the allowed number. E-mail
// addresses are compared without regard to case.
//
// Passwords are kept only as salted hashes (hashed outside the peer's lock). The state can be written out and
// read back
// (`SaveState`, `LoadState`) for a server that keeps it across runs; what it writes holds no
// password and no token in clear.
//
// Addresses:
//   VersionUri()                 <base>/version/
//   RegionUri(name)              <base>/region/<name>/
//   DataCollectionUri(name)      <base>/region/<name>/collect
//   DevelopmentDataCollectionUri <base>/collect/dev
//   CdnListUri()                 <base>/dev/cdn
#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/servers/JsonPrint.h"
#include "services/servers/SelfSignedCertificate.h"

// The HTTP server stays out of this header (most tests only talk to the peer through the client);
// a test that calls Server() includes services/servers/LoopbackHttpServer.h.
namespace httplib {
struct Request;
struct Response;
}  // namespace httplib
namespace Peers {
class IdentityProviderPeer;
class LoopbackHttpServer;
}  // namespace Peers

namespace Peers {

class MessageServerPeer {
 public:
  using Json = nlohmann::ordered_json;

  struct Options {
    bool tls = false;
    // With tls: the server's identity (none: a fresh one).
    std::optional<SelfSignedCertificate> certificate{};
    // PBKDF2 rounds of the stored password hashes.
    int passwordRounds = 1000;
    // Tokens and session ids carry 128 random bits (otherwise they are numbered, as tests read them).
    bool randomTokens = false;
    // Signed URLs (3003, 3005) are also answered to a request without an access token, as the
    // app asks for its master data before anyone signs in; a token that is given is still checked.
    bool signedUrlsWithoutToken = false;
    // The port to listen on (0: a free one; PortTaken when another socket holds it).
    int port = 0;
    // The audience the sign-in providers' identity tokens must name.
    std::string idTokenAudience = "lumeno-app";
    // How long a user (or address) that guessed too often is refused.
    std::chrono::seconds guessLock{60};
    // How long an access token a refresh replaced still opens everything (0: not at all). Clients
    // that refresh before each of several calls at once send tokens that a neighbour's refresh
    // replaced meanwhile; a grace lets those calls through while the old token dies soon after.
    std::chrono::seconds replacedTokenGrace{0};
    // Arrived messages are kept for Messages() and the server's log keeps the bodies (a
    // long-running server keeps neither; collected events wait for TakeCollectedEvents).
    bool keepArrivals = true;
    // A new account of the account service starts with one child, "Guest", with no English
    // level, as the app's profile store needs a child to start (it then opens the child's
    // profile and the placement test); otherwise a new account has none.
    bool firstChildForNewAccounts = false;
  };
  static constexpr int kGuessesAllowed = 5;
  static constexpr int kAddressGuesses = 50;
  enum class SignInProvider { Google, Apple };
  // What an answer tells of a password or code guess.
  enum class GuessOutcome { Wrong, Right, Unknown };

  // One account of the account service.
  struct Account {
    std::string accountId{};
    std::string email{};
    std::string phoneNr{};
    // The password AddAccount is given; the peer keeps only `passwordHash` of it, and accounts it
    // hands out have this empty.
    std::string pw{};
    std::string passwordHash{};
    bool emailVerified = true;
    bool phoneVerified = true;
    // Issued by sign-in and refresh; the peer makes them when left empty.
    std::string accessToken{};
    std::string refreshToken{};
    std::string sessionId{};
    // Devices the account signed in on (a refresh from another answers 2205).
    std::set<std::string> devices{};
    bool refreshTokenExpired = false;
    int loginCount = 0;
    // Tokens known only by their digest (state read back by LoadState), until they are used.
    std::string accessTokenDigest{};
    std::string refreshTokenDigest{};
  };

  // One region of the version answer; empty addresses are the peer's own for the name.
  struct Region {
    std::string name;
    std::string uri;
    std::string dataCollectionUri;
  };

  enum class FaultKind {
    Delay,    // answer normally after `delay`
    Hold,     // answer normally once the test opens `gate` (nothing while the server runs on)
    Hang,     // never answer while the server runs
    Drop,     // close the connection in the middle of the answer
    Status,   // answer with HTTP status `value` and a plain-text body
    NotJson,  // answer 200 with a body that is not JSON
    Code,     // answer 200 with result code `value` and nothing else
    Empty,    // answer 200 with an empty body
  };
  struct Fault {
    FaultKind kind = FaultKind::Code;
    int value = 0;
    std::chrono::milliseconds delay{0};
    std::string gate{};
    int msgType = 0;     // 0: any message
    std::string path{};  // only requests whose path contains it; empty: any
    int times = 1;       // -1: every time
  };

  MessageServerPeer();
  explicit MessageServerPeer(Options options);
  // Stops the server before the state its handlers use goes.
  ~MessageServerPeer();
  MessageServerPeer(const MessageServerPeer&) = delete;
  MessageServerPeer& operator=(const MessageServerPeer&) = delete;

  LoopbackHttpServer& Server() { return *server_; }
  std::string VersionUri() const;
  std::string RegionUri(const std::string& name) const;
  std::string DataCollectionUri(const std::string& name) const;
  std::string DevelopmentDataCollectionUri() const;
  std::string CdnListUri() const;

  // ---- version service ----
  void SetPhase(std::string phase);
  void SetRegions(std::vector<std::string> names);  // the peer's own addresses; default {"Asia"}
  void SetRegions(std::vector<Region> regions);
  // Versions other than this one answer 1002 (empty: every version is current).
  void RequireVersion(std::string version);
  // The body of the content-server list (default: one server "cdn-a").
  void SetCdnList(std::string body);

  // ---- state ----
  void AddAccount(Account account);
  Account GetAccount(const std::string& accountId) const;
  // The account's password from now on (its tokens and devices stay).
  void SetPassword(const std::string& accountId, const std::string& password);
  // Whether `password` is the account's password now.
  bool CheckPassword(const std::string& accountId, const std::string& password) const;
  // Whether a token record carrying this access token would be served (other services of the
  // same accounts check their callers with it).
  bool IsLiveAccessToken(const std::string& token) const;
  // Whether the access token is live and its account owns the child `profId`.
  bool OwnsProfile(const std::string& token, const std::string& profId) const;
  // The password sign-in (3201) the app sends, from a test device.
  static Json PasswordSignIn(const std::string& email, const std::string& password);
  // An identity token the provider signed for the account, as its sign-in hands the app.
  std::string IdTokenFor(const std::string& accountId, SignInProvider provider = SignInProvider::Google,
                         std::chrono::seconds lifetime = std::chrono::hours(1)) const;
  // The account's access token stops working (2101) until it is refreshed.
  void ExpireAccessToken(const std::string& accountId);
  // The account's refresh token stops working (2206 on refresh).
  void ExpireRefreshToken(const std::string& accountId);
  // The account forgets its devices (2205 on refresh).
  void ForgetDevices(const std::string& accountId);
  // A session of the legacy records for the account; returns its id.
  std::string OpenSession(const std::string& accountId);
  // Profiles of an account (the JSON form of the Profile unit record). A profile without an id
  // gets one of the peer's; an id another account holds is std::invalid_argument.
  void AddProfile(const std::string& accountId, Json profile);
  std::vector<Json> Profiles(const std::string& accountId) const;
  // Lesson progress of a profile: the lesson list and the try-me lesson.
  void SetLauncherLessons(const std::string& profId, Json lessons, std::string trymeLessonMId);
  // The lesson a child starts with, by curriculum level (1, 2, 3, ...): a child whose try-me
  // lesson was never set is recommended the lesson of the level its English level names (level 10
  // is 1, 20 is 2, 30 is 3; a child not yet placed counts as 10), or, for a level without one,
  // the first of them.
  void SetFirstLessons(std::map<int, std::string> byLevel);
  // The lesson of each page: a completed page of a known lesson is listed in the child's lessons.
  void SetPageLessons(std::map<std::string, std::string> lessonOfPage);
  // The reward that completing a content item earns (none: the answer's rewardMId is empty).
  void SetReward(const std::string& contentMId, std::string rewardMId);
  Json Rewards(const std::string& profId) const;
  void SetPopupRemainSec(const std::string& profId, long long seconds);
  // The signed URL the storage answers for a path.
  std::string SignedUrlFor(const std::string& path) const;
  // Signs paths with `signer` instead (a content server peer's signature); none: the default.
  void SetSigner(std::function<std::string(const std::string&)> signer);

  // ---- account service (AccountServicePeer.cpp) ----
  // The code every verification and password reset expects (default "123456").
  void SetVerificationCode(std::string code);
  // A new code from `source` each time one is sent (sign-up, resend, password reset, e-mail
  // change); each check then expects the account's latest code. None: the fixed code.
  void SetCodeSource(std::function<std::string()> source);
  // Hears each code sent, with the address it went to. Called with the peer's lock held: it must
  // not call the peer.
  void SetOnCodeSent(std::function<void(const std::string& address, const std::string& code)> listener);

  // ---- verification links (AccountServicePeer.cpp) ----
  // With a link listener, an e-mail sign-up (and its resend) is verified by a link instead of a
  // code: each sends a new link, <base><token>, and opening the latest one (a GET, answered with a
  // short page) verifies the address. The base is the peer's own "<base>/verify/" unless set.
  void SetOnLinkSent(std::function<void(const std::string& address, const std::string& link)> listener);
  void SetLinkBase(std::string base);
  // Verifies the e-mail address of the link's sign-up; false for a token of no link, or of a link
  // a newer one replaced.
  bool OpenVerificationLink(const std::string& token);
  // Answers a GET of a link (on this peer's server or another's): the path's last part is the token.
  void AnswerVerificationLink(const httplib::Request& req, httplib::Response& res);

  // ---- keeping the state ----
  // Accounts (password hashes, token digests), profiles, lesson progress, rewards and terms as
  // JSON text; arrived messages and events are not part of it.
  std::string SaveState() const;
  // Replaces the state with one SaveState wrote; std::invalid_argument when the text is not one.
  void LoadState(const std::string& text);
  // Called after each request the endpoints answered (outside the peer's lock).
  void SetOnRequest(std::function<void()> listener);

  // ---- what arrived ----
  // Bodies posted to the version and region endpoints that parsed as JSON, in order.
  std::vector<Json> Messages() const;
  // The messages of one number.
  std::vector<Json> MessagesOf(int msgType) const;
  // Bodies posted to the data-collection endpoints, as sent, in order.
  std::vector<std::string> CollectedEvents() const;
  // The collected bodies not taken before, which the peer then forgets.
  std::vector<std::string> TakeCollectedEvents();
  // Paths of the requests of one number, in order (tells which endpoint they went to).
  std::vector<std::string> PathsOf(int msgType) const;

  // ---- faults ----
  void Inject(Fault fault);
  void ClearFaults();
  // Added before every answer (simulated network latency).
  void SetLatency(std::chrono::milliseconds latency);

 private:
  struct Session {
    std::string accountId;
    bool fromRefreshToken = false;  // made by a message from a signed-in session's refresh token
  };
  // Arrived messages, profiles, lessons, rewards and terms: the state made of JSON values, kept
  // in the .cpp so that this header needs only the JSON declarations.
  struct JsonState;

  void HandleMessage(const httplib::Request& req, httplib::Response& res);
  void HandleCollection(const httplib::Request& req, httplib::Response& res);
  // Applies the first matching fault; true when it produced the whole answer.
  bool ApplyFault(int msgType, const std::string& path, httplib::Response& res);
  Json Answer(const Json& request, const std::string& path, const std::string& address);
  Json AnswerChecked(int msgType, const Json& request, const std::string& path);
  // Password checks and new hashes the request needs, worked out before the lock is taken.
  void PrepareHashes(int msgType, const Json& request);
  // Guess limits, keyed by the account the message acts on (GuessTarget, empty for none) and the
  // address: an attempt is reserved before it is checked (false: refused now) and settled after.
  std::string GuessTarget(int msgType, const Json& request);
  bool ReserveGuess(const std::string& user, const std::string& address);
  void SettleGuess(const std::string& user, const std::string& address, GuessOutcome outcome);
  // The account of an e-mail address or a phone number (whichever is given and matches first).
  Account* UserNamed(const std::string& email, const std::string& phone);
  // Whether the account holds the child (ids are unique across accounts, made by the peer).
  bool Owns(const std::string& accountId, const std::string& profId) const;
  std::string HolderOf(const std::string& profId) const;  // the account holding it, or empty
  std::string NewChildId();
  Json AnswerLocked(int msgType, const Json& request, const std::string& path);
  // The try-me lesson of a child: the one set for it, else the first lesson of its level.
  std::string TryMeLocked(const std::string& profId);
  // Sign-up, verification, password reset and change; false for other messages.
  bool AnswerAccountService(int msgType, const Json& request, Json& answer);
  // The first child of a new account, when the options ask for one. The lock is held.
  void AddFirstChild(const std::string& accountId);

  Account* AccountByToken(const std::string& token);
  Account* AccountById(const std::string& accountId);
  std::string AccountOfSession(const std::string& session) const;
  std::vector<Json> RegionList() const;
  Json AccountLoginAnswer(Account& account, const std::string& deviceId);
  std::string NewToken(const char* kind);
  std::string HashPassword(const std::string& password) const;
  bool PasswordMatches(const Account& account, const std::string& password) const;
  // A refresh token the account holds, in clear or by digest (then learnt again in clear).
  bool RefreshTokenMatches(Account& account, const std::string& token);
  // Makes and records a code for the account, tells the listener and gives the code.
  std::string SendCode(const Account& account, const std::string& address);
  bool CodeMatches(const std::string& accountId, const std::string& code) const;
  // An e-mail sign-up's verification: a link when a link listener hears it, else a code.
  void SendSignUpVerification(const Account& account, const std::string& address);
  void NotifyRequest();

  std::unique_ptr<JsonState> json_;
  std::unique_ptr<LoopbackHttpServer> server_;
  mutable std::mutex mutex_;
  std::string phase_ = "dev";
  std::vector<Region> regions_{{"Asia", "", ""}};
  std::string requiredVersion_;
  std::string cdnList_ = R"([{"name":"cdn-a"}])";
  std::map<std::string, Account> accounts_;
  std::map<std::string, Session> sessions_;
  std::set<std::string> expiredTokens_;
  // Digests of tokens a refresh replaced, with their account and the end of their grace.
  struct Replaced {
    std::string accountId;
    std::chrono::steady_clock::time_point until;
  };
  std::map<std::string, Replaced> replacedTokens_;
  // The account of a replaced token still in its grace (none otherwise).
  const Replaced* InGrace(const std::string& digest) const;
  bool IsExpiredDigest(const std::string& digest) const;
  std::map<std::string, std::string> tryme_;
  std::map<int, std::string> firstLessons_;
  std::map<std::string, std::string> lessonOfPage_;
  std::map<std::string, std::string> rewardOfContent_;
  std::map<std::string, std::vector<std::string>> completed_;
  std::map<std::string, long long> popupRemain_;
  std::vector<std::string> events_;
  std::vector<Fault> faults_;
  std::chrono::milliseconds latency_{0};
  std::function<std::string(const std::string&)> signer_;
  int nextId_ = 1;
  std::string verificationCode_ = "123456";
  std::map<std::string, std::string> verificationTokens_;
  std::function<std::string()> codeSource_;
  std::function<void(const std::string&, const std::string&)> onCodeSent_;
  std::map<std::string, std::string> sentCodes_;  // account id -> latest code (with a source)
  std::function<void(const std::string&, const std::string&)> onLinkSent_;
  std::string linkBase_;
  std::map<std::string, std::string> linkTokens_;  // token of the latest link -> account id
  std::function<void()> onRequest_;
  struct Guesses {
    int failures = 0;
    int pending = 0;  // reserved attempts not yet settled
    std::chrono::steady_clock::time_point lockedUntil{};
  };
  std::map<std::string, Guesses> userGuesses_, addressGuesses_;
  std::unique_ptr<IdentityProviderPeer> google_, apple_;
  std::string idTokenAudience_;
  std::chrono::seconds guessLock_;
  std::chrono::seconds replacedTokenGrace_{0};
  bool keepArrivals_ = true;
  bool firstChildForNewAccounts_ = false;
  int passwordRounds_ = 1000;
  bool randomTokens_ = false;
  bool signedUrlsWithoutToken_ = false;
};

}  // namespace Peers
