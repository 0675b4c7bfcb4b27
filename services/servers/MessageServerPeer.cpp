#include "services/servers/MessageServerPeer.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "services/servers/IdentityProviderPeer.h"
#include "services/servers/LoopbackHttpServer.h"

namespace Peers {

namespace {

using Json = MessageServerPeer::Json;

// The request shapes the server accepts, by number: "name:kind" for each member it requires.
// Kinds: s text, i 32-bit integer, l 64-bit integer, b boolean, d number, o object, S list of
// texts, I list of 32-bit integers, L list of 64-bit integers, O list of objects. A number with
// two shapes (an embed_ or phone-number twin) accepts either.
struct Shape {
  int msgType;
  const char* fields;
};
constexpr Shape kShapes[] = {
    {1101, "appIdentificationMid:s identification:s version:s osType:i deviceId:s phase:s"},
    {1103, "appIdentificationMid:s version:s"},
    {1105, "appIdentificationMid:s identification:s version:s osType:i deviceId:s phase:s variant:s"},
    {1107, ""},
    {1205, "session:s logAccId:s"},
    {1211, "session:s logAccId:s sysLang:i useCellular:i option:s"},
    {1213, "email:s pw:s accountType:i"},
    {1215, "email:s accountType:i"},
    {1217, "email:s sysLang:i accountType:i"},
    {1219, "email:s pw:s verifyCode:s accountType:i"},
    {1221, "session:s logAccId:s oldPw:s newPw:s"},
    {1223, "session:s logAccId:s newEmail:s sysLang:i"},
    {1225, "session:s logAccId:s newEmail:s verifyCode:s"},
    {1227, "email:s pw:s accountType:i sysLang:i"},
    {1229, "email:s verifyCode:s accountType:i"},
    {1231, "email:s sysLang:i accountType:i"},
    {1245, "accountId:s deviceId:s refreshToken:s accountType:i"},
    {1301, "session:s logAccId:s profName:s birthYear:i gender:i avatar:i englishLevel:i"},
    {1301,
     "session:s logAccId:s profId:s profName:s birthYear:i gender:i avatar:i englishLevel:i createTm:l"},
    {1303, "session:s logAccId:s"},
    {1307, "session:s logAccId:s profId:s"},
    {1309,
     "session:s logAccId:s profId:s profName:s avatar:i birthYear:i gender:i englishLevel:i interests:I"},
    {1309,
     "session:s logAccId:s profId:s profName:s avatar:i birthYear:i gender:i englishLevel:i updateTm:l"},
    {1313, "session:s logAccId:s fromProfId:s toProfId:s"},
    {1315,
     "session:s logAccId:s profId:s quickClips:I iQuickClipStar:i dateTmQuickClipStar:l booksFavs:O "
     "songsFavs:O "
     "rhymeLessons:O rhyme2Lessons:O zentri1Lessons:O zentri2Lessons:O zentri3Lessons:O zentri4Lessons:O "
     "zentri5Lessons:O zentri6Lessons:O zentri7Lessons:O zentri8Lessons:O zentri9Lessons:O "
     "zentri10Lessons:O"},
    {1319,
     "accessToken:s accountType:i profName:s birthYear:i birthTimestamp:i gender:i avatar:i englishLevel:i "
     "dailyScreenTimeLimit:i dailyLearningGoal:i reviewTimeFrequency:s reviewPreferences:o interests:I"},
    {1321, "accessToken:s accountType:i"},
    {1323, "accessToken:s accountType:i profId:s"},
    {1325,
     "accessToken:s accountType:i profId:s profName:s avatar:i birthYear:i birthTimestamp:i gender:i "
     "englishLevel:i dailyScreenTimeLimit:i dailyLearningGoal:i reviewTimeFrequency:s reviewPreferences:o "
     "interests:I"},
    {1511, "session:s logAccId:s profIds:S"},
    {1611, "session:s logAccId:s profIds:S"},
    {1711, "session:s logAccId:s profIds:S"},
    {2215, "session:s logAccId:s profIds:S"},
    {2801, "uId:s appIdentificationMid:s"},
    {2803, "uId:s appIdentificationMid:s privacyPolicy:b termsOfService:b dataPrivacy:b"},
    {3003, "accessToken:s accountType:i designatedCDN:s appId:s countryCode:i paths:S"},
    {3005, "accessToken:s accountType:i designatedCDN:s appId:s countryCode:i path:s"},
    {3105, "email:s lang:s"},
    {3105, "phoneNr:s lang:s"},
    {3107, "accountEmail:s verificationCode:s pw:s"},
    {3107, "accountPhoneNr:s verificationCode:s pw:s"},
    {3109, "accountId:s"},
    {3111, "accessToken:s accountType:i currPass:s newPass:s"},
    {3117, "accountId:s"},
    {3119, "accountId:s"},
    {3121, "accountId:s"},
    {3131, "phoneNr:s email:s pw:s lang:s"},
    {3133, "accountId:s verificationToken:s verificationCode:s"},
    {3135, "email:s"},
    {3201, "email:s pw:s deviceId:s deviceName:s deviceModel:s appId:s accountType:i"},
    {3201, "phoneNr:s pw:s deviceId:s deviceName:s deviceModel:s appId:s accountType:i"},
    {3203, "sessionId:s accountId:s deviceId:s refreshToken:s appId:s accountType:i"},
    {3205, "accessToken:s deviceId:s appId:s"},
    {3207, "accessToken:s deviceId:s deviceName:s deviceModel:s appId:s accountType:i"},
    {3213, "accessToken:s deviceId:s deviceName:s deviceModel:s appId:s accountType:i"},
    {3403, "accessToken:s accountType:i profId:s"},
    {3405, "accessToken:s accountType:i profId:s contentMId:s notupdateTryMe:i dateTime:l"},
    {3407, "accessToken:s accountType:i profId:s"},
    {3409, "accessToken:s accountType:i profId:s"},
    {3411, "accessToken:s accountType:i profId:s notShow:b"},
    {4023, "accessToken:s accountType:i profId:s appId:s"},
    {5003, "session:s logAccId:s dataCollectionPackets:S"},
    {5205,
     "accId:s profId:s sessionId:s booksMid:i actionCompletionTimestamp:l playingDuration:l "
     "narrationDuratioin:l "
     "numPassedPage:i maximumPageIndex:i exitPageIndex:i completedPagePercent:d version:i appId:s exAppId:s"},
    {5403,
     "accId:s profId:s sessionId:s contentsMid:l subjectMid:i lessonId:i contentTypeMid:i contentId:i "
     "playingDuration:l actionCompletionTimestamp:l exercisePercentage:d isCompleted:b version:i appId:s "
     "exAppId:s contentAdditionalFields:s"},
    {5501,
     "accId:s profId:s sessionId:s contentsMid:l subjectMid:i lessonId:i contentTypeMid:i contentId:i "
     "timestamp:l specificField:s version:i appID:s exAppId:s eventName:s"},
    {5503,
     "accId:s profId:s sessionId:s activityId:s timestamp:l specificField:s version:i appID:s exAppId:s "
     "eventName:s"},
};

// Token records carry the account's access token; the single sign-on requests carry the
// provider's identity token there instead, and are not among them.
bool IsTokenRecord(int msgType) {
  return (msgType >= 1319 && msgType <= 1325) || msgType == 3003 || msgType == 3005 || msgType == 3111 ||
         msgType == 3205 || (msgType >= 3403 && msgType <= 3411) || msgType == 4023;
}
bool IsSessionRecord(int msgType) {
  return msgType == 1205 || msgType == 1211 || (msgType >= 1221 && msgType <= 1225) ||
         (msgType >= 1301 && msgType <= 1315) || msgType == 1511 || msgType == 1611 || msgType == 1711 ||
         msgType == 2215 || msgType == 5003;
}

bool IsInt32(const Json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!v.is_number_integer()) return false;
  auto n = v.get<std::int64_t>();
  return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

bool HasKind(const Json& v, char kind) {
  auto all = [&](auto&& test) {
    return v.is_array() && std::all_of(v.begin(), v.end(), [&](const Json& e) { return test(e); });
  };
  switch (kind) {
    case 's':
      return v.is_string();
    case 'i':
      return IsInt32(v);
    case 'l':
      return v.is_number_integer();
    case 'b':
      return v.is_boolean();
    case 'd':
      return v.is_number();
    case 'o':
      return v.is_object();
    case 'S':
      return all([](const Json& e) { return e.is_string(); });
    case 'I':
      return all(IsInt32);
    case 'L':
      return all([](const Json& e) { return e.is_number_integer(); });
    case 'O':
      return all([](const Json& e) { return e.is_object(); });
  }
  return false;
}

bool MatchesShape(const Json& body, std::string_view fields) {
  std::istringstream items{std::string(fields)};
  std::string item;
  while (items >> item) {
    auto colon = item.find(':');
    auto it = body.find(item.substr(0, colon));
    if (it == body.end() || !HasKind(*it, item[colon + 1])) return false;
  }
  return true;
}

// 0: known and well formed; otherwise the result code of the refusal.
int CheckShape(int msgType, const Json& body) {
  bool known = false;
  for (const auto& shape : kShapes) {
    if (shape.msgType != msgType) continue;
    known = true;
    if (MatchesShape(body, shape.fields)) return 0;
  }
  return known ? 1004 : 1001;
}

Json Reply(int msgType, int errCode) { return Json{{"msgType", msgType + 1}, {"errCode", errCode}}; }

std::string Text(const Json& body, const char* name) {
  auto it = body.find(name);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string HexOf(const unsigned char* bytes, std::size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < size; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

std::string Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
  return HexOf(digest, std::min(8u, size));
}

// The SHA-256 of a token: what the kept state holds instead of the token.
std::string TokenDigest(std::string_view token) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr);
  return HexOf(digest, size);
}

// "pbkdf2-sha256$<rounds>$<salt hex>$<hash hex>".
std::string Pbkdf2(const std::string& password, const std::string& saltHex, int rounds) {
  unsigned char hash[32];
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(saltHex.data()), static_cast<int>(saltHex.size()),
                    rounds, EVP_sha256(), sizeof hash, hash);
  return "pbkdf2-sha256$" + std::to_string(rounds) + "$" + saltHex + "$" + HexOf(hash, sizeof hash);
}

