#pragma once
// The signed-in account of the account service. The record is kept in the preference store under
// GLOBAL_ACCOUNT with both tokens empty; the access and refresh tokens live only in the
// platform's protected credential store. An empty or cleared record clears the tokens with it.
#include <cstdint>
#include <string>

#include "platform/runtime/Reflection.h"

struct SessionSet;

namespace Common {

struct GlobalAccount {
  std::string sessionId;
  std::string accountId;
  // The e-mail address, or the phone number after a sign-in by phone.
  std::string email;
  std::string accessToken;
  std::string refreshToken;
  int64_t loginCount = 0;
  std::string appId;
  std::string deviceId;
  int32_t accountType = 0;
  VESK_RECORD(GlobalAccount, sessionId, accountId, email, accessToken, refreshToken, loginCount, appId,
              deviceId, accountType)

  // A copy whose edition is the current one.
  GlobalAccount CopyForCurrentEdition() const;
  // No session id, account id, access token or refresh token.
  bool IsEmpty() const;
  // Makes the access token the process-wide one, then stores the account.
  void Save() const;
  static void SaveToPlayerPrefs(const GlobalAccount& account);
  // The stored account with its tokens; the empty account when none is stored (or it cannot be
  // read).
  static GlobalAccount LoadFromPlayerPrefs();

  static constexpr const char* kAccessTokenSecret = "global_account.access_token";
  static constexpr const char* kRefreshTokenSecret = "global_account.refresh_token";
};

struct GlobalAccountExtends {
  // Whether the account is the signed-out one (IsEmpty).
  static bool IsNullOrEmpty(const GlobalAccount& account) { return account.IsEmpty(); }
};

// The hand-over record another app of the maker sends with its signed-in account, as JSON:
// {"Account": {...nine fields...}, "Session", "AccId", "ProfileID"}. It carries tokens: never log it.
struct SessionInfoData {
  GlobalAccount Account;
  std::string Session;
  std::string AccId;
  std::string ProfileID;

  SessionInfoData() = default;
  SessionInfoData(std::string session, std::string accId);
  // The session and account id of the set.
  SessionInfoData(const SessionSet& set, std::string profileID);
  // The account's hand-over: Session and AccId stay empty.
  SessionInfoData(GlobalAccount account, std::string profileID);

  bool HasSession() const { return !Session.empty() && !AccId.empty(); }
  bool HasAccessToken() const { return !Account.IsEmpty(); }
  void SaveSession() const;
  void SaveGlobalAccount() const { Account.Save(); }

  std::string ToJson() const;
  // None when the text is not such a record (bounded, fixed fields).
  static bool FromJson(const std::string& text, SessionInfoData& out);
};

}  // namespace Common
