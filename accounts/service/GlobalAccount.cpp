#include "accounts/service/GlobalAccount.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/storage/SessionSet.h"
#include "platform/device/CredentialStore.h"

namespace Common {

namespace {

constexpr size_t kMaxHandOverText = 64 * 1024;

void ForgetTokens() {
  Engine::CredentialStore::Delete(GlobalAccount::kAccessTokenSecret);
  Engine::CredentialStore::Delete(GlobalAccount::kRefreshTokenSecret);
}

}  // namespace

GlobalAccount GlobalAccount::CopyForCurrentEdition() const {
  auto copy = *this;
  copy.accountType = static_cast<int>(CommonGlobalStateData::accountType());
  return copy;
}

bool GlobalAccount::IsEmpty() const {
  return sessionId.empty() || accountId.empty() || accessToken.empty() || refreshToken.empty();
}

void GlobalAccount::Save() const {
  CommonGlobalStateData::accessToken() = accessToken;
  // The stored record is of the edition running now, whichever app made it.
  SaveToPlayerPrefs(CopyForCurrentEdition());
}

void GlobalAccount::SaveToPlayerPrefs(const GlobalAccount& account) {
  if (account.accessToken.empty() && account.refreshToken.empty()) {
    ForgetTokens();
  } else {
    try {
      Engine::CredentialStore::Put(kAccessTokenSecret, account.accessToken);
      Engine::CredentialStore::Put(kRefreshTokenSecret, account.refreshToken);
    } catch (const std::exception& e) {
      // Without the protected store the tokens are not kept at all: the next start is signed out.
      Debug::LogError(std::string("the account's tokens could not be stored: ") + e.what());
      ForgetTokens();
    }
  }
  auto stored = account;
  stored.accessToken.clear();
  stored.refreshToken.clear();
  ConfigPlayerPrefs::Save(CONFIGIDX::GLOBAL_ACCOUNT, stored);
}

GlobalAccount GlobalAccount::LoadFromPlayerPrefs() {
  if (!ConfigPlayerPrefs::hasKey(CONFIGIDX::GLOBAL_ACCOUNT) ||
      ConfigPlayerPrefs::getString(CONFIGIDX::GLOBAL_ACCOUNT).empty()) {
    // The message client clears the record to an empty text: the tokens go with it.
    ForgetTokens();
    return {};
  }
  GlobalAccount account;
  try {
    account = ConfigPlayerPrefs::Load<GlobalAccount>(CONFIGIDX::GLOBAL_ACCOUNT);
  } catch (const std::exception&) {
    Debug::LogError("the stored account cannot be read: signed out");
    return {};
  }
  // A record written with its tokens inside still loads; they move to the protected store at
  // the next save.
  if (account.accessToken.empty())
    account.accessToken = Engine::CredentialStore::Get(kAccessTokenSecret).value_or("");
  if (account.refreshToken.empty())
    account.refreshToken = Engine::CredentialStore::Get(kRefreshTokenSecret).value_or("");
  return account;
}

SessionInfoData::SessionInfoData(std::string session, std::string accId)
    : Session(std::move(session)), AccId(std::move(accId)) {}

SessionInfoData::SessionInfoData(const SessionSet& set, std::string profileID)
    : Session(set.session), AccId(set.accId), ProfileID(std::move(profileID)) {}

SessionInfoData::SessionInfoData(GlobalAccount account, std::string profileID)
    : Account(std::move(account)), ProfileID(std::move(profileID)) {}

void SessionInfoData::SaveSession() const {
  ConfigPlayerPrefs::setString(CONFIGIDX::SESSION, Session);
  ConfigPlayerPrefs::setString(CONFIGIDX::LOGIN_ACCID, AccId);
}

std::string SessionInfoData::ToJson() const {
  nlohmann::ordered_json account{{"sessionId", Account.sessionId},
                                 {"accountId", Account.accountId},
                                 {"email", Account.email},
                                 {"accessToken", Account.accessToken},
                                 {"refreshToken", Account.refreshToken},
                                 {"loginCount", Account.loginCount},
                                 {"appId", Account.appId},
                                 {"deviceId", Account.deviceId},
                                 {"accountType", Account.accountType}};
  nlohmann::ordered_json doc{
      {"Account", account}, {"Session", Session}, {"AccId", AccId}, {"ProfileID", ProfileID}};
  return doc.dump();
}

bool SessionInfoData::FromJson(const std::string& text, SessionInfoData& out) {
  if (text.size() > kMaxHandOverText) return false;
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return false;
  auto textOf = [](const nlohmann::json& object, const char* key, std::string& field) {
    if (!object.contains(key)) return true;
    if (!object[key].is_string()) return false;
    field = object[key].get<std::string>();
    return true;
  };
  SessionInfoData data;
  if (!textOf(doc, "Session", data.Session) || !textOf(doc, "AccId", data.AccId) ||
      !textOf(doc, "ProfileID", data.ProfileID))
    return false;
  if (doc.contains("Account")) {
    const auto& a = doc["Account"];
    if (!a.is_object()) return false;
    auto& acc = data.Account;
    for (auto [key, field] : {std::pair{"sessionId", &acc.sessionId},
                              {"accountId", &acc.accountId},
                              {"email", &acc.email},
                              {"accessToken", &acc.accessToken},
                              {"refreshToken", &acc.refreshToken},
                              {"appId", &acc.appId},
                              {"deviceId", &acc.deviceId}})
      if (!textOf(a, key, *field)) return false;
    if (a.contains("loginCount")) {
      if (!a["loginCount"].is_number_integer()) return false;
      acc.loginCount = a["loginCount"].get<int64_t>();
    }
    if (a.contains("accountType")) {
      if (!a["accountType"].is_number_integer()) return false;
      acc.accountType = a["accountType"].get<int32_t>();
    }
  }
  out = std::move(data);
  return true;
}

}  // namespace Common