// Equal texts, compared in time that does not depend on where they differ.
bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

std::string Lowercase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Password checks and new hashes worked out before the peer's lock is taken, for the request
// this thread is answering.
struct PreparedHashes {
  struct Check {
    std::string stored, password;
    bool matches;
  };
  std::vector<Check> checks;
  std::vector<std::pair<std::string, std::string>> fresh;  // password, hash
};
thread_local PreparedHashes prepared;

// The members of a request that carry a password to check, and those that carry a new one.
std::vector<const char*> CheckedPasswords(int msgType) {
  switch (msgType) {
    case 3201:
    case 1213:
    case 3131:
      return {"pw"};
    case 3111:
      return {"currPass"};
    case 1221:
      return {"oldPw"};
    default:
      return {};
  }
}
std::vector<const char*> NewPasswords(int msgType) {
  switch (msgType) {
    case 3131:
    case 3107:
    case 1219:
    case 1227:
      return {"pw"};
    case 3111:
      return {"newPass"};
    case 1221:
      return {"newPw"};
    default:
      return {};
  }
}

// Requests that guess a password or a code.
bool IsGuess(int msgType) {
  return !CheckedPasswords(msgType).empty() || msgType == 3107 || msgType == 3133 || msgType == 1219 ||
         msgType == 1225 || msgType == 1229;
}
// What an answer tells of a guess: refused as wrong, or right (answered, or refused only for an
// address not yet verified, which is told after the password matched); others tell neither.
MessageServerPeer::GuessOutcome OutcomeOf(const Json& answer) {
  int code = answer.value("errCode", 0);
  if (code == 2202 || code == 2401 || code == 1013) return MessageServerPeer::GuessOutcome::Wrong;
  if (code == 0 || code == 2203 || code == 2207) return MessageServerPeer::GuessOutcome::Right;
  return MessageServerPeer::GuessOutcome::Unknown;
}

// Messages that name children of the signed-in account by "profId" (or "profIds", "fromProfId",
// "toProfId"); 1301 and 1319 create one, the profile list messages check their own.
bool NamesChildren(int msgType) {
  return msgType == 1313 || msgType == 1315 || msgType == 1511 || msgType == 1611 || msgType == 1711 ||
         msgType == 2215 || (msgType >= 3403 && msgType <= 3411) || msgType == 4023;
}
std::vector<std::string> ChildrenNamed(const Json& request) {
  std::vector<std::string> ids;
  for (const char* name : {"profId", "fromProfId", "toProfId"})
    if (auto it = request.find(name); it != request.end() && it->is_string()) ids.push_back(*it);
  if (auto it = request.find("profIds"); it != request.end() && it->is_array())
    for (const auto& id : *it)
      if (id.is_string()) ids.push_back(id);
  return ids;
}

Json EmptyProfile() {
  return Json{{"profId", ""},
              {"profName", ""},
              {"birthYear", 0},
              {"birthTimestamp", 0},
              {"gender", 0},
              {"avatar", 0},
              {"englishLevel", 0},
              {"createTm", 0},
              {"updateTm", 0},
              {"dailyScreenTimeLimit", 0},
              {"dailyLearningGoal", 0},
              {"reviewTimeFrequency", ""},
              {"reviewPreferences",
               {{"listening", false}, {"speaking", false}, {"reading", false}, {"writing", false}}},
              {"interests", Json::array()}};
}

}  // namespace

struct MessageServerPeer::JsonState {
  struct Arrival {
    std::string path;
    Json body;
  };
  std::map<std::string, std::vector<Json>> profiles;
  std::map<std::string, Json> launcherLessons;
  std::map<std::string, Json> rewards;
  std::map<std::string, Json> terms;
  std::vector<Arrival> arrivals;
};

MessageServerPeer::MessageServerPeer() : MessageServerPeer(Options{}) {}

MessageServerPeer::~MessageServerPeer() { server_->Stop(); }

std::string MessageServerPeer::VersionUri() const { return server_->Url("/version/"); }
std::string MessageServerPeer::RegionUri(const std::string& name) const {
  return server_->Url("/region/" + name + "/");
}
std::string MessageServerPeer::DataCollectionUri(const std::string& name) const {
  return server_->Url("/region/" + name + "/collect");
}
std::string MessageServerPeer::DevelopmentDataCollectionUri() const { return server_->Url("/collect/dev"); }
std::string MessageServerPeer::CdnListUri() const { return server_->Url("/dev/cdn"); }

MessageServerPeer::MessageServerPeer(Options options)
    : json_(std::make_unique<JsonState>()),
      server_(std::make_unique<LoopbackHttpServer>(
          LoopbackHttpServer::Options{.tls = options.tls,
                                      .certificate = options.certificate,
                                      .logBodies = options.keepArrivals,
                                      .loggedRequests = options.keepArrivals ? 0u : 256u,
                                      .port = options.port})),
      google_(std::make_unique<IdentityProviderPeer>("https://accounts.google.test")),
      apple_(std::make_unique<IdentityProviderPeer>("https://appleid.apple.test")),
      idTokenAudience_(options.idTokenAudience),
      guessLock_(options.guessLock),
      replacedTokenGrace_(options.replacedTokenGrace),
      keepArrivals_(options.keepArrivals),
      firstChildForNewAccounts_(options.firstChildForNewAccounts),
      passwordRounds_(options.passwordRounds),
      randomTokens_(options.randomTokens),
      signedUrlsWithoutToken_(options.signedUrlsWithoutToken) {
  auto message = [this](const httplib::Request& req, httplib::Response& res) { HandleMessage(req, res); };
  auto collect = [this](const httplib::Request& req, httplib::Response& res) { HandleCollection(req, res); };
  server_->Post("/version/", message);
  server_->Post("/region/[^/]+/", message);
  server_->Post("/region/[^/]+/collect", collect);
  server_->Post("/collect/dev", collect);
  server_->Get("/verify/[^/]+", [this](const httplib::Request& req, httplib::Response& res) {
    AnswerVerificationLink(req, res);
  });
  server_->Get("/dev/cdn", [this](const httplib::Request&, httplib::Response& res) {
    std::string body;
    {
      std::lock_guard lock(mutex_);
      body = cdnList_;
    }
    if (!ApplyFault(0, "/dev/cdn", res)) res.set_content(body, "application/json");
    NotifyRequest();
  });
}

// ---- configuration ----

void MessageServerPeer::SetPhase(std::string phase) {
  std::lock_guard lock(mutex_);
  phase_ = std::move(phase);
}

void MessageServerPeer::SetRegions(std::vector<std::string> names) {
  std::vector<Region> regions;
  for (auto& name : names) regions.push_back({std::move(name), "", ""});
  SetRegions(std::move(regions));
}

void MessageServerPeer::SetRegions(std::vector<Region> regions) {
  std::lock_guard lock(mutex_);
  regions_ = std::move(regions);
}

void MessageServerPeer::RequireVersion(std::string version) {
  std::lock_guard lock(mutex_);
  requiredVersion_ = std::move(version);
}

void MessageServerPeer::SetCdnList(std::string body) {
  std::lock_guard lock(mutex_);
  cdnList_ = std::move(body);
}

std::string MessageServerPeer::NewToken(const char* kind) {
  std::string token = std::string(kind) + std::to_string(nextId_++);
  // Credentials (tokens and sessions) get 128 random bits when asked; ids stay plain.
  std::string_view k = kind;
  bool credential = k == "at-" || k == "rt-" || k == "vt-" || k == "s-" || k == "gs-";
  if (randomTokens_ && credential) {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a token");
    token += "-" + HexOf(bytes, sizeof bytes);
  }
  return token;
}

void MessageServerPeer::AddAccount(Account account) {
  std::lock_guard lock(mutex_);
  if (!account.pw.empty()) account.passwordHash = HashPassword(account.pw);
  account.pw.clear();
  account.email = Lowercase(account.email);
  if (account.accessToken.empty()) account.accessToken = NewToken("at-");
  if (account.refreshToken.empty()) account.refreshToken = NewToken("rt-");
  if (account.sessionId.empty()) account.sessionId = NewToken("gs-");
  accounts_[account.accountId] = std::move(account);
}

MessageServerPeer::Account MessageServerPeer::GetAccount(const std::string& accountId) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(accountId);
  return it == accounts_.end() ? Account{} : it->second;
}

void MessageServerPeer::SetPassword(const std::string& accountId, const std::string& password) {
  std::lock_guard lock(mutex_);
  if (auto* account = AccountById(accountId)) account->passwordHash = HashPassword(password);
}

bool MessageServerPeer::CheckPassword(const std::string& accountId, const std::string& password) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(accountId);
  return it != accounts_.end() && PasswordMatches(it->second, password);
}

const MessageServerPeer::Replaced* MessageServerPeer::InGrace(const std::string& digest) const {
  auto it = replacedTokens_.find(digest);
  return it != replacedTokens_.end() && it->second.until > std::chrono::steady_clock::now() ? &it->second
                                                                                            : nullptr;
}

bool MessageServerPeer::IsExpiredDigest(const std::string& digest) const {
  return expiredTokens_.count(digest) || (replacedTokens_.count(digest) && !InGrace(digest));
}

bool MessageServerPeer::IsLiveAccessToken(const std::string& token) const {
  std::lock_guard lock(mutex_);
  if (token.empty() || IsExpiredDigest(TokenDigest(token))) return false;
  std::string digest = TokenDigest(token);
  if (InGrace(digest)) return true;
  return std::any_of(accounts_.begin(), accounts_.end(), [&](const auto& entry) {
    return entry.second.accessToken == token || entry.second.accessTokenDigest == digest;
  });
}

bool MessageServerPeer::OwnsProfile(const std::string& token, const std::string& profId) const {
  if (!IsLiveAccessToken(token)) return false;
  std::lock_guard lock(mutex_);
  std::string digest = TokenDigest(token);
  if (const Replaced* replaced = InGrace(digest)) return Owns(replaced->accountId, profId);
  for (const auto& [id, account] : accounts_)
    if (account.accessToken == token || (account.accessToken.empty() && account.accessTokenDigest == digest))
      return Owns(id, profId);
  return false;
}

std::string MessageServerPeer::HolderOf(const std::string& profId) const {
  for (const auto& [accountId, list] : json_->profiles)
    if (std::any_of(list.begin(), list.end(),
                    [&](const Json& profile) { return profile.value("profId", "") == profId; }))
      return accountId;
  return {};
}

std::string MessageServerPeer::NewChildId() {
  std::string id;
  do id = NewToken("p-");
  while (!HolderOf(id).empty());
  return id;
}

bool MessageServerPeer::Owns(const std::string& accountId, const std::string& profId) const {
  auto list = json_->profiles.find(accountId);
  return !profId.empty() && list != json_->profiles.end() &&
         std::any_of(list->second.begin(), list->second.end(),
                     [&](const Json& profile) { return profile.value("profId", "") == profId; });
}

Json MessageServerPeer::PasswordSignIn(const std::string& email, const std::string& password) {
  return {{"msgType", 3201},   {"email", email},     {"pw", password}, {"deviceId", "d"},
          {"deviceName", "n"}, {"deviceModel", "m"}, {"appId", "app"}, {"accountType", 1}};
}

std::string MessageServerPeer::IdTokenFor(const std::string& accountId, SignInProvider provider,
                                          std::chrono::seconds lifetime) const {
  return (provider == SignInProvider::Apple ? apple_ : google_)->Issue(accountId, idTokenAudience_, lifetime);
}

std::string MessageServerPeer::HashPassword(const std::string& password) const {
  for (auto it = prepared.fresh.begin(); it != prepared.fresh.end(); ++it)
    if (it->first == password) {
      std::string hash = std::move(it->second);
      prepared.fresh.erase(it);
      return hash;
    }
  unsigned char salt[16];
  if (RAND_bytes(salt, sizeof salt) != 1) throw std::runtime_error("no random bytes for a salt");
  return Pbkdf2(password, HexOf(salt, sizeof salt), passwordRounds_);
}

bool MessageServerPeer::PasswordMatches(const Account& account, const std::string& password) const {
  for (const auto& check : prepared.checks)
    if (check.stored == account.passwordHash && check.password == password) return check.matches;
  // "pbkdf2-sha256$<rounds>$<salt>$<hash>"
  const std::string& stored = account.passwordHash;
  auto first = stored.find('$');
  auto second = first == std::string::npos ? first : stored.find('$', first + 1);
  auto third = second == std::string::npos ? second : stored.find('$', second + 1);
  if (third == std::string::npos || stored.compare(0, first, "pbkdf2-sha256") != 0) return false;
  int rounds = 0;
  try {
    rounds = std::stoi(stored.substr(first + 1, second - first - 1));
  } catch (const std::exception&) {
    return false;
  }
  if (rounds <= 0) return false;
  return SameText(Pbkdf2(password, stored.substr(second + 1, third - second - 1), rounds), stored);
}

bool MessageServerPeer::RefreshTokenMatches(Account& account, const std::string& token) {
  if (token.empty()) return false;
  if (!account.refreshToken.empty()) return SameText(account.refreshToken, token);
  if (account.refreshTokenDigest.empty() || !SameText(account.refreshTokenDigest, TokenDigest(token)))
    return false;
  account.refreshToken = token;
  account.refreshTokenDigest.clear();
  return true;
}

void MessageServerPeer::ExpireAccessToken(const std::string& accountId) {
  std::lock_guard lock(mutex_);
  if (auto* account = AccountById(accountId)) {
    expiredTokens_.insert(TokenDigest(account->accessToken));
    account->accessToken.clear();
  }
}

void MessageServerPeer::ExpireRefreshToken(const std::string& accountId) {
  std::lock_guard lock(mutex_);
  if (auto* account = AccountById(accountId)) account->refreshTokenExpired = true;
}

void MessageServerPeer::ForgetDevices(const std::string& accountId) {
  std::lock_guard lock(mutex_);
  if (auto* account = AccountById(accountId)) account->devices.clear();
}

std::string MessageServerPeer::OpenSession(const std::string& accountId) {
  std::lock_guard lock(mutex_);
  std::string id = NewToken("s-");
  sessions_[id] = Session{accountId};
  return id;
}

void MessageServerPeer::AddProfile(const std::string& accountId, Json profile) {
  std::lock_guard lock(mutex_);
  Json full = EmptyProfile();
  for (auto& [key, value] : profile.items()) full[key] = value;
  const std::string id = full["profId"].is_string() ? full["profId"].get<std::string>() : std::string();
  if (id.empty()) {
    full["profId"] = NewChildId();
  } else if (std::string holder = HolderOf(id); !holder.empty() && holder != accountId) {
    throw std::invalid_argument("the child " + id + " belongs to another account");
  }
  json_->profiles[accountId].push_back(std::move(full));
}

void MessageServerPeer::AddFirstChild(const std::string& accountId) {
  if (!firstChildForNewAccounts_) return;
  Json child = EmptyProfile();
  child["profId"] = NewChildId();
  child["profName"] = "Guest";
  json_->profiles[accountId].push_back(std::move(child));
}

std::vector<Json> MessageServerPeer::Profiles(const std::string& accountId) const {
  std::lock_guard lock(mutex_);
  auto it = json_->profiles.find(accountId);
  return it == json_->profiles.end() ? std::vector<Json>{} : it->second;
}

void MessageServerPeer::SetLauncherLessons(const std::string& profId, Json lessons,
                                           std::string trymeLessonMId) {
  std::lock_guard lock(mutex_);
  json_->launcherLessons[profId] = std::move(lessons);
  tryme_[profId] = std::move(trymeLessonMId);
}

void MessageServerPeer::SetFirstLessons(std::map<int, std::string> byLevel) {
  std::lock_guard lock(mutex_);
  firstLessons_ = std::move(byLevel);
}

void MessageServerPeer::SetPageLessons(std::map<std::string, std::string> lessonOfPage) {
  std::lock_guard lock(mutex_);
  lessonOfPage_ = std::move(lessonOfPage);
}

std::string MessageServerPeer::TryMeLocked(const std::string& profId) {
  if (auto set = tryme_.find(profId); set != tryme_.end() && !set->second.empty()) return set->second;
  if (firstLessons_.empty()) return {};
  int englishLevel = 0;
  for (const auto& [account, children] : json_->profiles)
    for (const auto& child : children)
      if (child.is_object() && child.value("profId", "") == profId) {
        const auto& value = child["englishLevel"];
        if (value.is_number_integer()) englishLevel = value.get<int>();
      }
  int level = englishLevel <= 0 ? 1 : englishLevel / 10;
  auto lesson = firstLessons_.find(level);
  return lesson == firstLessons_.end() ? firstLessons_.begin()->second : lesson->second;
}

void MessageServerPeer::SetReward(const std::string& contentMId, std::string rewardMId) {
  std::lock_guard lock(mutex_);
  rewardOfContent_[contentMId] = std::move(rewardMId);
}

Json MessageServerPeer::Rewards(const std::string& profId) const {
  std::lock_guard lock(mutex_);
  auto it = json_->rewards.find(profId);
  return it == json_->rewards.end() ? Json::array() : it->second;
}

void MessageServerPeer::SetPopupRemainSec(const std::string& profId, long long seconds) {
  std::lock_guard lock(mutex_);
  popupRemain_[profId] = seconds;
}

void MessageServerPeer::SetSigner(std::function<std::string(const std::string&)> signer) {
  std::lock_guard lock(mutex_);
  signer_ = std::move(signer);
}

std::string MessageServerPeer::SignedUrlFor(const std::string& path) const {
  if (signer_) return signer_(path);
  return server_->Url("/storage/" + path + "?signature=" + Hex(path));
}

// ---- keeping the state ----

std::string MessageServerPeer::SaveState() const {
  std::lock_guard lock(mutex_);
  Json accounts = Json::array();
  for (const auto& [id, a] : accounts_) {
    // Tokens go out as their digests only.
    auto digestOf = [](const std::string& clear, const std::string& digest) {
      return clear.empty() ? digest : TokenDigest(clear);
    };
    accounts.push_back({{"accountId", a.accountId},
                        {"email", a.email},
                        {"phoneNr", a.phoneNr},
                        {"passwordHash", a.passwordHash},
                        {"emailVerified", a.emailVerified},
                        {"phoneVerified", a.phoneVerified},
                        {"accessTokenDigest", digestOf(a.accessToken, a.accessTokenDigest)},
                        {"refreshTokenDigest", digestOf(a.refreshToken, a.refreshTokenDigest)},
                        {"sessionId", a.sessionId},
                        {"devices", a.devices},
                        {"refreshTokenExpired", a.refreshTokenExpired},
                        {"loginCount", a.loginCount}});
  }
  // A replaced token's grace ends with the run.
  auto expired = expiredTokens_;
  for (const auto& [digest, replaced] : replacedTokens_) expired.insert(digest);
  Json state{{"accounts", accounts},
             {"expiredTokenDigests", expired},
             {"profiles", json_->profiles},
             {"launcherLessons", json_->launcherLessons},
             {"trymeLessons", tryme_},
             {"rewardOfContent", rewardOfContent_},
             {"rewards", json_->rewards},
             {"completedLessons", completed_},
             {"popupRemainSec", popupRemain_},
             {"terms", json_->terms},
             {"nextId", nextId_}};
  return state.dump(2);
}

void MessageServerPeer::LoadState(const std::string& text) {
  auto state = Json::parse(text, nullptr, false);
  if (state.is_discarded() || !state.is_object())
    throw std::invalid_argument("the state is not a JSON object");
  std::map<std::string, Account> accounts;
  auto jsonState = std::make_unique<JsonState>();
  decltype(expiredTokens_) expired;
  decltype(tryme_) tryme;
  decltype(rewardOfContent_) rewardOfContent;
  decltype(completed_) completed;
  decltype(popupRemain_) popupRemain;
  int nextId = 1;
  try {
    for (const auto& a : state.at("accounts")) {
      Account account;
      account.accountId = a.at("accountId").get<std::string>();
      account.email = Lowercase(a.at("email").get<std::string>());
      account.phoneNr = a.at("phoneNr").get<std::string>();
      account.passwordHash = a.at("passwordHash").get<std::string>();
      account.emailVerified = a.at("emailVerified").get<bool>();
      account.phoneVerified = a.at("phoneVerified").get<bool>();
      account.accessTokenDigest = a.at("accessTokenDigest").get<std::string>();
      account.refreshTokenDigest = a.at("refreshTokenDigest").get<std::string>();
      account.sessionId = a.at("sessionId").get<std::string>();
      account.devices = a.at("devices").get<std::set<std::string>>();
      account.refreshTokenExpired = a.at("refreshTokenExpired").get<bool>();
      account.loginCount = a.at("loginCount").get<int>();
      accounts[account.accountId] = std::move(account);
    }
    expired = state.at("expiredTokenDigests").get<decltype(expired)>();
    jsonState->profiles = state.at("profiles").get<decltype(jsonState->profiles)>();
    jsonState->launcherLessons = state.at("launcherLessons").get<decltype(jsonState->launcherLessons)>();
    jsonState->rewards = state.at("rewards").get<decltype(jsonState->rewards)>();
    jsonState->terms = state.at("terms").get<decltype(jsonState->terms)>();
    tryme = state.at("trymeLessons").get<decltype(tryme)>();
    rewardOfContent = state.at("rewardOfContent").get<decltype(rewardOfContent)>();
    completed = state.at("completedLessons").get<decltype(completed)>();
    popupRemain = state.at("popupRemainSec").get<decltype(popupRemain)>();
    nextId = state.at("nextId").get<int>();
  } catch (const nlohmann::json::exception& e) {
    throw std::invalid_argument(std::string("the state is not one the peer wrote: ") + e.what());
  }
  std::lock_guard lock(mutex_);
  accounts_ = std::move(accounts);
  sessions_.clear();
  expiredTokens_ = std::move(expired);
  replacedTokens_.clear();
  jsonState->arrivals = std::move(json_->arrivals);
  json_ = std::move(jsonState);
  tryme_ = std::move(tryme);
  rewardOfContent_ = std::move(rewardOfContent);
  completed_ = std::move(completed);
  popupRemain_ = std::move(popupRemain);
  nextId_ = std::max(nextId_, nextId);
  verificationTokens_.clear();
  sentCodes_.clear();
}

void MessageServerPeer::SetOnRequest(std::function<void()> listener) {
  std::lock_guard lock(mutex_);
  onRequest_ = std::move(listener);
}

void MessageServerPeer::NotifyRequest() {
  std::function<void()> listener;
  {
    std::lock_guard lock(mutex_);
    listener = onRequest_;
  }
  if (listener) listener();
}

// ---- what arrived ----

std::vector<Json> MessageServerPeer::Messages() const {
  std::lock_guard lock(mutex_);
  std::vector<Json> out;
  for (const auto& arrival : json_->arrivals) out.push_back(arrival.body);
  return out;
}

std::vector<Json> MessageServerPeer::MessagesOf(int msgType) const {
  std::lock_guard lock(mutex_);
  std::vector<Json> out;
  for (const auto& arrival : json_->arrivals)
    if (arrival.body.is_object() && arrival.body.value("msgType", 0) == msgType) out.push_back(arrival.body);
  return out;
}

std::vector<std::string> MessageServerPeer::CollectedEvents() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<std::string> MessageServerPeer::TakeCollectedEvents() {
  std::lock_guard lock(mutex_);
  return std::exchange(events_, {});
}

std::vector<std::string> MessageServerPeer::PathsOf(int msgType) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& arrival : json_->arrivals)
    if (arrival.body.is_object() && arrival.body.value("msgType", 0) == msgType) out.push_back(arrival.path);
  return out;
}

// ---- faults ----

void MessageServerPeer::Inject(Fault fault) {
  std::lock_guard lock(mutex_);
  faults_.push_back(std::move(fault));
}

void MessageServerPeer::ClearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

void MessageServerPeer::SetLatency(std::chrono::milliseconds latency) {
  std::lock_guard lock(mutex_);
  latency_ = latency;
}

bool MessageServerPeer::ApplyFault(int msgType, const std::string& path, httplib::Response& res) {
  Fault fault;
  std::chrono::milliseconds latency;
  bool found = false;
  {
    std::lock_guard lock(mutex_);
    latency = latency_;
    for (auto& f : faults_) {
      if (f.times == 0 || (f.msgType != 0 && f.msgType != msgType)) continue;
      if (!f.path.empty() && path.find(f.path) == std::string::npos) continue;
      if (f.times > 0) --f.times;
      fault = f;
      found = true;
      break;
    }
  }
  if (latency.count() > 0 && !server_->Sleep(latency)) return true;
  if (!found) return false;
  switch (fault.kind) {
    case FaultKind::Delay:
      return !server_->Sleep(fault.delay);
    case FaultKind::Hold:
      return !server_->WaitGate(fault.gate, std::chrono::minutes(5));
    case FaultKind::Hang:
      server_->WaitGate("\x01never", std::chrono::minutes(5));
      return true;
    case FaultKind::Drop:
      // The head goes out, then the connection closes before the promised body.
      res.set_content_provider(64, "application/json",
                               [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
      return true;
    case FaultKind::Status:
      res.status = fault.value;
      res.set_content("server error", "text/plain");
      return true;
    case FaultKind::NotJson:
      res.set_content("<html><body>Service Unavailable</body></html>", "text/html");
      return true;
    case FaultKind::Code:
      res.set_content(Reply(msgType, fault.value).dump(), "application/json");
      return true;
    case FaultKind::Empty:
      res.set_content("", "application/json");
      return true;
  }
  return false;
}

// ---- endpoints ----

void MessageServerPeer::HandleMessage(const httplib::Request& req, httplib::Response& res) {
  auto body = Json::parse(req.body, nullptr, false);
  int msgType = 0;
  if (!body.is_discarded() && body.is_object()) {
    auto it = body.find("msgType");
    if (it != body.end() && IsInt32(*it)) msgType = it->get<int>();
  }
  {
    std::lock_guard lock(mutex_);
    if (!body.is_discarded() && keepArrivals_) json_->arrivals.push_back({req.path, body});
  }
  if (ApplyFault(msgType, req.path, res)) return NotifyRequest();
  Json answer;
  if (body.is_discarded() || !body.is_object())
    answer = Json{{"errCode", 1018}};
  else if (msgType == 0)
    answer = Json{{"errCode", 1004}};
  else
    answer = Answer(body, req.path, req.remote_addr);
  res.set_content(answer.dump(), "application/json");
  NotifyRequest();
}

void MessageServerPeer::HandleCollection(const httplib::Request& req, httplib::Response& res) {
  auto body = Json::parse(req.body, nullptr, false);
  int msgType = body.is_object() && body.contains("msgType") && IsInt32(body["msgType"])
                    ? body["msgType"].get<int>()
                    : 0;
  {
    std::lock_guard lock(mutex_);
    events_.push_back(req.body);
  }
  if (ApplyFault(msgType, req.path, res)) return NotifyRequest();
  Json answer;
  if (body.is_discarded() || !body.is_object())
    answer = Json{{"errCode", 1018}};
  else if (int refused = CheckShape(msgType, body); refused != 0)
    answer = Reply(msgType, refused);
  else if (msgType == 5003)
    answer = Answer(body, req.path, req.remote_addr);
  else
    answer = Reply(msgType, 0);
  res.set_content(answer.dump(), "application/json");
  NotifyRequest();
}

Json MessageServerPeer::Answer(const Json& original, const std::string& path, const std::string& address) {
  int msgType = original["msgType"].get<int>();
  if (int refused = CheckShape(msgType, original); refused != 0) return Reply(msgType, refused);
  // One account per address whatever its case.
  Json request = original;
  for (const char* name : {"email", "accountEmail", "newEmail"})
    if (auto it = request.find(name); it != request.end() && it->is_string()) *it = Lowercase(*it);
  const bool guess = IsGuess(msgType);
  std::string user;
  if (guess) {
    std::lock_guard lock(mutex_);
    user = GuessTarget(msgType, request);
    // The attempt is reserved before any hash runs, so guesses sent together are refused beyond
    // what is allowed.
    if (!ReserveGuess(user, address)) return Reply(msgType, 2103);
  }
  Json answer;
  try {
    PrepareHashes(msgType, request);
    std::lock_guard lock(mutex_);
    answer = AnswerChecked(msgType, request, path);
    if (guess) SettleGuess(user, address, OutcomeOf(answer));
  } catch (...) {
    prepared = {};
    if (guess) {
      std::lock_guard lock(mutex_);
      SettleGuess(user, address, GuessOutcome::Unknown);
    }
    throw;
  }
  prepared = {};
  return answer;
}

void MessageServerPeer::PrepareHashes(int msgType, const Json& request) {
  prepared = {};
  auto checked = CheckedPasswords(msgType);
  auto fresh = NewPasswords(msgType);
  if (checked.empty() && fresh.empty()) return;
  // The hashes of the accounts the request could name, read under the lock...
  std::vector<std::string> stored;
  {
    std::lock_guard lock(mutex_);
    std::string session = Text(request, "session");
    std::string sessionAccount = AccountOfSession(session);
    std::string token = Text(request, "accessToken");
    std::string digest = TokenDigest(token);
    for (const auto& [id, account] : accounts_) {
      auto same = [&](const char* name, const std::string& value) {
        std::string given = Text(request, name);
        return !given.empty() && given == value;
      };
      if (same("email", account.email) || same("phoneNr", account.phoneNr) || same("accountId", id) ||
          (!sessionAccount.empty() && sessionAccount == id) ||
          (!token.empty() && (account.accessToken == token || account.accessTokenDigest == digest)))
        stored.push_back(account.passwordHash);
    }
  }
  // ...and the slow work done without it.
  for (const char* name : checked) {
    std::string password = Text(request, name);
    for (const auto& hash : stored) {
      Account probe;
      probe.passwordHash = hash;
      bool matches = PasswordMatches(probe, password);
      prepared.checks.push_back({hash, password, matches});
    }
  }
  for (const char* name : fresh) {
    std::string password = Text(request, name);
    std::string hash = HashPassword(password);
    prepared.fresh.emplace_back(password, std::move(hash));
  }
}

std::string MessageServerPeer::GuessTarget(int msgType, const Json& request) {
  // The member each message acts on, as its handler reads it.
  Account* account = nullptr;
  switch (msgType) {
    case 3201:
      account = request.contains("phoneNr") ? UserNamed("", Text(request, "phoneNr"))
                                            : UserNamed(Text(request, "email"), "");
      break;
    case 3131:
      account = UserNamed(Text(request, "email"), Text(request, "phoneNr"));
      break;
    case 3107:
      account = UserNamed(Text(request, "accountEmail"), Text(request, "accountPhoneNr"));
      break;
    case 1213:
    case 1219:
    case 1229:
      account = UserNamed(Text(request, "email"), "");
      break;
    case 3133:
      account = AccountById(Text(request, "accountId"));
      break;
    case 3111:
      account = AccountByToken(Text(request, "accessToken"));
      break;
    case 1221:
    case 1225:
      account = AccountById(AccountOfSession(Text(request, "session")));
      break;
    default:
      break;
  }
  // A message of no account guesses nothing of a user; the address still counts.
  return account ? account->accountId : std::string();
}

MessageServerPeer::Account* MessageServerPeer::UserNamed(const std::string& email, const std::string& phone) {
  for (auto& [id, account] : accounts_)
    if ((!email.empty() && account.email == email) || (!phone.empty() && account.phoneNr == phone))
      return &account;
  return nullptr;
}

bool MessageServerPeer::ReserveGuess(const std::string& user, const std::string& address) {
  auto now = std::chrono::steady_clock::now();
  auto open = [&](std::map<std::string, Guesses>& table, const std::string& key, int allowed) {
    Guesses& guesses = table[key];
    if (guesses.lockedUntil != std::chrono::steady_clock::time_point{} && guesses.lockedUntil <= now) {
      guesses.failures = 0;  // a lock that ran out starts the count afresh
      guesses.lockedUntil = {};
    }
    return guesses.lockedUntil <= now && guesses.failures + guesses.pending < allowed;
  };
  bool userOpen = user.empty() || open(userGuesses_, user, kGuessesAllowed);
  if (!open(addressGuesses_, address, kAddressGuesses) || !userOpen) return false;
  if (!user.empty()) ++userGuesses_[user].pending;
  ++addressGuesses_[address].pending;
  return true;
}

void MessageServerPeer::SettleGuess(const std::string& user, const std::string& address,
                                    GuessOutcome outcome) {
  auto now = std::chrono::steady_clock::now();
  auto settle = [&](std::map<std::string, Guesses>& table, const std::string& key, int allowed) {
    Guesses& guesses = table[key];
    if (guesses.pending > 0) --guesses.pending;
    if (outcome == GuessOutcome::Wrong && ++guesses.failures >= allowed)
      guesses.lockedUntil = now + guessLock_;
    if (outcome == GuessOutcome::Right && &table == &userGuesses_) guesses.failures = 0;
    if (guesses.pending == 0 && guesses.failures == 0) table.erase(key);
  };
  if (!user.empty()) settle(userGuesses_, user, kGuessesAllowed);
  // A right guess of one user says nothing of the address's other guesses.
  settle(addressGuesses_, address, kAddressGuesses);
}

Json MessageServerPeer::AnswerChecked(int msgType, const Json& request, const std::string& path) {
  if (IsTokenRecord(msgType)) {
    std::string token = Text(request, "accessToken");
    if (IsExpiredDigest(TokenDigest(token))) return Reply(msgType, 2101);
    bool anonymous = token.empty() && signedUrlsWithoutToken_ && (msgType == 3003 || msgType == 3005);
    if (!anonymous && (token.empty() || !AccountByToken(token))) return Reply(msgType, 2106);
  }
  if (IsSessionRecord(msgType) && AccountOfSession(Text(request, "session")).empty())
    return Reply(msgType, 1003);
  if (NamesChildren(msgType)) {
    std::string owner = IsTokenRecord(msgType) ? AccountByToken(Text(request, "accessToken"))->accountId
                                               : AccountOfSession(Text(request, "session"));
    for (const auto& id : ChildrenNamed(request))
      if (!Owns(owner, id)) return Reply(msgType, 1309);
  }
  return AnswerLocked(msgType, request, path);
}

MessageServerPeer::Account* MessageServerPeer::AccountByToken(const std::string& token) {
  if (token.empty()) return nullptr;
  for (auto& [id, account] : accounts_)
    if (account.accessToken == token) return &account;
  // A token of a kept state is known by its digest until it is used again.
  std::string digest = TokenDigest(token);
  if (const Replaced* replaced = InGrace(digest)) return AccountById(replaced->accountId);
  for (auto& [id, account] : accounts_)
    if (account.accessToken.empty() && account.accessTokenDigest == digest) {
      account.accessToken = token;
      account.accessTokenDigest.clear();
      return &account;
    }
  return nullptr;
}

MessageServerPeer::Account* MessageServerPeer::AccountById(const std::string& accountId) {
  auto it = accounts_.find(accountId);
  return it == accounts_.end() ? nullptr : &it->second;
}

std::string MessageServerPeer::AccountOfSession(const std::string& session) const {
  auto it = sessions_.find(session);
  return it == sessions_.end() ? std::string() : it->second.accountId;
}

std::vector<Json> MessageServerPeer::RegionList() const {
  std::vector<Json> out;
  for (const auto& region : regions_)
    out.push_back(Json{{"regionName", region.name},
                       {"URI", region.uri.empty() ? RegionUri(region.name) : region.uri},
                       {"DataCollectionURI", region.dataCollectionUri.empty() ? DataCollectionUri(region.name)
                                                                              : region.dataCollectionUri}});
  return out;
}

Json MessageServerPeer::AccountLoginAnswer(Account& account, const std::string& deviceId) {
  account.devices.insert(deviceId);
  ++account.loginCount;
  if (account.accessToken.empty()) {
    account.accessToken = NewToken("at-");
    account.accessTokenDigest.clear();
  }
  if (account.refreshToken.empty()) {
    account.refreshToken = NewToken("rt-");
    account.refreshTokenDigest.clear();
  }
  Json answer = Reply(3201, 0);
  answer["sessionId"] = account.sessionId;
  answer["accountId"] = account.accountId;
  answer["email"] = account.email;
  answer["phoneNr"] = account.phoneNr;
  answer["refreshToken"] = account.refreshToken;
  answer["refreshTokenExpire"] = 4102444800000LL;
  answer["accessToken"] = account.accessToken;
  answer["accessTokenExpire"] = 4102444800000LL;
  answer["loginCount"] = account.loginCount;
  return answer;
}

Json MessageServerPeer::AnswerLocked(int msgType, const Json& request, const std::string& path) {
  Json answer = Reply(msgType, 0);
  if (AnswerAccountService(msgType, request, answer)) return answer;
  const std::string token = Text(request, "accessToken");
  const std::string profId = Text(request, "profId");
  switch (msgType) {
    case 1101:
    case 1103:
    case 1105: {
      if (!requiredVersion_.empty() && Text(request, "version") != requiredVersion_)
        return Reply(msgType, 1002);
      answer["phase"] = phase_;
      auto regions = RegionList();
      if (msgType == 1105) {
        answer["regionURLs"] = regions;
      } else if (msgType == 1101) {
        answer["URI"] = regions.empty() ? Json("") : regions.front()["URI"];
        answer["DataCollectionURI"] = regions.empty() ? Json("") : regions.front()["DataCollectionURI"];
      } else {
        answer.erase("phase");
      }
      return answer;
    }
    case 1107:
      return answer;
    case 1245: {
      auto* account = AccountById(Text(request, "accountId"));
      if (!account || !RefreshTokenMatches(*account, Text(request, "refreshToken")) ||
          account->refreshTokenExpired)
        return Reply(msgType, 1024);
      std::string session = NewToken("s-");
      sessions_[session] = Session{account->accountId, true};
      if (account->accessToken.empty()) {
        account->accessToken = NewToken("at-");
        account->accessTokenDigest.clear();
      }
      answer["session"] = session;
      answer["accessToken"] = account->accessToken;
      answer["accessTokenExpire"] = 4102444800000LL;
      return answer;
    }
    case 1211:
      return answer;
    case 1301: {
      std::string owner = AccountOfSession(Text(request, "session"));
      Json profile = EmptyProfile();
      // The peer names children; an id in the request is not taken.
      profile["profId"] = NewChildId();
      for (const char* key : {"profName", "birthYear", "gender", "avatar", "englishLevel"})
        profile[key] = request[key];
      json_->profiles[owner].push_back(profile);
      answer["profile"] = profile;
      return answer;
    }
    case 1303: {
      answer["profiles"] = json_->profiles[AccountOfSession(Text(request, "session"))];
      return answer;
    }
    case 1307:
    case 1309:
    case 1323:
    case 1325: {
      // The session records name the account by session, the token records by token.
      bool bySession = msgType == 1307 || msgType == 1309;
      auto& list = json_->profiles[bySession ? AccountOfSession(Text(request, "session"))
                                             : AccountByToken(token)->accountId];
      auto it = std::find_if(list.begin(), list.end(), [&](const Json& p) { return p["profId"] == profId; });
      if (it == list.end()) return Reply(msgType, 1309);
      if (msgType == 1307 || msgType == 1323) {
        list.erase(it);
        return answer;
      }
      for (auto& [key, value] : request.items())
        if (it->contains(key) && key != "profId") (*it)[key] = value;
      return answer;
    }
    case 1319: {
      Json profile = EmptyProfile();
      for (auto& [key, value] : request.items())
        if (profile.contains(key) && key != "profId") profile[key] = value;
      // The peer names children; an id in the request is not taken.
      profile["profId"] = NewChildId();
      json_->profiles[AccountByToken(token)->accountId].push_back(profile);
      answer["profile"] = profile;
      return answer;
    }
    case 1321:
      answer["profiles"] = json_->profiles[AccountByToken(token)->accountId];
      return answer;
    case 1511:
    case 1611:
    case 1711:
    case 2215: {
      Json list = Json::array();
      for (const auto& id : request["profIds"]) {
        if (msgType == 1511) list.push_back({{"profId", id}, {"star", 0}, {"unlocked", Json::array()}});
        if (msgType == 1611 || msgType == 1711)
          list.push_back({{"profId", id}, {"favorites", Json::array()}});
        if (msgType == 2215) list.push_back({{"profId", id}, {"lessons", Json::array()}});
      }
      answer[msgType == 2215 ? "lessonsOfProfile" : "list"] = list;
      return answer;
    }
    case 2801: {
      auto it = json_->terms.find(Text(request, "uId"));
      bool exists = it != json_->terms.end();
      answer["IsExistHistory"] = exists;
      for (const char* key : {"privacyPolicy", "termsOfService", "dataPrivacy"})
        answer[key] = exists ? (*it).second[key] : Json(false);
      answer["acceptTm"] = exists ? (*it).second["acceptTm"] : Json(0);
      return answer;
    }
    case 2803:
      json_->terms[Text(request, "uId")] = Json{{"privacyPolicy", request["privacyPolicy"]},
                                                {"termsOfService", request["termsOfService"]},
                                                {"dataPrivacy", request["dataPrivacy"]},
                                                {"acceptTm", 1700000000000LL}};
      return answer;
    case 3003: {
      Json urls = Json::array();
      for (const auto& p : request["paths"]) urls.push_back(SignedUrlFor(p.get<std::string>()));
      answer["signedURLs"] = urls;
      return answer;
    }
    case 3005:
      answer["signedURL"] = SignedUrlFor(Text(request, "path"));
      return answer;
    case 3119:
    case 3121: {
      auto* account = AccountById(Text(request, "accountId"));
      if (!account) return Reply(msgType, 2104);
      answer["verified"] = msgType == 3119 ? account->emailVerified : account->phoneVerified;
      return answer;
    }
    case 3135: {
      std::string email = Text(request, "email");
      answer["result"] = std::none_of(accounts_.begin(), accounts_.end(),
                                      [&](const auto& entry) { return entry.second.email == email; });
      return answer;
    }
    case 3201: {
      bool byPhone = request.contains("phoneNr");
      std::string who = Text(request, byPhone ? "phoneNr" : "email");
      auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const auto& entry) {
        return !who.empty() && (byPhone ? entry.second.phoneNr : entry.second.email) == who;
      });
      if (it == accounts_.end()) return Reply(msgType, 2201);
      Account& account = it->second;
      if (!PasswordMatches(account, Text(request, "pw"))) return Reply(msgType, 2202);
      if (!byPhone && !account.emailVerified) return Reply(msgType, 2203);
      if (byPhone && !account.phoneVerified) return Reply(msgType, 2207);
      return AccountLoginAnswer(account, Text(request, "deviceId"));
    }
    case 3203: {
      auto* account = AccountById(Text(request, "accountId"));
      if (!account || !RefreshTokenMatches(*account, Text(request, "refreshToken")))
        return Reply(msgType, 2106);
      if (account->refreshTokenExpired) return Reply(msgType, 2206);
      if (!account->devices.count(Text(request, "deviceId"))) return Reply(msgType, 2205);
      for (const std::string& old :
           {account->accessToken.empty() ? std::string() : TokenDigest(account->accessToken),
            account->accessTokenDigest}) {
        if (old.empty()) continue;
        if (replacedTokenGrace_.count() > 0)
          replacedTokens_[old] = {account->accountId, std::chrono::steady_clock::now() + replacedTokenGrace_};
        else
          expiredTokens_.insert(old);
      }
      account->accessTokenDigest.clear();
      account->accessToken = NewToken("at-");
      answer["accessToken"] = account->accessToken;
      answer["accessTokenExpire"] = 4102444800000LL;
      return answer;
    }
    case 3205: {
      auto* account = AccountByToken(token);
      expiredTokens_.insert(TokenDigest(account->accessToken));
      // A log-out ends the replaced tokens' grace too.
      for (auto it = replacedTokens_.begin(); it != replacedTokens_.end();)
        if (it->second.accountId == account->accountId) {
          expiredTokens_.insert(it->first);
          it = replacedTokens_.erase(it);
        } else {
          ++it;
        }
      // ...and the sessions made from its refresh token...
      std::erase_if(sessions_, [&](const auto& entry) {
        return entry.second.fromRefreshToken && entry.second.accountId == account->accountId;
      });
      account->accessToken.clear();
      // ...and the session's refresh token: a new one comes with the next sign-in.
      account->refreshToken.clear();
      account->refreshTokenDigest.clear();
      return answer;
    }
    case 3403: {
      auto lessons = json_->launcherLessons.find(profId);
      answer["lessons"] = lessons == json_->launcherLessons.end() ? Json::array() : lessons->second;
      answer["trymeLessonMId"] = TryMeLocked(profId);
      return answer;
    }
    case 3405: {
      std::string content = Text(request, "contentMId");
      auto reward = rewardOfContent_.find(content);
      std::string rewardMId = reward == rewardOfContent_.end() ? std::string() : reward->second;
      completed_[profId].push_back(content);
      // The page counts in its lesson's list from now on, as the next lesson list shows.
      if (auto lesson = lessonOfPage_.find(content); lesson != lessonOfPage_.end()) {
        Json& lessons = json_->launcherLessons[profId];
        if (!lessons.is_array()) lessons = Json::array();
        auto entry = std::find_if(lessons.begin(), lessons.end(),
                                  [&](const Json& l) { return l.value("lessonMId", "") == lesson->second; });
        if (entry == lessons.end()) {
          lessons.push_back({{"lessonMId", lesson->second},
                             {"contentMIds", Json::array()},
                             {"latestContentMId", ""},
                             {"dateTm", 0}});
          entry = lessons.end() - 1;
        }
        Json& pages = (*entry)["contentMIds"];
        if (!pages.is_array()) pages = Json::array();
        if (std::find(pages.begin(), pages.end(), content) == pages.end()) pages.push_back(content);
        (*entry)["latestContentMId"] = content;
        (*entry)["dateTm"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
      }
      if (!rewardMId.empty()) {
        if (!json_->rewards[profId].is_array()) json_->rewards[profId] = Json::array();
        json_->rewards[profId].push_back({{"lessonMId", content},
                                          {"rewardMId", rewardMId},
                                          {"activityId", content},
                                          {"dateTime", 1700000000000LL}});
      }
      answer["trymeLessonMId"] = TryMeLocked(profId);
      answer["rewardMId"] = rewardMId;
      return answer;
    }
    case 3407: {
      auto rewards = json_->rewards.find(profId);
      answer["rewards"] = rewards == json_->rewards.end() ? Json::array() : rewards->second;
      answer["completedLessons"] = completed_[profId];
      return answer;
    }
    case 3409: {
      auto remain = popupRemain_.find(profId);
      answer["popupNotShowRemainSec"] = remain == popupRemain_.end() ? 0LL : remain->second;
      return answer;
    }
    case 3411:
      popupRemain_[profId] = request["notShow"].get<bool>() ? 30LL * 24 * 3600 : 0LL;
      return answer;
    case 4023:
      answer["timeSpentLastWeek"] = 3600;
      answer["timeSpentLastMonth"] = 14400;
      answer["timeSpentCurrentWeek"] = 1200;
      answer["timeSpentCurrentMonth"] = 4800;
      answer["appProgress"] = 0.25;
      answer["completedContents"] = Json::array({101, 102});
      answer["lastMetricCreateTime"] = 1700000000000LL;
      answer["favoriteContents"] = Json::array(
          {{{"productId", Text(request, "appId")}, {"completedTrials", 3}, {"masterDataContentId", 101}}});
      return answer;
    default:
      (void)path;
      // Operations the tests do not model are accepted as they are.
      return answer;
  }
}

}  // namespace Peers
